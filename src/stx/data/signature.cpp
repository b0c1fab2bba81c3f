#include "stx/data/signature.hpp"

namespace morw::stx::data {

std::string createSignature(std::string_view className, std::string_view parameters) {
    const std::string qualified = "morw::stx::data::" + std::string(className);
    return "static " + qualified + "::ptr " + qualified + "::create(" + std::string(parameters) + ")";
}

}  // namespace morw::stx::data
