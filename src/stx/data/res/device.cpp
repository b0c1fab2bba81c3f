#include "stx/data/res/device.hpp"

#include "stx/data/data_environment.hpp"

namespace morw::stx::data::res {
namespace {

constexpr size_t maxDescriptionLength = 4096;

}  // namespace

EmptyResponse::ptr EmptyResponse::create() {
    return blank();
}

DateTime::ptr DateTime::create(type::DateMinute::ptr dateTime) {
    auto record = blank();
    record->dateTime_ = std::move(dateTime);
    return record;
}

DeviceType::ptr DeviceType::create(const std::string& dev_model_name, int32_t dev_model_no,
                                   const std::string& dev_firm_ver_name, int32_t dev_firm_ver_no,
                                   const std::string& dev_group, const std::string& dev_subgroup,
                                   const std::string& dev_model_name_modifiable,
                                   const std::string& dev_firm_ver_name_modifiable) {
    auto record = blank();
    const Limits& limits = currentLimits();
    const uint32_t modelLength = limits.device_model_name_max_len();
    const uint32_t versionLength = limits.device_firm_ver_name_max_len();
    record->dev_firm_ver_name_modifiable_ =
        type::String::create(dev_firm_ver_name_modifiable, "dev_firm_ver_name_modifiable", 0, versionLength);
    record->dev_model_name_modifiable_ =
        type::String::create(dev_model_name_modifiable, "dev_model_name_modifiable", 0, modelLength);
    record->dev_subgroup_ = type::String::create(dev_subgroup, "dev_subgroup", limits.device_subgroup_min_len(),
                                                 limits.device_subgroup_max_len());
    record->dev_group_ =
        type::String::create(dev_group, "dev_group", limits.device_group_min_len(), limits.device_group_max_len());
    record->dev_firm_ver_no_ =
        type::Integer::create(dev_firm_ver_no, "dev_firm_ver_no", static_cast<int32_t>(limits.device_firm_ver_no_min()),
                              static_cast<int32_t>(limits.device_firm_ver_no_max()));
    record->dev_firm_ver_name_ = type::String::create(dev_firm_ver_name, "dev_firm_ver_name", 0, versionLength);
    record->dev_model_no_ = type::Integer::create(dev_model_no, "dev_model_no", 0, INT32_MAX);
    record->dev_model_name_ = type::String::create(dev_model_name, "dev_model_name", 0, modelLength);
    return record;
}

DeviceType::ptr DeviceType::create(type::String::ptr dev_model_name, type::Integer::ptr dev_model_no,
                                   type::String::ptr dev_firm_ver_name, type::Integer::ptr dev_firm_ver_no,
                                   type::String::ptr dev_group, type::String::ptr dev_subgroup,
                                   type::String::ptr dev_model_name_modifiable,
                                   type::String::ptr dev_firm_ver_name_modifiable) {
    auto record = blank();
    record->dev_model_name_ = std::move(dev_model_name);
    record->dev_model_no_ = std::move(dev_model_no);
    record->dev_firm_ver_name_ = std::move(dev_firm_ver_name);
    record->dev_firm_ver_no_ = std::move(dev_firm_ver_no);
    record->dev_group_ = std::move(dev_group);
    record->dev_subgroup_ = std::move(dev_subgroup);
    record->dev_model_name_modifiable_ = std::move(dev_model_name_modifiable);
    record->dev_firm_ver_name_modifiable_ = std::move(dev_firm_ver_name_modifiable);
    return record;
}

ECRMetrics::ptr ECRMetrics::create(type::HardwareId::ptr hardwareId, type::SoftwareId::ptr softwareId) {
    auto record = blank();
    record->hardwareId_ = std::move(hardwareId);
    record->softwareId_ = std::move(softwareId);
    return record;
}

InitializationStatus::ptr InitializationStatus::create(int32_t step, const std::string& description, int32_t percent) {
    return create(type::Integer::create(step),
                  type::String::create(description, "description", 0, maxDescriptionLength),
                  type::Integer::create(percent));
}

InitializationStatus::ptr InitializationStatus::create(type::Integer::ptr step, type::String::ptr description,
                                                       type::Integer::ptr percent) {
    auto record = blank();
    record->step_ = std::move(step);
    record->description_ = std::move(description);
    record->percent_ = std::move(percent);
    return record;
}

Nip::ptr Nip::create(type::Nip::ptr nip) {
    auto record = blank();
    record->nip_ = std::move(nip);
    return record;
}

PairDevice::ptr PairDevice::create(const std::string& login, int32_t fiscalise) {
    return create(type::Login::create(login), type::Integer::create(fiscalise));
}

PairDevice::ptr PairDevice::create(type::Login::ptr login, type::Integer::ptr fiscalise) {
    auto record = blank();
    record->login_ = std::move(login);
    record->fiscalise_ = std::move(fiscalise);
    return record;
}

}  // namespace morw::stx::data::res
