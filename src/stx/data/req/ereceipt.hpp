// Requests for electronic receipts.
#pragma once

#include <array>

#include "stx/data/entity/entity.hpp"
#include "stx/data/entity/receipt_number.hpp"
#include "stx/data/type/symbol.hpp"
#include "stx/data/type/text.hpp"

namespace morw::stx::data::req {

/// LCD of the e-receipt devices: what the receipt says of the customer, as six texts with a flag each.
class EReceiptCustomerData final : public entity::Record<EReceiptCustomerData> {
public:
    using Record::Record;

    struct Entry {
        type::String::ptr text;
        bool flag = false;
    };

    /// A null text counts as empty, and a flag is set when it is not 0.
    static ptr create(const char* phoneNumber, int32_t phoneNumberFlag, const char* email, int32_t emailFlag,
                      const char* clientCode, int32_t clientCodeFlag, const char* clientCodeMF,
                      int32_t clientCodeMFFlag, const char* salesNetworkCode, int32_t salesNetworkCodeFlag,
                      const char* otherInfo, int32_t otherInfoFlag);
    /// Six empty texts, no flag set.
    static ptr create();

    /// In the order of the members, which is the order on the wire.
    std::array<Entry, 6> entries() const {
        return {phoneNumber, email, clientCode, clientCodeMF, salesNetworkCode, otherInfo};
    }

    Entry phoneNumber;
    Entry email;
    Entry clientCode;
    Entry clientCodeMF;
    Entry salesNetworkCode;
    Entry otherInfo;
};

/// LOR of the e-receipt devices: the two switches with which a receipt is opened, in the host's order.
struct EReceiptParams final : entity::Record<EReceiptParams> {
    EReceiptParams(bool first, bool second) : firstFlag(first), secondFlag(second) {}

    bool firstFlag;
    bool secondFlag;
};

/// dJR: the signed data of one receipt.
class JwsReadRequest final : public entity::Record<JwsReadRequest> {
public:
    using Record::Record;

    static ptr create(int32_t receiptNo, uint32_t dailyReportNo, bool flag);

    const entity::ReceiptNumber::ptr& receiptNumber() const { return receiptNumber_; }
    /// Set to start from the first part: the receipt is not the one whose later parts are being read.
    const type::BitType::ptr& flag() const { return flag_; }
    void setFlag(bool flag) { flag_ = type::BitType::create(flag); }

private:
    entity::ReceiptNumber::ptr receiptNumber_;
    type::BitType::ptr flag_;
};

}  // namespace morw::stx::data::req
