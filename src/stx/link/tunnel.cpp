#include "stx/link/tunnel.hpp"

#include <algorithm>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/frame_exchange.hpp"
#include "runtime/exceptions.hpp"

namespace morw::ecr::v6 {
namespace {

void throwIfFailed(uint8_t result, const char* step) {
    if (result != MORWICK_OK) {
        morw::ex::throwOnDeviceError(legacy::LegacyErrorByte, static_cast<int32_t>(legacy::LegacyExtendedError),
                                     "void morw::ecr::v6::Transport::exchange(const TFraMe&, TFraMe*)", step);
    }
}

}  // namespace

void Transport::execute(const stx::Buffer& request, stx::Buffer& response, const std::string& command) {
    legacy::InitFrame(requestFrame_);
    requestData_.text.assign(request.begin(), request.end());
    legacy::TFraMeString mnemonic;
    legacy::SetFrameField(command, legacy::noTag, mnemonic);
    legacy::JoinFrameFields(requestFrame_.data, legacy::noTag, stx::GS, mnemonic, requestData_);

    exchange(requestFrame_, &answerFrame_);

    // The first field is the device's error number, here empty or zero. It is no part of the data section.
    const std::string& data = answerFrame_.data.text;
    const auto afterErrorNumber = std::ranges::find(data, stx::GS);
    response.assign(std::find_if_not(afterErrorNumber, data.end(), stx::isSeparator), data.end());
}

void Transport::exchange(const legacy::TFraMe& request, legacy::TFraMe* answer) {
    throwIfFailed(legacy::SendFrame(request), "SendFrame");
    throwIfFailed(legacy::ReceiveAnswerFrame(request, *answer), "ReceiveAnswerFrame");
}

}  // namespace morw::ecr::v6
