// The frames that end or cancel a receipt. The ends also close an invoice.

#include <algorithm>

#include "online_driver/amounts.hpp"
#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

// A receipt end carries the record's parameter where its cancellation carries this one.
constexpr int32_t receiptCancel = 0;
// What always opens the parameters of an extended end, and of a document's finish.
constexpr int32_t extendedEnd[] = {5, 0, 1};
constexpr int32_t documentFinish = 28;

CommandFrame& withEndTexts(CommandFrame& frame, const Code213Record& record) {
    const bool hasText3 = !fieldText(record.endText3).empty();
    return frame.parameters(emptyParameter)
        .mnemonic("$y")
        .texts(record.endText1, record.endText2, hasText3 ? HostText(record.endText3) : record.endText3Alternative);
}

CommandFrame& fullEnd(CommandFrame& frame, const Code213Record& record) {
    const int32_t entries = record.entryCount;
    const int32_t lines6 = record.lines6Count;
    const int32_t lines10 = record.lines10Count;
    frame.parameters(lines6, lines10, record.endParameter8, entries, record.endParameter10, record.endParameter11,
                     firstOf(record.entryNumbers, entries));
    return withEndTexts(frame, record)
        .texts(firstOf(record.endLines, record.endLineCount), firstOf(record.entryTexts, entries))
        .texts(firstOf(record.lines6Numbers, lines6), firstOf(record.lines6Quantities, lines6))
        .texts(firstOf(record.lines10Numbers, lines10), firstOf(record.lines10Quantities, lines10))
        .amounts(record.total, record.endAmount2, record.adjustmentValue, record.endAmount4)
        .amounts(firstOf(record.entryAmounts, entries), record.endAmount5)
        .amounts(firstOf(record.lines6Amounts, lines6), firstOf(record.lines10Amounts, lines10));
}

// Each list of slots shrinks to one slot with empty texts and the sum of the amounts; entries and end lines go.
CommandFrame& summaryEnd(CommandFrame& frame, const Code213Record& record) {
    frame.parameters(std::min(record.lines6Count, 1), std::min(record.lines10Count, 1), record.endParameter8, 0,
                     record.endParameter10, record.endParameter11);
    withEndTexts(frame, record);
    const std::span<const int64_t> lists[] = {firstOf(record.lines6Amounts, record.lines6Count),
                                              firstOf(record.lines10Amounts, record.lines10Count)};
    for (const auto amounts : lists) {
        if (!amounts.empty()) {
            frame.texts("", "");
        }
    }
    frame.amounts(record.total, record.endAmount2, record.adjustmentValue, record.endAmount4, record.endAmount5);
    for (const auto amounts : lists) {
        if (const int64_t sum = sumAmounts(amounts); sum > 0) {
            frame.amounts(sum);
        }
    }
    return frame;
}

}  // namespace

bool OnlineFDev::handleCode202(const ReceiptEndRecord& record) {
    return send(beginFrame(record.endParameter, AmountParameter{record.adjustmentPercent}, record.endLineCount, 0,
                           record.adjustmentKind, 0)
                    .mnemonic("$e")
                    .texts(record.endCode, firstOf(record.endLines, record.endLineCount))
                    .amounts(record.firstAmount, record.total, record.adjustmentRate));
}

bool OnlineFDev::handleCode203(const ReceiptCancelRecord& record) {
    return send(beginFrame(receiptCancel)
                    .mnemonic("$e")
                    .optionalTexts(record.firstCancelText, openText(record.secondCancelText)));
}

bool OnlineFDev::handleCode211(const ExtendedReceiptEndRecord& record) {
    const auto& texts = record.endTexts;
    return send(
        beginFrame(extendedEnd, record.adjustmentKind, record.endParameter2, record.endParameter3, record.endParameter4,
                   record.endParameter5, record.lines6Present, record.lines10Present, record.endParameter8)
            .mnemonic("$x")
            .texts(record.leadingText, texts.first, texts.second, texts.third, texts.fourth, texts.fifth, texts.sixth,
                   texts.seventh, texts.eighth)
            .amounts(record.total, record.adjustmentValue, record.endAmount3, record.endAmount4, record.endAmount5,
                     record.endAmount6, record.lines6Sum, record.lines10Sum, record.endAmount9));
}

bool OnlineFDev::handleCode213(const Code213Record& record) {
    CommandFrame& frame = beginFrame(record.endLineCount, record.endVariant, record.endParameter3, record.endParameter4,
                                     record.adjustmentKind);
    return send(record.endVariant == QREL_END_VARIANT_SUMMARY ? summaryEnd(frame, record) : fullEnd(frame, record));
}

bool OnlineFDev::handleCode700(const Code700Record& record) {
    return send(beginFrame(documentFinish, record.parameter).mnemonic("$z"));
}

}  // namespace quorel
