#include "api/sales/esc_receipt.hpp"

#include <algorithm>
#include <array>

#include "api/commands/esc_exchange.hpp"
#include "api/core/article_name.hpp"
#include "api/core/receipt_cancel.hpp"
#include "api/facade/body.hpp"
#include "api/facade/money.hpp"
#include "legacy/engine/control_bytes.hpp"
#include "legacy/engine/esc_executor.hpp"
#include "legacy/engine/number_text.hpp"

namespace morw::api {
namespace {

using legacy::ESC;

constexpr size_t shortNameWidth = 28;
constexpr size_t nameWidth = 40;
constexpr size_t continuationWidth = 36;
constexpr size_t continuationLineCount = 3;
constexpr size_t unitWidth = 4;

// What ESC introduces inside an item-mode sequence.
constexpr uint8_t amountMark = 0xB1;
constexpr uint8_t rateMark = 0xB2;
constexpr uint8_t endMark = 0xB3;

enum class ItemForm { Short, Medium, MultiLine, ItemMode };

ItemForm formFor(std::string_view name) {
    if (name.size() <= shortNameWidth || deviceIs(models::takeShortNamesOnly) ||
        deviceIsBefore(models::gainMediumNamesInVersion2, 2)) {
        return ItemForm::Short;
    }
    if (name.size() <= nameWidth || deviceIs(models::takeMediumNamesAtMost)) {
        return ItemForm::Medium;
    }
    return deviceIs(models::takeMultiLineNames) || deviceIsSince(models::gainMultiLineNamesInVersion3, 3)
               ? ItemForm::MultiLine
               : ItemForm::ItemMode;
}

/// The device's index of each rate, by the host's number of it, 1 for A to 7 for G: the device keeps the exempt rate G
/// in fifth place, and E and F after it. Other numbers are taken as indexes already.
constexpr std::array<int32_t, 1 + rateCount> deviceIndexOfRate{0, 1, 2, 3, 4, 6, 7, 5};
/// The device looks at three bits of an index only.
constexpr int32_t indexBits = 0x07;

int32_t rateIndex(int32_t taxRate) {
    const bool numbered = taxRate >= 0 && taxRate < std::ssize(deviceIndexOfRate);
    return (numbered ? deviceIndexOfRate[taxRate] : taxRate) & indexBits;
}

/// The item-mode sequence names the rate by its letter, 'A' for the host's rate 1.
int64_t rateLetter(int32_t taxRate) {
    return int64_t{'A'} + taxRate - 1;
}

/// The number of the item's remark goes as a digit character.
int64_t remarkDigit(int32_t communicate) {
    return int64_t{'0'} + communicate;
}

/// Null for index 0, which is no rate.
int32_t* runningTotal(int32_t index) {
    return index > 0 ? &document.receiptRateTotals.at(index - 1) : nullptr;
}

bool isRateRefused(int32_t index) {
    return (deviceIs(models::judgeSevenRates) && index < 1) ||
           (deviceIs(models::judgeFiveRates) && (index < 1 || index > 5));
}

/// The code of the last check that fails.
int32_t judge(Morwick& facade, const SaleLine& line, int32_t& amount) {
    constexpr int32_t mostDecimals = 4;
    const int32_t highestQuantity = deviceIs(models::takeEightDigitQuantities) ? 99'999'999 : 999'999;
    const ItemValue value = itemValue(line.quantity, line.quantityDecimals, line.price);
    if (amount == 0) {
        amount = value.rounded;
    }

    std::string paddedName;
    int32_t verdict = appendArticleName(facade, paddedName, line.name);
    const auto objectIf = [&verdict](bool faulty, int32_t code) { verdict = faulty ? code : verdict; };
    objectIf(isRateRefused(rateIndex(line.taxRate)), MORWICK_E_ITEM_RATE);
    objectIf(line.quantity < 1 || line.quantity > highestQuantity, MORWICK_E_ITEM_QUANTITY);
    objectIf(line.quantityDecimals > mostDecimals, MORWICK_E_ITEM_PRECISION);
    objectIf(line.price < 1 || line.price > highestAmount, MORWICK_E_ITEM_PRICE);
    objectIf(value.tooLarge, MORWICK_E_ITEM_VALUE_TOO_LARGE);
    objectIf(amount != value.rounded, MORWICK_E_ITEM_VALUE);
    return verdict;
}

/// The n-th piece, counted from 0, of what follows the name's first line; empty beyond its end.
std::string_view continuation(std::string_view name, size_t piece, size_t width) {
    return name.substr(std::min(nameWidth + piece * width, name.size()), width);
}

void sendItemCommand(ItemForm form, const SaleLine& line, int32_t amount) {
    EscRequest request;
    request.u8(line.sale > 0 ? ' ' : '-').padded(line.name, form == ItemForm::Short ? shortNameWidth : nameWidth);
    if (form == ItemForm::MultiLine) {
        for (size_t piece = 0; piece < continuationLineCount; ++piece) {
            const std::string_view text = continuation(line.name, piece, continuationWidth);
            request.line(text.empty() ? " " : text);
        }
    } else {
        request.u8(remarkDigit(line.communicate));
    }
    request.i32(line.quantity).u8(line.quantityDecimals).padded(line.unit, unitWidth).i32(line.price);
    request.u8(ESC).u8(rateIndex(line.taxRate)).i32(amount);

    document.receiptFirstItemPending = false;
    run(form == ItemForm::Short    ? esc::shortItem
        : form == ItemForm::Medium ? esc::mediumItem
                                   : esc::multiLineItem,
        request);
}

std::string decimalText(int32_t value, int32_t decimals) {
    std::array<uint8_t, sizeof value> bytes{};
    for (size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = static_cast<uint8_t>(value >> (8 * index));
    }
    return legacy::FormatBinaryAmount(bytes, 0, bytes.size() - 1, static_cast<uint8_t>(decimals));
}

void runSequence(EscRequest& request) {
    run(esc::itemModeSequence, request.u8(ESC).u8(endMark));
    checkRecorded(acknowledgementResult(receiveByte()));
}

/// The sequence has no mark for a void, and an ESC in a text would end the item early.
void requireFitForItemMode(const SaleLine& line) {
    for (const std::string_view text : {line.name, line.unit}) {
        require(text.find(ESC) == std::string_view::npos, MORWICK_E_UNPRINTABLE_TEXT);
    }
    require(line.sale > 0, MORWICK_E_NAME_TOO_LONG);
}

/// In item mode the driver lays the printed lines out itself.
void sendItemModeSequence(const SaleLine& line, int32_t amount) {
    if (document.receiptFirstItemPending) {
        runSequence(EscRequest().u8('C'));
    }
    EscRequest request;
    request.u8('D').padded(line.name, nameWidth).u8(0);
    request.bytes(decimalText(line.quantity, line.quantityDecimals)).u8(' ').padded(line.unit, unitWidth);
    request.bytes(" * ").bytes(decimalText(line.price, 2)).bytes(" =");
    for (const size_t piece : {0, 1}) {
        if (const std::string_view text = continuation(line.name, piece, nameWidth); !text.empty()) {
            request.bytes("\n\r").padded(text, text.size());
        }
    }
    request.u8(ESC).u8(amountMark).u8('a').bytes(decimalText(amount, 2));
    request.u8(ESC).u8(rateMark).u8(rateLetter(line.taxRate));
    runSequence(request);
    document.receiptFirstItemPending = false;
}

void book(const SaleLine& line, int32_t amount) {
    if (int32_t* const total = runningTotal(rateIndex(line.taxRate))) {
        if (line.sale > 0) {
            *total = wrappingSum(*total, amount);
        } else {
            *total = amount > *total ? 0 : wrappingSum(*total, -int64_t{amount});
        }
    }
    ++document.receiptItemCount;
}

/// The others give a reason instead.
bool showsCancellationInStatus() {
    return deviceIs(models::firstGeneration) || deviceIsBefore(models::gainCancellationReasonInVersion3, 3);
}

bool hasCancellationReason() {
    return run(esc::cancellationReason).u8(1) != 0;
}

bool cancelledAfterItem() {
    if (!showsCancellationInStatus()) {
        return hasCancellationReason();
    }
    // These models can be too busy with the item to hear the first question.
    EscOutcome status = tryRun(esc::printerStatus);
    if (status.code == MORWICK_E_RECEIVE_TIMEOUT) {
        status = tryRun(esc::printerStatus);
    }
    checkRecorded(status.code);
    return status.answer.has(printerStatus::receiptCancelled);
}

}  // namespace

void receiptItemEsc(Morwick& facade, const SaleLine& line, int32_t& amount) {
    const ItemForm form = formFor(line.name);
    if (form == ItemForm::ItemMode) {
        requireFitForItemMode(line);
    }
    if (!connection.transmissionOptimized && showsCancellationInStatus()) {
        requireNotCancelled();
    }
    const int32_t verdict = judge(facade, line, amount);
    // Where a question follows the item, the item waits to leave with it.
    const legacy::CommandsTogether itemAndQuestion(!connection.transmissionOptimized);
    form == ItemForm::ItemMode ? sendItemModeSequence(line, amount) : sendItemCommand(form, line, amount);
    book(line, amount);

    if (!connection.transmissionOptimized && cancelledAfterItem()) {
        document.markClosed();
        fail(verdict != MORWICK_OK ? verdict : MORWICK_E_RECEIPT_CANCELLED);
    }
    document.lastItemTaxRate = rateIndex(line.taxRate);
    if (connection.transmissionOptimized) {
        check(verdict);
    }
}

void addToLastItemRate(int64_t change) {
    if (int32_t* const total = runningTotal(document.lastItemTaxRate)) {
        *total = wrappingSum(*total, change);
    }
}

void requireNoCancellationReason() {
    if (hasCancellationReason()) {
        document.markClosed();
        fail(MORWICK_E_RECEIPT_CANCELLED);
    }
}

RateTotals readRateTotalsEsc() {
    // Each rate's total is an int32. In the wide form a byte above it takes what does not fit, and a total fits only
    // when that byte is 0 and the int32 is not negative.
    constexpr size_t totalBytes = sizeof(int32_t);
    constexpr size_t wideTotalBytes = totalBytes + 1;
    const bool wide = deviceIs(models::haveWideRateTotals);
    const EscAnswer answer = run(wide ? esc::wideRateTotals : esc::packedRateTotals);
    RateTotals read;
    for (size_t index = 0; index < rateCount; ++index) {
        const size_t position = recordPosition(index, wide ? wideTotalBytes : totalBytes);
        read.totals[index] = answer.i32(position);
        read.fit = read.fit && (!wide || (read.totals[index] >= 0 && answer.u8(position + totalBytes) == 0));
    }
    return read;
}

}  // namespace morw::api
