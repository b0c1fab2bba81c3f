// The "$i" request and the layouts of its answer. The host picks the reader that fits the item it asked for.

#include "online_driver/online_fdev.hpp"
#include "online_driver/protocol/framing.hpp"

namespace quorel {

bool OnlineFDev::handleCode42(const Code42Record& record) {
    return sendWithoutChecksum(beginFrame(record.item).mnemonic("$i"));
}

bool OnlineFDev::handleCode43(Code43Record& record) {
    return readAnswer("$I").numbers(record.values).store();
}

bool OnlineFDev::handleCode53(Code53Record& record) {
    return readAnswer("$I")
        .texts(record.text1, record.text2, record.text3, record.text4, record.text5)
        .numbers(record.values)
        .store();
}

bool OnlineFDev::handleCode54(Code54Record& record) {
    return readAnswer("$I")
        .numbers(record.values1)
        .texts(record.text1, record.text2)
        .numbers(record.values2)
        .texts(record.text3, record.text4, record.text5)
        .store();
}

bool OnlineFDev::handleCode55(Code55Record& record) {
    return readAnswer("$I").texts(record.text1, record.text2, record.text3, record.text4).store();
}

bool OnlineFDev::handleCode56(Code56Record& record) {
    return readAnswer("$I").texts(record.text).numbers(record.values).store();
}

bool OnlineFDev::handleCode57(Code57Record& record) {
    return readAnswer("$I").numbers(record.value).store();
}

bool OnlineFDev::handleCode58(Code58Record& record) {
    return readAnswer("$I").numbers(record.values).store();
}

bool OnlineFDev::handleCode60(Code60Record& record) {
    return readAnswer("$I")
        .numbers(record.values1)
        .texts(record.text1, record.text2)
        .numbers(record.values2)
        .texts(record.text3, record.text4, record.text5, record.text6, record.text7)
        .store();
}

bool OnlineFDev::handleCode61(Code61Record& record) {
    return readAnswer("$I").numbers(record.values).line(record.text).store();
}

bool OnlineFDev::handleCode62(Code62Record& record) {
    return readAnswer("$I").numbers(record.values).store();
}

bool OnlineFDev::handleCode64(Code64Record& record) {
    return readAnswer("$I")
        .numbers(record.value1)
        .texts(record.text1, record.text2)
        .textUpTo(carriageReturn, record.text3)
        .textUpTo(carriageReturn, record.text4)
        .numbers(record.values)
        .store();
}

}  // namespace quorel
