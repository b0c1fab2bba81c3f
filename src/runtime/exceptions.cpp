#include "runtime/exceptions.hpp"

#include <concepts>
#include <utility>

#include "morwick/result_codes.h"
#include "runtime/host_buffer.hpp"

namespace morw::ex {
namespace {

constexpr int32_t movedFromCode = -1;

int32_t lowByte(std::integral auto number) {
    return static_cast<uint8_t>(number);
}

}  // namespace

Generic::Generic(int32_t code, const char* method, std::string message)
    : Generic("In method: " + requiredText(method) + " with code: " + std::to_string(code), code, method,
              std::move(message)) {}

Generic::Generic(std::byte code, const char* method, std::string message)
    : Generic(std::to_integer<int32_t>(code), method, std::move(message)) {}

Generic::Generic(std::string whatText, int32_t code, const char* method, std::string message)
    : code_(code), whatText_(std::move(whatText)), method_(requiredText(method)), message_(std::move(message)) {}

Generic::Generic(Generic&& other) noexcept
    : code_(std::exchange(other.code_, movedFromCode)),
      whatText_(std::exchange(other.whatText_, {})),
      method_(std::exchange(other.method_, {})),
      message_(std::exchange(other.message_, {})) {}

std::string Generic::describe() const {
    return whatText() + " | " + method() + " --> " + message() + " | code : " + std::to_string(code()) + " | " +
           legacyErrorMessage(static_cast<uint32_t>(code()));
}

CoverErrorCode::CoverErrorCode(int32_t code, const char* method, std::string message)
    : Generic(code, method, std::move(message)) {}

std::string CoverErrorCode::describe() const {
    return method() + "::" + message() + " -> " + std::to_string(code()) + extra_;
}

BasicError::BasicError(uint32_t number, const char* method, std::string message)
    : CoverErrorCode(lowByte(number), method, std::move(message)) {}

ExtendedError::ExtendedError(int32_t extendedCode, uint32_t number, const char* method, std::string message)
    : CoverErrorCode(lowByte(number), method, std::move(message)), extendedCode_(extendedCode) {}

UnhandledError::UnhandledError(int32_t pendingCode, const std::string& functionName, std::string previousFunctionName)
    : Generic(MORWICK_E_UNHANDLED_ERROR, functionName.c_str(), std::move(previousFunctionName)),
      pendingCode_(pendingCode) {}

std::string UnhandledError::describe() const {
    return functionName() + " returned error = " + std::to_string(codeByte()) +
           " -> because started working despite an error left by the previous function -> " + previousFunctionName() +
           " which ended with code : " + std::to_string(lowByte(pendingCode_));
}

void throwOnDeviceError(int32_t code, int32_t extended, const char* method, const std::string& message) {
    if (extended != 0) {
        throw ExtendedError(extended, static_cast<uint32_t>(code), method, message);
    }
    if (lowByte(code) != MORWICK_OK) {
        throw BasicError(static_cast<uint32_t>(code), method, message);
    }
}

}  // namespace morw::ex

namespace morw::ecr::ex {

NotConnected::NotConnected(const char* method, std::string message)
    : Generic(MORWICK_E_NOT_CONNECTED, method, std::move(message)) {}

QuerySendError::QuerySendError(const char* method, std::string message)
    : Generic(MORWICK_E_SEND_TIMEOUT, method, std::move(message)) {}

NotSupportedDevice::NotSupportedDevice(const char* method, std::string message)
    : Generic(MORWICK_E_UNSUPPORTED_DEVICE, method, std::move(message)) {}

}  // namespace morw::ecr::ex
