// The exported number validators.
#include "legacy/engine/number_text.hpp"
#include "legacy/files/numbers/number_forms.hpp"
#include "legacy/files/text_trimming.hpp"
#include "morwick/legacy.hpp"
#include "runtime/bytes.hpp"
#include "runtime/host_buffer.hpp"

using namespace morw;
using namespace morw::legacy;

namespace {

/// Stores the number, or 0 when there is none, in the host's `width` bytes.
bool storeBytes(std::optional<uint64_t> number, unsigned char* bytes, size_t width = numberFormBytes) {
    return HostBuffer(bytes, width).writeBytes(toLittleEndian(number.value_or(0), width)) && number;
}

template <typename Number, typename Variable>
bool storeOrZero(std::optional<Number> number, Variable* variable) {
    if (variable == nullptr) {
        return false;
    }
    *variable = number.value_or(0);
    return number.has_value();
}

template <typename Number, typename Variable>
bool storeIfValid(std::optional<Number> number, Variable* variable) {
    return number && storeOrZero(number, variable);
}

/// The digits of a fraction without its separator. `decimals` counts those after it, as far as the text is sound.
std::optional<std::string> readFractionDigits(std::string_view text, unsigned char& decimals) {
    std::string digits;
    bool afterSeparator = false;
    for (const char character : text) {
        if (isDigit(character)) {
            digits += character;
            if (afterSeparator && ++decimals == 0) {  // more than one byte can count
                return std::nullopt;
            }
        } else if (ZnakJestKropkaLubPrzecinkiem(character) && !afterSeparator && !digits.empty()) {
            afterSeparator = true;
        } else {
            return std::nullopt;
        }
    }
    return !text.empty() && isDigit(text.back()) ? std::optional(digits) : std::nullopt;
}

}  // namespace

bool ZnakJestCyfra(char character, unsigned char* digit) {
    return storeOrZero(isDigit(character) ? std::optional<uint8_t>(character - '0') : std::nullopt, digit);
}

bool ZnakJestKropkaLubPrzecinkiem(char character) {
    return character == ',' || character == '.';
}

bool PoprawnaLiczbaOsmiobajtowa(char* text, unsigned char* eightBytes) {
    const std::optional<uint64_t> number = text != nullptr ? readNumberText(readHostText(text)) : std::nullopt;
    return storeBytes(number, eightBytes, sizeof(uint64_t));
}

bool PoprawnaLiczbaSzesciobajtowaDec(char* text, unsigned char* sixBytes) {
    return storeBytes(readDecimalForm(readHostText(text)), sixBytes);
}

bool PoprawnaLiczbaSzesciobajtowaHex(char* text, unsigned char* sixBytes) {
    return storeBytes(readHexadecimalForm(readHostText(text)), sixBytes);
}

bool PoprawnaLiczbaSzesciobajtowaWCudzyslowie(char* text, unsigned char* sixBytes) {
    return storeBytes(readQuotedForm(readHostText(text)), sixBytes);
}

bool PoprawnaLiczbaSzesciobajtowa(const std::string& text, unsigned char* sixBytes) {
    return storeBytes(readAnyForm(text), sixBytes);
}

bool PoprawnaLiczbaTypuLong(const std::string& text, MorwickULong* value) {
    return storeOrZero(readNumber<uint32_t>(text), value);
}

bool PoprawnaLiczbaZPodanegoZakresu(const std::string& text, MorwickULong minimum, MorwickULong maximum,
                                    MorwickULong* value) {
    return PoprawnaLiczbaTypuLong(text, value) && *value >= minimum && *value <= maximum;
}

bool PoprawnaLiczbaTypuWord(const std::string& text, unsigned int* value) {
    return storeIfValid(readNumber<uint16_t>(text), value);
}

bool PoprawnaLiczbaTypuByte(const std::string& text, unsigned char* value) {
    return storeIfValid(readNumber<uint8_t>(text), value);
}

bool PoprawnaLiczbaTypuBoolean(const std::string& text, unsigned char* value) {
    return storeIfValid(readSwitch(text), value);
}

bool PoprawnaLiczbaZmiennoprzecinkowa(std::string& text, MorwickULong* value, unsigned char* decimals,
                                      unsigned char dropTrailingZeros) {
    if (value == nullptr || decimals == nullptr) {
        return false;
    }
    *value = 0;
    *decimals = 0;
    TrimBlanks(text);
    std::optional<std::string> digits = readFractionDigits(text, *decimals);
    if (!digits) {
        return false;
    }
    for (; dropTrailingZeros != 0 && *decimals > 0 && digits->ends_with('0'); --*decimals) {
        digits->pop_back();
    }
    return PoprawnaLiczbaTypuLong(*digits, value);
}
