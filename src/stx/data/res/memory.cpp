#include "stx/data/res/memory.hpp"

namespace morw::stx::data::res {

MemoryDump::ptr MemoryDump::create(type::MemoryDump::ptr dump) {
    auto record = blank();
    record->dump_ = std::move(dump);
    return record;
}

MemoryInformation::ptr MemoryInformation::create(int32_t memoryNo, type::MemoryAddress::ptr address1,
                                                 type::MemoryAddress::ptr address2, type::MemoryAddress::ptr address3,
                                                 type::Integer::ptr memoryProtected) {
    auto record = blank();
    record->memoryNo_ = memoryNo;
    record->address1_ = std::move(address1);
    record->address2_ = std::move(address2);
    record->address3_ = std::move(address3);
    record->memoryProtected_ = std::move(memoryProtected);
    return record;
}

}  // namespace morw::stx::data::res
