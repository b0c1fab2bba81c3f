// The family of exceptions through which the STX stack reports failures. An API body turns them into result codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

namespace morw::ex {

/// The root of the family: a result code, the signature of the raising method and a message.
///
/// `what()` stays the standard exception's generic text; the log shows `describe()`.
/// Every constructor refuses a null `method` with `std::logic_error`.
class Generic : public std::exception {
public:
    Generic(int32_t code, const char* method, std::string message);
    Generic(std::byte code, const char* method, std::string message);
    /// Takes the what-text as given instead of building it from the method and the code.
    Generic(std::string whatText, int32_t code, const char* method, std::string message);

    Generic(const Generic&) = default;
    /// Leaves the source with empty texts and the code -1.
    Generic(Generic&& other) noexcept;
    Generic& operator=(const Generic&) = default;

    virtual int32_t code() const { return code_; }
    /// The low byte of the code: what the host gets as the result.
    virtual uint8_t codeByte() const { return static_cast<uint8_t>(code_); }
    /// The text of the log's error record.
    virtual std::string describe() const;
    virtual std::string whatText() const { return whatText_; }
    /// Empty whenever the message is empty.
    virtual std::string method() const { return message_.empty() ? std::string() : method_; }
    virtual std::string message() const { return message_; }

private:
    int32_t code_;
    std::string whatText_;
    std::string method_;
    std::string message_;
};

/// The base of the errors that a device or the engine reported by number.
class CoverErrorCode : public Generic {
public:
    CoverErrorCode(int32_t code, const char* method, std::string message);

    std::string describe() const override;

protected:
    std::string extra_;  ///< Follows the code in the description.
};

/// An error number, of which the low byte becomes the code.
class BasicError : public CoverErrorCode {
public:
    BasicError(uint32_t number, const char* method, std::string message);
};

/// An error number that came with the device's extended number.
class ExtendedError : public CoverErrorCode {
public:
    ExtendedError(int32_t extendedCode, uint32_t number, const char* method, std::string message);

    int32_t extendedCode() const { return extendedCode_; }

private:
    int32_t extendedCode_;
};

/// A function was called while the error of the previous one was still pending.
class UnhandledError : public Generic {
public:
    UnhandledError(int32_t pendingCode, const std::string& functionName, std::string previousFunctionName);

    std::string describe() const override;
    virtual std::string functionName() const { return method(); }
    virtual std::string previousFunctionName() const { return message(); }

private:
    int32_t pendingCode_;
};

inline int32_t codeOf(const Generic& exception) {
    return exception.code();
}

/// Turns the engine's two error cells into an exception: `ExtendedError` when `extended` is not 0, else `BasicError`
/// when the low byte of `code` is not 0. Otherwise it returns.
void throwOnDeviceError(int32_t code, int32_t extended, const char* method, const std::string& message);

/// The Polish description of a result code, in UTF-8, as error records show it.
std::string legacyErrorMessage(uint32_t code);

}  // namespace morw::ex

namespace morw::ecr::ex {

/// No device has been connected and identified.
class NotConnected : public morw::ex::Generic {
public:
    NotConnected(const char* method, std::string message);
};

/// A request could not be sent.
class QuerySendError : public morw::ex::Generic {
public:
    QuerySendError(const char* method, std::string message);
};

/// The connected device is of a class that the driver does not serve.
class NotSupportedDevice : public morw::ex::Generic {
public:
    NotSupportedDevice(const char* method, std::string message);
};

}  // namespace morw::ecr::ex
