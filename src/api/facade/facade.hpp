// The facade through which every export reaches its body: the error policy, the running function's name, the printout
// settings, and the way to everything that the environment owns.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "api/facade/environment.hpp"
#include "runtime/exceptions.hpp"
#include "runtime/printout_method.hpp"
#include "stx/link/connection_params.hpp"

namespace morw {

namespace stx::data {
class Limits;
}

/// What a body wants done about an error that the previous call left behind.
enum class Gate {
    None = -1,      ///< The body has no gate, so not even a forced mode applies.
    Pass = 0,       ///< Leave it.
    ClearByte = 1,  ///< `clearErrorByMode` clears the error byte; the gate itself leaves it.
    Clear = 2,      ///< Clear both error cells.
    Refuse = 4,     ///< Fail with `ex::UnhandledError`.
};

/// The variants of the catch ladder differ in what they do with the driver's own exceptions.
enum class Ladder {
    Standard,     ///< `handleGenericError`.
    Translating,  ///< The same, but a device that does not know the request gives "not supported".
    Describing,   ///< Logs the description and keeps the device's number in the extended error cell.
    Detailed,     ///< `handleExtendedError`.
};

class Morwick {
public:
    struct Version {
        uint32_t major, minor, patch;
    };

    /// Makes the environment's data and action environments the current ones. The environment must outlive the facade.
    Morwick(Version version, std::string name, env::Environment* environment);
    virtual ~Morwick();
    Morwick(const Morwick&) = delete;
    Morwick& operator=(const Morwick&) = delete;

    /// Initialises the environment and takes the printout settings from its configuration.
    void initialize(const File& configFile, const std::filesystem::path& logDirectory);
    int32_t reloadConfiguration();

    Version version() const { return version_; }
    std::string name() const { return name_; }
    const DateTime& startTime() const { return startTime_; }
    File configFile() const { return config()->file(); }
    std::filesystem::path logDirectory() const { return config()->logDirectory(); }

    env::Environment* environment() const { return environment_; }
    env::Config* config() const { return environment_->config(); }
    out::LoggerInterface* logger() const { return environment_->logger(); }
    ecr::Ecr* ecr() const { return environment_->ecr(); }
    stx::act::ActionEnvironment* actionEnvironment() const { return environment_->actionEnvironment(); }
    const stx::data::Limits* limits() const;
    alg::PrintoutMethod& printoutSettings() { return printoutMethod_; }

    void setDevice(EcrClass ecrClass, int32_t deviceType) { environment_->setDevice(ecrClass, deviceType); }
    void setDeviceByLegacyCode(int32_t deviceType) { environment_->setDeviceByLegacyCode(deviceType); }
    void resetDevice() { environment_->resetDevice(); }
    bool ecrReady() const;
    /// Both connect the transport's direct client, identify the device and give its class.
    EcrClass connectToEcr(const data::UsbParams& params);
    EcrClass connectToEcr(const data::TcpParams& params);

    /// Stores the entry, rewrites the file, and applies a number given for a printout or logging key at once.
    env::Config::SetResult setParameter(std::string_view key, const char* value);
    std::optional<std::string> getParameter(std::string_view key) const { return config()->value(key); }
    /// Does nothing unless the key is "DisplayNo". The configuration is not changed.
    void setDisplayNo(std::string_view key, int32_t number);

    void setCurrentFunction(std::string_view signature) { currentFunctionName_ = signature; }
    void finishCurrentFunction();
    std::string currentFunction() const { return currentFunctionName_; }
    std::string lastFunction() const { return lastFunctionName_; }

    /// Stores the low byte of the code in the error byte and gives the code back.
    uint32_t setError(uint32_t code);
    /// The error gate.
    void handlePendingError(Gate mode);
    /// The lighter gate, which leaves the extended error cell alone.
    void clearErrorByMode(Gate mode);
    /// Replaces the mode that a body asks for. As built it is `Clear`: no call fails for an earlier one's error.
    void forceErrorMode(std::optional<Gate> mode) { forcedMode_ = mode; }

    // Each logs the failure, stores its code and returns it; the last two store 255 and return all bits set.
    uint32_t handleGenericError(const ex::Generic& error);
    uint32_t handleExtendedError(const ex::Generic& error);
    uint32_t handleStdException(const std::exception& error);
    uint32_t handleUnknownException();

    /// Inside a catch clause: hands the exception to the handler that the ladder has for it, and gives the result code.
    int32_t handleCurrentException(Ladder ladder);
    /// The result of `body`, or the `Translating` ladder's code for what it raised.
    int32_t callTranslatingErrors(const std::function<int32_t()>& body);

    // Trace points of a receipt.
    void receiptBegin() { tracePoint("void morw::Morwick::receiptBegin()", "entry"); }
    void receiptCorrectEnd() { tracePoint("void morw::Morwick::receiptCorrectEnd()", "entry"); }
    void receiptErrorEnd() { tracePoint("void morw::Morwick::receiptErrorEnd()", "entry"); }
    void receiptEndPrinting() { tracePoint("void morw::Morwick::receiptEndPrinting()", "enter"); }

    /// Writes a trace record without a message.
    void tracePoint(std::string_view signature, std::string_view point);
    /// The stamp for the next log record: the present time.
    const DateTime& logTime() { return logTime_.setNow(); }

private:
    uint32_t handleDriverError(const ex::Generic& error, Ladder ladder);
    EcrClass identifyDirectDevice(bool connected, const char* signature);

    Version version_;
    std::string name_;
    env::Environment* environment_;
    std::string currentFunctionName_;
    std::string lastFunctionName_;
    DateTime startTime_;
    alg::PrintoutMethod printoutMethod_;
    DateTime logTime_;
    std::optional<Gate> forcedMode_ = Gate::Clear;
};

}  // namespace morw
