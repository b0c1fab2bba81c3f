/*
 * Turns plain arguments into display requests, refusing numbers and text lengths outside the
 * limits in force. Every part is checked before the request that holds it is built.
 */
#include "stx/data/req/display.hpp"

#include "stx/data/data_environment.hpp"

namespace morw::stx::data::req {
namespace {

type::String::ptr emptyOrWithin(const std::string& text, const std::string& name, size_t minLength, size_t maxLength) {
    // Zero is let through whatever the minimum: with bounds of 4 and 10, lengths 0 and 4 to 10
    // pass, while 1 to 3 are refused.
    return type::String::create(text, name, text.empty() ? 0 : minLength, maxLength);
}

}  // namespace

type::Integer::ptr checkedDisplayNo(int32_t displayNo) {
    const Limits& limits = currentLimits();
    return type::Integer::create(displayNo, "displayNo", static_cast<int32_t>(limits.display_no_min()),
                                 static_cast<int32_t>(limits.display_no_max()));
}

AddDispData::ptr AddDispData::create(const std::string& additionalLine) {
    return std::make_shared<AddDispData>(type::String::create(additionalLine, "AdditionalLine", 0, 1));
}

DisplayTest::ptr DisplayTest::create(int32_t displayNo, const std::string& contents, const std::string& codeQR) {
    const Limits& limits = currentLimits();
    // Separate statements fix the order of the checks as code, contents, number; as arguments of
    // one call, their order would be unspecified.
    auto code = emptyOrWithin(codeQR, "codeQR", limits.display_code_min_len(), limits.display_code_max_len());
    auto text =
        emptyOrWithin(contents, "contents", limits.display_contents_min_len(), limits.display_contents_max_len());
    return std::make_shared<DisplayTest>(checkedDisplayNo(displayNo), std::move(text), std::move(code));
}

}  // namespace morw::stx::data::req
