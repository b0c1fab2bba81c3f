// Requests with an answer of their own, each followed by its reader.

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

constexpr int32_t portNameItem = 50;
// What "#s" and "^t" report.
constexpr int32_t memoryState = 210;
constexpr int32_t textBlock = 12;

}  // namespace

bool OnlineFDev::handleCode12() {
    return sendWithoutChecksum(beginFrame().mnemonic("#c"));
}

bool OnlineFDev::handleCode13(Code13Record& record) {
    return readAnswer("#C").numbers(record.values).store();
}

bool OnlineFDev::handleCode14() {
    return handleCode42({.item = portNameItem});
}

bool OnlineFDev::handleCode15(Code15Record& record) {
    return readAnswer("$I").texts(record.text).set(record.item, portNameItem).store();
}

bool OnlineFDev::handleCode16() {
    return sendWithoutChecksum(beginFrame(memoryState).mnemonic("#s"));
}

bool OnlineFDev::handleCode17(Code17Record& record) {
    return readAnswer("#X")
        .texts(record.text1, record.text2)
        .numbers(record.value, record.number, record.freeSpace, record.capacity)
        .store();
}

bool OnlineFDev::handleCode18(const Code18Record& record) {
    return send(beginFrame().mnemonic("#LOG").numbers(record.number));
}

bool OnlineFDev::handleCode19(Code18Record& record, int size) {
    return readAnswer("#LOG").texts(openRoom(record, record.text, size)).numbers(record.number).store();
}

bool OnlineFDev::handleCode20() {
    return send(beginFrame().mnemonic("?PROC"));
}

bool OnlineFDev::handleCode21(Code21Record& record) {
    return readAnswer("?PROC").texts(record.text1, record.text2).numbers(record.value1, record.value2).store();
}

bool OnlineFDev::handleCode48(const Code48Record& record) {
    return send(beginFrame(record.parameter)
                    .mnemonic("@PMI")
                    .numbers(record.value, record.parameter1, record.parameter2, record.parameter3));
}

bool OnlineFDev::handleCode49(Code49Record& record, int size) {
    return readAnswer("@PMD")
        .numbers(record.values, record.value)
        .texts(record.data, openRoom(record, record.text, size))
        .store();
}

bool OnlineFDev::handleCode71() {
    return send(beginFrame().mnemonic("?e"));
}

bool OnlineFDev::handleCode72(Code72Record& record) {
    return readAnswer("?e").numbers(record.value1, record.value2).store();
}

bool OnlineFDev::handleCode73(const Code73Record& record) {
    return send(beginFrame().mnemonic("$g").texts(unchanged(record.text1)).slashTexts(unchanged(record.text2)));
}

bool OnlineFDev::handleCode74(Code73Record& record) {
    return readAnswer("$G").numbers(record.value).texts(record.text2).store();
}

bool OnlineFDev::handleCode77() {
    return send(beginFrame(textBlock).mnemonic("^t"));
}

bool OnlineFDev::handleCode78(Code78Record& record, int size) {
    return readAnswer("^t")
        .texts(record.text1, record.text2, record.text3, record.text4, openRoom(record, record.text5, size))
        .store();
}

}  // namespace quorel
