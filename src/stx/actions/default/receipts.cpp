#include "stx/actions/default/receipts.hpp"

#include "runtime/printout_method.hpp"

namespace morw::stx::frame {

void LOR_Builder::build(const Request&) {
    const int32_t destination = environment().permanentParams().receiptPrintout().value_or(alg::PrintoutCode::none);
    if (const auto text = alg::PrintoutMethod::fieldText(destination)) {
        writer().group(alg::PrintoutMethod::fieldTag, *text);
    }
}

void LDS_Builder::build(const Request& line) {
    writer().unit('I', 'A', 'A', '1');
    writer().unit('I', 'A', 'B', line->amount()->toString());
    writer().unit('I', 'A', 'D', line->description());
    writer().record('I', 'C', line->taxRateSymbol()->value());
    if (line->kind() == req::DiscountOrAdvance::Advance) {
        writer().record('I', 'D');
    }
}

void RRP_Builder::build(const Request& printout) {
    using Kind = req::RemotePrintoutRequest::Kind;
    writer().group('I', printout->kind);
    writer().group('J', printout->option);
    switch (printout->kind) {
        case Kind::ByTexts:
            writer().record('O', 'A', data::required(printout->byteValue));
            writer().record('O', 'B', data::required(printout->text1));
            writer().record('O', 'C', data::required(printout->text2));
            break;
        case Kind::ByNumber:
            writer().record('O', 'A', data::required(printout->number1));
            break;
        case Kind::Receipt:
        case Kind::ReceiptQr:
            // Without the numbers the device takes its last receipt.
            if (printout->number1 && printout->number2) {
                writer().record('O', 'A', *printout->number1);
                writer().record('O', 'B', *printout->number2);
            }
            break;
        default:
            break;
    }
}

}  // namespace morw::stx::frame
