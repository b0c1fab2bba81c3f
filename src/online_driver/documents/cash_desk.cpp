// Cash paid in and out, and the cashier at the till.

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

// A cashier begin carries the record's parameter where the question for the cashier carries this one.
constexpr int32_t cashierRequest = 1;
constexpr int32_t cashierEnd = 0;

bool sendCashMovement(BaseFDev& device, std::string_view mnemonic, const Code112Record& record) {
    return device.send(device.beginFrame(record.parameter)
                           .mnemonic(mnemonic)
                           .amounts(record.amount)
                           .optionalTexts(record.firstText, openText(record.secondText)));
}

}  // namespace

bool OnlineFDev::handleCode112(const Code112Record& record) {
    return sendCashMovement(*this, "#i", record);
}

bool OnlineFDev::handleCode113(const Code112Record& record) {
    return sendCashMovement(*this, "#d", record);
}

bool OnlineFDev::handleCode500(const Code500Record& record) {
    return send(beginFrame(record.parameter).mnemonic("#p").texts(record.firstText, openText(record.secondText)));
}

bool OnlineFDev::handleCode501(const Code500Record& record) {
    return send(beginFrame(cashierEnd).mnemonic("#q").texts(record.firstText, openText(record.secondText)));
}

bool OnlineFDev::handleCode502() {
    return send(beginFrame(cashierRequest).mnemonic("#p"));
}

bool OnlineFDev::handleCode503(Code503Record& record) {
    // Only the very next frame counts: none is passed over.
    return Answer(readReplyFrame())
        .after("#P")
        .texts(record.answerText1, record.answerText2)
        .numbers(record.answerNumber)
        .store();
}

}  // namespace quorel
