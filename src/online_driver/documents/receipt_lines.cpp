// The begin of a receipt and all that can stand between it and the closing.

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

constexpr size_t longestQuantityText = 10;

// The first parameter of "$h" in the two forms of the receipt begin.
constexpr int receiptBegin = 0;
constexpr int receiptBeginVariant = 1;

// The record's quantity text or, when that is empty, its number. A text that is too long gives an empty field.
CommandFrame& withQuantity(CommandFrame& frame, const auto& record) {
    const std::string_view text = fieldText(record.quantityText);
    if (text.empty()) {
        return frame.appendQuantity(record.quantity);
    }
    return text.size() <= longestQuantityText ? frame.appendText(unchanged(text)) : frame;
}

bool sendReceiptBegin(BaseFDev& device, int variant, const ReceiptBeginRecord& record) {
    return device.send(device.beginFrame(variant, record.beginLineCount, 0, 1, record.beginValue)
                           .mnemonic("$h")
                           .texts(firstOf(record.beginLines, record.beginLineCount), record.beginText));
}

bool sendNumberedLine(BaseFDev& device, int kind, const Code207Record& record) {
    CommandFrame& frame =
        device.beginFrame(kind).mnemonic("$d").amounts(record.amount).appendInt(record.number).appendCR();
    return device.send(withQuantity(frame, record).appendCR());
}

}  // namespace

bool OnlineFDev::handleCode200(const ReceiptBeginRecord& record) {
    return sendReceiptBegin(*this, receiptBegin, record);
}

bool OnlineFDev::handleCode219(const ReceiptBeginRecord& record) {
    return sendReceiptBegin(*this, receiptBeginVariant, record);
}

bool OnlineFDev::handleCode201(const SaleLineRecord& record) {
    const bool hasExtraText = record.lineForm == QREL_LINE_WITH_EXTRA_TEXT;
    CommandFrame& frame = beginFrame(record.lineParameter1, record.lineParameter2, record.lineParameter3);
    if (hasExtraText) {
        frame.parameters(record.lineForm);
    }
    frame.mnemonic(hasExtraText ? "$l" : "^l").texts(record.name);
    if (record.lineForm == QREL_LINE_WITH_DESCRIPTION) {
        frame.texts(record.description);
    }
    withQuantity(frame, record);
    if (!fieldText(record.unit).empty()) {
        frame.appendString(" ").appendText(record.unit);
    }
    frame.appendCR().slashTexts(unchanged(record.rateLetter)).amounts(record.price, record.value);
    if (record.discountAmount != 0) {
        frame.amounts(record.discountAmount).texts(record.discountText);
    }
    if (hasExtraText) {
        frame.texts(record.extraText);
    }
    return send(frame);
}

bool OnlineFDev::handleCode217(const ShortSaleLineRecord& record) {
    CommandFrame& frame = beginFrame(record.lineParameter).mnemonic("$l").appendInt(record.nameNumber).appendCR();
    return send(withQuantity(frame, record).appendCR().slashTexts("P").amounts(record.price, record.value));
}

bool OnlineFDev::handleCode204(const Code204Record& record) {
    return send(beginFrame(record.parameter).mnemonic("$n").texts(record.text).amounts(record.amount));
}

bool OnlineFDev::handleCode205(const Code205Record& record) {
    return send(beginFrame(record.parameter1, record.parameter2, record.parameter3)
                    .mnemonic("$L")
                    .amounts(record.firstAmount, record.secondAmount)
                    .texts(record.text));
}

bool OnlineFDev::handleCode206(const Code206Record& record) {
    return send(beginFrame(record.parameter1, record.parameter2)
                    .mnemonic("$Y")
                    .amounts(record.firstAmount, record.secondAmount)
                    .texts(record.text));
}

bool OnlineFDev::handleCode207(const Code207Record& record) {
    return sendNumberedLine(*this, 6, record);
}

bool OnlineFDev::handleCode208(const Code207Record& record) {
    return sendNumberedLine(*this, 7, record);
}

bool OnlineFDev::handleCode209(const Code207Record& record) {
    return sendNumberedLine(*this, 10, record);
}

bool OnlineFDev::handleCode210(const Code207Record& record) {
    return sendNumberedLine(*this, 11, record);
}

bool OnlineFDev::handleCode212(const Code212Record& record) {
    return send(beginFrame(record.parameter1, record.parameter2)
                    .mnemonic("$b")
                    .amounts(record.amount)
                    .texts(openText(record.text)));
}

bool OnlineFDev::handleCode216(const Code216Record& record) {
    return send(beginFrame(record.parameter, emptyParameter)
                    .mnemonic("@z")
                    .texts(record.text, unchanged(record.shortText))
                    .amounts(record.firstAmount, record.secondAmount));
}

bool OnlineFDev::handleCode218(const Code218Record& record) {
    constexpr int32_t kindWithNumbers = 3;
    if (record.kind != kindWithNumbers) {
        CommandFrame& frame = record.kind == 0 ? beginFrame() : beginFrame(record.kind, emptyParameter);
        return send(frame.mnemonic("@e").texts(record.text));
    }
    CommandFrame& frame = beginFrame(record.kind, record.firstNumber, record.secondNumber, emptyParameter)
                              .mnemonic("@e")
                              .texts(record.text);
    if (record.firstNumber != 0) {
        frame.numbers(record.thirdNumber);
    }
    if (record.secondNumber != 0) {
        frame.numbers(record.secondNumber);
    }
    return send(frame);
}

}  // namespace quorel
