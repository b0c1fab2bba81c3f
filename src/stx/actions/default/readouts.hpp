// The commands of every device that read its data and its sale settings, and the one that changes such a setting.
#pragma once

#include "stx/actions/action.hpp"

namespace morw::stx::frame {

struct FDR_Builder : DataOutputBuilder<entity::Entity> {
    void build(const Request&) override { writer().group('H', 1); }
};

/// Reports any failure as `ex::BadDataSet`.
struct FDR_Parser : DataInputParser<res::DateTime> {
    DataInCPtr parse() override;
};

/// Reports a bad rate as `ex::BadDataSet` with a verdict on all seven, a missing one as `ex::StxDataStructure`.
struct FTR_Parser : DataInputParser<res::TaxRate> {
    DataInCPtr parse() override;
};

struct xHR_Builder : DataOutputBuilder<req::EmptyRequest> {
    void build(const Request&) override { writer().group('G'); }
};

struct xHR_Parser : DataInputParser<res::ECRMetrics> {
    DataInCPtr parse() override;
};

using XTR_Builder = EmptyDataBuilder;

struct XTR_Parser : DataInputParser<res::DeviceType> {
    DataInCPtr parse() override;
};

struct YAW_Builder : DataOutputBuilder<type::SaleBitSetting> {
    void build(const Request& setting) override;
};

struct YAR_Builder : EmptyDataBuilder {
    void build(const Request&) override { writer().group('a'); }
};

struct YAR_Parser : DataInputParser<res::SaleBitSettings> {
    DataInCPtr parse() override;
};

struct YLE_Parser : DataInputParser<entity::Integer> {
    DataInCPtr parse() override { return entity::Integer::create(reader().groupInt('T')); }
};

struct YER_Builder : DataOutputBuilder<entity::Integer> {
    void build(const Request& errorNo) override { writer().group('T', errorNo->value()); }
};

struct YER_Parser : DataInputParser<entity::String> {
    DataInCPtr parse() override;
};

}  // namespace morw::stx::frame

namespace morw::stx::act {

using FDR = Action<"FDR", frame::FDR_Builder, frame::FDR_Parser>;
using FTR = Action<"FTR", frame::EmptyDataBuilder, frame::FTR_Parser>;
using xHR = Action<"xHR", frame::xHR_Builder, frame::xHR_Parser>;
using XTR = Action<"XTR", frame::XTR_Builder, frame::XTR_Parser>;
using YAW = Action<"YAW", frame::YAW_Builder>;
using YAR = Action<"YAR", frame::YAR_Builder, frame::YAR_Parser>;
using YLE = Action<"YLE", frame::EmptyDataBuilder, frame::YLE_Parser>;
using YER = Action<"YER", frame::YER_Builder, frame::YER_Parser>;

}  // namespace morw::stx::act
