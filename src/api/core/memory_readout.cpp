#include "api/core/memory_readout.hpp"

#include "api/facade/body.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

// The numbers by which the device knows its memories.
constexpr int32_t fiscalMemory = 1;
constexpr int32_t protectedMemory = 2;

void readMemoryData(Morwick& facade, int32_t memory, const char* address, char* data) {
    requirePointers(data);
    const auto answer = facade.ecr()->VRM(
        stx::req::MemoryDump::create(stx::type::Integer::create(memory), stx::type::MemoryAddress::create(address)));
    HostBuffer(data).writeText(answer->dump()->toString());
}

void readMemoryInformation(Morwick& facade, int32_t memory, char* address1, char* address2, char* address3,
                           int32_t* memoryProtected) {
    requirePointers(address1, address2, address3, memoryProtected);
    const auto information = facade.ecr()->VRA(stx::req::Integer::create(memory));
    HostBuffer(address1).writeText(information->address1()->toString());
    HostBuffer(address2).writeText(information->address2()->toString());
    HostBuffer(address3).writeText(information->address3()->toString());
    writeHostValue(memoryProtected, information->memoryProtected()->value());
}

}  // namespace

int32_t ReadFiscalMemoryData(Morwick& facade, const char* address, char* data) {
    return runBody(facade, "int ReadFiscalMemoryData(morw::Morwick&, const char*, char*)", Gate::Refuse,
                   [&] { readMemoryData(facade, fiscalMemory, address, data); });
}

int32_t ReadProtectedMemoryData(Morwick& facade, const char* address, char* data) {
    return runBody(facade, "int ReadProtectedMemoryData(morw::Morwick&, const char*, char*)", Gate::Refuse,
                   [&] { readMemoryData(facade, protectedMemory, address, data); });
}

int32_t ReadFiscalMemoryInformation(Morwick& facade, char* address1, char* address2, char* address3,
                                    int32_t* memoryProtected) {
    return runBody(facade, "int ReadFiscalMemoryInformation(morw::Morwick&, char*, char*, char*, int*)", Gate::Refuse,
                   [&] { readMemoryInformation(facade, fiscalMemory, address1, address2, address3, memoryProtected); });
}

int32_t ReadProtectedMemoryInformation(Morwick& facade, char* address1, char* address2, char* address3,
                                       int32_t* memoryProtected) {
    constexpr std::string_view signature =
        "int ReadProtectedMemoryInformation(morw::Morwick&, char*, char*, char*, int*)";
    return runBody(facade, signature, Gate::Refuse, [&] {
        readMemoryInformation(facade, protectedMemory, address1, address2, address3, memoryProtected);
    });
}

int32_t ReadFiscalMemoryDateTimeModification(Morwick& facade, char* dateTime) {
    return runBody(facade, "int ReadFiscalMemoryDateTimeModification(morw::Morwick&, char*)", Gate::Refuse, [&] {
        requirePointers(dateTime);
        HostBuffer(dateTime).writeText(facade.ecr()->FDR()->dateTime()->value());
    });
}

}  // namespace morw::api
