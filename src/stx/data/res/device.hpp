// Answers that describe the device and its state.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/name_tables.hpp"
#include "stx/data/type/bytes.hpp"
#include "stx/data/type/date.hpp"
#include "stx/data/type/integer.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::res {

/// The answer of every command that returns no data.
class EmptyResponse final : public entity::Record<EmptyResponse> {
public:
    using Record::Record;

    static ptr create();
};

/// FDR.
class DateTime final : public entity::Record<DateTime> {
public:
    using Record::Record;

    static ptr create(type::DateMinute::ptr dateTime);

    const type::DateMinute::ptr& dateTime() const { return dateTime_; }

private:
    type::DateMinute::ptr dateTime_;
};

/// XTR.
class DeviceType final : public entity::Record<DeviceType> {
public:
    using Record::Record;

    static ptr create(const std::string& dev_model_name, int32_t dev_model_no, const std::string& dev_firm_ver_name,
                      int32_t dev_firm_ver_no, const std::string& dev_group, const std::string& dev_subgroup,
                      const std::string& dev_model_name_modifiable, const std::string& dev_firm_ver_name_modifiable);
    static ptr create(type::String::ptr dev_model_name, type::Integer::ptr dev_model_no,
                      type::String::ptr dev_firm_ver_name, type::Integer::ptr dev_firm_ver_no,
                      type::String::ptr dev_group, type::String::ptr dev_subgroup,
                      type::String::ptr dev_model_name_modifiable, type::String::ptr dev_firm_ver_name_modifiable);

    const type::String::ptr& dev_model_name() const { return dev_model_name_; }
    const type::Integer::ptr& dev_model_no() const { return dev_model_no_; }
    const type::String::ptr& dev_firm_ver_name() const { return dev_firm_ver_name_; }
    const type::Integer::ptr& dev_firm_ver_no() const { return dev_firm_ver_no_; }
    const type::String::ptr& dev_group() const { return dev_group_; }
    const type::String::ptr& dev_subgroup() const { return dev_subgroup_; }
    const type::String::ptr& dev_model_name_modifiable() const { return dev_model_name_modifiable_; }
    const type::String::ptr& dev_firm_ver_name_modifiable() const { return dev_firm_ver_name_modifiable_; }

private:
    type::String::ptr dev_model_name_;
    type::Integer::ptr dev_model_no_;
    type::String::ptr dev_firm_ver_name_;
    type::Integer::ptr dev_firm_ver_no_;
    type::String::ptr dev_group_;
    type::String::ptr dev_subgroup_;
    type::String::ptr dev_model_name_modifiable_;
    type::String::ptr dev_firm_ver_name_modifiable_;
};

/// xHR.
class ECRMetrics final : public entity::Record<ECRMetrics> {
public:
    using Record::Record;

    static ptr create(type::HardwareId::ptr hardwareId, type::SoftwareId::ptr softwareId);

    const Buffer& hardwareId() const { return hardwareId_->value(); }
    const Buffer& softwareId() const { return softwareId_->value(); }
    std::string hardwareIdText() const { return bufferToString(hardwareId()); }
    std::string softwareIdText() const { return bufferToString(softwareId()); }

private:
    type::HardwareId::ptr hardwareId_;
    type::SoftwareId::ptr softwareId_;
};

/// OMO_S16.
class InitializationStatus final : public entity::Record<InitializationStatus> {
public:
    using Record::Record;

    static ptr create(int32_t step, const std::string& description, int32_t percent);
    static ptr create(type::Integer::ptr step, type::String::ptr description, type::Integer::ptr percent);

    const type::Integer::ptr& step() const { return step_; }
    const type::String::ptr& description() const { return description_; }
    const type::Integer::ptr& percent() const { return percent_; }

private:
    type::Integer::ptr step_;
    type::String::ptr description_;
    type::Integer::ptr percent_;
};

class Nip final : public entity::Record<Nip> {
public:
    using Record::Record;

    static ptr create(type::Nip::ptr nip);

    const type::Nip::ptr& nip() const { return nip_; }

private:
    type::Nip::ptr nip_;
};

/// OPU.
class PairDevice final : public entity::Record<PairDevice> {
public:
    using Record::Record;

    static ptr create(const std::string& login, int32_t fiscalise);
    static ptr create(type::Login::ptr login, type::Integer::ptr fiscalise);

    const type::Login::ptr& login() const { return login_; }
    const type::Integer::ptr& fiscalise() const { return fiscalise_; }

private:
    type::Login::ptr login_;
    type::Integer::ptr fiscalise_;
};

}  // namespace morw::stx::data::res
