// Commands that share a mnemonic ("$z", "$o", "$d") and whose first parameter selects the operation.

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

// The operations that the first parameter selects: of "$z", of "$o" and of "$d".
constexpr int32_t sendText = 100;
constexpr int32_t selectRangeByTexts = 10;
constexpr int32_t selectRangeByNumbers = 11;
constexpr int32_t requestRangeEntry = 12;
constexpr int32_t openDrawer = 1;

// The text is all that follows the mnemonic, so its CR shifts no field: it starts a new line.
HostText displayText(const Code401Record& record) {
    return {fieldText(record.text), HostText::Keep::CarriageReturns};
}

}  // namespace

bool OnlineFDev::handleCode41(const Code41Record& record) {
    return send(beginFrame(sendText, 1).mnemonic("$z").texts(openText(record.text)));
}

bool OnlineFDev::handleCode44(const Code44Record& record) {
    return send(beginFrame(selectRangeByTexts).mnemonic("$o").texts(unchanged(record.text1), unchanged(record.text2)));
}

bool OnlineFDev::handleCode45(const Code44Record& record) {
    return send(beginFrame(selectRangeByNumbers).mnemonic("$o").numbers(record.value1, record.value2));
}

bool OnlineFDev::handleCode46() {
    return send(beginFrame(requestRangeEntry, 1).mnemonic("$o"));
}

bool OnlineFDev::handleCode47(Code47Record& record, int size) {
    return readAnswer("#X")
        .numbers(record.value, record.number1, record.number2)
        .texts(openRoom(record, record.text, size))
        .store();
}

bool OnlineFDev::handleCode400() {
    return send(beginFrame(openDrawer).mnemonic("$d"));
}

bool OnlineFDev::handleCode401(const Code401Record& record) {
    return sendWithoutChecksum(beginFrame(record.mode).mnemonic("$d").appendText(displayText(record)));
}

bool OnlineFDev::handleCode404(const Code401Record& record) {
    return send(beginFrame(record.mode).mnemonic("!d").appendText(displayText(record)));
}

}  // namespace quorel
