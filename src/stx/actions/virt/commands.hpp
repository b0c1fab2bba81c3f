// The commands of the virtual cash registers, but for those of their customer displays.
#pragma once

#include "stx/actions/action.hpp"
#include "stx/actions/old/commands.hpp"

namespace morw::stx::frame::virt {

/// Without a number the device gives the link of its last receipt.
struct dER_Builder : DataOutputBuilder<entity::ReceiptNumber> {
    void build(const Request& number) override {
        if (!number->isEmpty()) {
            writer().group('A', number->receiptNo()->value());
            writer().group('B', number->dailyReportNo()->value());
        }
    }
};

struct dER_Parser : DataInputParser<res::ReceiptLink> {
    DataInCPtr parse() override { return res::ReceiptLink::create(reader().groupString('A')); }
};

struct LPB_Builder : DataOutputBuilder<req::PaymentAuthorization> {
    void build(const Request& payment) override {
        writer().group('A', payment->amount2()->toString());
        writer().group('B', payment->receiptId()->value());
        writer().group('C', payment->amount1()->toString());
        writer().group('D', payment->amount3()->toString());
        writer().group('E', payment->currency()->value());
        writer().group('F', payment->amount4()->toString());
    }
};

/// The answer's amounts are whole hundredths, unlike the request's.
struct LPB_Parser : DataInputParser<res::PaymentAuthorizationConfirm> {
    DataInCPtr parse() override {
        const auto groupA = type::Price::create(static_cast<Amount>(reader().groupInt('A')));
        const auto groupB = type::Price::create(static_cast<Amount>(reader().groupInt('B')));
        return res::PaymentAuthorizationConfirm::create(groupA, groupB);
    }
};

/// Names the customer display of the action environment, when there is one.
struct LPC_Builder : DataOutputBuilder<entity::Integer> {
    void build(const Request&) override {
        if (const auto displayNo = environment().receiptParams().displayNo()) {
            writer().group('Y', *displayNo);
        }
    }
};

using LPC_Parser = old::LPC_Parser;

struct OMO_S16_Builder : DataOutputBuilder<req::EmptyRequest> {
    void build(const Request&) override { writer().group('S', "16"); }
};

struct OMO_S16_Parser : DataInputParser<res::InitializationStatus> {
    DataInCPtr parse() override {
        const int32_t percent = reader().recordInt('a', 'C');
        const std::string description = reader().recordString('a', 'B');
        const int32_t step = reader().recordInt('a', 'A');
        return res::InitializationStatus::create(step, description, percent);
    }
};

struct OPU_Builder : DataOutputBuilder<req::PairDevice> {
    void build(const Request& pairing) override {
        writer().group('A', pairing->nip()->value());
        writer().group('B', pairing->opuCode()->value());
    }
};

struct OPU_Parser : DataInputParser<res::PairDevice> {
    DataInCPtr parse() override {
        const int32_t fiscalise = reader().groupInt('B');
        return res::PairDevice::create(reader().groupString('A'), fiscalise);
    }
};

struct YYR_Builder : DataOutputBuilder<req::SystemConsts6> {
    void build(const Request& constants) override { writer().group(constants->descriptor()->value()); }
};

/// Reads group J, whichever group the request named.
struct YYR_Parser : DataInputParser<res::SystemConsts6> {
    DataInCPtr parse() override {
        const int32_t postOffice = reader().recordInt('J', 'H');
        const int32_t location = reader().recordInt('J', 'G');
        const int32_t postalCode = reader().recordInt('J', 'F');
        const int32_t placeNo = reader().recordInt('J', 'E');
        const int32_t houseNo = reader().recordInt('J', 'D');
        const int32_t street = reader().recordInt('J', 'C');
        const int32_t nameLength = reader().recordInt('J', 'B');
        const int32_t nameLines = reader().recordInt('J', 'A');
        return res::SystemConsts6::create(nameLines, nameLength, street, houseNo, placeNo, postalCode, location,
                                          postOffice);
    }
};

}  // namespace morw::stx::frame::virt

namespace morw::stx::act::virt {

using dER = Action<"dER", frame::virt::dER_Builder, frame::virt::dER_Parser>;
using LPB = Action<"LPB", frame::virt::LPB_Builder, frame::virt::LPB_Parser>;
using LPC = Action<"LPC", frame::virt::LPC_Builder, frame::virt::LPC_Parser>;
using OMO_S16 = Action<"OMO_S16", frame::virt::OMO_S16_Builder, frame::virt::OMO_S16_Parser>;
using OPU = Action<"OPU", frame::virt::OPU_Builder, frame::virt::OPU_Parser>;
using YYR = Action<"YYR", frame::virt::YYR_Builder, frame::virt::YYR_Parser>;

}  // namespace morw::stx::act::virt
