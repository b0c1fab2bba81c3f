// The commands that the devices which issue electronic receipts add to the online ones.
#pragma once

#include "stx/actions/action.hpp"

namespace morw::stx::frame::ereceipt {

struct dJR_Builder : DataOutputBuilder<req::JwsReadRequest> {
    void build(const Request& request) override;
};

struct dJR_Parser : DataInputParser<res::JwsReadResponse> {
    DataInCPtr parse() override;
};

/// Repeats group A for each of the six entries. One `DataBuilder` refuses that, so each entry has its own.
class LCD_Builder : public DataOutputBuilder<req::EReceiptCustomerData> {
public:
    void build(const Request& customer) override;
    const Buffer& data() override { return entries_; }

private:
    Buffer entries_;
};

struct LOR_Builder : DataOutputBuilder<req::EReceiptParams> {
    void build(const Request& params) override;
};

struct YJR_Builder : DataOutputBuilder<req::EmptyRequest> {
    void build(const Request&) override { writer().group('A'); }
};

struct YJR_Parser : DataInputParser<entity::ReceiptNumber> {
    DataInCPtr parse() override;
};

}  // namespace morw::stx::frame::ereceipt

namespace morw::stx::act::ereceipt {

using dJR = Action<"dJR", frame::ereceipt::dJR_Builder, frame::ereceipt::dJR_Parser>;
using LCD = Action<"LCD", frame::ereceipt::LCD_Builder>;
using LOR = Action<"LOR", frame::ereceipt::LOR_Builder>;
using YJR = Action<"YJR", frame::ereceipt::YJR_Builder, frame::ereceipt::YJR_Parser>;

}  // namespace morw::stx::act::ereceipt
