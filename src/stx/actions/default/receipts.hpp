// The commands of every device that act on receipts and printouts. None of their answers is read.
#pragma once

#include "stx/actions/action.hpp"

namespace morw::stx::frame {

/// Carries the printout destination of the action environment.
struct LOR_Builder : DataOutputBuilder<req::EmptyRequest> {
    void build(const Request&) override;
};

struct LDS_Builder : DataOutputBuilder<req::DiscountOrAdvance> {
    void build(const Request& line) override;
};

struct LCL_Builder : DataOutputBuilder<req::ReceiptSum> {
    void build(const Request& sum) override { writer().record('R', 'A', sum->toString()); }
};

/// Throws `std::logic_error` when the request lacks a member that its kind needs.
struct RRP_Builder : DataOutputBuilder<req::RemotePrintoutRequest> {
    void build(const Request& printout) override;
};

}  // namespace morw::stx::frame

namespace morw::stx::act {

using fFM = Action<"fFM", frame::EmptyDataBuilder>;
using LOR = Action<"LOR", frame::LOR_Builder>;
using LDS = Action<"LDS", frame::LDS_Builder>;
using LCL = Action<"LCL", frame::LCL_Builder>;
using RRP = Action<"RRP", frame::RRP_Builder>;

}  // namespace morw::stx::act
