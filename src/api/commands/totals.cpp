#include "api/commands/totals.hpp"

namespace morw::api {
namespace {

constexpr int32_t openReceiptSelector = 3;

// The members of the answer that hold the sums over all rates.
constexpr char taxTag = 'D';
constexpr char grossTag = 'E';
constexpr char toPayTag = 'F';

Answer readTotals(Morwick& facade, int32_t selector) {
    return askTotalsSTX(facade, selector)['D'];
}

/// Members 'A' to 'C' hold the gross, net and tax totals, with a field for each rate.
uint32_t rateTotal(const Answer& totals, TotalKind kind, int32_t index) {
    totals.require(kind != TotalKind::ToPay);
    return totals[tagAfter('A', static_cast<int32_t>(kind))][tagAfter('A', int64_t{index} - 1)].amount();
}

}  // namespace

int32_t readReceiptTotalSTX(Morwick& facade, int32_t index, TotalKind kind) {
    const Answer totals = readTotals(facade, openReceiptSelector);
    const char sumTag = kind == TotalKind::Gross ? grossTag : kind == TotalKind::Tax ? taxTag : toPayTag;
    // The total of one receipt is signed, as the amounts that the receipt is closed with are.
    return static_cast<int32_t>(index != allRates ? rateTotal(totals, kind, index) : totals[sumTag].amount());
}

Answer askTotalsSTX(Morwick& facade, int32_t selector) {
    return TextCommand("SAR", {field('C', selector)}).exchange(facade, OnFailure::Record);
}

uint32_t readTotalsSTX(Morwick& facade, TotalKind kind, int32_t selector, int32_t index) {
    const Answer totals = readTotals(facade, selector);
    if (index != allRates) {
        return rateTotal(totals, kind, index);
    }
    totals.require(kind != TotalKind::ToPay);
    const uint32_t total = totals[kind == TotalKind::Tax ? taxTag : grossTag].amount();
    // All three are unsigned: a tax above the gross wraps.
    return kind == TotalKind::Net ? total - totals[taxTag].amount() : total;
}

}  // namespace morw::api
