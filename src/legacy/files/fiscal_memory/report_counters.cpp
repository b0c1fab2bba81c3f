#include "legacy/files/fiscal_memory/report_counters.hpp"

#include "legacy/engine/esc_executor.hpp"
#include "legacy/engine/frame_exchange.hpp"
#include "legacy/engine/identification.hpp"
#include "legacy/engine/link_settings.hpp"
#include "legacy/files/numbers/number_forms.hpp"
#include "morwick/legacy.hpp"
#include "runtime/bytes.hpp"
#include "runtime/host_buffer.hpp"

namespace morw::legacy {
namespace {

constexpr uint8_t counterInSecondAnswerCommand = 21;
constexpr uint8_t secondCounterCommand = 145;
constexpr size_t counterBytes = 2;

void readEscCounter(uint8_t command, int32_t& counter) {
    constexpr size_t answer = 1 + counterBytes;
    if (command == counterInSecondAnswerCommand) {
        ExecuteLegacyCommand(command, 0, 0, answer);
    } else {
        ExecuteLegacyCommand(command, answer, 0, 0);
    }
    if (!errorPending()) {
        counter = static_cast<int32_t>(fromLittleEndian(std::span(LegacyAnswerBuffer).subspan(1, counterBytes)));
    } else if (LegacyErrorByte == MORWICK_E_NAK) {
        storeError(MORWICK_OK);
    }
}

bool takeCounter(const TFraMe& answer, char tag, int32_t& counter) {
    TFraMeString field;
    if (!answer.data.GetTaggedPartGS(tag, 1, 1, field) || !field.ParseUnsigned(0, false)) {
        storeError(MORWICK_E_BAD_ANSWER);
        return false;
    }
    counter = static_cast<int32_t>(field.value);
    return true;
}

}  // namespace

bool ReadDeviceCounterPair(int32_t& first, int32_t& second) {
    if (LegacyLinkMode == LinkMode::StxFrames) {
        int32_t unused = 0;
        return ReadAirCounters(unused, unused, first, second);
    }
    first = 1;
    second = 0xFFFF;
    if (SelectReportCounterCommand()) {
        readEscCounter(LegacyCounterCommand, first);
    }
    if (!errorPending()) {
        readEscCounter(secondCounterCommand, second);
    }
    return !errorPending();
}

bool ReadAirCounters(int32_t& r, int32_t& s, int32_t& t, int32_t& u) {
    TFraMe answer;
    if (!exchangeText("AIR", answer) || !takeCounter(answer, 'R', r)) {
        return false;
    }
    LegacyDeviceData.counterValue.fill(static_cast<uint32_t>(r));
    return takeCounter(answer, 'S', s) && takeCounter(answer, 'T', t) && takeCounter(answer, 'U', u);
}

bool CheckCounterText(const char* text, uint32_t& value) {
    if (LegacyLinkMode < LinkMode::StxFrames) {
        return PoprawnaLiczbaTypuWord(std::string(readHostText(text)), &value);
    }
    const std::optional<uint32_t> number = readNumber<uint32_t>(readHostText(text));
    value = number.value_or(0);
    return number.has_value();
}

}  // namespace morw::legacy
