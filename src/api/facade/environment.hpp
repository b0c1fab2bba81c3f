// The owner of the driver's runtime: configuration, logger, error cells, and the wiring of the typed STX stack.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "api/facade/sys.hpp"
#include "runtime/config.hpp"
#include "runtime/logger.hpp"
#include "stx/link/ecr_class.hpp"

namespace morw::ecr {
class Ecr;
class ServiceChannel;
class Transport;
}  // namespace morw::ecr

namespace morw::stx::data {
class DataEnvironment;
}

namespace morw::stx::act {
class ActionEnvironment;
}

namespace morw::env {

class Environment {
public:
    /// The collaborators that make one environment differ from another.
    struct Wiring {
        std::unique_ptr<Sys> sys;
        std::unique_ptr<ecr::Transport> transport;
        std::unique_ptr<ecr::Ecr> ecr;
        std::unique_ptr<ecr::ServiceChannel> serviceChannel;
    };

    /// Keeps its errors in the two given cells, which must outlive it.
    Environment(std::string name, uint8_t* errorByte, uint32_t* errorCode, Wiring wiring);
    /// Keeps its errors in cells of its own.
    Environment(std::string name, Wiring wiring);
    virtual ~Environment();

    /// Reads the configuration and starts a new log. Until then every setting has its default and nothing is logged.
    virtual void initialize(const File& configFile, const std::filesystem::path& logDirectory);

    /// Installs the command set and the limits of a device class.
    virtual void setDevice(EcrClass ecrClass, int32_t deviceType);
    /// The same from the type number that a directly connected device reports.
    virtual void setDeviceByLegacyCode(int32_t deviceType);
    /// Forgets the device: closes a direct connection and returns to the class, the command set and the limits of
    /// a process that has met no device.
    void resetDevice();

    virtual Sys* sys() { return wiring_.sys.get(); }
    Config* config() { return &config_; }
    /// Never null; valid until the next `initialize`.
    out::LoggerInterface* logger() { return logger_.get(); }
    ecr::Transport* transport() { return wiring_.transport.get(); }
    ecr::Ecr* ecr() { return wiring_.ecr.get(); }
    ecr::ServiceChannel* serviceChannel() { return wiring_.serviceChannel.get(); }
    stx::data::DataEnvironment* dataEnvironment() { return dataEnvironment_.get(); }
    stx::act::ActionEnvironment* actionEnvironment() { return actionEnvironment_.get(); }

    uint8_t errorByte() const { return *errorByte_; }
    void setErrorByte(uint8_t code) { *errorByte_ = code; }
    void setErrorCode(uint32_t number) { *errorCode_ = number; }

private:
    void useLogger(std::unique_ptr<out::LoggerInterface> logger);
    void connectWiring();
    void initializationLog(const DateTime& time, const File& logFile);

    std::string name_;
    Wiring wiring_;
    Config config_;
    std::unique_ptr<out::LoggerInterface> logger_;
    uint8_t ownErrorByte_ = 0;
    uint32_t ownErrorCode_ = 0;
    uint8_t* errorByte_;
    uint32_t* errorCode_;
    std::unique_ptr<stx::data::DataEnvironment> dataEnvironment_;
    std::unique_ptr<stx::act::ActionEnvironment> actionEnvironment_;
};

namespace v6 {

/// The environment of the library: its typed commands travel through the legacy engine.
class Environment final : public env::Environment {
public:
    Environment(std::string name, uint8_t* errorByte, uint32_t* errorCode);
};

}  // namespace v6

}  // namespace morw::env
