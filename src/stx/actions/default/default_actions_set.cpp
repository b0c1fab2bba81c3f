#include "stx/actions/default/default_actions_set.hpp"

#include <utility>

#include "morwick/result_codes.h"
#include "runtime/exceptions.hpp"
#include "stx/actions/default/header.hpp"
#include "stx/actions/default/readouts.hpp"
#include "stx/actions/default/receipts.hpp"
#include "stx/data/data_environment.hpp"

namespace morw::stx::act {

res::DateTime::ptr DefaultActionsSet::FDR() const {
    return act::FDR(transport()).run();
}

res::EmptyResponse::ptr DefaultActionsSet::fFM() const {
    return act::fFM(transport()).run();
}

res::TaxRate::ptr DefaultActionsSet::FTR() const {
    return act::FTR(transport()).run();
}

res::EmptyResponse::ptr DefaultActionsSet::LCL(const req::ReceiptSum::ptr& request) const {
    return act::LCL(transport()).run(request);
}

res::EmptyResponse::ptr DefaultActionsSet::LDS(const req::DiscountOrAdvance::ptr& request) const {
    return act::LDS(transport()).run(request);
}

res::EmptyResponse::ptr DefaultActionsSet::LOR() const {
    return act::LOR(transport()).run();
}

res::EmptyResponse::ptr DefaultActionsSet::RRP(const req::RemotePrintoutRequest::ptr& request) const {
    return act::RRP(transport()).run(request);
}

res::ECRMetrics::ptr DefaultActionsSet::xHR() const {
    return act::xHR(transport()).run();
}

res::DeviceType::ptr DefaultActionsSet::XTR() const {
    return act::XTR(transport()).run();
}

entity::HeaderAddress::ptr DefaultActionsSet::yHR_address() const {
    return act::yHR_Address(transport()).run();
}

res::HeaderName::ptr DefaultActionsSet::yHR_name() const {
    const uint32_t lastLineNo = data::currentLimits().header_name_line_no_max_val();
    res::HeaderName::Lines lines;
    try {
        for (int32_t lineNo = 1; std::cmp_less_equal(lineNo, lastLineNo); ++lineNo) {
            lines.emplace(lineNo, yHR_name(req::HeaderNameLine::create(lineNo)));
        }
    } catch (const morw::ex::Generic& failure) {
        // A line that the device refuses or lacks is the end of the name. Any other failure would leave it cut short.
        if (lines.empty() || failure.code() != MORWICK_E_STX) {
            throw;
        }
    }
    return res::HeaderName::create(lines);
}

res::HeaderNameLine::ptr DefaultActionsSet::yHR_name(const req::HeaderNameLine::ptr& request) const {
    return act::yHR_Name(transport()).run(request);
}

res::EmptyResponse::ptr DefaultActionsSet::yHW_address(const entity::HeaderAddress::ptr& request) const {
    return act::yHW_Address(transport()).run(request);
}

res::EmptyResponse::ptr DefaultActionsSet::yHW_name(const req::SetHeaderLine::ptr& request) const {
    return act::yHW_Name(transport()).run(request);
}

res::EmptyResponse::ptr DefaultActionsSet::YAW(const type::SaleBitSetting::ptr& request) const {
    return act::YAW(transport()).run(request);
}

res::SaleBitSettings::ptr DefaultActionsSet::YAR() const {
    return act::YAR(transport()).run();
}

entity::Integer::ptr DefaultActionsSet::YLE() const {
    return act::YLE(transport()).run();
}

entity::String::ptr DefaultActionsSet::YER(const entity::Integer::ptr& request) const {
    return act::YER(transport()).run(request);
}

}  // namespace morw::stx::act
