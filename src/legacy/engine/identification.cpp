#include "legacy/engine/identification.hpp"

#include "legacy/engine/esc_executor.hpp"
#include "legacy/engine/link_settings.hpp"
#include "legacy/engine/model_predicates.hpp"
#include "legacy/engine/parameter_blocks.hpp"
#include "legacy/engine/stx_identification.hpp"
#include "morwick/morwick.h"

namespace morw::legacy {
namespace {

namespace command {
constexpr uint8_t readMemoryState = 84;
constexpr uint8_t readVersion = 91;
constexpr uint8_t readLongUniqueNumber = 101;
constexpr uint8_t readUniqueNumber = 113;
constexpr uint8_t readModelAndFirmware = 254;
constexpr uint8_t readModel = 255;
}  // namespace command

/// Where the first parameter block holds each item.
namespace index {
constexpr uint8_t model = 0;
constexpr uint8_t firmwareVersion = 1;
constexpr uint8_t firmwareVariant = 2;
constexpr uint8_t lineWidth = 21;
constexpr uint8_t recordCountHigh = 30;
constexpr uint8_t recordCountLow = 31;
constexpr uint8_t recordLastByte = 32;
constexpr uint8_t parameter52 = 52;
}  // namespace index

constexpr ModelRule<uint8_t> lineWidths[] = {
    {{36, 37, 39, 57, 61, 109, 110, 119, 120, 146}, 0},
    {{43, 102, 107, 132, 133, 136}, 18},
    {{{116, 118}, 127, {151, 153}, 156, 157}, 24},
    {{{128, 131}, 147, 163, 169, 170, 257}, 42},
};
constexpr uint8_t usualLineWidth = 40;

struct UniqueNumberForm {
    uint8_t command;
    size_t answerLength;
    size_t characters;
    bool blankAfterPrefix;
};

bool usesTextFrames() {
    return LegacyLinkMode == LinkMode::StxFrames;
}

/// Runs a command that has no request bytes.
bool query(uint8_t code, size_t answerLength) {
    ExecuteLegacyCommand(code, answerLength, 0, 0);
    return !errorPending();
}

/// Whether the last command was refused as unknown, which is no error where another way remains.
bool clearNak() {
    if (LegacyErrorByte != MORWICK_E_NAK) {
        return false;
    }
    storeError(MORWICK_OK);
    return true;
}

std::optional<uint8_t> firstBlock(uint8_t at) {
    return ReadCachedParamBlock(0, at);
}

/// Fills an unknown item with what `fromBlock` gives; without that, and without an error, with what `fallback` gives.
template <typename Value, int32_t Digits>
bool learn(Known<Value, Digits>& item, auto fromBlock, auto fallback) {
    if (item.known) {
        return true;
    }
    std::optional<Value> value = fromBlock();
    if (!value) {
        item = {};
        if (!errorPending()) {
            value = fallback();
        }
    }
    if (value) {
        item.fill(*value);
    }
    return value.has_value();
}

auto blockByte(uint8_t at) {
    return [at] { return firstBlock(at); };
}

template <typename Value>
auto usually(Value value) {
    return [value] { return value; };
}

/// The model and the firmware come with one command; `onOldDevice` serves a device that does not know it.
template <typename Value, int32_t Digits>
bool identify(Known<Value, Digits>& item, uint8_t at, auto onOldDevice) {
    if (!item.known && usesTextFrames()) {
        return IdentifyLegacyDevice();
    }
    return learn(item, blockByte(at), [&]() -> std::optional<Value> {
        if (!query(command::readModelAndFirmware, 4)) {
            return clearNak() ? onOldDevice() : std::nullopt;
        }
        LegacyDeviceData.deviceType.fill(LegacyAnswerBuffer[1]);
        LegacyDeviceData.firmwareVersion.fill(LegacyAnswerBuffer[2]);
        LegacyDeviceData.firmwareVariant.fill(static_cast<char>(LegacyAnswerBuffer[3]));
        return item.value;
    });
}

UniqueNumberForm uniqueNumberForm() {
    const bool firstRelease =
        LegacyDeviceData.firmwareVersion.value == 1 && LegacyDeviceData.firmwareVariant.value == 'A';
    if (isModel({{0, 99}, 114})) {
        return {command::readUniqueNumber, 12, 11, false};
    }
    if (isModel({{100, 102}}) && firstRelease) {
        return {command::readUniqueNumber, 13, 12, false};
    }
    if (IsExtendedTypeGroup()) {
        return {command::readUniqueNumber, 12, 9, !IsRecoveryCapableDevice()};
    }
    if (isModelSince({132, 133}, 3) || isModelSince({107}, 103)) {
        return {command::readLongUniqueNumber, 14, 13, true};
    }
    return {command::readUniqueNumber, 12, 11, true};
}

std::optional<std::string> uniqueNumberFromBlock() {
    constexpr uint8_t numbersBlock = 128;
    std::string number;
    if (ReadParamBlockText(numbersBlock, 21, 32, number) && ReadParamBlockText(numbersBlock, 44, 67, number)) {
        return number;
    }
    return std::nullopt;
}

std::optional<std::string> queryUniqueNumber() {
    constexpr size_t prefixLength = 3;
    constexpr uint8_t memoryErasedBit = 0x10;
    if (!IdentifyDeviceModel() || !IdentifyFirmwareVersion() || !IdentifyFirmwareVariant()) {
        return std::nullopt;
    }
    const UniqueNumberForm form = uniqueNumberForm();
    if (!query(form.command, form.answerLength)) {
        if (clearNak() && query(command::readMemoryState, 2)) {
            storeError((LegacyAnswerBuffer[1] & memoryErasedBit) != 0 ? code::memoryErased : uint8_t{MORWICK_E_NAK});
        }
        return std::nullopt;
    }
    std::string number(&LegacyAnswerBuffer[1], &LegacyAnswerBuffer[1 + form.characters]);
    if (form.blankAfterPrefix) {
        number.insert(prefixLength, 1, ' ');
    }
    std::erase(number, '\0');
    return number;
}

}  // namespace

bool IdentifyDeviceModel() {
    return identify(LegacyDeviceData.deviceType, index::model, [] {
        return query(command::readModel, 2) ? std::optional<uint32_t>(LegacyAnswerBuffer[1]) : std::nullopt;
    });
}

bool IdentifyFirmwareVersion() {
    return identify(LegacyDeviceData.firmwareVersion, index::firmwareVersion, [] {
        return query(command::readVersion, 2) ? std::optional<uint8_t>(LegacyAnswerBuffer[1] >> 4) : std::nullopt;
    });
}

bool IdentifyFirmwareVariant() {
    return identify(LegacyDeviceData.firmwareVariant, index::firmwareVariant, usually(std::optional<char>(0)));
}

bool ReadLineWidth() {
    return learn(
        LegacyDeviceData.lineWidth, [] { return usesTextFrames() ? std::nullopt : firstBlock(index::lineWidth); },
        []() -> std::optional<uint8_t> {
            if (!IdentifyDeviceModel()) {
                return std::nullopt;
            }
            return lookUp(lineWidths, LegacyDeviceType).value_or(usualLineWidth);
        });
}

bool ReadParameter52() {
    return learn(LegacyDeviceData.parameter52, blockByte(index::parameter52), usually<uint8_t>(37));
}

bool ReadLastRecordNumber() {
    const auto fromBlock = []() -> std::optional<uint32_t> {
        const std::optional<uint32_t> high = firstBlock(index::recordCountHigh);
        const std::optional<uint32_t> low = high ? firstBlock(index::recordCountLow) : std::nullopt;
        return low ? std::optional((*high << 8 | *low) - 1) : std::nullopt;
    };
    return learn(LegacyDeviceData.lastRecordNumber, fromBlock, usually<uint32_t>(2059));
}

bool ReadRecordSize() {
    if (!usesTextFrames()) {
        return learn(LegacyDeviceData.recordLastByte, blockByte(index::recordLastByte), usually<uint8_t>(63));
    }
    Known<uint32_t>& size = LegacyDeviceData.recordSize;
    if (!size.known && IdentifyDeviceModel()) {
        size.fill(isModel({147, 163, 169, 170, 258, 260}) ? 64 : 256);
    }
    return size.known;
}

bool ReadParameterFlag48() {
    const auto fromBlock = [] {
        const std::optional<uint8_t> parameter = ReadCachedParamBlock(1, 48);
        return parameter ? std::optional((*parameter & 1) != 0) : std::nullopt;
    };
    return learn(LegacyDeviceData.parameterFlag48, fromBlock, usually(true));
}

bool ReadLegacyUniqueNumber() {
    if (!LegacyDeviceData.uniqueNumber.known && usesTextFrames()) {
        return readUniqueNumberFromFrame();
    }
    return learn(LegacyDeviceData.uniqueNumber, uniqueNumberFromBlock, queryUniqueNumber);
}

bool ForceDeviceType(int32_t model) {
    constexpr uint8_t forcedVersionMark = 100;
    if (!IdentifyDeviceModel()) {
        return false;
    }
    LegacyDeviceType = static_cast<uint32_t>(model);
    if (uint8_t& version = LegacyDeviceData.firmwareVersion.value; version < forcedVersionMark) {
        version += forcedVersionMark;
    }
    return true;
}

bool ReplaceDeviceType(int32_t from, int32_t to) {
    return IdentifyDeviceModel() && (LegacyDeviceType != static_cast<uint32_t>(from) || ForceDeviceType(to));
}

bool NormaliseDeviceType() {
    return ReplaceDeviceType(132, 107) && ReplaceDeviceType(133, 107) && ReplaceDeviceType(136, 102);
}

bool SelectReportCounterCommand() {
    static constexpr ModelRule<uint8_t> commands[] = {{extendedTypeGroup, 5}, {{119, 120}, 21}};
    const std::optional<uint8_t> code = lookUp(commands, LegacyDeviceType);
    LegacyCounterCommand = code.value_or(LegacyCounterCommand);
    return code.has_value();
}

}  // namespace morw::legacy

void ZadanieOdswiezeniaDanychIdentyfikujacychKase() {
    morw::legacy::RefreshIdentificationRequested = true;
}
