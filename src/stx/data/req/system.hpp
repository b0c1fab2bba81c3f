// Requests that concern the device itself: its memories, its pairing and its constants.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/entity/scalar.hpp"
#include "stx/data/type/bytes.hpp"
#include "stx/data/type/symbol.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::req {

/// The request of every command that needs no data.
class EmptyRequest final : public entity::Record<EmptyRequest> {
public:
    using Record::Record;

    static ptr create();
};

/// VRA: the memory to describe, 1 for the fiscal and 2 for the protected one.
class Integer final : public entity::IntegerRecord<Integer> {
public:
    using IntegerRecord::IntegerRecord;
    static constexpr std::string_view className = "req::Integer";
};

/// VRM: the memory to read, and where to start.
class MemoryDump final : public entity::Record<MemoryDump> {
public:
    using Record::Record;

    static ptr create(type::Integer::ptr memoryNo, type::MemoryAddress::ptr address);

    const type::Integer::ptr& memoryNo() const { return memoryNo_; }
    const type::MemoryAddress::ptr& address() const { return address_; }

private:
    type::Integer::ptr memoryNo_;
    type::MemoryAddress::ptr address_;
};

/// OPU.
class PairDevice final : public entity::Record<PairDevice> {
public:
    using Record::Record;

    static ptr create(type::Nip::ptr nip, type::OPU_Code::ptr opuCode);

    const type::Nip::ptr& nip() const { return nip_; }
    const type::OPU_Code::ptr& opuCode() const { return opuCode_; }

private:
    type::Nip::ptr nip_;
    type::OPU_Code::ptr opuCode_;
};

/// YYR: one group of system constants.
class SystemConsts6 final : public entity::Record<SystemConsts6> {
public:
    using Record::Record;

    static ptr create(DataDesc group);
    static ptr create(type::Descriptor::ptr descriptor);

    const type::Descriptor::ptr& descriptor() const { return descriptor_; }

private:
    type::Descriptor::ptr descriptor_;
};

}  // namespace morw::stx::data::req
