// The address in the header of printouts.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::entity {

/// Answer of yHR_address, request of yHW_address.
class HeaderAddress final : public Record<HeaderAddress> {
public:
    using Record::Record;

    /// The lengths are the device's: this may read them from it, or throw `NotSupported`.
    static ptr create(const std::string& postCode, const std::string& postTown, const std::string& town,
                      const std::string& street, const std::string& houseNo, const std::string& apartNo);

    const type::String::ptr& postCode() const { return postCode_; }
    const type::String::ptr& postTown() const { return postTown_; }
    const type::String::ptr& town() const { return town_; }
    const type::String::ptr& street() const { return street_; }
    const type::String::ptr& houseNo() const { return houseNo_; }
    const type::String::ptr& apartNo() const { return apartNo_; }

private:
    type::String::ptr postCode_;
    type::String::ptr postTown_;
    type::String::ptr town_;
    type::String::ptr street_;
    type::String::ptr houseNo_;
    type::String::ptr apartNo_;
};

}  // namespace morw::stx::data::entity
