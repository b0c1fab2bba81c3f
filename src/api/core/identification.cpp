#include "api/core/identification.hpp"

#include <algorithm>
#include <optional>
#include <span>

#include "api/commands/esc_exchange.hpp"
#include "api/core/connection.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/identification.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

struct Identity {
    int32_t model = unknownModel;
    std::optional<int32_t> version;
};

/// The model that a type number stands for; a row may hold for some firmware versions only.
struct TypeRow {
    uint32_t type;
    int32_t model;
    /// What the model code grows by on a pharmacy device, and with the device's status flag.
    int32_t pharmacyStep = 0;
    int32_t flagStep = 0;
    legacy::CodeSet versions{{0, UINT8_MAX}};
};

// clang-format off
constexpr TypeRow stxTypes[] = {
    {149, 16}, {150, 15},
    {159, 21, 2, 1}, {160, 17, 2, 1}, {261, 25, 2, 1},
    {172, 29, 4, 0, {1}}, {172, 39, 0, 0, {2}}, {172, unknownModel},
    {173, 30, 4, 0, {1}}, {173, 38, 0, 0, {2}}, {173, unknownModel},
    {174, 32, 0, 0, {1}}, {174, 41, 0, 0, {2}}, {174, unknownModel},
    {175, 31, 0, 0, {1}}, {175, 40, 0, 0, {2}}, {175, unknownModel},
    {177, 35}, {178, 36}, {181, 37}, {182, 37},
    {4000, 24}, {4001, 28},
};

constexpr TypeRow stxTypesWithoutVersion[] = {
    {183, 42}, {184, 42}, {185, 43}, {277, 38}, {279, 44}, {281, 40}, {282, 45},
};

// The byte protocol: the oldest devices are known by their first answer alone, two families by a second.
constexpr TypeRow escTypes[] = {{2, 1}, {5, 5}, {17, 2}};

constexpr TypeRow firstFamilyTypes[] = {{125, 9}, {130, 12}, {160, 19}, {172, 33}, {173, 34}};

constexpr TypeRow secondFamilyTypes[] = {
    {124, 8},
    {128, 10, 0, 0, {0, 1}}, {128, 13},
    {129, 11, 0, 0, {0, 1}}, {129, 14},
    {149, 16}, {150, 15}, {160, 17}, {172, 29}, {173, 30},
};
// clang-format on

struct EscFamily {
    uint8_t type;
    std::span<const TypeRow> members;
    /// The model that refuses the second question, and the one that gives an answer not listed.
    int32_t oldestModel;
    int32_t otherModel;
};

constexpr EscFamily escFamilies[] = {{18, firstFamilyTypes, 6, 7}, {44, secondFamilyTypes, 3, 4}};

/// The device has answered, though not as asked: it is there, but of no known model.
constexpr legacy::CodeSet answeredCodes{MORWICK_OK, MORWICK_E_BAD_ANSWER, MORWICK_E_DAILY_REPORT_NEEDED, MORWICK_E_STX};

const TypeRow* findRow(std::span<const TypeRow> rows, uint32_t type, uint8_t version) {
    const auto row =
        std::ranges::find_if(rows, [&](const TypeRow& r) { return r.type == type && r.versions.contains(version); });
    return row != rows.end() ? &*row : nullptr;
}

Identity modelOf(const legacy::DeviceData& device) {
    const uint8_t version = device.firmwareVersion.value;
    if (const TypeRow* row = findRow(stxTypes, device.deviceType.value, version)) {
        const int32_t pharmacyStep = device.groupIsFPA.value ? row->pharmacyStep : 0;
        return {row->model + pharmacyStep + (device.statusFlag17.value ? row->flagStep : 0), version};
    }
    const TypeRow* row = findRow(stxTypesWithoutVersion, device.deviceType.value, version);
    return {row != nullptr ? row->model : unknownModel};
}

