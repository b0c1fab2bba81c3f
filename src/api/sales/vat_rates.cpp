#include "api/sales/vat_rates.hpp"

#include <algorithm>
#include <span>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/settings.hpp"
#include "api/core/connection.hpp"
#include "api/core/status.hpp"
#include "api/sales/readouts.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

// The table of seven has marks for both special rates, that of six for an undefined one only.
constexpr uint16_t undefinedOfSeven = 0x8000;
constexpr uint16_t exemptOfSeven = 0x4000;
/// Or anything above it.
constexpr uint16_t undefinedOfSix = 0xFF00;
/// The table of four is in whole per cent, so its mark, 255, is `undefinedRate` by itself.
constexpr int32_t wholePercent = 100;

int32_t rateOfSeven(const EscAnswer& answer, size_t index) {
    const uint16_t value = answer.u16HighFirst(1 + 2 * index);
    return value == undefinedOfSeven ? undefinedRate : value == exemptOfSeven ? exemptRate : value;
}

void putRateOfSeven(EscRequest& request, int32_t rate) {
    request.u16HighFirst(rate == undefinedRate ? undefinedOfSeven : rate == exemptRate ? exemptOfSeven : rate);
}

int32_t rateOfSix(const EscAnswer& answer, size_t index) {
    const uint16_t value = answer.u16HighFirst(1 + 2 * index);
    return value >= undefinedOfSix ? undefinedRate : value;
}

void putRateOfSix(EscRequest& request, int32_t rate) {
    request.u16HighFirst(rate == undefinedRate ? undefinedOfSix : rate);
}

int32_t rateOfFour(const EscAnswer& answer, size_t index) {
    return answer.u8(1 + index) * wholePercent;
}

void putRateOfFour(EscRequest& request, int32_t rate) {
    require(rate % wholePercent == 0, MORWICK_E_VAT_NOT_WRITTEN);
    request.u8(rate / wholePercent);
}

struct TableForm {
    int32_t count;
    EscCommand read;
    int32_t (*rate)(const EscAnswer&, size_t);
    /// The models that are programmed in this form.
    ModelSet models;
    EscCommand write;
    void (*putRate)(EscRequest&, int32_t);
};

/// The newest first; a device refuses the forms that came after it.
constexpr TableForm tableForms[] = {
    {7, esc::readSevenRates, rateOfSeven, models::takeSevenRates, esc::writeSevenRates, putRateOfSeven},
    {6, esc::readSixRates, rateOfSix, models::takeSixRates, esc::writeSixRates, putRateOfSix},
    {4, esc::readFourRates, rateOfFour, models::takeFourRates, esc::writeFourRates, putRateOfFour},
};

RateTable readRatesEsc() {
    int32_t code = MORWICK_E_NAK;
    for (const TableForm& form : tableForms) {
        const EscOutcome outcome = tryRun(form.read);
        code = outcome.code;
        if (code == MORWICK_OK) {
            RateTable table{.count = form.count};
            table.rates.fill(undefinedRate);
            table.rates.back() = exemptRate;
            for (int32_t index = 0; index < form.count; ++index) {
                table.rates[index] = form.rate(outcome.answer, index);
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

/// The device does not say whether it has taken the rates, so they are read back.
void writeRatesEsc(Morwick& facade, std::span<const int32_t> allRates) {
    requireNoSalesSinceReport(facade);
    const auto* const form = std::ranges::find_if(tableForms, deviceIs, &TableForm::models);
    require(form != std::end(tableForms), MORWICK_E_NOT_ON_THIS_MODEL);

    const auto rates = allRates.first(form->count);
    EscRequest request;
    for (const int32_t rate : rates) {
        require((rate >= 0 && rate <= exemptRate) || rate == undefinedRate, MORWICK_E_VAT_NOT_WRITTEN);
        form->putRate(request, rate);
    }
    run(form->write, request);
    check(PrintControl(facade, waitForPrinter));

    const RateTable table = readRateTable(facade);
    require(table.count == form->count && std::equal(rates.begin(), rates.end(), table.rates.begin()),
            MORWICK_E_VAT_NOT_WRITTEN);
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
        writeHostValue(quantityOfRates, table.count);
        const std::array outputs{a, b, c, d, e, f, g};
        for (size_t index = 0; index < rateCount; ++index) {
            writeHostValue(outputs[index], table.rates[index]);
        }
    });
}

RateTable readRateTable(Morwick& facade) {
    RateTable table;
    auto& [a, b, c, d, e, f, g] = table.rates;
    const int32_t code = ReadVAT(facade, &table.count, &a, &b, &c, &d, &e, &f, &g);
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
        fail(MORWICK_E_NO_VAT_RATES);
    }
}

int32_t SetVAT(Morwick& facade, int32_t quantityOfRates, const std::array<int32_t, rateCount>& rates) {
    constexpr std::string_view signature =
        "int32_t SetVAT(morw::Morwick&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        const auto [a, b, c, d, e, f, g] = rates;
        displayDebugInformation(facade,
                                "Sent to function SetVAT:\n1.QuantityOfRates: %d\n2.A: %d\n3.B: %d\n4.C: %d\n5.D: %d\n"
                                "6.E: %d\n7.F: %d\n8.G: %d\n",
                                quantityOfRates, a, b, c, d, e, f, g);
        connectIfNeeded(facade);
        requireNoReceipt();
        usesStx() ? setVATSTX(facade, rates) : writeRatesEsc(facade, rates);
    });
}

}  // namespace morw::api
