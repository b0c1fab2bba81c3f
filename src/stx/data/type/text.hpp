// Texts. Their rules count bytes, whatever the encoding, and look at no character.
#pragma once

#include "stx/data/type/value.hpp"

namespace morw::stx::data::type {

enum class Valid { ok, toShort, toLong };

class String : public Value<std::string> {
public:
    using ptr = std::shared_ptr<const String>;
    using Value::Value;

    /// Throws `BadValue`, under the given name, for a length outside `minLength` to `maxLength`.
    static ptr create(const std::string& value, const std::string& name, size_t minLength, size_t maxLength);
    static Valid validate(const std::string& value, size_t minLength, size_t maxLength);

    /// The parameter types of `create`, as a signature shows them.
    static constexpr std::string_view createParameters =
        "const std::string&, const std::string&, std::__cxx11::basic_string<char>::size_type, "
        "std::__cxx11::basic_string<char>::size_type";
};

/// A `String` whose bounds are the limits' and whose refusal tells which of the two was passed.
template <typename Self>
class BoundedString : public String {
public:
    using ptr = std::shared_ptr<const Self>;
    using String::String;

    static ptr create(const std::string& value) {
        if (const Valid verdict = Self::validate(value); verdict != Valid::ok) {
            const char* condition = verdict == Valid::toShort ? "Valid::toShort" : "Valid::toLong";
            Refusal{Self::className, Self::valueName, condition}.raise(value);
        }
        return make<Self>(value);
    }
};

class Currency final : public BoundedString<Currency> {
public:
    using BoundedString::BoundedString;
    static constexpr std::string_view className = "type::Currency";
    static constexpr std::string_view valueName = "Currency";
    static Valid validate(const std::string& currency);
};

class HttpLink final : public BoundedString<HttpLink> {
public:
    using BoundedString::BoundedString;
    static constexpr std::string_view className = "type::HttpLink";
    static constexpr std::string_view valueName = "httpLink";
    static Valid validate(const std::string& link);
};

class ReceiptId final : public BoundedString<ReceiptId> {
public:
    using BoundedString::BoundedString;
    static constexpr std::string_view className = "type::ReceiptId";
    static constexpr std::string_view valueName = "Currency";  // The name by which the log knows a receipt id.
    static Valid validate(const std::string& id);
    static uint32_t receipt_id_min_len();
    static uint32_t receipt_id_max_len();
};

class Login final : public Checked<Login, Value<std::string>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{
        .className = "type::Login", .valueName = "Login", .condition = "!validate(login)", .secret = true};
    static bool validate(const std::string& login);
};

/// A tax identification number. Only its length is checked; the device judges the rest.
class Nip final : public Checked<Nip, Value<std::string>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::Nip", "Nip", "!validate(nip)"};
    static bool validate(const std::string& nip);
};

/// The code that pairs a device.
class OPU_Code final : public Checked<OPU_Code, Value<std::string>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{
        .className = "type::OPU_Code", .valueName = "OPU_Code", .condition = "!validate(code)", .secret = true};
    static bool validate(const std::string& code);
};

/// The registration number of a vehicle.
class RegistrationNumber final : public Checked<RegistrationNumber, Value<std::string>> {
public:
    using Checked::Checked;
    static constexpr Refusal refusal{"type::RegistrationNumber", "registrationNumber", "!validate(registrationNumber)"};
    static bool validate(const std::string& registrationNumber);
};

class DiscountSurchargeDescription final : public Unchecked<DiscountSurchargeDescription, Value<std::string>> {
public:
    using Unchecked::Unchecked;
    /// For a caller that wants to know; `create` takes a description of any length.
    static bool validate(const std::string& description);
};

class HeaderNameLine final : public Unchecked<HeaderNameLine, Value<std::string>> {
public:
    using Unchecked::Unchecked;
};

}  // namespace morw::stx::data::type
