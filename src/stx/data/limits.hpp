// The limits that values are checked against, and the device families whose limits are all fixed.
#pragma once

#include <cstdint>

#include "runtime/numbers.hpp"

namespace morw::stx::data {

// Shared by the families through `decimal_separator`, which each of them may override.
constexpr char decimalSeparator() {
    return ',';
}

/// The largest amount that the data model accepts.
constexpr uint32_t amountMax() {
    // Comes from the runtime's number definitions, so the limits hold no second copy of the
    // figure.
    return alg::largestAmount;
}

/// The limits of one device family. Lengths count bytes.
class Limits {
public:
    // With copying barred, a family cannot be sliced down to `DefaultLimits`; pass limits by
    // reference or pointer.
    Limits(const Limits&) = delete;
    Limits& operator=(const Limits&) = delete;
    // Virtual so that a family can be destroyed through a pointer to `Limits`.
    virtual ~Limits();

    virtual uint32_t currency_len() const { return 3; }
    // The character converts to its code, which is 44 for a comma in ASCII.
    virtual uint32_t decimal_separator() const { return decimalSeparator(); }
    virtual uint32_t device_model_name_max_len() const { return 30; }
    virtual uint32_t device_text_max_len() const { return 20; }
    virtual uint32_t device_firm_ver_name_max_len() const { return 10; }
    virtual uint32_t device_firm_ver_no_max() const { return 15; }
    virtual uint32_t device_firm_ver_no_min() const { return 1; }

    // Only the device knows the limits of the receipt header: asking may talk to it, or throw `NotSupported`.
    uint32_t header_name_line_no_max_val() const { return headerLimit(HeaderLimit::NameLineNo); }
    // The header getters are not virtual. Each hands its own enumerator to `headerLimit`, so a
    // family changes all of them by overriding that one method.
    uint32_t header_name_line_total_max_len() const { return headerLimit(HeaderLimit::NameLineTotal); }
    uint32_t header_street_max_len() const { return headerLimit(HeaderLimit::Street); }
    uint32_t header_house_no_max_len() const { return headerLimit(HeaderLimit::HouseNo); }
    // Bounds `apartNo` in `HeaderAddress`.
    uint32_t header_place_no_max_len() const { return headerLimit(HeaderLimit::PlaceNo); }
    // The longer of two accepted lengths, as `HeaderAddress` also takes a code one byte shorter.
    uint32_t header_postal_code_max_len() const { return headerLimit(HeaderLimit::PostalCode); }
    // Bounds `town` in `HeaderAddress`, while the post office limit bounds `postTown`.
    uint32_t header_location_max_len() const { return headerLimit(HeaderLimit::Location); }
    uint32_t header_post_office_max_len() const { return headerLimit(HeaderLimit::PostOffice); }

    virtual uint32_t description_max_len() const { return 42; }
    virtual uint32_t discount_description_max_len() const { return 42; }
    virtual uint32_t memory_address_max_len() const { return 16; }
    virtual uint32_t limit_512() const { return 512; }
    virtual uint32_t limit_684() const { return 684; }
    // Calls the virtual `precision_max`, so overriding that one changes both, whereas overriding
    // this one leaves `precision_max` as it was.
    virtual uint32_t number_precision_max() const { return precision_max(); }
    virtual uint32_t precision_max() const { return 5; }
    // Starts out equal to `price_amount_max`, but overriding one does not move the other.
    virtual uint32_t number_amount_max() const { return amountMax(); }
    virtual uint32_t price_precision() const { return 2; }
    virtual uint32_t price_amount_max() const { return amountMax(); }
    virtual uint32_t number_text_len() const { return 9; }
    virtual uint32_t number_text_max_len() const { return 9; }
    virtual uint32_t hardware_id_len() const { return 64; }
    virtual uint32_t software_id_len() const { return 64; }
    virtual uint32_t opu_code_max_len() const { return 10; }
    virtual uint32_t opu_code_min_len() const { return 0; }
    // `DisplayTest` passes 0 instead when the text is empty, so empty contents are accepted
    // despite this 1. The same holds for `display_code_min_len`.
    virtual uint32_t display_contents_min_len() const { return 1; }
    virtual uint32_t display_contents_max_len() const { return 100; }
    virtual uint32_t display_code_min_len() const { return 1; }
    virtual uint32_t display_code_max_len() const { return 500; }
    virtual uint32_t device_group_min_len() const { return 1; }
    virtual uint32_t device_group_max_len() const { return 5; }
    virtual uint32_t device_subgroup_min_len() const { return 1; }
    virtual uint32_t device_subgroup_max_len() const { return 15; }
    virtual uint32_t daily_report_no_min() const { return 1; }
    virtual uint32_t daily_report_no_max() const { return 1830; }
    virtual uint32_t display_no_min() const { return 1; }
    // `checkedDisplayNo` casts both display bounds to `int32_t`, so an override has to fit that
    // type. With the defaults 1 and 50 pass, while 0 and 51 are refused.
    virtual uint32_t display_no_max() const { return 50; }
    virtual uint32_t http_link_min_len() const { return 0; }
    virtual uint32_t http_link_max_len() const { return 300; }
    virtual uint32_t login_max_len() const { return 100; }
    virtual uint32_t login_min_len() const { return 0; }
    virtual uint32_t nip_len() const { return 10; }
    virtual uint32_t receipt_id_max_len() const { return 20; }
    virtual uint32_t receipt_id_min_len() const { return 1; }
    virtual uint32_t receipt_no_min() const { return 0; }
    // The largest `int32_t`. A number up to here survives a signed parameter such as the one of
    // `JwsReadRequest::create` unchanged.
    virtual uint32_t receipt_no_max() const { return 2'147'483'647; }
    virtual uint32_t registration_number_max_len() const { return 8; }
    virtual uint32_t registration_number_min_len() const { return 4; }
    virtual uint32_t initialization_description_max_len() const { return 4096; }
    virtual uint32_t service_printout_filter_max() const { return 7; }
    virtual uint32_t service_prefix_len() const { return 4; }
    virtual uint32_t service_suffix_len() const { return 4; }

protected:
    // The order doubles as the index into the name table in `refuse`, so adding or moving an
    // enumerator calls for the same change there.
    enum class HeaderLimit { NameLineNo, NameLineTotal, Street, HouseNo, PlaceNo, PostalCode, Location, PostOffice };

    // Has to be declared, because the deleted copy constructor suppresses the implicit default
    // one.
    Limits() = default;

    /// Throws the `NotSupported` of a family that has no way to learn the limit.
    [[noreturn]] static void refuse(HeaderLimit limit);

private:
    // Private yet overridable: families supply the values, and callers go through the named
    // getters. It is const even where the device is asked, so an override that remembers answers
    // needs mutable or outside storage.
    virtual uint32_t headerLimit(HeaderLimit limit) const = 0;
};

/// The limits in force while no device is known, and for devices that are not asked for their header limits.
class DefaultLimits : public Limits {
private:
    // Throws for every enumerator, so `HeaderAddress::create` cannot succeed while plain
    // `DefaultLimits` are in force.
    uint32_t headerLimit(HeaderLimit limit) const override;
};

// Overrides nothing, so it keeps the default values and refuses the header limits as well.
class OldEcrLimits final : public DefaultLimits {};

}  // namespace morw::stx::data
