#include "stx/actions/actions_set.hpp"

#include "stx/link/exceptions.hpp"

namespace morw::stx::act {
namespace {

/// Refuses an operation. The log shows its full signature, which is spelt out of the names of its two records.
[[noreturn]] void refuse(const std::string& operation, const std::string& request, const std::string& result) {
    const auto pointerTo = [](const std::string& record) {
        return record.empty() ? record : "morw::stx::data::" + record + "::ptr";
    };
    const std::string signature = "virtual " + pointerTo(result) + " morw::stx::act::ActionsSet::" + operation + "(" +
                                  pointerTo(request) + ") const";
    throw ex::NotSupported(signature.c_str(), operation);
}

}  // namespace

res::ReceiptLink::ptr ActionsSet::dER(const entity::ReceiptNumber::ptr&) const {
    refuse("dER", "entity::ReceiptNumber", "res::ReceiptLink");
}

res::JwsReadResponse::ptr ActionsSet::dJR(const req::JwsReadRequest::ptr&) const {
    refuse("dJR", "req::JwsReadRequest", "res::JwsReadResponse");
}

res::EmptyResponse::ptr ActionsSet::DPC(const req::PrintoutsRange::ptr&) const {
    refuse("DPC", "req::PrintoutsRange", "res::EmptyResponse");
}

res::DateTime::ptr ActionsSet::FDR() const {
    refuse("FDR", "", "res::DateTime");
}

res::EmptyResponse::ptr ActionsSet::fFM() const {
    refuse("fFM", "", "res::EmptyResponse");
}

res::TaxRate::ptr ActionsSet::FTR() const {
    refuse("FTR", "", "res::TaxRate");
}

res::EmptyResponse::ptr ActionsSet::LCD(const req::EReceiptCustomerData::ptr&) const {
    refuse("LCD", "req::EReceiptCustomerData", "res::EmptyResponse");
}

entity::Integer::ptr ActionsSet::LCD(const req::CheckDisplayPresent::ptr&) const {
    refuse("LCD", "req::CheckDisplayPresent", "entity::Integer");
}

res::EmptyResponse::ptr ActionsSet::LCL(const req::ReceiptSum::ptr&) const {
    refuse("LCL", "req::ReceiptSum", "res::EmptyResponse");
}

res::EmptyResponse::ptr ActionsSet::LDD(const req::AddDispData::ptr&) const {
    refuse("LDD", "req::AddDispData", "res::EmptyResponse");
}

res::EmptyResponse::ptr ActionsSet::LDS(const req::DiscountOrAdvance::ptr&) const {
    refuse("LDS", "req::DiscountOrAdvance", "res::EmptyResponse");
}

res::EmptyResponse::ptr ActionsSet::LOR() const {
    refuse("LOR", "", "res::EmptyResponse");
}

res::EmptyResponse::ptr ActionsSet::LOR(const req::TaxiReceipt::ptr&) const {
    refuse("LOR", "req::TaxiReceipt", "res::EmptyResponse");
}

res::EmptyResponse::ptr ActionsSet::LOR(const req::EReceiptParams::ptr&) const {
    refuse("LOR", "req::EReceiptParams", "res::EmptyResponse");
}

res::PaymentAuthorizationConfirm::ptr ActionsSet::LPB(const req::PaymentAuthorization::ptr&) const {
    refuse("LPB", "req::PaymentAuthorization", "res::PaymentAuthorizationConfirm");
}

entity::Integer::ptr ActionsSet::LPC() const {
    refuse("LPC", "", "entity::Integer");
}

res::InitializationStatus::ptr ActionsSet::OMO_S16() const {
    refuse("OMO_S16", "", "res::InitializationStatus");
}

res::PairDevice::ptr ActionsSet::OPU(const req::PairDevice::ptr&) const {
    refuse("OPU", "req::PairDevice", "res::PairDevice");
}

res::EmptyResponse::ptr ActionsSet::RRP(const req::RemotePrintoutRequest::ptr&) const {
    refuse("RRP", "req::RemotePrintoutRequest", "res::EmptyResponse");
}

res::MemoryInformation::ptr ActionsSet::VRA(const req::Integer::ptr&) const {
    refuse("VRA", "req::Integer", "res::MemoryInformation");
}

res::MemoryDump::ptr ActionsSet::VRM(const req::MemoryDump::ptr&) const {
    refuse("VRM", "req::MemoryDump", "res::MemoryDump");
}

res::ECRMetrics::ptr ActionsSet::xHR() const {
    refuse("xHR", "", "res::ECRMetrics");
}

res::DeviceType::ptr ActionsSet::XTR() const {
    refuse("XTR", "", "res::DeviceType");
}

res::EmptyResponse::ptr ActionsSet::YDD(const req::DeleteDisplay::ptr&) const {
    refuse("YDD", "req::DeleteDisplay", "res::EmptyResponse");
}

entity::DisplayConfig::ptr ActionsSet::YDR(const req::GetDisplayConfiguration::ptr&) const {
    refuse("YDR", "req::GetDisplayConfiguration", "entity::DisplayConfig");
}

res::EmptyResponse::ptr ActionsSet::YDT(const req::DisplayTest::ptr&) const {
    refuse("YDT", "req::DisplayTest", "res::EmptyResponse");
}

res::EmptyResponse::ptr ActionsSet::YDW(const entity::DisplayConfig::ptr&) const {
    refuse("YDW", "entity::DisplayConfig", "res::EmptyResponse");
}

entity::ReceiptNumber::ptr ActionsSet::YJR() const {
    refuse("YJR", "", "entity::ReceiptNumber");
}

entity::HeaderAddress::ptr ActionsSet::yHR_address() const {
    refuse("yHR_address", "", "entity::HeaderAddress");
}

res::HeaderName::ptr ActionsSet::yHR_name() const {
    refuse("yHR_name", "", "res::HeaderName");
}

res::HeaderNameLine::ptr ActionsSet::yHR_name(const req::HeaderNameLine::ptr&) const {
    refuse("yHR_name", "req::HeaderNameLine", "res::HeaderNameLine");
}

res::EmptyResponse::ptr ActionsSet::yHW_address(const entity::HeaderAddress::ptr&) const {
    refuse("yHW_address", "entity::HeaderAddress", "res::EmptyResponse");
}

res::EmptyResponse::ptr ActionsSet::yHW_name(const req::SetHeaderLine::ptr&) const {
    refuse("yHW_name", "req::SetHeaderLine", "res::EmptyResponse");
}

res::SystemConsts6::ptr ActionsSet::YYR(const req::SystemConsts6::ptr&) const {
    refuse("YYR", "req::SystemConsts6", "res::SystemConsts6");
}

res::EmptyResponse::ptr ActionsSet::YAW(const type::SaleBitSetting::ptr&) const {
    refuse("YAW", "type::SaleBitSetting", "res::EmptyResponse");
}

res::SaleBitSettings::ptr ActionsSet::YAR() const {
    refuse("YAR", "", "res::SaleBitSettings");
}

data::InterfaceServices::ptr ActionsSet::YkR(const type::Interface::ptr&) const {
    refuse("YkR", "type::Interface", "InterfaceServices");
}

data::InterfaceServices::ptr ActionsSet::YiR(const type::Interface::ptr&) const {
    refuse("YiR", "type::Interface", "InterfaceServices");
}

res::EmptyResponse::ptr ActionsSet::YiW(const data::InterfaceServices::ptr&) const {
    refuse("YiW", "InterfaceServices", "res::EmptyResponse");
}

entity::Integer::ptr ActionsSet::YLE() const {
    refuse("YLE", "", "entity::Integer");
}

entity::String::ptr ActionsSet::YER(const entity::Integer::ptr&) const {
    refuse("YER", "entity::Integer", "entity::String");
}

}  // namespace morw::stx::act
