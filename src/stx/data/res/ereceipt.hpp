// Answers about electronic receipts.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/integer.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::res {

/// dJR: one part of a receipt's signed data.
class JwsReadResponse final : public entity::Record<JwsReadResponse> {
public:
    using Record::Record;

    static ptr create(int32_t partNumber, int32_t maxNumber, std::string data);

    const type::Integer::ptr& partNumber() const { return partNumber_; }
    const type::Integer::ptr& maxNumber() const { return maxNumber_; }
    const std::string& data() const { return data_; }

private:
    type::Integer::ptr partNumber_;
    type::Integer::ptr maxNumber_;
    std::string data_;
};

/// dER.
class ReceiptLink final : public entity::Record<ReceiptLink> {
public:
    using Record::Record;

    static ptr create(const std::string& link);
    static ptr create(type::HttpLink::ptr link);

    const type::HttpLink::ptr& link() const { return link_; }

private:
    type::HttpLink::ptr link_;
};

}  // namespace morw::stx::data::res
