// Commands that change the printer's settings, and those that read them back.

#include "online_driver/online_fdev.hpp"
#include "online_driver/protocol/framing.hpp"

namespace quorel {
namespace {

// The forms of "^b": the one block, or a block of the record's number.
constexpr int32_t singleTextBlock = 1;
constexpr int32_t numberedTextBlock = 0;
// The first parameter of "$P", ahead of the record's.
constexpr int32_t ratesWithParameters = 1;

CommandFrame& withTextBlock(CommandFrame& frame, const Code70Record& record) {
    return frame.mnemonic("^b")
        .slashTexts(unchanged(record.text1), unchanged(record.text2), unchanged(record.text3), unchanged(record.text4),
                    unchanged(record.text5))
        .texts(unchanged(record.text6))
        .slashTexts(unchanged(record.text7));
}

}  // namespace

bool OnlineFDev::handleCode22(const Code22Record& record) {
    return send(beginFrame(record.parameters).mnemonic("$c").texts(record.text1, openText(record.text2)));
}

bool OnlineFDev::handleCode23(const Code23Record& record) {
    constexpr int32_t defaultCount = 4;
    return send(beginFrame(record.count)
                    .mnemonic("$p")
                    .texts(record.text1, record.text2)
                    .numbers(firstOf(record.values, record.count == 0 ? defaultCount : record.count)));
}

bool OnlineFDev::handleCode24(const Code23Record& record) {
    constexpr int32_t valuesSent = 6;
    return send(
        beginFrame(ratesWithParameters, record.parameters).mnemonic("$P").numbers(firstOf(record.values, valuesSent)));
}

bool OnlineFDev::handleCode81(const Code65Record& record) {
    return send(beginFrame().mnemonic("@SERW").texts(record.text).numbers(record.number));
}

bool OnlineFDev::handleCode65(const Code65Record& record) {
    return send(beginFrame().mnemonic("?SERW").numbers(record.number));
}

bool OnlineFDev::handleCode66(Code65Record& record) {
    return readAnswer("?SERW").numbers(record.number).textUpTo(carriageReturn, record.text).store();
}

bool OnlineFDev::handleCode67(const Code67Record& record) {
    return send(
        beginFrame(record.number)
            .mnemonic("@usb")
            .texts(unchanged(record.text1), unchanged(record.text2), unchanged(record.text3), unchanged(record.text4))
            .numbers(record.value1, record.value2)
            .slashTexts(unchanged(record.part1), unchanged(record.part2), unchanged(record.part3),
                        unchanged(record.part4)));
}

bool OnlineFDev::handleCode68() {
    return sendWithoutChecksum(beginFrame().mnemonic("?usb"));
}

bool OnlineFDev::handleCode69(Code67Record& record) {
    return readAnswer("?usb")
        .texts(record.text1, record.text2, record.text3, record.text4)
        .numbers(record.value1, record.value2)
        .texts(record.part1, record.part2, record.part3, record.part4)
        .store();
}

bool OnlineFDev::handleCode70(const Code70Record& record) {
    return send(withTextBlock(beginFrame(singleTextBlock), record));
}

bool OnlineFDev::handleCode76(const Code70Record& record) {
    return send(withTextBlock(beginFrame(numberedTextBlock, record.number), record));
}

bool OnlineFDev::handleCode75() {
    return send(beginFrame().mnemonic("$m"));
}

bool OnlineFDev::handleCode79(const Code79Record& record) {
    CommandFrame& frame = beginFrame(record.kind).mnemonic("#b");
    if (record.kind == 1) {
        frame.texts(unchanged(record.text1)).slashTexts(unchanged(record.text2));
    } else if (record.kind == 2) {
        frame.texts(unchanged(openText(record.text4)), unchanged(record.text3));
    }
    return send(frame);
}

bool OnlineFDev::handleCode80(const Code80Record& record) {
    return send(beginFrame(record.parameter).mnemonic("#l"));
}

}  // namespace quorel
