/*
 * Asks the device for its type, status and unique number in text frames, and fills
 * `LegacyDeviceData` from the tagged groups of the answers. The take functions cut one group at a
 * time out of `LegacyAnswerFrame` into the shared `LegacyParamField`, so each group must be used
 * before the next is taken. The type has to come before the status, because the status step reads
 * the firmware version that the type step fills in.
 */
#include "legacy/engine/stx_identification.hpp"

#include <cstdlib>
#include <limits>
#include <sstream>

#include "legacy/engine/frame_exchange.hpp"
#include "legacy/engine/identification.hpp"
#include "legacy/engine/model_predicates.hpp"

namespace morw::legacy {
namespace {

constexpr uint32_t statusGroup = 4;
constexpr uint32_t statusBit17 = 1U << 17;
/// In their first firmware version these models count as having that bit, whatever they report.
constexpr ModelSet flaggedAtFirst{149, 150};

bool ask(std::string_view mnemonic, char tag, std::string_view parameter) {
    InitFrame(LegacyRequestFrame);
    SetFrameField(mnemonic, noTag, LegacyCommandField);
    SetFrameField(parameter, tag, LegacyParamField);
    JoinFrameFields(LegacyRequestFrame.data, noTag, GS, LegacyCommandField, LegacyParamField);
    return exchangeFrames(LegacyRequestFrame, LegacyAnswerFrame);
}

/// Records whether the answer had the expected form.
bool conclude(bool understood) {
    // Both outcomes are stored, so an understood answer records `MORWICK_OK`.
    storeError(understood ? MORWICK_OK : MORWICK_E_BAD_ANSWER);
    return understood;
}

bool takeGroup(char tag) {
    return LegacyAnswerFrame.data.GetTaggedPartGS(tag, 1, 1, LegacyParamField);
}

bool takeText(char tag, Known<std::string>& item) {
    if (!takeGroup(tag)) {
        return false;
    }
    item.fill(LegacyParamField.text);
    return true;
}

template <typename Number, int32_t Digits>
bool takeNumber(char tag, Known<Number, Digits>& item) {
    // The upper bound follows the type of the item, 255 for a `uint8_t`, so the cast below loses
    // nothing.
    if (!takeGroup(tag) || !LegacyParamField.ParseUnsignedInRange(0, std::numeric_limits<Number>::max(), 0, false)) {
        return false;
    }
    item.fill(static_cast<Number>(LegacyParamField.value));
    return true;
}

bool takeVariant() {
    // The size is checked first because `front` needs a character to take.
    if (!takeGroup('^') || LegacyParamField.text.size() != 1) {
        return false;
    }
    LegacyDeviceData.firmwareVariant.fill(LegacyParamField.text.front());
    return true;
}

bool takeDeviceGroup() {
    if (!takeGroup('G')) {
        return false;
    }
    const std::string& group = LegacyParamField.text;
    // "FPA" sets both flags and "FP" only the first. Any other text fills both with false and
    // still counts as understood.
    LegacyDeviceData.groupIsFP.fill(group == "FP" || group == "FPA");
    LegacyDeviceData.groupIsFPA.fill(group == "FPA");
    return true;
}

bool takeDeviceType() {
    DeviceData& device = LegacyDeviceData;
    // The chain stops at the first group that fails. Items filled before it keep their new values.
    return takeText('B', device.modelName) && takeNumber('C', device.deviceType) &&
           takeText('D', device.firmwareVersionName) && takeNumber('E', device.firmwareVersion) &&
           takeText('F', device.deviceFieldF) && takeVariant() && takeDeviceGroup();
}

/// Eight characters that make one word, which begins with a hexadecimal number.
bool parseStatusWord(TFraMeString& field) {
    constexpr size_t statusLength = 8;
    std::istringstream words(field.text);
    std::string word;
    // Blanks count towards the eight characters: "0A20" with four blanks after it passes, while
    // "0A20 123" fails for its second word.
    if (field.text.size() != statusLength || !(words >> word) || !(words >> std::ws).eof()) {
        return false;
    }
    char* end = nullptr;
    // Conversion stops at the first character that is not a hexadecimal digit, so "12G45678" gives
    // 0x12. Only a word that yields no number at all is refused.
    field.value = static_cast<uint32_t>(std::strtoul(word.c_str(), &end, 16));
    field.text = word;
    return end != word.c_str();
}

bool takeStatus() {
    TFraMeString status;
    TFraMeString& field = LegacyParamField;
    // The group has a string of its own, because its parts A and B are both taken through
    // `LegacyParamField`. Part A must name the status group that was asked for.
    if (!LegacyAnswerFrame.data.GetTaggedPartGS('S', 1, 1, status) || !status.GetTaggedPartRS('A', 1, 1, field) ||
        !field.ParseUnsignedInRange(statusGroup, statusGroup, 0, false) || !status.GetTaggedPartRS('B', 1, 1, field) ||
        !parseStatusWord(field)) {
        return false;
    }
    const bool alwaysFlagged = isModel(flaggedAtFirst) && LegacyDeviceData.firmwareVersion.value == 1;
    // The mask is 0x20000: the word "00020000" sets the flag, and "0001FFFF" leaves it to the
    // model rule.
    LegacyDeviceData.statusFlag17.fill(alwaysFlagged || (field.value & statusBit17) != 0);
    return true;
}

}  // namespace

bool IdentifyLegacyDevice() {
    return ask("XTR", '^', "") && conclude(takeDeviceType()) && ask("YSR", 'R', std::to_string(statusGroup)) &&
           conclude(takeStatus());
}

bool readUniqueNumberFromFrame() {
    return exchangeText("FNR", LegacyAnswerFrame) && conclude(takeText('B', LegacyDeviceData.uniqueNumber));
}

}  // namespace morw::legacy
