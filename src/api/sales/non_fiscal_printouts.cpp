#include "api/sales/non_fiscal_printouts.hpp"

#include <string>

#include "api/commands/destination_field.hpp"
#include "api/commands/esc_exchange.hpp"
#include "api/commands/free_text_lines.hpp"
#include "api/core/connection.hpp"
#include "api/core/status.hpp"
#include "api/sales/print_destination.hpp"
#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/error_cells.hpp"
#include "platform/clock.hpp"

namespace morw::api {
namespace {

using alg::PrintoutCode;

constexpr int32_t freeTextTemplate = 99;
/// The nearest thing on devices that lack the free-text printout.
constexpr int32_t generalTemplate = 93;

/// What a line record has before its line code.
constexpr std::string_view recordLead = "41";
constexpr char freeLineLead[] = {legacy::ESC, 'c', '\0'};
/// A free line that begins with this letter goes out as the sequence below, and is acknowledged.
constexpr char sequenceLineMark = 'B';
constexpr std::string_view sequenceLineLead = "qBI:N1:10:30:";

constexpr platform::Milliseconds pauseBeforeReconnecting{150};

/// Template and line numbers have no more.
std::string twoDigits(int32_t number) {
    require(number >= 0 && number <= 99, MORWICK_E_OUT_OF_RANGE);
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

bool printsByTextFrames() {
    return usesStx() && document.nonFiscalPrintoutNumber == freeTextTemplate;
}

void nonFiscalPrintoutBeginSTX(Morwick& facade) {
    // A fault of the printer stays in the error byte, where it stops the begin command and becomes its result.
    PrintControl(facade, waitForPrinter);
    TextCommand("RNP", {field('K'), nonFiscalDestination(facade)}).exchange(facade, OnFailure::DeviceError);
}

void beginTemplate(Morwick& facade, int32_t number) {
    require(number == freeTextTemplate || !deviceIs(models::lackTemplates), MORWICK_E_NOT_ON_THIS_MODEL);
    const std::string digits = twoDigits(number);
    check(PrintControl(facade, checkPrinter));
    run(esc::templateBegin, EscRequest().bytes(digits));
}

/// Of a model that takes no text frames.
int32_t mostGeneralTemplate() {
    const bool tooOld =
        deviceIs(models::lackGeneralTemplate) || deviceIsBefore(models::gainGeneralTemplateInVersion2, 2);
    require(!tooOld, MORWICK_E_NOT_SUPPORTED);
    return deviceIsSince(models::gainFreeTextInVersion3, 3) ? freeTextTemplate : generalTemplate;
}

/// Over TCP an online device gets each raw line on a connection of its own.
void sendRawLine(Morwick& facade, std::string_view line) {
    if (deviceIs(models::online) && connection.connectionKind == ConnectionKind::Tcp) {
        platform::sleep(pauseBeforeReconnecting);
        connection.reopenLinkOnly = true;
        connection.communicationInitialized = false;
        connectIfNeeded(facade);
    }
    sendRaw(line);
}

void sendSequenceLine(std::string_view text) {
    sendSequence(std::string(sequenceLineLead).append(text));
    const uint8_t answer = legacy::ReceiveLegacyByte();
    check(legacy::LegacyErrorByte);
    check(acknowledgementResult(answer));
}

}  // namespace

int32_t NonFiscalPrintoutBegin(Morwick& facade, int32_t number) {
    return runBody(facade, "int32_t NonFiscalPrintoutBegin(morw::Morwick&, int32_t)", Gate::Clear, [&] {
        displayDebugInformation(facade, "Sent to function NonFiscalPrintoutBegin:\n1.Number: %d\n", number);
        connectOutsideReceipt(facade);
        document.nonFiscalPrintoutNumber = number;
        printsByTextFrames() ? nonFiscalPrintoutBeginSTX(facade) : beginTemplate(facade, number);
    });
}

int32_t NonFiscalPrintoutBeginViaDeviceSettingsPrint(Morwick& facade, int32_t number) {
    return runPrintingTo(facade, "int32_t NonFiscalPrintoutBeginViaDeviceSettingsPrint(morw::Morwick&, int32_t)",
                         PrintoutCode::viaDeviceSettings, NonFiscalPrintoutBegin, number);
}

int32_t NonFiscalPrintoutBeginInternalPrint(Morwick& facade, int32_t number) {
    return runPrintingTo(facade, "int32_t NonFiscalPrintoutBeginInternalPrint(morw::Morwick&, int32_t)",
                         PrintoutCode::internal, NonFiscalPrintoutBegin, number);
}

int32_t NonFiscalPrintoutBeginPaperPrint(Morwick& facade, int32_t number) {
    return runPrintingTo(facade, "int32_t NonFiscalPrintoutBeginPaperPrint(morw::Morwick&, int32_t)",
                         PrintoutCode::paper, NonFiscalPrintoutBegin, number);
}

int32_t universalNonFiscalPrintoutBegin(Morwick& facade) {
    return runBody(facade, "int32_t universalNonFiscalPrintoutBegin(morw::Morwick&)", Gate::None, [&] {
        if (requestRoad() != Road::ByteCommands) {
            // The template number stays as it was, and with it the way that the lines and the end take.
            return nonFiscalPrintoutBeginSTX(facade);
        }
        check(NonFiscalPrintoutBegin(facade, mostGeneralTemplate()));
    });
}

int32_t universalNonFiscalPrintoutBeginInternalPrint(Morwick& facade) {
    return runPrintingTo(facade, "int32_t universalNonFiscalPrintoutBeginInternalPrint(morw::Morwick&)",
                         PrintoutCode::internal, universalNonFiscalPrintoutBegin);
}

int32_t universalNonFiscalPrintoutBeginFilePrint(Morwick& facade) {
    return runPrintingTo(facade, "int32_t universalNonFiscalPrintoutBeginFilePrint(morw::Morwick&)",
                         PrintoutCode::paper, universalNonFiscalPrintoutBegin);
}

int32_t pNonFiscalPrintoutLine(Morwick& facade, int32_t number, const char* text, int32_t addLineFeed) {
    constexpr std::string_view signature =
        "int32_t pNonFiscalPrintoutLine(morw::Morwick&, int32_t, const char*, int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePointers(text);
        requirePrintable(text);
        displayDebugInformation(facade,
                                "Sent to function NonFiscalPrintoutLine:\n1.Number: %d\n2.Text: %s\n3.If0A: %d\n",
                                number, text, addLineFeed);
        connectOutsideReceipt(facade);
        const std::string digits = twoDigits(number);
        if (printsByTextFrames()) {
            return nonFiscalPrintoutLineSTX(facade, std::string(recordLead) + digits + text);
        }
        sendRawLine(facade, digits + convertCStringFromCP1250ToCurrentCodePage(text) + (addLineFeed != 0 ? "\n" : ""));
    });
}

