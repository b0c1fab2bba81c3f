#include "api/core/display_text.hpp"

#include <algorithm>
#include <initializer_list>

#include "api/commands/esc_exchange.hpp"
#include "api/core/connection.hpp"

namespace morw::api {
namespace {

// The kinds of display: two bits at position 1 of the status answer, and one at position 2.
constexpr uint8_t singleLineDisplay = 0x01;
constexpr uint8_t numberedLinesDisplay = 0x04;
constexpr uint8_t twoLineDisplay = 0x02;

constexpr size_t shortLineWidth = 9;
constexpr size_t longLineWidth = 20;

// The byte that opens a line and says where it goes.
constexpr char firstLine = 0x0B;
constexpr char secondLine = 0x0C;
constexpr char alternativeFirstLine = 0x19;

/// ESC and 'S' close the command.
constexpr std::string_view textEnd = "\x1BS";

/// The `number` with which a host asks for `esc::displayClock` in place of a text.
constexpr int32_t clockNumber = 4;

std::string numberedLine(int32_t number, std::string_view text) {
    const auto digit = static_cast<char>(static_cast<uint32_t>(number) + '0');
    return std::string{firstLine, digit}.append(text);
}

/// Sends all the lines or none: after an early `textEnd` the printer would take the rest for commands.
void showLines(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
        require(line.find(textEnd) == std::string::npos, MORWICK_E_UNPRINTABLE_TEXT);
    }
    for (const std::string& line : lines) {
        run(esc::displayText, EscRequest().bytes(line).u8('\n').bytes(textEnd));
    }
}

void showTwoLines(const std::string& text) {
    const char opening = deviceIs(models::useAlternativeDisplayLine) ? alternativeFirstLine : firstLine;
    const size_t split = std::min(text.size(), longLineWidth);
    showLines({opening + text.substr(0, split), secondLine + text.substr(split, longLineWidth)});
}

void show(int32_t number, const std::string& text) {
    const EscAnswer status = run(esc::displayStatus);
    if (number == clockNumber) {
        if (status.has(numberedLinesDisplay)) {
            showLines({numberedLine(0, "")});
        }
        run(esc::displayClock);
    } else if (status.has(singleLineDisplay)) {
        showLines({text.substr(0, shortLineWidth)});
    } else if (status.has(numberedLinesDisplay)) {
        showLines({numberedLine(number, text.substr(0, shortLineWidth))});
    } else if ((status.u8(2) & twoLineDisplay) != 0) {
        // The status command brings one byte, so position 2 is still that of the last longer answer.
        showTwoLines(text);
    }
}

}  // namespace

int32_t pDisplayKX410(Morwick& facade, int32_t number, const char* text) {
    return runBody(facade, "int32_t pDisplayKX410(morw::Morwick&, int32_t, char*)", Gate::Clear, [&] {
        requirePointers(text);
        displayDebugInformation(facade, "Sent to function pDisplayKX410:\n1.Number: %d\n2.Text: %s\n", number, text);
        connectIfNeeded(facade);
        requireNoReceipt();
        require(deviceIs(models::firstGeneration), MORWICK_E_NOT_ON_THIS_MODEL);
        show(number, convertCStringFromCP1250ToCurrentCodePage(text));
    });
}

}  // namespace morw::api
