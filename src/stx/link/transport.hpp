// The object through which every typed command reaches the device.
#pragma once

#include <memory>
#include <string>

#include "runtime/logger.hpp"
#include "stx/link/buffer.hpp"
#include "stx/link/client.hpp"
#include "stx/link/ecr_class.hpp"

namespace morw::ecr {

/// Runs commands, one at a time, and remembers which device it runs them on.
class Transport {
public:
    virtual ~Transport() = default;

    /// Sends the mnemonic `command` with the data section `request`, and leaves the answer's data section in
    /// `response`, which the caller passes empty. A link failure or a refusal by the device is an exception.
    virtual void execute(const stx::Buffer& request, stx::Buffer& response, const std::string& command) = 0;

    virtual void setEcrClass(EcrClass ecrClass, int32_t deviceType);
    /// Throws `ex::NotConnected` while the class is `ecrNotConnected`.
    virtual EcrClass ecrClass() const;
    virtual int32_t deviceType() const { return deviceType_; }

    /// Closes the direct connection, if there is one.
    void disconnect();

    /// The logger is not owned.
    void setLogger(out::LoggerInterface* logger) { logger_ = logger; }
    out::LoggerInterface* logger() const { return logger_; }

    /// The class of a directly connected device, by the type it reports; `ecrNotSupported` for an unknown one.
    static EcrClass classOfDeviceType(uint32_t deviceType);

private:
    std::unique_ptr<Client> client_;
    EcrClass class_ = ecrNotIdentified;
    int32_t deviceType_ = 0;
    out::LoggerInterface* logger_ = nullptr;
};

}  // namespace morw::ecr
