/*
 * Holds the refusal for families that cannot learn a header limit: the enumerator selects a
 * getter's name, which the exception then reports as its place.
 */
#include "stx/data/limits.hpp"

#include <array>
#include <string>

#include "stx/link/exceptions.hpp"

namespace morw::stx::data {

Limits::~Limits() = default;

void Limits::refuse(HeaderLimit limit) {
    // In the order of HeaderLimit.
    static constexpr std::array getters{
        "header_name_line_no_max_val", "header_name_line_total_max_len", "header_street_max_len",
        "header_house_no_max_len",     "header_place_no_max_len",        "header_postal_code_max_len",
        "header_location_max_len",     "header_post_office_max_len",
    };
    // `PostalCode` is 5 and picks "header_postal_code_max_len". An enumerator without a name here
    // would make `at` throw `std::out_of_range` instead.
    const std::string getter = getters.at(static_cast<size_t>(limit));
    const std::string where = "virtual unsigned int morw::stx::data::DefaultLimits::" + getter + "()";
    throw ex::NotSupported(where.c_str(), "YYR::system_consts_6");
}

uint32_t DefaultLimits::headerLimit(HeaderLimit limit) const {
    refuse(limit);
}

}  // namespace morw::stx::data
