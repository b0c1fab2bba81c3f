// Answers about the fiscal and the protected memory.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/bytes.hpp"
#include "stx/data/type/integer.hpp"

namespace morw::stx::data::res {

/// VRM.
class MemoryDump final : public entity::Record<MemoryDump> {
public:
    using Record::Record;

    static ptr create(type::MemoryDump::ptr dump);

    const type::MemoryDump::ptr& dump() const { return dump_; }

private:
    type::MemoryDump::ptr dump_;
};

/// VRA.
class MemoryInformation final : public entity::Record<MemoryInformation> {
public:
    using Record::Record;

    static ptr create(int32_t memoryNo, type::MemoryAddress::ptr address1, type::MemoryAddress::ptr address2,
                      type::MemoryAddress::ptr address3, type::Integer::ptr memoryProtected);

    int32_t memoryNo() const { return memoryNo_; }
    const type::MemoryAddress::ptr& address1() const { return address1_; }
    const type::MemoryAddress::ptr& address2() const { return address2_; }
    const type::MemoryAddress::ptr& address3() const { return address3_; }
    const type::Integer::ptr& memoryProtected() const { return memoryProtected_; }

private:
    int32_t memoryNo_ = 0;
    type::MemoryAddress::ptr address1_;
    type::MemoryAddress::ptr address2_;
    type::MemoryAddress::ptr address3_;
    type::Integer::ptr memoryProtected_;
};

}  // namespace morw::stx::data::res
