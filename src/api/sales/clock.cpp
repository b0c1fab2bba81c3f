#include "api/sales/clock.hpp"

#include <cstdlib>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/settings.hpp"
#include "api/core/connection.hpp"
#include "api/sales/readouts.hpp"
#include "legacy/engine/number_text.hpp"

namespace morw::api {
namespace {

constexpr int64_t minutesPerHour = 60;
/// The most, in minutes, by which a device of the byte protocol lets its clock be moved.
constexpr int64_t longestShift = 60;

/// The text of the first `count` fields of the clock; `digitsOf` gives those of a field by its index.
std::string clockText(size_t count, auto digitsOf) {
    constexpr std::string_view separators = "..;::";
    std::string text = digitsOf(0);
    for (size_t index = 1; index < count; ++index) {
        text += separators[index - 1] + digitsOf(index);
    }
    return text;
}

std::string clockTextSTX(Morwick& facade) {
    const ClockFields clock = readClockSTX(facade);
    return clockText(clock.size(), [&](size_t index) { return legacy::SignedToDecimalText(clock[index], 2); });
}

/// The answer has one digit in each byte.
std::string clockTextEsc() {
    const EscCommand& command = deviceIs(models::firstGeneration) ? esc::clockToMinutes : esc::clockToSeconds;
    const EscAnswer answer = run(command);
    return clockText((command.firstAnswer - 1) / 2, [&](size_t index) {
        return std::to_string(answer.u8(2 * index + 1)) + std::to_string(answer.u8(2 * index + 2));
    });
}

int64_t readMinuteOfDay() {
    const EscAnswer clock = run(esc::clockToMinutes);
    constexpr size_t hourAt = 7;
    constexpr size_t minuteAt = 9;
    return clock.digitPair(hourAt) * minutesPerHour + clock.digitPair(minuteAt);
}

/// The clock cannot be set, only moved forwards or back; a device that will not move it says nothing.
void changeTimeEsc(Morwick& facade, int32_t hour, int32_t minute) {
    requireNoSalesSinceReport(facade);
    require(hour <= 23 && minute <= 59, MORWICK_E_PARAMETER);

    const int64_t before = readMinuteOfDay();
    const int64_t shift = hour * minutesPerHour + minute - before;
    const int64_t distance = std::abs(shift);
    require(distance != 0, MORWICK_E_CLOCK_SHIFT_ZERO);
    require(distance <= longestShift, MORWICK_E_CLOCK_SHIFT_TOO_LARGE);

    run(esc::shiftClock, EscRequest().u8(shift > 0 ? 1 : 0).digitPair(distance));
    require(readMinuteOfDay() != before, MORWICK_E_CLOCK_ALREADY_SHIFTED);
}

}  // namespace

int32_t pReadClock(Morwick& facade, char* clock) {
    const Trace trace(facade, "int32_t pReadClock(morw::Morwick&, char*)");
    displayDebugInformation(facade, "Sent to function pReadClock\n");
    return runGuarded(facade, Gate::Clear, Ladder::Standard, [&] {
        requirePointers(clock);
        connectIfNeeded(facade);
        requireNoReceipt();

        std::string text;
        const int32_t code = resultOf([&] { text = usesStx() ? clockTextSTX(facade) : clockTextEsc(); });
        // A failure leaves the host's buffer alone on the STX path, and empties it on the other.
        if (code == MORWICK_OK || !usesStx()) {
            HostBuffer(clock).writeText(text);
        }
        if (usesStx()) {
            displayDebugInformation(facade, "Read time: %s\n", text.c_str());
        }
        displayDebugInformation(facade, "Function pReadClock returned error %d\n", code);
        return code;
    });
}

int32_t ChangeTime(Morwick& facade, int32_t hour, int32_t minute) {
    return runBody(facade, "int32_t ChangeTime(morw::Morwick&, int32_t, int32_t)", Gate::Clear, [&] {
        displayDebugInformation(facade, "Sent to function ChangeTime:\n1.Hour: %d\n2.Minute: %d\n", hour, minute);
        connectIfNeeded(facade);
        requireNoReceipt();
        if (usesStx()) {
            const ClockFields now = readClockSTX(facade);
            changeTimeSTX(facade, {now[0], now[1], now[2], hour, minute, 0});
        } else {
            changeTimeEsc(facade, hour, minute);
        }
    });
}

}  // namespace morw::api
