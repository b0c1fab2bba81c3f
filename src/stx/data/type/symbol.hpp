// Values that travel as single characters: flags, keys of the data section, VAT-rate letters and setting bits.
#pragma once

#include "stx/data/type/value.hpp"

namespace morw::stx::data::type {

/// A yes or a no.
class BitType final : public Value<bool> {
public:
    using ptr = std::shared_ptr<const BitType>;
    using Value::Value;

    /// The forms of `toChar`: 1 and 0, y and n, Y and N.
    enum Form : int32_t { Digit, SmallLetter, CapitalLetter };

    static ptr create(const bool& value);
    /// 1, T, Y, t and y are a yes; 0, F, N, f and n a no. Throws `BadValue` for any other character.
    static ptr create(const char& value);
    static bool validate(char value);

    /// An unknown form gives '0' whatever the flag.
    char toChar(int32_t form) const;
};

/// The key of a group, record or unit.
class Descriptor final : public Checked<Descriptor, Value<DataDesc>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::Descriptor", "desc", "!validate(desc)", "morw::stx::DataDesc"};
    static bool validate(DataDesc desc) { return static_cast<signed char>(desc) <= 'a'; }
};

/// One of the VAT rates A to G; its value is 1 to 7.
class TaxRateSymbol final : public Value<int32_t> {
public:
    using ptr = std::shared_ptr<const TaxRateSymbol>;
    using Value::Value;

    static ptr create(char letter);
    static ptr create(int32_t number);
    static bool validate(char letter) { return letter >= 'A' && letter <= 'G'; }
    static bool validate(int32_t number) { return number >= 1 && number <= 7; }

    char toChar() const { return static_cast<char>('A' + value() - 1); }
};

/// One bit of the device's sale configuration.
class SaleBitSetting final : public Type {
public:
    using ptr = std::shared_ptr<const SaleBitSetting>;

    SaleBitSetting(Key /*key*/, char bitNumber, char bitValue) : bitNumber_(bitNumber), bitValue_(bitValue) {}

    /// Keeps the low byte of each.
    static ptr create(int32_t bitNumber, int32_t bitValue);

    char bitNumber() const { return bitNumber_; }
    char bitValue() const { return bitValue_; }

private:
    char bitNumber_;
    char bitValue_;
};

}  // namespace morw::stx::data::type
