#include "stx/link/transport.hpp"

#include <algorithm>

#include "legacy/engine/frame_codec.hpp"
#include "legacy/engine/secret_masks.hpp"
#include "morwick/result_codes.h"
#include "runtime/exceptions.hpp"
#include "runtime/numbers.hpp"
#include "stx/link/direct_clients.hpp"
#include "stx/link/input_frame.hpp"
#include "stx/link/output_frame.hpp"

namespace morw::ecr {
namespace {

using stx::frame::InputFrame;
using stx::frame::OutputFrame;

/// The data section of an answer, without the device's error number that leads it. Throws when that is not 0.
stx::frame::Range acceptedData(const InputFrame& answer) {
    const auto [first, last] = answer.dataRange();
    const auto fieldEnd = std::find(first, last, stx::GS);
    const std::string field(first, fieldEnd);
    // An error field that is empty went with the leading separators; what follows it is data, even if it is digits.
    if (*(first - 1) == stx::GS || field.empty() || field.find_first_not_of("0123456789") != std::string::npos) {
        return {first, last};
    }
    if (const auto number = alg::leadingInteger(field); number != 0) {
        throw morw::ex::ExtendedError(number.value_or(0), MORWICK_E_STX,
                                      "virtual void morw::ecr::Transport::execute(const morw::stx::Buffer&, "
                                      "morw::stx::Buffer&, const std::string&)",
                                      "ErrorNo = " + field);
    }
    return {std::find_if_not(fieldEnd, last, stx::isSeparator), last};
}

}  // namespace

void Transport::execute(const stx::Buffer& request, stx::Buffer& response, const std::string& command) {
    OutputFrame frame(request, command, ++counter_);
    frame.build();
    if (logger_ != nullptr) {
        logger_->frameOut(DateTime(), legacy::shownRequest(asText(frame.bytes())));
    }
    const InputFrame answer = query(frame);
    if (logger_ != nullptr) {
        // Only one frame is read, and it has the request's number; a frame that the device began is no answer.
        const char direction = static_cast<char>(answer.direction());
        const bool answersIt =
            legacy::isAnswerDirection(direction == 0 ? std::string_view() : std::string_view(&direction, 1));
        logger_->frameIn(DateTime(), legacy::shownAnswer(asText(answer.bytes()), command, answersIt));
    }
    const auto [first, last] = acceptedData(answer);
    response.insert(response.end(), first, last);
}

InputFrame Transport::query(const OutputFrame& request) {
    constexpr const char* method =
        "morw::stx::frame::InputFrame morw::ecr::Transport::query(const morw::stx::frame::OutputFrame&)";
    if (!client_) {
        throw ex::NotConnected(method, "No client");
    }
    InputFrame answer(client_->query(request.bytes()));
    answer.parse();
    if (answer.commandId() != request.commandId()) {
        throw morw::ex::Generic(MORWICK_E_BAD_ANSWER, method, "Incorrect commandId");
    }
    return answer;
}

bool Transport::connect(const data::TcpParams& params) {
    return connectThrough(std::make_unique<TcpClient>(params));
}

bool Transport::connect(const data::UsbParams& params) {
    return connectThrough(std::make_unique<UsbClient>(params));
}

bool Transport::connectThrough(std::unique_ptr<Client> client) {
    disconnect();
    client_ = std::move(client);
    const bool connected = client_->connect();
    if (!connected) {
        class_ = ecrNotConnected;
    } else if (class_ == ecrNotConnected) {
        class_ = ecrNotIdentified;
    }
    return connected;
}

void Transport::setEcrClass(EcrClass ecrClass, int32_t deviceType) {
    class_ = ecrClass;
    deviceType_ = deviceType;
}

EcrClass Transport::ecrClass() const {
    if (class_ == ecrNotConnected) {
        throw ex::NotConnected("virtual EcrClass morw::ecr::Transport::ecrClass() const", "");
    }
    return class_;
}

void Transport::disconnect() {
    if (client_) {
        client_->disconnect();
    }
}

EcrClass Transport::classOfDeviceType(uint32_t deviceType) {
    struct Device {
        uint32_t type;
        EcrClass ecrClass;
    };
    // Only the direct connection reads this table; identification over the engine's link has its own.
    static constexpr Device devices[] = {{172, 33}, {173, 30}, {175, 31}, {177, 35}, {178, 36}, {181, 37}};
    const auto* device = std::ranges::find(devices, deviceType, &Device::type);
    return device != std::end(devices) ? device->ecrClass : ecrNotSupported;
}

}  // namespace morw::ecr
