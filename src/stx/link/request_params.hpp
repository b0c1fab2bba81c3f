// Driver-wide settings that request builders read.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/printout_method.hpp"

namespace morw::data {

/// Settings that outlast a receipt.
class PermanentParams {
public:
    /// Where the receipt being started is printed: an `alg::PrintoutCode`.
    std::optional<int32_t> receiptPrintout() const { return receiptPrintout_; }
    void setReceiptPrintout(int32_t code) { receiptPrintout_ = code; }

    /// A spare value that no command reads.
    std::optional<int32_t> second() const { return second_; }
    void setSecond(std::optional<int32_t> value) { second_ = value; }

private:
    std::optional<int32_t> receiptPrintout_ = alg::PrintoutCode::none;
    std::optional<int32_t> second_ = 0;
};

/// Two general values for an action, which start as those of `PermanentParams` do.
class ActionParams {
public:
    std::optional<int32_t> first() const { return first_; }
    void setFirst(std::optional<int32_t> value) { first_ = value; }

    std::optional<int32_t> second() const { return second_; }
    void setSecond(std::optional<int32_t> value) { second_ = value; }
    /// Sets the second value to a positive number and unsets it for any other. Tells whether it is set.
    bool setSecondIfPositive(int32_t value) {
        second_ = value > 0 ? std::optional(value) : std::nullopt;
        return second_.has_value();
    }

private:
    std::optional<int32_t> first_ = alg::PrintoutCode::none;
    std::optional<int32_t> second_ = 0;
};

/// Settings of the sale in progress.
class ReceiptParams {
public:
    /// The customer display that commands address.
    std::optional<int32_t> displayNo() const { return displayNo_; }
    void setDisplayNo(std::optional<int32_t> displayNo) { displayNo_ = displayNo; }
    void clearDisplayNo() { displayNo_.reset(); }

private:
    std::optional<int32_t> displayNo_;
};

}  // namespace morw::data
