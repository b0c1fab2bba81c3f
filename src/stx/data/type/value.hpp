// What the value types share: one payload, and one `create` that holds it to the type's rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "stx/data/data.hpp"
#include "stx/link/buffer.hpp"
#include "stx/link/value_text.hpp"

namespace morw::stx::data::type {

/// Base of every value type.
class Type : public Data {};

/// A value type that carries one payload.
template <typename Carried>
class Value : public Type {
public:
    using Payload = Carried;

    Value(Key /*key*/, Payload value) : value_(std::move(value)) {}

    const Payload& value() const { return value_; }

private:
    Payload value_;
};

/// What the log says when a `create` refuses its argument.
struct Refusal {
    std::string_view className;
    std::string_view valueName;
    std::string_view condition;
    /// The parameter types of the `create`, as its signature shows them.
    std::string_view parameters = "const std::string&";
    /// A secret value is shown as asterisks.
    bool secret = false;

    /// Throws the `BadValue`.
    [[noreturn]] void raise(const ValueText& value) const;
};

/// A value type that takes any payload.
template <typename Self, typename Base>
class Unchecked : public Base {
public:
    using ptr = std::shared_ptr<const Self>;
    using Base::Base;

    static ptr create(const typename Base::Payload& value) { return Base::template make<Self>(value); }
};

/// A value type with a rule. `Self` states the rule as its static `validate` and words the failure as its `refusal`.
template <typename Self, typename Base, typename Argument = typename Base::Payload>
class Checked : public Base {
public:
    using ptr = std::shared_ptr<const Self>;
    using Base::Base;

    /// Throws `BadValue` unless `Self::validate` holds.
    static ptr create(const Argument& value) {
        if (!Self::validate(value)) {
            Self::refusal.raise(value);
        }
        return Base::template make<Self>(static_cast<typename Base::Payload>(value));
    }
};

}  // namespace morw::stx::data::type
