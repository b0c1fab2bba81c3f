/*
 * Builds the requests that read and write a header name line, once the line number has passed its
 * check.
 */
#include "stx/data/req/header.hpp"

#include "stx/data/data_environment.hpp"

namespace morw::stx::data::req {
namespace {

type::Integer::ptr checkedLineNo(int32_t lineNo, const std::string& name) {
    // Lines count from 1, so 0 is refused. Fetching the upper bound may throw before the number is
    // tested.
    return type::Integer::create(lineNo, name, 1, static_cast<int32_t>(currentLimits().header_name_line_no_max_val()));
}

}  // namespace

HeaderNameLine::ptr HeaderNameLine::create(int32_t lineNo) {
    return std::make_shared<HeaderNameLine>(checkedLineNo(lineNo, "headerNameLineNr"));
}

SetHeaderLine::ptr SetHeaderLine::create(int32_t lineNo, const std::string& text) {
    // Made first, so a bad text is reported ahead of a bad line number.
    auto line = type::HeaderNameLine::create(text);
    return std::make_shared<SetHeaderLine>(checkedLineNo(lineNo, "LineNoInHeaderLine"), std::move(line));
}

}  // namespace morw::stx::data::req
