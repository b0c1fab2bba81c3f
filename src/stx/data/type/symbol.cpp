#include "stx/data/type/symbol.hpp"

namespace morw::stx::data::type {
namespace {

bool meansYes(char value) {
    return std::string_view("1TYty").find(value) != std::string_view::npos;
}

bool meansNo(char value) {
    return std::string_view("0FNfn").find(value) != std::string_view::npos;
}

}  // namespace

BitType::ptr BitType::create(const bool& value) {
    return make<BitType>(value);
}

BitType::ptr BitType::create(const char& value) {
    if (!validate(value)) {
        Refusal{"type::BitType", "value", "!validate(value)", "const char&"}.raise(value);
    }
    return create(meansYes(value));
}

bool BitType::validate(char value) {
    return meansYes(value) || meansNo(value);
}

char BitType::toChar(int32_t form) const {
    switch (form) {
        case Digit:
            return value() ? '1' : '0';
        case SmallLetter:
            return value() ? 'y' : 'n';
        case CapitalLetter:
            return value() ? 'Y' : 'N';
        default:
            return '0';
    }
}

TaxRateSymbol::ptr TaxRateSymbol::create(char letter) {
    if (!validate(letter)) {
        Refusal{"type::TaxRateSymbol", "taxRate", "!validate(taxRate)", "char"}.raise(letter);
    }
    return make<TaxRateSymbol>(letter - 'A' + 1);
}

TaxRateSymbol::ptr TaxRateSymbol::create(int32_t number) {
    if (!validate(number)) {
        Refusal{"type::TaxRateSymbol", "taxRate", "!validate(taxRate)", "int"}.raise(number);
    }
    return make<TaxRateSymbol>(number);
}

SaleBitSetting::ptr SaleBitSetting::create(int32_t bitNumber, int32_t bitValue) {
    return make<SaleBitSetting>(static_cast<char>(bitNumber), static_cast<char>(bitValue));
}

}  // namespace morw::stx::data::type
