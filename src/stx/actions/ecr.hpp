// The holder of the command set that fits the connected device: the API bodies run their commands through it.
#pragma once

#include <memory>

#include "stx/actions/actions_set.hpp"
#include "stx/link/transport.hpp"

namespace morw::ecr {

class Ecr {
public:
    virtual ~Ecr() = default;

    /// Keeps the transport, which is not owned, and installs the set of its device class.
    void setTransport(Transport* transport);
    Transport* transport() const { return transport_; }

    /// Installs a new set for the transport's present class. When the transport is not connected this throws
    /// `ex::NotConnected`, and so does every command until a set has been installed again.
    void refreshActionsSet();
    /// Installs a new default set, whatever the class.
    void resetActionsSet();
    /// The installed set, valid until the next is installed. Throws `ex::NotConnected` when there is none.
    stx::act::ActionsSet* actionsSet() const;
    /// A set for the transport's present class.
    std::unique_ptr<stx::act::ActionsSet> createActionsSet() const;

    /// Opens a direct connection (see `Transport::connect`). The installed set stays.
    bool connect(const data::TcpParams& params) { return transport_->connect(params); }
    bool connect(const data::UsbParams& params) { return transport_->connect(params); }

    EcrClass ecrClass() const { return transport_->ecrClass(); }
    int32_t deviceType() const { return transport_->deviceType(); }
    virtual bool isReady() const { return true; }
    virtual bool spareQuery() const { return false; }

    // The commands of the installed set (see `ActionsSet`). Those not listed are called on `actionsSet()`.
    auto FDR() const { return actionsSet()->FDR(); }
    auto fFM() const { return actionsSet()->fFM(); }
    auto FTR() const { return actionsSet()->FTR(); }
    auto LCD(const stx::req::EReceiptCustomerData::ptr& request) const { return actionsSet()->LCD(request); }
    auto LCD(const stx::req::CheckDisplayPresent::ptr& request) const { return actionsSet()->LCD(request); }
    auto LCL(const stx::req::ReceiptSum::ptr& request) const { return actionsSet()->LCL(request); }
    auto LDD(const stx::req::AddDispData::ptr& request) const { return actionsSet()->LDD(request); }
    auto LDS(const stx::req::DiscountOrAdvance::ptr& request) const { return actionsSet()->LDS(request); }
    auto LOR() const { return actionsSet()->LOR(); }
    auto LOR(const stx::req::TaxiReceipt::ptr& request) const { return actionsSet()->LOR(request); }
    auto LPB(const stx::req::PaymentAuthorization::ptr& request) const { return actionsSet()->LPB(request); }
    auto LPC() const { return actionsSet()->LPC(); }
    auto OMO_S16() const { return actionsSet()->OMO_S16(); }
    auto OPU(const stx::req::PairDevice::ptr& request) const { return actionsSet()->OPU(request); }
    auto VRA(const stx::req::Integer::ptr& request) const { return actionsSet()->VRA(request); }
    auto VRM(const stx::req::MemoryDump::ptr& request) const { return actionsSet()->VRM(request); }
    auto xHR() const { return actionsSet()->xHR(); }
    auto XTR() const { return actionsSet()->XTR(); }
    auto YDD(const stx::req::DeleteDisplay::ptr& request) const { return actionsSet()->YDD(request); }
    auto YDR(const stx::req::GetDisplayConfiguration::ptr& request) const { return actionsSet()->YDR(request); }
    auto YDT(const stx::req::DisplayTest::ptr& request) const { return actionsSet()->YDT(request); }
    auto YDW(const stx::entity::DisplayConfig::ptr& request) const { return actionsSet()->YDW(request); }
    auto yHR_address() const { return actionsSet()->yHR_address(); }
    auto yHR_name() const { return actionsSet()->yHR_name(); }
    auto yHR_name(const stx::req::HeaderNameLine::ptr& request) const { return actionsSet()->yHR_name(request); }
    auto yHW_address(const stx::entity::HeaderAddress::ptr& request) const {
        return actionsSet()->yHW_address(request);
    }
    auto yHW_name(const stx::req::SetHeaderLine::ptr& request) const { return actionsSet()->yHW_name(request); }
    auto YYR(const stx::req::SystemConsts6::ptr& request) const { return actionsSet()->YYR(request); }
    auto YAW(const stx::type::SaleBitSetting::ptr& request) const { return actionsSet()->YAW(request); }
    auto YAR() const { return actionsSet()->YAR(); }

private:
    Transport* transport_ = nullptr;
    std::unique_ptr<stx::act::ActionsSet> actionsSet_;
};

namespace v6 {

/// The holder that goes with the tunnelling transport.
class Ecr : public ecr::Ecr {};

}  // namespace v6

}  // namespace morw::ecr
