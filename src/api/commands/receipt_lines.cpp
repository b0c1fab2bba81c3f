#include "api/commands/receipt_lines.hpp"

#include <algorithm>

#include "api/commands/device_status.hpp"
#include "api/commands/esc_request.hpp"
#include "api/commands/line_widths.hpp"
#include "api/commands/text_command.hpp"
#include "api/facade/amount_text.hpp"
#include "api/facade/money.hpp"
#include "api/facade/sale_counters.hpp"

namespace morw::api {
namespace {

constexpr size_t wideNameWidth = 64;
constexpr size_t continuationLineCount = 3;
constexpr size_t unitWidth = 4;

/// An item's name, and the lines that are printed under it.
struct ItemTexts {
    std::string_view name;
    Field continuation;
};

/// The lines hold the description or, when there is none, the rest of the name.
ItemTexts layOut(Morwick& facade, std::string_view name, std::string_view description) {
    const size_t lineWidth = itemNameWidth(facade);
    const size_t nameWidth = deviceIs(models::takeWideNames) ? wideNameWidth : printoutLineWidth(facade);

    std::string_view rest = description;
    if (description.empty()) {
        rest = name.substr(std::min(nameWidth, name.size()));
        require(rest.size() <= continuationLineCount * lineWidth, MORWICK_E_NAME_TOO_LONG);
    }
    const auto line = [&](size_t index) {
        const size_t start = index * lineWidth;
        return start < rest.size() ? field(tagAfter('A', index), rest.substr(start, lineWidth)) : Field{};
    };
    return {name.substr(0, nameWidth), rest.empty() ? Field{} : subGroup('H', {line(0), line(1), line(2)})};
}

std::string rateLetter(int32_t taxRate) {
    for (const int32_t first : {1, int32_t{'1'}, int32_t{'A'}, int32_t{'a'}}) {
        if (taxRate >= first && taxRate - first < int32_t{rateCount}) {
            return {tagAfter('A', taxRate - first)};
        }
    }
    fail(MORWICK_E_ITEM_RATE);
}

}  // namespace

void checkBeforeLineSTX(Morwick& facade) {
    if (deviceIs(models::online)) {
        checkHeadAndPaperSTX(facade);
    }
}

void receiptItemSTX(Morwick& facade, const SaleLine& line, std::string_view description, int32_t& amount) {
    for (const std::string_view text : {line.name, description, line.unit}) {
        requireFrameSafe(text);
    }
    checkBeforeLineSTX(facade);
    const ItemTexts texts = layOut(facade, line.name, description);
    const std::string rate = rateLetter(line.taxRate);
    const std::string quantity = formatAmountWithDecimals(line.quantity, line.quantityDecimals);
    if (amount == 0) {
        const ItemValue value = itemValue(line.quantity, line.quantityDecimals, line.price);
        require(!value.tooLarge, MORWICK_E_ITEM_VALUE_TOO_LARGE);
        amount = value.rounded;
    }
    const std::string_view unit = line.unit.empty() ? "    " : line.unit.substr(0, unitWidth);

    TextCommand("LIT", {group('G', {field('A', texts.name), field('B', rate), field('C', quantity),
                                    amountField('D', line.price), amountField('E', amount), field('G', unit),
                                    field('F', line.sale), texts.continuation})})
        .exchange(facade, OnFailure::Store);
    checkBeforeLineSTX(facade);

    if (line.sale != 0) {
        PushSaleCounter(NewSaleCounter(line.name, line.price, quantity, line.taxRate, line.unit, amount));
    } else {
        RemoveSaleCounter(line.name);
    }
}

void packageItemSTX(Morwick& facade, int32_t kind, std::string_view number, int32_t quantity, int32_t price) {
    const bool entered = kind < 2;
    const bool sold = kind % 2 != 1;
    const TextCommand command("LRP", {group('H', {field('E', entered), field('D', sold), field('C', number),
                                                  field('A', quantity), amountField('B', price)})});
    checkBeforeLineSTX(facade);
    command.exchange(facade, OnFailure::Record);
}

void discountOrSurchargeSTX(Morwick& facade, const PriceChange& change, std::optional<std::string_view> itemName,
                            int32_t itemRate, std::string_view text) {
    const Field caption =
        change.isAmount ? onlyIf(!text.empty(), field('D', text)) : field('D', formatAmountText(change.value) + '%');
    checkBeforeLineSTX(facade);

    const bool named = itemName && itemRate != 0;
    int32_t amount = change.value;
    if (!change.isAmount) {
        const std::optional<SaleCounter> item = named ? FindSaleCounter(*itemName) : CopyFirstSaleCounter();
        if (!item) {
            return;
        }
        amount = percentOfAmount(item->counter, change.value);
    }
    TextCommand("LIS", {group('J', {subGroup('A', {field('A', change.kind), amountField('B', amount), caption}),
                                    field('B', change.applied)})})
        .exchange(facade, OnFailure::DeviceError);

    const bool lowers = change.kind != 0;
    named ? AddToSaleCounter(*itemName, lowers, amount) : AddToFirstSaleCounter(lowers, amount);
}

void discountOrSurchargeShortSTX(Morwick& facade, const PriceChange& change) {
    discountOrSurchargeSTX(facade, change, std::nullopt, 0, {});
}

void discountOrSurchargeToSubtotalSTX(Morwick& facade, const PriceChange& change, int32_t rate, bool isAdvance,
                                      std::string_view name) {
    if (change.value == 0) {
        return;
    }
    const Field value = subGroup('A', {field('A', change.kind), amountField(change.isAmount ? 'B' : 'C', change.value),
                                       onlyIf(!name.empty(), field('D', name))});
    const Field letter = onlyIf(rate != 0, field('C', std::string{tagAfter('A', int64_t{rate} - 1)}));
    checkBeforeLineSTX(facade);
    TextCommand("LDS", {group('I', {value, field('B', change.applied), letter, onlyIf(isAdvance, field('D'))})})
        .exchange(facade, OnFailure::DeviceError);

    const int32_t amount = change.isAmount ? change.value : percentOfAmount(SaleCountersTotal(), change.value);
    // A surcharge that is taken back lowers the total as a discount does.
    if ((change.kind != 0) == (change.applied != 0)) {
        displayDebugInformation(facade, "addDiscountToCounter: %d", amount);
        SubtractSaleCounterAdjustment(amount);
    } else {
        displayDebugInformation(facade, "addSurchargeToCounter: %d", amount);
        AddSaleCounterAdjustment(amount);
    }
}

void printSubtotalSTX(Morwick& facade) {
    TextCommand("LPS").exchange(facade, OnFailure::Record);
}

void printResumeSTX(Morwick& facade) {
    TextCommand("LCP").exchange(facade, OnFailure::DeviceError);
}

void receiptPurchaserNIPSTX(Morwick& facade, std::string_view nip) {
    TextCommand("LNP", {group('O', {field('A', nip)})}).exchange(facade, OnFailure::Record);
}

void receiptPurchaserNIPInLinesSTX(Morwick& facade, std::string_view nip) {
    const std::string text = convertCStringFromCP1250ToCurrentCodePage(nip);
    const size_t cut = std::min(nipLineWidth, text.size());
    TextCommand("LNP", {group('O', {field('A', text.substr(0, cut)), field('B', text.substr(cut))})})
        .exchange(facade, OnFailure::NeverRecord);
}

void cancellationReasonSTX(Morwick& facade, int32_t* number, char* text) {
    requirePointers(number, text);
    const Answer answer = TextCommand("YLE").exchange(facade, OnFailure::DeviceError);
    writeHostValue(number, static_cast<int32_t>(answer['T'].number()));
    const std::optional<Answer> reason = answer.find('G');
    HostBuffer(text, reasonTextCapacity).writeText(reason ? reason->text() : "");
    if (!reason) {
        lastApiError = MORWICK_OK;
    }
}

}  // namespace morw::api
