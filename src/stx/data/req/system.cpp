#include "stx/data/req/system.hpp"

namespace morw::stx::data::req {

EmptyRequest::ptr EmptyRequest::create() {
    return blank();
}

MemoryDump::ptr MemoryDump::create(type::Integer::ptr memoryNo, type::MemoryAddress::ptr address) {
    auto record = blank();
    record->memoryNo_ = std::move(memoryNo);
    record->address_ = std::move(address);
    return record;
}

PairDevice::ptr PairDevice::create(type::Nip::ptr nip, type::OPU_Code::ptr opuCode) {
    auto record = blank();
    record->nip_ = std::move(nip);
    record->opuCode_ = std::move(opuCode);
    return record;
}

SystemConsts6::ptr SystemConsts6::create(DataDesc group) {
    return create(type::Descriptor::create(group));
}

SystemConsts6::ptr SystemConsts6::create(type::Descriptor::ptr descriptor) {
    auto record = blank();
    record->descriptor_ = std::move(descriptor);
    return record;
}

}  // namespace morw::stx::data::req
