/*
 * Keeps sold lines and a subtotal adjustment in the global `saleCounters`. Lines are built,
 * pushed, then changed in place by name or as the newest; lookups hand out copies, so editing one
 * does not touch the list. The total is worked out afresh from the lines and the adjustment when
 * asked for.
 */
#include "api/facade/sale_counters.hpp"

#include <algorithm>

#include "api/facade/money.hpp"

namespace morw::api {
namespace {

// Searches from the back, so of two lines with one name the later is found. The pointer goes stale
// once a line is pushed or erased.
SaleCounter* newestNamed(std::string_view name) {
    std::vector<SaleCounter>& lines = saleCounters.lines;
    const auto found = std::ranges::find(lines.rbegin(), lines.rend(), name, &SaleCounter::name);
    return found != lines.rend() ? &*found : nullptr;
}

SaleCounter* newest() {
    return saleCounters.lines.empty() ? nullptr : &saleCounters.lines.back();
}

void adjust(int32_t& total, bool subtract, int64_t amount) {
    // The amount is already 64 bits wide, so negating even the lowest 32-bit number cannot
    // overflow.
    total = wrappingSum(total, subtract ? -amount : amount);
}

CounterChange addTo(SaleCounter* line, bool subtract, int32_t amount, CounterChange ifMissing) {
    if (line == nullptr) {
        return ifMissing;
    }
    adjust(line->counter, subtract, amount);
    return CounterChange::Done;
}

}  // namespace

SaleCounter NewSaleCounter(std::string_view name, int32_t price, std::string_view quantityText, int32_t taxRate,
                           std::string_view unitText, int32_t counter) {
    // Follows the order of the struct's fields, not of the parameters. `taxRate` and `price` share
    // a type, so swapping them would still compile.
    return {std::string(name), taxRate, std::string(quantityText), std::string(unitText), price, counter};
}

void PushSaleCounter(std::optional<SaleCounter> line) {
    // An empty optional adds nothing, so a lookup's result can be passed straight in.
    if (line) {
        saleCounters.lines.push_back(std::move(*line));
    }
}

void RemoveSaleCounter(std::string_view name) {
    std::vector<SaleCounter>& lines = saleCounters.lines;
    if (const SaleCounter* const line = newestNamed(name)) {
        // The pointer's distance from the start gives the index. One line goes; an older namesake
        // stays and is found next.
        lines.erase(lines.begin() + (line - lines.data()));
    }
}

std::optional<SaleCounter> FindSaleCounter(std::string_view name) {
    return CopySaleCounter(newestNamed(name));
}

std::optional<SaleCounter> CopyFirstSaleCounter() {
    // "First" means the newest line, which is at the back of the vector.
    return CopySaleCounter(newest());
}

std::optional<SaleCounter> CopySaleCounter(const SaleCounter* line) {
    return line != nullptr ? std::optional(*line) : std::nullopt;
}

void FreeSaleCounter(std::optional<SaleCounter>& copy) {
    copy.reset();
}

CounterChange AddToSaleCounter(std::string_view name, bool subtract, int32_t amount) {
    return addTo(newestNamed(name), subtract, amount, CounterChange::UnknownName);
}

CounterChange AddToFirstSaleCounter(bool subtract, int32_t amount) {
    return addTo(newest(), subtract, amount, CounterChange::EmptyList);
}

void FreeSaleCounterList() {
    saleCounters = {};
}

int32_t SumSaleCounters() {
    int32_t sum = 0;
    for (const SaleCounter& line : saleCounters.lines) {
        sum = wrappingSum(sum, line.counter);
    }
    return sum;
}

int32_t SaleCountersTotal() {
    // Lines of 1000 and 500 with an adjustment of -150 give 1350.
    return wrappingSum(SumSaleCounters(), saleCounters.saleCounterAdjustment);
}

void SubtractSaleCounterAdjustment(int32_t amount) {
    // The adjustment may fall below zero, when discounts exceed surcharges.
    adjust(saleCounters.saleCounterAdjustment, true, amount);
}

void AddSaleCounterAdjustment(int32_t amount) {
    adjust(saleCounters.saleCounterAdjustment, false, amount);
}

}  // namespace morw::api
