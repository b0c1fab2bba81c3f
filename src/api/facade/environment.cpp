#include "api/facade/environment.hpp"

#include "legacy/engine/engine_log.hpp"
#include "runtime/file_logger.hpp"
#include "stx/actions/action_environment.hpp"
#include "stx/actions/ecr.hpp"
#include "stx/actions/service_channel.hpp"
#include "stx/data/data_environment.hpp"
#include "stx/link/tunnel.hpp"

namespace morw::env {

Environment::Environment(std::string name, uint8_t* errorByte, uint32_t* errorCode, Wiring wiring)
    : name_(std::move(name)),
      wiring_(std::move(wiring)),
      config_(name_),
      logger_(std::make_unique<out::LoggerInterface>()),
      errorByte_(errorByte),
      errorCode_(errorCode),
      dataEnvironment_(std::make_unique<stx::data::DataEnvironment>()),
      actionEnvironment_(std::make_unique<stx::act::ActionEnvironment>()) {
    connectWiring();
}

Environment::Environment(std::string name, Wiring wiring)
    : Environment(std::move(name), &ownErrorByte_, &ownErrorCode_, std::move(wiring)) {}

Environment::~Environment() {
    if (&legacy::engineLogger() == logger()) {
        legacy::setEngineLogger(nullptr);
    }
}

void Environment::initialize(const File& configFile, const std::filesystem::path& logDirectory) {
    const DateTime time;
    config_.load(configFile, logDirectory);
    actionEnvironment_->setDisplayNo(config_.displayNo());

    // The old log is closed first: the new one may be the same file.
    useLogger(std::make_unique<out::LoggerInterface>());
    useLogger(std::make_unique<out::Logger>(logDirectory, name_, config_.logLevel(), config_.logToConsole(),
                                            config_.logToFile(), config_.deleteLogsOlderThanDays()));
    initializationLog(time, File(logDirectory, name_ + "-" + time.fileStamp() + ".txt"));
    connectWiring();
}

void Environment::useLogger(std::unique_ptr<out::LoggerInterface> logger) {
    transport()->setLogger(logger.get());
    legacy::setEngineLogger(logger.get());
    logger_ = std::move(logger);
}

void Environment::connectWiring() {
    ecr()->setTransport(transport());
    serviceChannel()->setTransport(transport());
}

void Environment::initializationLog(const DateTime& time, const File& logFile) {
    if (!logger_->logToFile() || !sys()->isDirectory(config_.logDirectory())) {
        return;
    }
    logger_->trace(time, "CONFIGURATION : \n" + config_.toText());
    sys()->link(logFile, File(config_.logDirectory(), "log.txt"));
    if (logger_->level() == LogLevel::debug) {
        logger_->debug(time, "ForceProtocol = " + std::to_string(config_.forceProtocol()),
                       "void morw::env::Environment::initializationLog(morw::DateTime&, const morw::File&)",
                       "level() == morw::LogLevel::debug");
    }
}

void Environment::setDevice(EcrClass ecrClass, int32_t deviceType) {
    transport()->setEcrClass(ecrClass, deviceType);
    ecr()->refreshActionsSet();
    serviceChannel()->refresh();
    dataEnvironment_->setServiceChannel(serviceChannel());
}

void Environment::setDeviceByLegacyCode(int32_t deviceType) {
    setDevice(ecr::Transport::classOfDeviceType(static_cast<uint32_t>(deviceType)), deviceType);
}

void Environment::resetDevice() {
    transport()->disconnect();
    // Back to the class and type of load time, whose limits are the default ones.
    transport()->setEcrClass(ecrNotIdentified, 0);
    ecr()->resetActionsSet();
    serviceChannel()->reset();
    dataEnvironment_->setServiceChannel(serviceChannel());
}

v6::Environment::Environment(std::string name, uint8_t* errorByte, uint32_t* errorCode)
    : env::Environment(std::move(name), errorByte, errorCode,
                       {.sys = std::make_unique<Sys>(),
                        .transport = std::make_unique<ecr::v6::Transport>(),
                        .ecr = std::make_unique<ecr::v6::Ecr>(),
                        .serviceChannel = std::make_unique<ecr::ServiceChannel>()}) {}

}  // namespace morw::env
