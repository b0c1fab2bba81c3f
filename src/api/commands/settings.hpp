// The settings of an STX device: footer lines, clock, unique number, till and cashier, VAT rates and the drawer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "api/facade/document_state.hpp"
#include "api/facade/facade.hpp"
#include "runtime/host_buffer.hpp"

namespace morw::api {

/// Lines count from 1. `attributes` holds the device's two print attributes as bits 0 and 1.
void writeFooterLinesSTX(Morwick& facade, int32_t line, std::string_view text, int32_t attributes = 0,
                         uint32_t last = 0);

struct FooterLineStyle {
    int32_t attributes = 0;
    /// What was written as `last`; it counts only with the first attribute.
    std::optional<uint32_t> value;
};

/// `text` is written once the answer holds all four fields, even when the style then proves unreadable.
FooterLineStyle readFooterLineSTX(Morwick& facade, int32_t line, const HostBuffer& text);

/// The three parts of the date, in the order in which the device keeps them, then hour, minute and second.
using ClockFields = std::array<int32_t, 6>;

ClockFields readClockSTX(Morwick& facade);
/// Fails as a bad parameter unless every field is 0 to 99.
void changeTimeSTX(Morwick& facade, const ClockFields& clock);

void readUniqueNumberSTX(Morwick& facade, const HostBuffer& number);

/// The cashier's code is a host text.
void writeCashierCodeSTX(Morwick& facade, int32_t till, std::string_view cashier);

/// The marks of an unused and an exempt rate go out as the numbers that they are.
void setVATSTX(Morwick& facade, const std::array<int32_t, rateCount>& rates);

void openDrawerSTX(Morwick& facade);

}  // namespace morw::api
