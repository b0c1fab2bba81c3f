// The commands for the customer displays of a virtual cash register.
#pragma once

#include "stx/actions/action.hpp"
#include "stx/actions/virt/display_config_text.hpp"

namespace morw::stx::frame::virt {

/// For a request that only names a display.
template <class Record, DataDesc group>
struct DisplayNoBuilder : DataOutputBuilder<Record> {
    void build(const typename Record::ptr& request) override {
        this->writer().group(group, request->displayNo()->value());
    }
};

using LCD_Builder = DisplayNoBuilder<req::CheckDisplayPresent, 'Y'>;
using YDD_Builder = DisplayNoBuilder<req::DeleteDisplay, 'A'>;
using YDR_Builder = DisplayNoBuilder<req::GetDisplayConfiguration, 'A'>;

/// Any answer that is not a refusal means that the display is present.
struct LCD_Parser : DataInputParser<entity::Integer> {
    DataInCPtr parse() override { return entity::Integer::create(0); }
};

struct LDD_Builder : DataOutputBuilder<req::AddDispData> {
    void build(const Request& request) override { writer().group('S', request->additionalLine()->value()); }
};

struct YDR_Parser : DataInputParser<entity::DisplayConfig> {
    DataInCPtr parse() override {
        const int32_t displayNo = reader().groupInt('A');
        return readDisplayConfig(displayNo, reader().groupString('B'));
    }
};

struct YDT_Builder : DataOutputBuilder<req::DisplayTest> {
    void build(const Request& test) override {
        writer().group('A', test->displayNo()->value());
        if (!test->contents()->value().empty()) {
            writer().group('C', test->contents()->value());
        }
        if (!test->codeQR()->value().empty()) {
            writer().group('D', test->codeQR()->value());
        }
    }
};

struct YDW_Builder : DataOutputBuilder<entity::DisplayConfig> {
    void build(const Request& config) override {
        writer().group('A', config->displayNo()->value());
        writer().group('B', displayConfigText(*config));
    }
};

}  // namespace morw::stx::frame::virt

namespace morw::stx::act::virt {

using LCD = Action<"LCD", frame::virt::LCD_Builder, frame::virt::LCD_Parser>;
using LDD = Action<"LDD", frame::virt::LDD_Builder>;
using YDD = Action<"YDD", frame::virt::YDD_Builder>;
using YDR = Action<"YDR", frame::virt::YDR_Builder, frame::virt::YDR_Parser>;
using YDT = Action<"YDT", frame::virt::YDT_Builder>;
using YDW = Action<"YDW", frame::virt::YDW_Builder>;

}  // namespace morw::stx::act::virt
