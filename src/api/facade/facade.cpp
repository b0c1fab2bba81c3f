/*
 * Carries each call's error state and turns exceptions into one-byte result codes.
 * `handlePendingError` deals with what an earlier call left behind. An exception caught later goes
 * to `handleCurrentException`, which picks a handler by type and `Ladder`, and the handlers end in
 * `setError`. The error cells, logger and configuration belong to the environment; the facade
 * itself keeps the function names, the printout settings and the forced mode. The printout
 * settings are copies of configuration entries, so code that changes such an entry has to pass it
 * on.
 */
#include "api/facade/facade.hpp"

#include <clocale>

#include "api/facade/trace.hpp"
#include "morwick/result_codes.h"
#include "runtime/numbers.hpp"
#include "stx/actions/action_environment.hpp"
#include "stx/actions/ecr.hpp"
#include "stx/data/data_environment.hpp"

namespace morw {
namespace {

/// The extended number with which a device turns down a request that it does not know.
constexpr int32_t unsupportedRequestError = 1103;

// Cut to a byte this is 255, the code for failures that are not the driver's own exceptions.
constexpr uint32_t allBitsSet = ~0U;

}  // namespace

Morwick::Morwick(Version version, std::string name, env::Environment* environment)
    : version_(version), name_(std::move(name)), environment_(environment) {
    const Trace trace(*this,
                      "morw::Morwick::Morwick(unsigned int, unsigned int, unsigned int, const std::string&, "
                      "morw::env::Environment*)");
    // Makes the C library read and write numbers with a decimal point whatever the host's locale.
    // The setting holds for the whole process, the host included.
    std::setlocale(LC_NUMERIC, "C");
    stx::data::setCurrentDataEnvironment(environment_->dataEnvironment());
    stx::act::setCurrentActionEnvironment(environment_->actionEnvironment());
}

Morwick::~Morwick() {
    const Trace trace(*this, "virtual morw::Morwick::~Morwick()");
    // Both pointers are process-wide. If another facade has since made its environments current,
    // they must stay; the data environment is tested for the pair because the constructor sets the
    // two together.
    if (stx::data::currentDataEnvironment() == environment_->dataEnvironment()) {
        stx::data::setCurrentDataEnvironment(nullptr);
        stx::act::setCurrentActionEnvironment(nullptr);
    }
}

void Morwick::initialize(const File& configFile, const std::filesystem::path& logDirectory) {
    // Must come first: the three settings below are read from the configuration that this call
    // loads.
    environment_->initialize(configFile, logDirectory);
    printoutMethod_.setReceipt(config()->receiptPrintout());
    printoutMethod_.setDailyReport(config()->dailyReportPrintout());
    printoutMethod_.setNonFiscal(config()->nonFiscalPrintout());
}

int32_t Morwick::reloadConfiguration() {
    // Both arguments are copies made before the call, so they hold while the configuration they
    // came from is read again. Logger pointers obtained earlier are invalid afterwards.
    environment_->initialize(configFile(), logDirectory());
    return MORWICK_OK;
}

const stx::data::Limits* Morwick::limits() const {
    return environment_->dataEnvironment()->limits();
}

bool Morwick::ecrReady() const {
    return ecr()->isReady();
}

EcrClass Morwick::connectToEcr(const data::UsbParams& params) {
    return identifyDirectDevice(ecr()->transport()->connect(params),
                                "void morw::Morwick::connectToEcr(morw::data::UsbParams)");
}

EcrClass Morwick::connectToEcr(const data::TcpParams& params) {
    return identifyDirectDevice(ecr()->transport()->connect(params),
                                "void morw::Morwick::connectToEcr(morw::data::TcpParams)");
}

EcrClass Morwick::identifyDirectDevice(bool connected, const char* signature) {
    if (!connected) {
        throw ecr::ex::NotConnected(signature, "");
    }
    // The reported model number has to be installed before `ecrClass()` is asked, so that the
    // class tested below is that of the device just connected.
    setDeviceByLegacyCode(ecr()->XTR()->dev_model_no()->value());
    if (ecr()->ecrClass() == ecrNotSupported) {
        throw ecr::ex::NotSupportedDevice(signature, "");
    }
    return ecr()->ecrClass();
}

env::Config::SetResult Morwick::setParameter(std::string_view key, const char* value) {
    using env::ConfigKey;
    const auto result = config()->setValue(key, value);
    // A null or a text without a leading number stops here: `setValue` has dealt with the entry,
    // but the printout and logger settings in force do not change.
    if (result == env::Config::SetResult::Refused || value == nullptr || !alg::leadingInteger(value)) {
        return result;
    }
    // The settings are taken from the configuration's own getters, not from `value`, so both
    // follow one interpretation of the text.
    if (key == ConfigKey::receiptPrintout) {
        printoutMethod_.setReceipt(config()->receiptPrintout());
    } else if (key == ConfigKey::dailyReportPrintout) {
        printoutMethod_.setDailyReport(config()->dailyReportPrintout());
    } else if (key == ConfigKey::nonFiscalPrintout) {
        printoutMethod_.setNonFiscal(config()->nonFiscalPrintout());
    } else if (key == ConfigKey::logToConsole) {
        logger()->setLogToConsole(config()->logToConsole());
    } else if (key == ConfigKey::logToFile) {
        logger()->setLogToFile(config()->logToFile());
    } else if (key == ConfigKey::logLevel) {
        logger()->setLevel(config()->logLevel());
    }
    return result;
}

void Morwick::setDisplayNo(std::string_view key, int32_t number) {
    if (key == env::ConfigKey::displayNo) {
        actionEnvironment()->setDisplayNo(number);
    }
}

// The swap hands the name over without copying it. A second call in a row, with no
// `setCurrentFunction` between, leaves both names empty.
void Morwick::finishCurrentFunction() {
    lastFunctionName_.swap(currentFunctionName_);
    currentFunctionName_.clear();
}

uint32_t Morwick::setError(uint32_t code) {
    // Only the low eight bits are kept: 0x0105 stores 5, while the caller gets 0x0105 back.
    environment_->setErrorByte(static_cast<uint8_t>(code));
    return code;
}

void Morwick::handlePendingError(Gate mode) {
    if (mode == Gate::None) {
        return;
    }
    // While a mode is forced, the body's own has no effect: `Refuse` under a forced `Clear`
    // empties both cells and throws nothing. Passing an empty optional to `forceErrorMode` puts
    // the body's choice in force again.
    mode = forcedMode_.value_or(mode);
    if (mode == Gate::Clear) {
        environment_->setErrorByte(MORWICK_OK);
        environment_->setErrorCode(0);
    } else if (mode == Gate::Refuse && environment_->errorByte() != MORWICK_OK) {
        // Names the function being refused and the one that finished before it, so
        // `setCurrentFunction` has to run before this gate.
        throw ex::UnhandledError(environment_->errorByte(), currentFunctionName_, lastFunctionName_);
    }
}

void Morwick::clearErrorByMode(Gate mode) {
    // `None` gets no exemption here, unlike in `handlePendingError`: with `Clear` forced, the byte
    // is cleared for it too.
    mode = forcedMode_.value_or(mode);
    if (mode == Gate::ClearByte || mode == Gate::Clear) {
        environment_->setErrorByte(MORWICK_OK);
    }
}

uint32_t Morwick::handleGenericError(const ex::Generic& error) {
    logger()->error(logTime(), error);
    return setError(error.codeByte());
}

uint32_t Morwick::handleExtendedError(const ex::Generic& error) {
    logger()->errorLine(logTime(), error.describe(), error.method(), error.message());
    return setError(error.codeByte());
}

uint32_t Morwick::handleStdException(const std::exception& error) {
    logger()->errorLine(logTime(), error.what(), "std::exception");
    return setError(allBitsSet);
}

uint32_t Morwick::handleUnknownException() {
    logger()->errorLine(logTime(), "UNKNOWN ERROR");
    return setError(allBitsSet);
}

uint32_t Morwick::handleDriverError(const ex::Generic& error, Ladder ladder) {
    // Null for an error that carries no extended number; the two tests below depend on that.
    const auto* const extended = dynamic_cast<const ex::ExtendedError*>(&error);
    // Leaves no log record, since the device has merely said that it lacks the request. Under the
    // other ladders number 1103 is handled like any other.
    if (ladder == Ladder::Translating && extended != nullptr && extended->extendedCode() == unsupportedRequestError) {
        return setError(MORWICK_E_NOT_SUPPORTED);
    }
    if (ladder == Ladder::Describing) {
        logger()->errorLine(logTime(), error.describe());
        // An error without an extended number leaves the extended cell as it was, so the cell may
        // still hold an earlier value.
        if (extended != nullptr) {
            environment_->setErrorCode(static_cast<uint32_t>(extended->extendedCode()));
        }
        return setError(error.codeByte());
    }
    return ladder == Ladder::Detailed ? handleExtendedError(error) : handleGenericError(error);
}

int32_t Morwick::handleCurrentException(Ladder ladder) {
    try {
        // Rethrows the exception being handled in order to sort it by type. Called outside a catch
        // clause, this would end the process through `std::terminate`.
        throw;
    } catch (const ex::Generic& error) {
        return static_cast<uint8_t>(handleDriverError(error, ladder));
    } catch (const std::exception& error) {
        // The cast turns all bits set into 255; without it the result would be -1. Results from
        // this function therefore lie between 0 and 255.
        return static_cast<uint8_t>(handleStdException(error));
    } catch (...) {
        return static_cast<uint8_t>(handleUnknownException());
    }
}

int32_t Morwick::callTranslatingErrors(const std::function<int32_t()>& body) {
    try {
        // A code that the body returns passes through unchanged and is not stored in the error
        // byte here.
        return body();
    } catch (...) {
        return handleCurrentException(Ladder::Translating);
    }
}

void Morwick::tracePoint(std::string_view signature, std::string_view point) {
    // Tested first, so that no time stamp is taken when tracing is off.
    if (logger()->level() >= LogLevel::trace) {
        logger()->trace(logTime(), {}, signature, point);
    }
}

}  // namespace morw
