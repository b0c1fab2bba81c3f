// The frames that make the printer print a report.

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

// "#r" alone, or with the record's three two-character parts.
constexpr int32_t withoutParts = 0;
constexpr int32_t withParts = 1;
// What always stands ahead of the mnemonics of these reports.
constexpr int32_t tableReport[] = {8, 4, 4};
constexpr int32_t reportWithoutRange = 3;
constexpr int32_t cashReport = 0;

// Code109Record and Code110Record have the same fields at different offsets.
CommandFrame& withValuesAndTexts(CommandFrame& frame, const auto& record) {
    return frame.numbers(record.firstValue, record.secondValue).texts(record.firstText, openText(record.secondText));
}

}  // namespace

bool OnlineFDev::handleCode100(const Code100Record& record) {
    CommandFrame& frame =
        fieldText(record.parts[0]).empty() ? beginFrame(withoutParts) : beginFrame(withParts, record.parts);
    return send(frame.mnemonic("#r").optionalTexts(record.firstText, openText(record.secondText)));
}

bool OnlineFDev::handleCode101(const Code101Record& record) {
    return send(beginFrame(record.parameter)
                    .mnemonic("#k")
                    .texts(record.firstText, record.secondText)
                    .optionalTexts(openText(record.thirdText)));
}

bool OnlineFDev::handleCode102(const Code102Record& record) {
    return send(beginFrame(tableReport)
                    .mnemonic("#f")
                    .texts(record.firstText, record.secondText, record.listTexts, record.extraText1, record.extraText2)
                    .amounts(record.amounts)
                    .texts(record.closingText1, record.closingText2, openText(record.closingText3))
                    .optionalTexts(record.thirdText));
}

bool OnlineFDev::handleCode103(const Code103Record& record) {
    return send(
        beginFrame(record.parts, record.parameter).mnemonic("#o").optionalTexts(record.firstText, record.secondText));
}

bool OnlineFDev::handleCode104(const Code103Record& record) {
    return send(beginFrame(record.parameter)
                    .mnemonic("#o")
                    .slashTexts(record.firstNumberText, openText(record.secondNumberText))
                    .optionalTexts(record.firstText, record.secondText));
}

bool OnlineFDev::handleCode105(const Code105Record& record) {
    return send(beginFrame(record.parameter)
                    .mnemonic("$o")
                    .texts(record.firstText, openText(record.secondText))
                    .slashTexts(record.tailText));
}

bool OnlineFDev::handleCode106(const Code105Record& record) {
    return send(beginFrame(record.parameter)
                    .mnemonic("$o")
                    .numbers(record.firstInteger, record.secondInteger)
                    .slashTexts(record.tailText));
}

bool OnlineFDev::handleCode107() {
    return send(beginFrame(reportWithoutRange).mnemonic("$o"));
}

bool OnlineFDev::handleCode108(const Code108Record& record) {
    return send(beginFrame(cashReport).mnemonic("#t").optionalTexts(record.firstText, openText(record.secondText)));
}

bool OnlineFDev::handleCode109(const Code109Record& record) {
    return send(withValuesAndTexts(beginFrame().mnemonic("@PR"), record));
}

bool OnlineFDev::handleCode110(const Code110Record& record) {
    return send(withValuesAndTexts(beginFrame().mnemonic("@PMR"), record));
}

bool OnlineFDev::handleCode111(const Code111Record& record) {
    // Every item takes a semicolon, even one beyond the record's arrays, so a wild count would make a frame of
    // gigabytes.
    constexpr int32_t mostItems = 1'000'000;
    if (record.itemCount > mostItems) {
        return false;
    }
    const std::span itemValues = firstOf(record.itemValues, record.itemCount);
    CommandFrame& frame = beginFrame(record.firstListCount, record.secondListCount, record.itemCount, 212, itemValues);
    for (auto item = std::ssize(itemValues); item < record.itemCount; ++item) {
        frame.parameters(emptyParameter);
    }
    return send(frame.mnemonic("#m")
                    .texts(record.headText1, record.headText2, record.headText3, record.headText4, record.headText5)
                    .texts(firstOf(record.itemTexts, record.itemCount))
                    .texts(firstOf(record.firstListTexts, record.firstListCount))
                    .texts(firstOf(record.secondListTexts, record.secondListCount))
                    .amounts(record.leadingAmounts)
                    .amounts(firstOf(record.itemAmounts, record.itemCount), record.amountAfterItems)
                    .amounts(firstOf(record.firstListAmounts, record.firstListCount), record.amountAfterFirstList)
                    .amounts(firstOf(record.thirdAmounts, record.secondListCount), record.amountAfterThirdList)
                    .texts(record.closingText1, record.closingText2, openText(record.closingText3)));
}

}  // namespace quorel
