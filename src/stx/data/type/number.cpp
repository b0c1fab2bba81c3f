#include "stx/data/type/number.hpp"

#include <array>

#include "stx/data/data_environment.hpp"
#include "stx/data/signature.hpp"
#include "stx/data/type/decimal.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::data::type {
namespace {

struct RateMark {
    Amount amount;
    std::string_view text;
};

constexpr std::array rateMarks{RateMark{TaxRate::exempt, "="}, RateMark{TaxRate::reserve, "?"}};

char separator() {
    return static_cast<char>(currentLimits().decimal_separator());
}

size_t findSeparator(const std::string& text) {
    const size_t position = text.rfind(separator());
    return position != std::string::npos ? position : text.rfind('.');
}

std::string withoutSeparator(std::string text) {
    if (const size_t position = findSeparator(text); position != std::string::npos) {
        text.erase(position, 1);
    }
    return text;
}

using AmountReader = Amount (*)(std::string);

bool isNumberText(const std::string& text, AmountReader readAmount) {
    if (Number::isTooLong(text) || text.find('.') != std::string::npos) {
        return false;
    }
    try {
        const Amount amount = readAmount(text);
        return amount == TaxRate::exempt || amount == TaxRate::reserve ||
               Number::validate(amount, Number::extractPrecision(text));
    } catch (const std::exception&) {
        return false;
    }
}

/// The refusals of a `create` from a text, in the order of its checks.
struct TextRefusals {
    Refusal empty;
    Refusal malformed;
    Refusal outOfLimits;
};

template <typename Class>
Amount checkedAmount(const std::string& text, const TextRefusals& refusals) {
    if (text.empty()) {
        refusals.empty.raise(text);
    }
    if (!Class::validate(text)) {
        refusals.malformed.raise(text);
    }
    const Amount amount = Class::extractAmount(text);
    // The check of the text lets the reserved amounts through with any precision.
    if (!Number::validate(amount, Number::extractPrecision(text))) {
        refusals.outOfLimits.raise(text);
    }
    return amount;
}

[[noreturn]] void refusePair(std::string_view className, const std::string& name, Amount amount, Precision precision) {
    ex::BadDataSet failure(createSignature(className, "morw::stx::Amount, morw::stx::Precision").c_str(),
                           "!validate(" + name + ", precision)");
    failure.add(name, amount, false);
    failure.add("precision", precision, false);
    throw failure;
}

}  // namespace

Number::ptr Number::create(Amount amount, Precision precision) {
    if (!validate(amount, precision)) {
        refusePair("type::Number", "amount", amount, precision);
    }
    return make<Number>(amount, precision);
}

Number::ptr Number::create(const std::string& text) {
    static constexpr TextRefusals refusals{
        {"type::Number", "amount", "amount.empty()"},
        {"type::Number", "amount", "!validate(amount)"},
        {"type::Number", "amount", "!validate(amount_, precision_)"},
    };
    return make<Number>(checkedAmount<Number>(text, refusals), extractPrecision(text));
}

bool Number::validate(Amount amount, Precision precision) {
    const Limits& limits = currentLimits();
    return amount <= limits.number_amount_max() && precision <= limits.number_precision_max();
}

bool Number::validate(const std::string& text) {
    return isNumberText(text, extractAmount);
}

Amount Number::extractAmount(std::string text) {
    text = withoutSeparator(std::move(text));
    const auto [amount, whole] = readUnsigned(text);
    if (!whole) {
        throw ex::BadValue("amount", text,
                           "static morw::stx::Amount morw::stx::data::type::Number::extractAmount(std::string)",
                           "contains bad characters");
    }
    return amount;
}

Precision Number::extractPrecision(const std::string& text) {
    const size_t position = findSeparator(text);
    return position == std::string::npos ? 0 : static_cast<Precision>(text.size() - position - 1);
}

bool Number::isTooLong(const std::string& text) {
    const size_t separators = text.find(decimalSeparator()) == std::string::npos ? 0 : 1;
    return text.size() > currentLimits().number_text_max_len() + separators;
}

std::string Number::toString() const {
    std::string text = std::to_string(amount_);
    if (precision_ > 0) {
        if (text.size() <= precision_) {
            text.insert(0, precision_ + 1 - text.size(), '0');
        }
        text.insert(text.size() - precision_, 1, separator());
    }
    return text;
}

Price::ptr Price::create(Amount amount, Precision precision) {
    const Limits& limits = currentLimits();
    if (amount > limits.price_amount_max() || precision != limits.price_precision() ||
        !Number::validate(amount, precision)) {
        refusePair("type::Price", "price", amount, precision);
    }
    return make<Price>(amount, precision);
}

Price::ptr Price::create(Amount amount) {
    return create(amount, currentLimits().price_precision());
}

Price::ptr Price::create(const std::string& text) {
    static constexpr TextRefusals refusals{
        {"type::Price", "prince", "price.empty()"},
        {"type::Price", "price", "!validate(price_)"},
        {"type::Price", "price", "!validate(amount, precision)"},
    };
    return make<Price>(checkedAmount<Price>(text, refusals), currentLimits().price_precision());
}

bool Price::validate(const std::string& text) {
    const bool hasDecimals = text.find(separator()) != std::string::npos;
    return (!hasDecimals || extractPrecision(text) == currentLimits().price_precision()) && Number::validate(text);
}

TaxRate::ptr TaxRate::create(Amount amount, Precision precision) {
    if (!Number::validate(amount, precision)) {
        refusePair("type::TaxRate", "taxRate", amount, precision);
    }
    return make<TaxRate>(amount, precision);
}

TaxRate::ptr TaxRate::create(Amount amount) {
    return create(amount, currentLimits().price_precision());
}

TaxRate::ptr TaxRate::create(const std::string& text) {
    static constexpr TextRefusals refusals{
        {"type::TaxRate", "taxRate", "taxRate.empty()"},
        {"type::TaxRate", "taxRate", "!validate(taxRate_)"},
        {"type::TaxRate", "taxRate", "!validate(amount, precision)"},
    };
    return make<TaxRate>(checkedAmount<TaxRate>(text, refusals), extractPrecision(text));
}

bool TaxRate::validate(const std::string& text) {
    return isNumberText(text, extractAmount);
}

Amount TaxRate::extractAmount(std::string text) {
    const std::string bare = withoutSeparator(text);
    for (const RateMark& mark : rateMarks) {
        if (bare == mark.text) {
            return mark.amount;
        }
    }
    return Number::extractAmount(std::move(text));
}

std::string TaxRate::toString() const {
    for (const RateMark& mark : rateMarks) {
        if (amount() == mark.amount) {
            return std::string(mark.text);
        }
    }
    return Number::toString();
}

Distance::ptr Distance::create(int32_t distance) {
    if (!validate(distance)) {
        Refusal{"type::Distance", "distance", "!validate(distance)", "int"}.raise(distance);
    }
    return make<Distance>(static_cast<Amount>(distance), Precision{0});
}

Distance::ptr Distance::create(const std::string& text) {
    if (!validate(text)) {
        Refusal{"type::Distance", "distance", "!validate(distance)"}.raise(text);
    }
    return create(std::stoi(text));
}

bool Distance::validate(const std::string& text) {
    return findSeparator(text) == std::string::npos && validate(alg::leadingInteger(text).value_or(0));
}

}  // namespace morw::stx::data::type
