#include "stx/data/type/value.hpp"

#include "stx/data/signature.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::data::type {

void Refusal::raise(const ValueText& value) const {
    throw ex::BadValue(std::string(valueName), secret ? ValueText("***") : value,
                       createSignature(className, parameters).c_str(), std::string(condition));
}

}  // namespace morw::stx::data::type
