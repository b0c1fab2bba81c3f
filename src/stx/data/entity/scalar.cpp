/*
 * Creates the text record once its length has passed the same validation that the text type uses.
 */
#include "stx/data/entity/scalar.hpp"

#include "stx/data/type/text.hpp"

namespace morw::stx::data::entity {

String::ptr String::create(const std::string& value, const std::string& name, size_t minLength, size_t maxLength) {
    if (type::String::validate(value, minLength, maxLength) != type::Valid::ok) {
        const type::Refusal refusal{"entity::String", name, "(value.size() < minLenght || value.size() > maxLenght)",
                                    type::String::createParameters};
        refusal.raise(value);
    }
    // Reached by accepted values only, because `raise` leaves with an exception that carries the
    // refused text.
    auto record = blank();
    record->value_ = value;
    return record;
}

}  // namespace morw::stx::data::entity