int32_t pAddNonFiscalPrintoutLine(Morwick& facade, const char* text) {
    return runBody(facade, "int32_t pAddNonFiscalPrintoutLine(morw::Morwick&, const char*)", Gate::Clear, [&] {
        requirePointers(text);
        requirePrintable(text);
        displayDebugInformation(facade, "Sent to function pAddNonFiscalPrintoutLine:\n1.Text: %s\n", text);
        connectOutsideReceipt(facade);
        if (printsByTextFrames()) {
            nonFiscalPrintoutLineSTX(facade, text);
        } else if (text[0] == sequenceLineMark) {
            sendSequenceLine(text + 1);
        } else {
            sendRawLine(facade, freeLineLead + convertCStringFromCP1250ToCurrentCodePage(text) + '\n');
        }
    });
}

int32_t addNonFiscalPrintoutLineSTX(Morwick& facade, const char* first, const char* second, uint32_t layout,
                                    uint32_t flag, int32_t firstStyle, int32_t secondStyle) {
    return runGuarded(facade, Gate::Clear, Ladder::Standard, [&] {
        addNonFiscalPrintoutLineSTX(facade, {.first = {first, firstStyle},
                                             .second = {second, secondStyle},
                                             .layout = static_cast<int32_t>(layout),
                                             .flag = static_cast<int32_t>(flag)});
    });
}

int32_t NonFiscalPrintoutEnd(Morwick& facade) {
    return runBody(facade, "int32_t NonFiscalPrintoutEnd(morw::Morwick&)", Gate::Clear, [&] {
        connectOutsideReceipt(facade);
        facade.printoutSettings().clearForOnePrint();
        if (printsByTextFrames()) {
            return nonFiscalPrintoutEndSTX(facade);
        }
        run(esc::printoutEnd);
        document.longStatusReadPending = usesStx();
        const int32_t code = PrintControl(facade, waitForPrinter);
        document.longStatusReadPending = false;
        check(code);
    });
}

}  // namespace morw::api
