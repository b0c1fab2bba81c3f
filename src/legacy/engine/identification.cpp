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
constexpr uint8_t flag48 = 48;  // in the second block
}  // namespace index

constexpr ModelRule<uint8_t> lineWidths[] = {
    {{36, 37, 39, 57, 61, 109, 110, 119, 120, 146}, 0},
    {{43, 102, 107, 132, 133, 136}, 18},
    {{{116, 118}, 127, {151, 153}, 156, 157}, 24},
    {{{128, 131}, 147, 163, 169, 170, 257}, 42},
};

// What holds for a device whose parameter block does not say.
constexpr uint8_t usualLineWidth = 40;
constexpr uint8_t usualParameter52 = 37;
constexpr uint32_t usualLastRecordNumber = 2059;
constexpr uint8_t usualRecordLastByte = 63;

// The size of a fiscal-memory record of a device that is identified with text frames.
constexpr ModelRule<uint32_t> recordSizes[] = {{{147, 163, 169, 170, 258, 260}, 64}};
constexpr uint32_t usualRecordSize = 256;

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

/// For `learn`: the item is one byte of the first block.
auto blockByte(uint8_t at) {
    return [at] { return firstBlock(at); };
}

/// For `learn`: the fallback is a constant.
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

/// The block has two places for the number. The second holds, provided that both can be read.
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
    const auto fromBlock = [] { return usesTextFrames() ? std::nullopt : firstBlock(index::lineWidth); };
    const auto fromModel = []() -> std::optional<uint8_t> {
        if (!IdentifyDeviceModel()) {
            return std::nullopt;
        }
        return lookUp(lineWidths, LegacyDeviceType).value_or(usualLineWidth);
    };
    return learn(LegacyDeviceData.lineWidth, fromBlock, fromModel);
}

bool ReadParameter52() {
    return learn(LegacyDeviceData.parameter52, blockByte(index::parameter52), usually(usualParameter52));
}

bool ReadLastRecordNumber() {
    const auto fromBlock = []() -> std::optional<uint32_t> {
        const std::optional<uint32_t> high = firstBlock(index::recordCountHigh);
        const std::optional<uint32_t> low = high ? firstBlock(index::recordCountLow) : std::nullopt;
        return low ? std::optional((*high << 8 | *low) - 1) : std::nullopt;
    };
    return learn(LegacyDeviceData.lastRecordNumber, fromBlock, usually(usualLastRecordNumber));
}

bool ReadRecordSize() {
    if (!usesTextFrames()) {
        return learn(LegacyDeviceData.recordLastByte, blockByte(index::recordLastByte), usually(usualRecordLastByte));
    }
    Known<uint32_t>& size = LegacyDeviceData.recordSize;
    if (!size.known && IdentifyDeviceModel()) {
        size.fill(lookUp(recordSizes, LegacyDeviceType).value_or(usualRecordSize));
    }
    return size.known;
}

bool ReadParameterFlag48() {
    const auto fromBlock = [] {
        constexpr uint8_t secondBlock = 1;
        const std::optional<uint8_t> parameter = ReadCachedParamBlock(secondBlock, index::flag48);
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
