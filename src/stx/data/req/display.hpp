// Requests for the external customer displays.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/integer.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::req {

/// Throws `BadValue` for a number that no display can have.
type::Integer::ptr checkedDisplayNo(int32_t displayNo);

/// A request that only names a display.
template <typename Self>
class DisplayRequest : public entity::Record<Self> {
public:
    using typename entity::Record<Self>::ptr;

    explicit DisplayRequest(type::Integer::ptr displayNo) : displayNo_(std::move(displayNo)) {}

    static ptr create(int32_t displayNo) { return std::make_shared<Self>(checkedDisplayNo(displayNo)); }

    const type::Integer::ptr& displayNo() const { return displayNo_; }

private:
    type::Integer::ptr displayNo_;
};

/// LCD of the virtual devices.
class CheckDisplayPresent final : public DisplayRequest<CheckDisplayPresent> {
public:
    using DisplayRequest::DisplayRequest;
};

/// YDD.
class DeleteDisplay final : public DisplayRequest<DeleteDisplay> {
public:
    using DisplayRequest::DisplayRequest;
};

/// YDR.
class GetDisplayConfiguration final : public DisplayRequest<GetDisplayConfiguration> {
public:
    using DisplayRequest::DisplayRequest;
};

/// LDD.
class AddDispData final : public entity::Record<AddDispData> {
public:
    explicit AddDispData(type::String::ptr additionalLine) : additionalLine_(std::move(additionalLine)) {}

    /// The text holds one byte at most.
    static ptr create(const std::string& additionalLine);

    const type::String::ptr& additionalLine() const { return additionalLine_; }

private:
    type::String::ptr additionalLine_;
};

/// YDT.
class DisplayTest final : public entity::Record<DisplayTest> {
public:
    DisplayTest(type::Integer::ptr displayNo, type::String::ptr contents, type::String::ptr codeQR)
        : displayNo_(std::move(displayNo)), contents_(std::move(contents)), codeQR_(std::move(codeQR)) {}

    /// Either text may be empty.
    static ptr create(int32_t displayNo, const std::string& contents, const std::string& codeQR);

    const type::Integer::ptr& displayNo() const { return displayNo_; }
    const type::String::ptr& contents() const { return contents_; }
    const type::String::ptr& codeQR() const { return codeQR_; }

private:
    type::Integer::ptr displayNo_;
    type::String::ptr contents_;
    type::String::ptr codeQR_;
};

}  // namespace morw::stx::data::req
