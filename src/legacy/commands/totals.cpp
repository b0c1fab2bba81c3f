#include "legacy/commands/totals.hpp"

#include "api/facade/money.hpp"
#include "legacy/commands/text_command.hpp"

namespace morw::api {
namespace {

constexpr int32_t openReceiptSelector = 3;

// The members of the answer that hold the sums over all rates.
constexpr char taxTag = 'D';
constexpr char grossTag = 'E';
constexpr char toPayTag = 'F';

Answer readTotals(Morwick& facade, int32_t selector) {
    return TextCommand("SAR", {field('C', selector)}).exchange(facade, OnFailure::Record)['D'];
}

/// Members 'A' to 'C' hold the gross, net and tax totals, with a field for each rate.
int32_t rateTotal(const Answer& totals, TotalKind kind, int32_t index) {
    totals.require(kind != TotalKind::ToPay);
    return totals[tagAfter('A', static_cast<int32_t>(kind))][tagAfter('A', int64_t{index} - 1)].amount();
}

}  // namespace

int32_t readReceiptTotalSTX(Morwick& facade, int32_t index, TotalKind kind) {
    const Answer totals = readTotals(facade, openReceiptSelector);
    if (index != allRates) {
        return rateTotal(totals, kind, index);
    }
    return totals[kind == TotalKind::Gross ? grossTag : kind == TotalKind::Tax ? taxTag : toPayTag].amount();
}

int32_t readTotalsSTX(Morwick& facade, TotalKind kind, int32_t selector, int32_t index) {
    const Answer totals = readTotals(facade, selector);
    if (index != allRates) {
        return rateTotal(totals, kind, index);
    }
    totals.require(kind != TotalKind::ToPay);
    const int32_t total = totals[kind == TotalKind::Tax ? taxTag : grossTag].amount();
    return kind == TotalKind::Net ? wrappingSum(total, -int64_t{totals[taxTag].amount()}) : total;
}

}  // namespace morw::api
