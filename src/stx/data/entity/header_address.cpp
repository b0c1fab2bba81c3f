/*
 * Builds the header address from six texts, each checked against a length that the limits in force
 * supply. The checks run from the last parameter to the first, so when several texts are too long
 * the error names `apartNo` before any other.
 */
#include "stx/data/entity/header_address.hpp"

#include "stx/data/data_environment.hpp"

namespace morw::stx::data::entity {

HeaderAddress::ptr HeaderAddress::create(const std::string& postCode, const std::string& postTown,
                                         const std::string& town, const std::string& street, const std::string& houseNo,
                                         const std::string& apartNo) {
    auto record = blank();
    const Limits& limits = currentLimits();
    // The limit is fetched before the text is looked at, so a family that refuses header limits
    // throws here whatever the texts are.
    record->apartNo_ = type::String::create(apartNo, "apartNo", 0, limits.header_place_no_max_len());
    record->houseNo_ = type::String::create(houseNo, "houseNo", 0, limits.header_house_no_max_len());
    record->street_ = type::String::create(street, "street", 0, limits.header_street_max_len());
    record->town_ = type::String::create(town, "town", 0, limits.header_location_max_len());
    record->postTown_ = type::String::create(postTown, "postTown", 0, limits.header_post_office_max_len());
    // The post code has the device's length or one less. A length of 0 wraps round and lets no code pass.
    const uint32_t codeLength = limits.header_postal_code_max_len();
    // With a device length of 6, codes of 5 and 6 bytes pass, while 4 and 7 are refused.
    record->postCode_ = type::String::create(postCode, "postCode", codeLength - 1, codeLength);
    return record;
}

}  // namespace morw::stx::data::entity
