// The driver's own record of the lines sold on an STX device, from which a percentage is turned into an amount.
// Several lines may bear one name; a search finds the newest of them. Sums wrap at 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morw::api {

struct SaleCounter {
    std::string name;
    /// As the host gave it.
    int32_t taxRate = 0;
    std::string quantityText;
    std::string unitText;
    int32_t price = 0;
    /// The line's value after its own discounts and surcharges.
    int32_t counter = 0;
};

/// A document's lines stay until the next one begins.
struct SaleCounterList {
    /// The newest is last.
    std::vector<SaleCounter> lines;
    /// The surcharges on the subtotal less the discounts on it.
    int32_t saleCounterAdjustment = 0;
};

inline SaleCounterList saleCounters;

SaleCounter NewSaleCounter(std::string_view name, int32_t price, std::string_view quantityText, int32_t taxRate,
                           std::string_view unitText, int32_t counter);
void PushSaleCounter(std::optional<SaleCounter> line);
void RemoveSaleCounter(std::string_view name);

// Each gives a copy, or nothing when there is no such line.
std::optional<SaleCounter> FindSaleCounter(std::string_view name);
/// Of the line sold last.
std::optional<SaleCounter> CopyFirstSaleCounter();
std::optional<SaleCounter> CopySaleCounter(const SaleCounter* line);
/// Lets go of a copy before its scope ends.
void FreeSaleCounter(std::optional<SaleCounter>& copy);

enum class CounterChange { Done = 0, EmptyList = 1, UnknownName = 2 };

CounterChange AddToSaleCounter(std::string_view name, bool subtract, int32_t amount);
/// To the line sold last.
CounterChange AddToFirstSaleCounter(bool subtract, int32_t amount);

/// Forgets the lines and the adjustment.
void FreeSaleCounterList();

int32_t SumSaleCounters();
/// The sum of the lines with the adjustment.
int32_t SaleCountersTotal();
void SubtractSaleCounterAdjustment(int32_t amount);
void AddSaleCounterAdjustment(int32_t amount);

}  // namespace morw::api
