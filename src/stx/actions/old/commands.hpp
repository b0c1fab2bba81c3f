// The commands that the old devices add to the shared ones. The online devices understand them too.
#pragma once

#include "stx/actions/action.hpp"

namespace morw::stx::frame {

struct DPC_Builder : DataOutputBuilder<req::PrintoutsRange> {
    void build(const Request& range) override;
};

namespace old {

struct LOR_Builder : DataOutputBuilder<req::TaxiReceipt> {
    void build(const Request& ride) override;
};

struct LPC_Builder : DataOutputBuilder<entity::Integer> {
    void build(const Request&) override {}
};

struct LPC_Parser : DataInputParser<entity::Integer> {
    DataInCPtr parse() override { return entity::Integer::create(reader().groupInt('B')); }
};

}  // namespace old

}  // namespace morw::stx::frame

namespace morw::stx::act::old {

using DPC = Action<"DPC", frame::DPC_Builder>;
using LOR_Taxi = Action<"LOR", frame::old::LOR_Builder>;
using LPC = Action<"LPC", frame::old::LPC_Builder, frame::old::LPC_Parser>;

}  // namespace morw::stx::act::old
