/*
 * Builds the environment and its facade during static initialisation, and can replace them later
 * along with the driver's other global state.
 */
#include "api/facade/load.hpp"

#include <optional>

#include "api/facade/call_state.hpp"
#include "api/facade/connection_state.hpp"
#include "api/facade/document_state.hpp"
#include "api/facade/sale_counters.hpp"
#include "legacy/engine/engine.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/files/files.hpp"
#include "platform/folders.hpp"

namespace morw {
namespace {

struct Driver {
    explicit Driver(const std::filesystem::path& folder) {
        try {
            facade.initialize(File(folder, "config.txt"), folder / "logs");
        } catch (...) {
            // The host must be able to load the library; it then runs with its defaults and without a log.
        }
    }

    // Declared before the facade, so it is built first and destroyed last; the facade's destructor
    // still uses it.
    env::v6::Environment theEnvironment{std::string(driverTag), &legacy::LegacyErrorByte, &legacy::LegacyExtendedError};
    Morwick facade{driverVersion, std::string(driverTag), &theEnvironment};
};

std::optional<Driver> driver(platform::morwickFolder());

}  // namespace

Morwick& theMorwick() {
    // Valid only while a driver exists. `reloadDriver` destroys the object, so no reference should
    // be held across it.
    return driver->facade;
}

void reloadDriver(const std::filesystem::path& folder) {
    // The old facade goes before the state is reset, and the new one comes last, onto cleared
    // state.
    driver.reset();
    legacy::resetEngine();
    legacy::resetFiles();
    api::resetCallState();
    api::connection = {};
    api::document = {};
    api::FreeSaleCounterList();
    driver.emplace(folder);
}

}  // namespace morw
