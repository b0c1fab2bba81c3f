// The frames that only an invoice has. Its lines are those of a receipt.

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

// The first parameter of "$h" in the two forms of the invoice begin.
constexpr int invoiceBegin = 1;
constexpr int invoiceBeginVariant = 0;

bool sendInvoiceBegin(BaseFDev& device, int variant, const InvoiceBeginRecord& record) {
    CommandFrame& frame =
        device
            .beginFrame(variant, record.beginLineCount, 1, record.invoiceParameter4, record.invoiceParameter5, 0,
                        record.invoiceParameter7, 0, 0, record.invoiceParameter10, record.invoiceParameter11)
            .mnemonic("$h");
    if (record.invoiceNumber != 0) {
        frame.appendInt(record.invoiceNumber).appendCR();
    } else {
        frame.texts(record.invoiceNumberText);
    }
    return device.send(frame.texts(firstOf(record.beginLines, record.beginLineCount))
                           .texts(record.invoiceText1, record.invoiceText2, record.paymentForm, record.invoiceText4,
                                  record.invoiceText5, record.invoiceText6, record.invoiceText7));
}

}  // namespace

bool OnlineFDev::handleCode300(const InvoiceBeginRecord& record) {
    return sendInvoiceBegin(*this, invoiceBegin, record);
}

bool OnlineFDev::handleCode308(const InvoiceBeginRecord& record) {
    return sendInvoiceBegin(*this, invoiceBeginVariant, record);
}

bool OnlineFDev::handleCode302(const InvoiceEndRecord& record) {
    return send(beginFrame(record.endParameter, record.invoiceEndParameter2, record.endLineCount, 0,
                           record.adjustmentKind, 1, record.invoiceEndParameter7, record.invoiceEndParameter8,
                           record.invoiceEndParameter9)
                    .mnemonic("$e")
                    .texts(record.endCode, firstOf(record.endLines, record.endLineCount))
                    .texts(record.endTexts.first, record.endTexts.second, record.endTexts.third)
                    .amounts(record.firstAmount, record.total, record.adjustmentValue));
}

bool OnlineFDev::handleCode303(const Code303Record& record) {
    const auto& texts = record.blockTexts;
    return send(beginFrame(record.parameter1, record.parameter2, record.parameter3, record.parameter4)
                    .parameters(record.parameterText5, record.parameterText6, record.parameterText7)
                    .parameters(record.parameter8, record.parameter9, record.parameter10, record.parameter11,
                                record.parameter12)
                    .mnemonic("@c")
                    .texts(texts.first, texts.second, texts.third, texts.fourth, texts.fifth, texts.sixth,
                           texts.seventh, texts.eighth));
}

}  // namespace quorel
