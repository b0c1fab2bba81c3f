// Requests for the name lines of the printout header. The highest line number is the device's: a `create` may read it
// from the device, or throw `NotSupported`.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/integer.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::req {

/// yHR_name for one line.
class HeaderNameLine final : public entity::Record<HeaderNameLine> {
public:
    explicit HeaderNameLine(type::Integer::ptr headerNameLineNr) : headerNameLineNr_(std::move(headerNameLineNr)) {}

    static ptr create(int32_t lineNo);

    const type::Integer::ptr& headerNameLineNr() const { return headerNameLineNr_; }

private:
    type::Integer::ptr headerNameLineNr_;
};

/// yHW_name.
class SetHeaderLine final : public entity::Record<SetHeaderLine> {
public:
    SetHeaderLine(type::Integer::ptr lineNo, type::HeaderNameLine::ptr headerLine)
        : lineNo_(std::move(lineNo)), headerLine_(std::move(headerLine)) {}

    static ptr create(int32_t lineNo, const std::string& text);

    const type::Integer::ptr& lineNo() const { return lineNo_; }
    const type::HeaderNameLine::ptr& headerLine() const { return headerLine_; }

private:
    type::Integer::ptr lineNo_;
    type::HeaderNameLine::ptr headerLine_;
};

}  // namespace morw::stx::data::req
