// The journal printout and the memory readout of the online devices.
#pragma once

#include "stx/actions/action.hpp"
#include "stx/actions/old/commands.hpp"

namespace morw::stx::frame::online {

struct VRA_Builder : DataOutputBuilder<req::Integer> {
    void build(const Request& memoryNo) override { writer().group('N', memoryNo->value()); }
};

struct VRA_Parser : DataInputParser<res::MemoryInformation> {
    DataInCPtr parse() override {
        const int32_t memoryNo = reader().groupInt('N');
        const auto address1 = type::MemoryAddress::create(reader().recordBytes('Q', 'A'));
        const auto address2 = type::MemoryAddress::create(reader().recordBytes('Q', 'B'));
        const auto address3 = type::MemoryAddress::create(reader().recordBytes('Q', 'C'));
        const auto memoryProtectedNo = type::Integer::create(reader().recordInt('Q', 'D'));
        return res::MemoryInformation::create(memoryNo, address1, address2, address3, memoryProtectedNo);
    }
};

struct VRM_Builder : DataOutputBuilder<req::MemoryDump> {
    void build(const Request& dump) override {
        writer().group('N', dump->memoryNo()->value());
        writer().group('O', dump->address()->value());
    }
};

struct VRM_Parser : DataInputParser<res::MemoryDump> {
    DataInCPtr parse() override { return res::MemoryDump::create(type::MemoryDump::create(reader().groupBytes('P'))); }
};

}  // namespace morw::stx::frame::online

namespace morw::stx::act::online {

using dPC = Action<"dPC", frame::DPC_Builder>;
using VRA = Action<"VRA", frame::online::VRA_Builder, frame::online::VRA_Parser>;
using VRM = Action<"VRM", frame::online::VRM_Builder, frame::online::VRM_Parser>;

}  // namespace morw::stx::act::online
