#include "api/sales/additional_lines.hpp"

#include <algorithm>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/receipt_payments.hpp"
#include "api/commands/text_command.hpp"
#include "platform/cp1250.hpp"

namespace morw::api {
namespace {

constexpr size_t longestLine = 255;
constexpr int32_t freeTextType = 17;

/// By the line's type. A device of the byte protocol knows them by their numbers.
constexpr std::string_view captions[] = {
    "ZAPŁACONO"_cp1250,
    "RESZTA",
    "SPOSÓB ZAPŁATY:"_cp1250,
    "ZAPRASZAMY",
    "OTWARTE",
    "OBSŁUGUJĄCY"_cp1250,
    "KOMPUTEROWY",
    "VOUCHER",
    "KAUCJA",
    "ZWROT KAUCJI",
    "GOTÓWKA"_cp1250,
    "BEZ NARZUTU",
    "NUMER",
    "STAN LICZNIKA",
    "KLIENT",
    "KARTA KREDYTOWA",
    "ILOŚĆ POZYCJI"_cp1250,
    {},  // free text
    "ZWROTÓW NIE PRZYJMUJEMY"_cp1250,
    "PUNKTY",
    "SUMA PUNKTÓW"_cp1250,
    "BONIFIKATA",
};

void sendLineSTX(Morwick& facade, const AdditionalLineSlot& line) {
    if (line.type == freeTextType) {
        // The slot is freed even so: a failure stays in the error byte, where it stops the next frame.
        resultOf([&] { addFreeTextReceiptLineSTX(facade, line.text); });
    } else if (line.type >= 0 && line.type < std::ssize(captions)) {
        fillAdditionalReceiptLinesSTX(facade,
                                      {convertCStringFromCP1250ToCurrentCodePage(captions[line.type]), line.text});
    } else {
        fillAdditionalReceiptLinesSTX(facade, {line.text, ""});
    }
}

void sendLineEsc(const AdditionalLineSlot& line) {
    EscRequest request;
    request.u8(int64_t{'0'} + line.type);
    deviceIs(models::takeUnconvertedLines) ? request.bytes(line.text).u8('\n') : request.line(line.text);
    check(tryRun(esc::additionalLine, request).code);
}

bool isTaken(const AdditionalLineSlot& slot) {
    return slot.type != AdditionalLineSlot::free;
}

void sendCollectedLines(auto send) {
    for (AdditionalLineSlot& line : document.additionalLines) {
        if (isTaken(line)) {
            send(line);
            line = {};
        }
    }
}

}  // namespace

int32_t pFillLines(Morwick& facade, int32_t number, const char* line, int32_t* freeLines) {
    constexpr std::string_view signature = "int32_t pFillLines(morw::Morwick&, int32_t, const char*, int32_t*)";
    return runBody(facade, signature, Gate::None, [&] {
        requirePointers(line);
        facade.logger()->debug(facade.logTime(), "Line: " + std::string(line), signature, "entry");
        facade.handlePendingError(Gate::Refuse);
        requirePointers(freeLines);
        requirePrintable(line);
        if (usesStx()) {
            requireFrameSafe(line);
        }
        displayDebugInformation(facade, "Sent to functon pFillLines:\n1.Number: %d\n2.Line: %s\n", number, line);

        // An end that failed half-way leaves free slots before the lines that it did not send.
        const auto freeSlots = std::ranges::stable_partition(document.additionalLines, isTaken);
        writeHostValue(freeLines, 0);
        require(!freeSlots.empty(), MORWICK_E_NO_FREE_LINE);
        freeSlots.front() = {number, std::string(readHostText(line, longestLine))};
        writeHostValue(freeLines, static_cast<int32_t>(freeSlots.size() - 1));
    });
}

int32_t EraseLines(Morwick& facade) {
    return runBody(facade, "int32_t EraseLines(morw::Morwick&)", Gate::ClearByte,
                   [] { document.additionalLines = {}; });
}

int32_t fillAdditionalReceiptLinesSTX(Morwick& facade, const char* first, const char* second, int32_t number,
                                      int32_t applied, int32_t firstField, int32_t secondField) {
    return runGuarded(facade, Gate::Clear, Ladder::Standard, [&] {
        requirePointers(first);
        const auto secondText = second != nullptr ? std::optional<std::string_view>(second) : std::nullopt;
        fillAdditionalReceiptLinesSTX(facade, {first, secondText, number, applied, firstField, secondField});
    });
}

void sendCollectedLinesSTX(Morwick& facade) {
    sendCollectedLines([&](const AdditionalLineSlot& line) { sendLineSTX(facade, line); });
}

void sendCollectedLinesEsc() {
    sendCollectedLines(sendLineEsc);
}

}  // namespace morw::api
