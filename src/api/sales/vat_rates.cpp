#include "api/sales/vat_rates.hpp"

#include <algorithm>
#include <span>

#include "api/core/connection.hpp"
#include "legacy/commands/esc_exchange.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

int32_t rateOfSeven(const EscAnswer& answer, size_t index) {
    constexpr uint16_t undefinedMark = 0x8000;
    constexpr uint16_t exemptMark = 0x4000;
    const uint16_t value = answer.u16HighFirst(1 + 2 * index);
    return value == undefinedMark ? undefinedRate : value == exemptMark ? exemptRate : value;
}

int32_t rateOfSix(const EscAnswer& answer, size_t index) {
    constexpr uint16_t lowestUndefinedMark = 0xFF00;
    const uint16_t value = answer.u16HighFirst(1 + 2 * index);
    return value >= lowestUndefinedMark ? undefinedRate : value;
}

/// Whole per cent; the mark 255 thus becomes `undefinedRate` by itself.
int32_t rateOfFour(const EscAnswer& answer, size_t index) {
    return answer.u8(1 + index) * 100;
}

struct TableForm {
    EscCommand command;
    int32_t count;
    int32_t (*rate)(const EscAnswer&, size_t);
};

/// The newest first; a device refuses the forms that came after it.
constexpr TableForm tableForms[] = {
    {esc::readSevenRates, 7, rateOfSeven},
    {esc::readSixRates, 6, rateOfSix},
    {esc::readFourRates, 4, rateOfFour},
};

RateTable readRatesEsc() {
    int32_t code = MORWICK_E_NAK;
    for (const TableForm& form : tableForms) {
        code = tryRun(form.command);
        if (code == MORWICK_OK) {
            RateTable table{.count = form.count};
            table.rates.fill(undefinedRate);
            table.rates.back() = exemptRate;
            for (int32_t index = 0; index < form.count; ++index) {
                table.rates[index] = form.rate(EscAnswer(), index);
            }
            return table;
        }
        if (code != MORWICK_E_NAK) {
            break;
        }
    }
    failRecorded(code);
}

RateTable readRatesSTX(Morwick& facade) {
    const auto answer = facade.ecr()->FTR();
    const std::array amounts{answer->rateA(), answer->rateB(), answer->rateC(), answer->rateD(),
                             answer->rateE(), answer->rateF(), answer->rateG()};
    RateTable table{.count = answer->count()};
    std::ranges::copy(amounts, table.rates.begin());
    return table;
}

}  // namespace

int32_t ReadVAT(Morwick& facade, int32_t* quantityOfRates, int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e,
                int32_t* f, int32_t* g) {
    constexpr std::string_view signature =
        "int32_t ReadVAT(morw::Morwick&, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, int32_t*, "
        "int32_t*)";
    return runBody(facade, signature, Gate::Clear, Ladder::Describing, [&] {
        requirePointers(quantityOfRates, a, b, c, d, e, f, g);
        connectIfNeeded(facade);
        requireNoReceipt();
        const RateTable table = usesStx() ? readRatesSTX(facade) : readRatesEsc();
        *quantityOfRates = table.count;
        const std::array outputs{a, b, c, d, e, f, g};
        for (size_t index = 0; index < rateCount; ++index) {
            *outputs[index] = table.rates[index];
        }
    });
}

RateTable readRateTable(Morwick& facade) {
    RateTable table;
    auto& [a, b, c, d, e, f, g] = table.rates;
    const int32_t code = ReadVAT(facade, &table.count, &a, &b, &c, &d, &e, &f, &g);
    connection.lastConnectResult = static_cast<uint32_t>(code);
    check(code);
    return table;
}

bool hasDefinedVatRates(Morwick& facade) {
    const RateTable table = readRateTable(facade);
    const auto rates = std::span(table.rates).first(std::clamp<int32_t>(table.count, 0, rateCount));
    return std::ranges::any_of(rates, [](int32_t rate) { return rate != undefinedRate; });
}

void requireDefinedVatRates(Morwick& facade) {
    if (!hasDefinedVatRates(facade)) {
        connection.lastConnectResult = MORWICK_E_NO_VAT_RATES;
        fail(MORWICK_E_NO_VAT_RATES);
    }
}

}  // namespace morw::api
