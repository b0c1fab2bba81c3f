#include "stx/data/entity/display_config.hpp"

namespace morw::stx::data::entity {
namespace {

constexpr size_t maxTextLength = 4096;

}  // namespace

DisplayConfig::ptr DisplayConfig::create(int32_t displayNo, const std::string& type, const std::string& ver,
                                         const std::string& ipAddr, int32_t ipPort) {
    auto record = blank();
    record->ipPort_ = type::Integer::create(ipPort);
    record->ipAddr_ = type::String::create(ipAddr, "ipAddr", 0, maxTextLength);
    record->ver_ = type::String::create(ver, "ver", 0, maxTextLength);
    record->type_ = type::String::create(type, "type", 0, maxTextLength);
    record->displayNo_ = type::Integer::create(displayNo);
    return record;
}

}  // namespace morw::stx::data::entity
