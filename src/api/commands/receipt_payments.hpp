// The text frames that pay a receipt and add lines after it. Amounts are in grosze, and failed exchanges are recorded.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "api/facade/facade.hpp"

namespace morw::api {

/// In place of a payment form: online models then get the form that the name begins with, and the rest of the name.
inline constexpr int32_t formByName = 0;

void FillPaymentSTX(Morwick& facade, int32_t line, std::string_view name, int32_t amount, bool isChange,
                    int32_t form = formByName);

struct ForeignPayment {
    int32_t number;
    int32_t isChange;
    std::string_view currency;
    int32_t foreignAmount;
    int32_t rate;
    int32_t rateDecimals;
    /// 0 leaves the conversion to the device.
    int32_t baseAmount;
};

/// `applied` 0 takes the payment back. The oldest models take no `text`.
void additionalCurrencyPaymentSTX(Morwick& facade, const ForeignPayment& payment, int32_t applied = 1,
                                  std::optional<std::string_view> text = std::nullopt);

/// A line of two texts, or of a text and a number.
struct AdditionalLine {
    std::string_view first;
    std::optional<std::string_view> second;
    /// Sent only without a second text.
    int32_t number = 0;
    int32_t applied = 1;
    // Which field, counted from 0, carries each text.
    int32_t firstField = 0;
    int32_t secondField = 0;
};

void fillAdditionalReceiptLinesSTX(Morwick& facade, const AdditionalLine& line);
void addFreeTextReceiptLineSTX(Morwick& facade, std::string_view text);

}  // namespace morw::api
