/*
 * Builds the e-receipt requests from host values. Customer data becomes six entries, each made by
 * one helper that bounds the length but not the format. A read request wraps its two numbers in a
 * `ReceiptNumber` and adds a flag.
 */
#include "stx/data/req/ereceipt.hpp"

#include "runtime/host_buffer.hpp"

namespace morw::stx::data::req {
namespace {

constexpr size_t maxPhoneNumberLength = 20;
constexpr size_t maxTextLength = 200;

EReceiptCustomerData::Entry entry(const char* text, int32_t flag, const std::string& name, size_t maxLength) {
    // The text is copied into a string of its own, so the entry does not depend on the host's
    // memory afterwards. Any non-zero flag counts, -1 included.
    return {type::String::create(std::string(readHostText(text)), name, 0, maxLength), flag != 0};
}

}  // namespace

EReceiptCustomerData::ptr EReceiptCustomerData::create(const char* phoneNumber, int32_t phoneNumberFlag,
                                                       const char* email, int32_t emailFlag, const char* clientCode,
                                                       int32_t clientCodeFlag, const char* clientCodeMF,
                                                       int32_t clientCodeMFFlag, const char* salesNetworkCode,
                                                       int32_t salesNetworkCodeFlag, const char* otherInfo,
                                                       int32_t otherInfoFlag) {
    auto record = blank();
    // A phone number of 20 bytes passes and one of 21 is refused. Text and flag are independent: a
    // set flag with an empty text is accepted.
    record->phoneNumber = entry(phoneNumber, phoneNumberFlag, "phoneNumber", maxPhoneNumberLength);
    record->email = entry(email, emailFlag, "email", maxTextLength);
    record->clientCode = entry(clientCode, clientCodeFlag, "clientCode", maxTextLength);
    record->clientCodeMF = entry(clientCodeMF, clientCodeMFFlag, "clientCodeMF", maxTextLength);
    record->salesNetworkCode = entry(salesNetworkCode, salesNetworkCodeFlag, "salesNetworkCode", maxTextLength);
    record->otherInfo = entry(otherInfo, otherInfoFlag, "otherInfo", maxTextLength);
    return record;
}

EReceiptCustomerData::ptr EReceiptCustomerData::create() {
    // Goes through the full `create` because `blank` alone would leave the six text pointers null.
    return create("", 0, "", 0, "", 0, "", 0, "", 0, "", 0);
}

JwsReadRequest::ptr JwsReadRequest::create(int32_t receiptNo, uint32_t dailyReportNo, bool flag) {
    auto record = blank();
    // A negative number is not refused by the cast but passed on as a large one: -1 becomes
    // 4294967295.
    record->receiptNumber_ = entity::ReceiptNumber::create(static_cast<uint32_t>(receiptNo), dailyReportNo);
    record->setFlag(flag);
    return record;
}

}  // namespace morw::stx::data::req