Identity identifyByTextFrames(Morwick& facade) {
    // Whatever this device does not tell must not be taken over from the one before it.
    legacy::DeviceData& device = legacy::LegacyDeviceData;
    device.deviceType = {};
    device.firmwareVersion = {};
    device.groupIsFPA = {};
    device.statusFlag17 = {};

    legacy::IdentifyLegacyDevice();
    if (!device.deviceType.known && !answeredCodes.contains(legacy::LegacyErrorByte)) {
        failRecorded(legacy::LegacyErrorByte);
    }
    legacy::storeError(MORWICK_OK);

    const Identity identity = modelOf(device);
    facade.setDevice(identity.model, static_cast<int32_t>(device.deviceType.value));
    return identity;
}

Identity identifyByByteCommands() {
    const uint8_t type = run(esc::deviceType).u8(1);
    if (const TypeRow* row = findRow(escTypes, type, 0)) {
        return {row->model};
    }
    const auto* const family = std::ranges::find(escFamilies, type, &EscFamily::type);
    if (family == std::end(escFamilies)) {
        return {unknownModel, 0};
    }
    const EscOutcome outcome = tryRun(esc::programVersion);
    if (outcome.code == MORWICK_E_NAK) {
        return {family->oldestModel, 0};
    }
    check(outcome.code);
    const uint8_t version = outcome.answer.u8(2);
    const TypeRow* row = findRow(family->members, outcome.answer.u8(1), version);
    return {row != nullptr ? row->model : family->otherModel, version};
}

void settleProtocol(Morwick& facade, int32_t model, bool connecting) {
    if (connection.forcedProtocol != env::ForcedProtocol::detect) {
        connection.deviceImplementsStx = connection.forcedProtocol == env::ForcedProtocol::stx;
    } else if (connecting) {
        connection.deviceImplementsStx = models::speakStx.contains(model);
    }
    facade.logger()->debug(facade.logTime(), usesStx() ? "Implements STX = 1" : "Implements STX = 0",
                           "int32_t DeviceTypeEx(morw::Morwick&, int32_t*, int32_t*, boolean)", "exit");
}

}  // namespace

int32_t DeviceTypeEx(Morwick& facade, int32_t* model, int32_t* version, bool connectFirst) {
    return runGuarded(facade, Gate::None, Ladder::Detailed, [&] {
        facade.clearErrorByMode(Gate::Clear);
        requirePointers(model, version);
        if (usesStx() && modelCode() != unknownModel) {
            writeHostValue(model, modelCode());
            writeHostValue(version, programVersion());
            return;
        }
        if (connectFirst) {
            connectIfNeeded(facade);
            displayDebugInformation(facade, "Sent to function DeviceTypeEx\n");
        }
        const bool byTextFrames = usesStx();
        const Identity identity = byTextFrames ? identifyByTextFrames(facade) : identifyByByteCommands();
        writeHostValue(model, identity.model);
        if (identity.version) {
            writeHostValue(version, *identity.version);
        }
        if (!byTextFrames || facade.ecrReady()) {
            settleProtocol(facade, identity.model, !connectFirst);
        }
    });
}

int32_t DeviceType(Morwick& facade, int32_t* model, int32_t* version) {
    return runBody(facade, "int32_t DeviceType(morw::Morwick&, int32_t*, int32_t*)", Gate::None,
                   [&] { return DeviceTypeEx(facade, model, version, true); });
}

int32_t pReadSoftwareIdAndHardwareId(Morwick& facade, char* softwareId, char* hardwareId) {
    constexpr std::string_view signature = "int32_t pReadSoftwareIdAndHardwareId(morw::Morwick&, char*, char*)";
    return runBody(facade, signature, Gate::Clear, Ladder::Describing, [&] {
        requirePointers(softwareId, hardwareId);
        const auto metrics = facade.ecr()->xHR();
        HostBuffer(hardwareId).writeText(metrics->hardwareIdText());
        HostBuffer(softwareId).writeText(metrics->softwareIdText());
    });
}

}  // namespace morw::api
