// The configuration of an external customer display.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/integer.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::entity {

/// Answer of YDR, request of YDW. Any display number and port is taken.
class DisplayConfig final : public Record<DisplayConfig> {
public:
    using Record::Record;

    static ptr create(int32_t displayNo, const std::string& type, const std::string& ver, const std::string& ipAddr,
                      int32_t ipPort);

    const type::Integer::ptr& displayNo() const { return displayNo_; }
    const type::String::ptr& type() const { return type_; }
    const type::String::ptr& ver() const { return ver_; }
    /// Empty for a display that is not on the network.
    const type::String::ptr& ipAddr() const { return ipAddr_; }
    const type::Integer::ptr& ipPort() const { return ipPort_; }

private:
    type::Integer::ptr displayNo_;
    type::String::ptr type_;
    type::String::ptr ver_;
    type::String::ptr ipAddr_;
    type::Integer::ptr ipPort_;
};

}  // namespace morw::stx::data::entity
