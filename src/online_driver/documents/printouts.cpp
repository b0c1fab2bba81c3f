// Free-text printouts: the begin, any number of line frames, the end.

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

// The begin and the end carry these ahead of the printout's number; a line frame starts with that number.
constexpr int32_t printoutBegin = 0;
constexpr int32_t printoutEnd = 1;

}  // namespace

bool OnlineFDev::handleCode600(const PrintoutRecord& record) {
    constexpr int32_t withHeaderText = 1;
    CommandFrame& frame = beginFrame(printoutBegin, record.printoutNumber, record.beginValue1, record.beginValue2,
                                     record.headerMode, emptyParameter);
    if (record.beginValue3 != 0) {
        frame.appendInt(record.beginValue3);
    }
    frame.mnemonic("$w");
    if (record.headerMode == withHeaderText) {
        frame.appendText(unchanged(record.headerText));
    }
    return send(frame.appendCR());
}

bool OnlineFDev::handleCode601(const PrintoutRecord& record) {
    return send(beginFrame(record.printoutNumber, record.lineValue1, record.lineValue2, record.lineValue3,
                           record.lineValue4, record.lineValue5, record.lineValue6)
                    .mnemonic("$w")
                    .optionalTexts(record.lines));
}

bool OnlineFDev::handleCode602(const PrintoutRecord& record) {
    CommandFrame& frame = beginFrame(printoutEnd, record.printoutNumber, record.endValue1, record.endLineCount);
    if (record.endExtraFlag != 0) {
        frame.parameters(record.endExtraFlag);
    }
    frame.mnemonic("$w").optionalTexts(record.endText).texts(firstOf(record.endLines, record.endLineCount));
    if (record.endExtraFlag != 0) {
        frame.appendString(";").appendInt(record.endExtraValue);
    }
    return send(frame);
}

}  // namespace quorel
