// Fixed-point numbers: 12,34 is the amount 1234 with the precision 2. Texts use a comma; a point is refused.
#pragma once

#include "runtime/numbers.hpp"
#include "stx/data/type/value.hpp"

namespace morw::stx {

/// A whole number of the smallest unit.
using Amount = uint32_t;
/// A number of decimal places.
using Precision = uint32_t;

}  // namespace morw::stx

namespace morw::stx::data::type {

/// A `create` from an amount and a precision throws `BadDataSet`, one from a text `BadValue`.
class Number : public Type {
public:
    using ptr = std::shared_ptr<const Number>;

    Number(Key /*key*/, Amount amount, Precision precision) : amount_(amount), precision_(precision) {}

    static ptr create(Amount amount, Precision precision);
    /// Keeps the precision of the text.
    static ptr create(const std::string& text);

    static bool validate(Amount amount, Precision precision);
    /// False for the marks of the special VAT rates, which only `TaxRate` reads.
    static bool validate(const std::string& text);

    /// The digits of the text without its last separator. Throws `BadValue` when something follows them,
    /// `std::invalid_argument` when there are none and `std::out_of_range` when they need more than 32 bits.
    static Amount extractAmount(std::string text);
    /// The number of characters after the last separator.
    static Precision extractPrecision(const std::string& text);
    static bool isTooLong(const std::string& text);

    Amount amount() const { return amount_; }
    Precision precision() const { return precision_; }
    virtual std::string toString() const;

private:
    Amount amount_;
    Precision precision_;
};

/// A number that always has the precision of prices.
class Price final : public Number {
public:
    using ptr = std::shared_ptr<const Price>;
    using Number::Number;

    static ptr create(Amount amount, Precision precision);
    static ptr create(Amount amount);
    /// A text without a comma is not scaled: "12" is 0,12.
    static ptr create(const std::string& text);

    static bool validate(const std::string& text);
};

/// A VAT rate. Two amounts are reserved, and their texts are marks instead of digits.
class TaxRate final : public Number {
public:
    using ptr = std::shared_ptr<const TaxRate>;
    using Number::Number;

    /// Written "=".
    static constexpr Amount exempt = alg::exemptTaxRate;
    /// Written "?".
    static constexpr Amount reserve = alg::reserveTaxRate;

    static ptr create(Amount amount, Precision precision);
    /// With the precision of prices.
    static ptr create(Amount amount);
    /// Keeps the precision of the text: "23" is 23, "23,00" is 2300.
    static ptr create(const std::string& text);

    /// As those of `Number`, but they know the two marks.
    static bool validate(const std::string& text);
    static Amount extractAmount(std::string text);

    std::string toString() const override;
};

/// A whole number above zero.
class Distance final : public Number {
public:
    using ptr = std::shared_ptr<const Distance>;
    using Number::Number;

    static ptr create(int32_t distance);
    /// What follows the digits is ignored: "15km" is 15.
    static ptr create(const std::string& text);

    static bool validate(int32_t distance) { return distance > 0; }
    static bool validate(const std::string& text);
};

}  // namespace morw::stx::data::type
