/*
 * Offers shorthands for requesting a receipt or its QR code, either the last one or one picked by
 * two numbers.
 */
#include "stx/data/req/printout.hpp"

namespace morw::stx::data::req {

RemotePrintoutRequest::ptr RemotePrintoutRequest::create() {
    return std::make_shared<RemotePrintoutRequest>(Receipt);
}

RemotePrintoutRequest::ptr RemotePrintoutRequest::create(int32_t number1, int32_t number2) {
    // Taking both numbers together keeps the both-or-none rule, which the constructor does not
    // enforce.
    return std::make_shared<RemotePrintoutRequest>(Receipt, number1, number2);
}

RemotePrintoutRequest::ptr RemotePrintoutRequest::createQr() {
    return std::make_shared<RemotePrintoutRequest>(ReceiptQr);
}

RemotePrintoutRequest::ptr RemotePrintoutRequest::createQr(int32_t number1, int32_t number2) {
    return std::make_shared<RemotePrintoutRequest>(ReceiptQr, number1, number2);
}

}  // namespace morw::stx::data::req
