#include "stx/data/type/text.hpp"

#include "stx/data/data_environment.hpp"

namespace morw::stx::data::type {
namespace {

bool fits(const std::string& text, size_t minLength, size_t maxLength) {
    return String::validate(text, minLength, maxLength) == Valid::ok;
}

}  // namespace

String::ptr String::create(const std::string& value, const std::string& name, size_t minLength, size_t maxLength) {
    if (!fits(value, minLength, maxLength)) {
        Refusal{"type::String", name, "(Valid::ok != validate(value, minLenght, maxLenght))", createParameters}.raise(
            value);
    }
    return make<String>(value);
}

Valid String::validate(const std::string& value, size_t minLength, size_t maxLength) {
    if (value.size() < minLength) {
        return Valid::toShort;
    }
    return value.size() > maxLength ? Valid::toLong : Valid::ok;
}

Valid Currency::validate(const std::string& currency) {
    const uint32_t length = currentLimits().currency_len();
    return String::validate(currency, length, length);
}

Valid HttpLink::validate(const std::string& link) {
    return String::validate(link, currentLimits().http_link_min_len(), currentLimits().http_link_max_len());
}

Valid ReceiptId::validate(const std::string& id) {
    return String::validate(id, receipt_id_min_len(), receipt_id_max_len());
}

uint32_t ReceiptId::receipt_id_min_len() {
    return currentLimits().receipt_id_min_len();
}

uint32_t ReceiptId::receipt_id_max_len() {
    return currentLimits().receipt_id_max_len();
}

bool Login::validate(const std::string& login) {
    return fits(login, currentLimits().login_min_len(), currentLimits().login_max_len());
}

bool Nip::validate(const std::string& nip) {
    return nip.size() == currentLimits().nip_len();
}

bool OPU_Code::validate(const std::string& code) {
    return fits(code, currentLimits().opu_code_min_len(), currentLimits().opu_code_max_len());
}

bool RegistrationNumber::validate(const std::string& registrationNumber) {
    const Limits& limits = currentLimits();
    return fits(registrationNumber, limits.registration_number_min_len(), limits.registration_number_max_len());
}

bool DiscountSurchargeDescription::validate(const std::string& description) {
    return fits(description, 1, currentLimits().discount_description_max_len());
}

}  // namespace morw::stx::data::type
