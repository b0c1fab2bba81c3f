// The object through which every typed command reaches the device.
#pragma once

#include <memory>
#include <string>

#include "runtime/logger.hpp"
#include "stx/link/buffer.hpp"
#include "stx/link/client.hpp"
#include "stx/link/connection_params.hpp"
#include "stx/link/ecr_class.hpp"

namespace morw::stx::frame {
class InputFrame;
class OutputFrame;
}  // namespace morw::stx::frame

namespace morw::ecr {

/// Runs commands, one at a time, and remembers which device it runs them on. This class carries them over a
/// direct connection of its own; `v6::Transport` sends them through the engine instead.
class Transport {
public:
    virtual ~Transport() = default;

    /// Sends the mnemonic `command` with the data section `request`, and leaves the answer's data section in
    /// `response`, which the caller passes empty. A link failure or a refusal by the device is an exception.
    virtual void execute(const stx::Buffer& request, stx::Buffer& response, const std::string& command);

    virtual void setEcrClass(EcrClass ecrClass, int32_t deviceType);
    /// Throws `ex::NotConnected` while the class is `ecrNotConnected`.
    virtual EcrClass ecrClass() const;
    virtual int32_t deviceType() const { return deviceType_; }

    /// Replaces the direct connection. When the device cannot be reached, the result is false and the class becomes
    /// `ecrNotConnected`; a later success makes it `ecrNotIdentified` again.
    bool connect(const data::TcpParams& params);
    bool connect(const data::UsbParams& params);
    /// Sends a built frame over the direct connection and returns the one frame that answers it, parsed.
    /// Throws `ex::NotConnected` when no connection was ever made.
    stx::frame::InputFrame query(const stx::frame::OutputFrame& request);
    /// Closes the direct connection, if there is one.
    void disconnect();

    /// The logger is not owned.
    void setLogger(out::LoggerInterface* logger) { logger_ = logger; }
    out::LoggerInterface* logger() const { return logger_; }

    /// The class of a directly connected device, by the type it reports; `ecrNotSupported` for an unknown one.
    static EcrClass classOfDeviceType(uint32_t deviceType);

private:
    bool connectThrough(std::unique_ptr<Client> client);

    int32_t counter_ = 0;
    std::unique_ptr<Client> client_;
    EcrClass class_ = ecrNotIdentified;
    int32_t deviceType_ = 0;
    out::LoggerInterface* logger_ = nullptr;
};

}  // namespace morw::ecr
