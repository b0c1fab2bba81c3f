#include "stx/actions/ereceipt/commands.hpp"

namespace morw::stx::frame::ereceipt {

void dJR_Builder::build(const Request& request) {
    writer().group('A', request->receiptNumber()->receiptNo()->value());
    writer().group('B', request->receiptNumber()->dailyReportNo()->value());
    writer().group('C', request->flag()->toChar(type::BitType::Digit));
}

auto dJR_Parser::parse() -> DataInCPtr {
    const int32_t partNumber = reader().groupInt('A');
    const int32_t maxNumber = reader().groupInt('B');
    return res::JwsReadResponse::create(partNumber, maxNumber, reader().groupString('C'));
}

void LCD_Builder::build(const Request& customer) {
    entries_.clear();
    int32_t entryNo = 0;
    for (const auto& entry : customer->entries()) {
        Buffer block;
        DataBuilder blockWriter(block);
        blockWriter.record('A', 'A', ++entryNo);
        blockWriter.record('A', 'B', entry.text->value());
        blockWriter.record('A', 'C', entry.flag);
        blockWriter.build();

        if (!entries_.empty()) {
            entries_.push_back(GS);
        }
        alg::Buffer::append(entries_, block);
    }
}

void LOR_Builder::build(const Request& params) {
    writer().group('Z', params->firstFlag);
    writer().group('Y', params->secondFlag);
}

auto YJR_Parser::parse() -> DataInCPtr {
    const auto receiptNo = static_cast<uint32_t>(reader().recordInt('A', 'A'));
    const auto dailyReportNo = static_cast<uint32_t>(reader().recordInt('A', 'B'));
    // A zero in either number is how the device says that it has sent no receipt.
    if (receiptNo == 0 || dailyReportNo == 0) {
        return entity::ReceiptNumber::create();
    }
    return entity::ReceiptNumber::create(receiptNo, dailyReportNo);
}

}  // namespace morw::stx::frame::ereceipt
