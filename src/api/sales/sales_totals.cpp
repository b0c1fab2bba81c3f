#include "api/sales/sales_totals.hpp"

#include <numeric>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/totals.hpp"
#include "api/core/connection.hpp"
#include "api/sales/vat_rates.hpp"

namespace morw::api {
namespace {

/// Wide enough to be added up.
using RateTotals = std::array<int64_t, rateCount>;

/// An STX device keeps its sales in two sets.
int64_t totalSTX(Morwick& facade, int32_t index) {
    const int64_t firstSet = readTotalsSTX(facade, TotalKind::Gross, 1, index);
    return firstSet + readTotalsSTX(facade, TotalKind::Gross, 2, index);
}

/// The device is asked whatever the selector; it has no field for one that names no rate.
int64_t selectedTotalSTX(Morwick& facade, const char* selector) {
    return totalSTX(facade, selector[0] == '+' ? allRates : selector[0] - 'A' + 1);
}

RateTotals readRateTotalsEsc() {
    constexpr size_t bytesPerRate = 5;
    const EscAnswer answer = run(esc::salesTotals);
    RateTotals totals{};
    for (size_t rate = 0; rate < rateCount; ++rate) {
        totals[rate] = answer.i32(recordPosition(rate, bytesPerRate));
    }
    return totals;
}

int64_t sumOf(const RateTotals& totals) {
    return std::reduce(totals.begin(), totals.end());
}

int64_t totalEsc(Morwick& facade) {
    requireDefinedVatRates(facade);
    return sumOf(readRateTotalsEsc());
}

int64_t selectedTotalEsc(Morwick& facade, std::string_view selector) {
    require(deviceIs(models::reportSingleRateTotal), MORWICK_E_NOT_ON_THIS_MODEL);
    const RateTable table = readRateTable(facade);
    const bool namesRate = !selector.empty() && selector[0] >= 'A' && selector[0] <= 'G';
    require(!namesRate || table.rates[selector[0] - 'A'] != undefinedRate, MORWICK_E_RATE_UNDEFINED);

    const RateTotals totals = readRateTotalsEsc();
    if (selector == "+" || (selector.size() > 1 && selector[1] == '+')) {
        return sumOf(totals);
    }
    require(namesRate, MORWICK_E_OUT_OF_RANGE);
    return totals[selector[0] - 'A'];
}

}  // namespace

int32_t pReadTotal(Morwick& facade, char* total) {
    return runBody(facade, "int32_t pReadTotal(morw::Morwick&, char*)", Gate::Clear, [&] {
        requirePointers(total);
        connectIfNeeded(facade);
        requireNoReceipt();
        HostBuffer(total).writeText(std::to_string(usesStx() ? totalSTX(facade, allRates) : totalEsc(facade)));
    });
}

int32_t pReadSelTotal(Morwick& facade, const char* selector, char* total) {
    return runBody(facade, "int32_t pReadSelTotal(morw::Morwick&, char*, char*)", Gate::Clear, [&] {
        requirePointers(selector, total);
        connectIfNeeded(facade);
        requireNoReceipt();
        const int64_t grosze = usesStx() ? selectedTotalSTX(facade, selector) : selectedTotalEsc(facade, selector);
        HostBuffer(total).writeText(std::to_string(grosze));
    });
}

}  // namespace morw::api
