#include "stx/data/res/ereceipt.hpp"

namespace morw::stx::data::res {

JwsReadResponse::ptr JwsReadResponse::create(int32_t partNumber, int32_t maxNumber, std::string data) {
    auto record = blank();
    record->partNumber_ = type::Integer::create(partNumber);
    record->maxNumber_ = type::Integer::create(maxNumber);
    record->data_ = std::move(data);
    return record;
}

ReceiptLink::ptr ReceiptLink::create(const std::string& link) {
    return create(type::HttpLink::create(link));
}

ReceiptLink::ptr ReceiptLink::create(type::HttpLink::ptr link) {
    auto record = blank();
    record->link_ = std::move(link);
    return record;
}

}  // namespace morw::stx::data::res
