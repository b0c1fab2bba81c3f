// Reads and programs the device's table of VAT rates, which are in hundredths of a per cent.
#pragma once

#include <array>
#include <cstdint>

#include "api/facade/document_state.hpp"
#include "api/facade/facade.hpp"

namespace morw::api {

// What stands in the table in place of a percentage.
inline constexpr int32_t undefinedRate = 25500;
inline constexpr int32_t exemptRate = 10000;

struct RateTable {
    /// How many rates the device has: 4, 6 or 7.
    int32_t count = 0;
    /// A to G.
    std::array<int32_t, rateCount> rates{};
};

int32_t ReadVAT(Morwick& facade, int32_t* quantityOfRates, int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e,
                int32_t* f, int32_t* g);
/// The same as a step.
RateTable readRateTable(Morwick& facade);

/// Reads the table, and fails when that does.
bool hasDefinedVatRates(Morwick& facade);
/// Fails, too, when no rate is defined.
void requireDefinedVatRates(Morwick& facade);

/// `quantityOfRates` is only logged: the model decides how many rates are sent.
int32_t SetVAT(Morwick& facade, int32_t quantityOfRates, const std::array<int32_t, rateCount>& rates);

}  // namespace morw::api
