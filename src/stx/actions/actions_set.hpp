// The interface of a command set: one operation for each STX command, named by its mnemonic.
#pragma once

#include "stx/actions/records.hpp"
#include "stx/link/transport.hpp"

namespace morw::stx::act {

/// Refuses every command with `ex::NotSupported`; the set of a device family overrides those that it understands.
class ActionsSet {
public:
    /// The transport is not owned.
    explicit ActionsSet(ecr::Transport* transport) : transport_(transport) {}
    virtual ~ActionsSet() = default;

    ecr::Transport* transport() const { return transport_; }

    /// Reads the link of an e-receipt; an empty number means the last one.
    virtual res::ReceiptLink::ptr dER(const entity::ReceiptNumber::ptr& request) const;
    /// Reads one part of a receipt's signed data.
    virtual res::JwsReadResponse::ptr dJR(const req::JwsReadRequest::ptr& request) const;
    /// Prints a range of the electronic journal.
    virtual res::EmptyResponse::ptr DPC(const req::PrintoutsRange::ptr& request) const;
    /// Reads when the fiscal memory's clock was last changed.
    virtual res::DateTime::ptr FDR() const;
    /// Switches the device to fiscal mode.
    virtual res::EmptyResponse::ptr fFM() const;
    /// Reads the VAT rates.
    virtual res::TaxRate::ptr FTR() const;
    /// Hands over the customer's data for an e-receipt.
    virtual res::EmptyResponse::ptr LCD(const req::EReceiptCustomerData::ptr& request) const;
    /// Checks for a customer display: the device refuses when there is none.
    virtual entity::Integer::ptr LCD(const req::CheckDisplayPresent::ptr& request) const;
    /// Ends a receipt with its sum.
    virtual res::EmptyResponse::ptr LCL(const req::ReceiptSum::ptr& request) const;
    /// Sends additional data to the customer display.
    virtual res::EmptyResponse::ptr LDD(const req::AddDispData::ptr& request) const;
    /// Discounts a sold item or settles an advance.
    virtual res::EmptyResponse::ptr LDS(const req::DiscountOrAdvance::ptr& request) const;
    /// Opens a receipt.
    virtual res::EmptyResponse::ptr LOR() const;
    /// Opens a taxi receipt.
    virtual res::EmptyResponse::ptr LOR(const req::TaxiReceipt::ptr& request) const;
    /// Opens an e-receipt.
    virtual res::EmptyResponse::ptr LOR(const req::EReceiptParams::ptr& request) const;
    /// Authorises a payment on the terminal.
    virtual res::PaymentAuthorizationConfirm::ptr LPB(const req::PaymentAuthorization::ptr& request) const;
    /// Reads the device's status number.
    virtual entity::Integer::ptr LPC() const;
    /// Reads the progress of the device's initialisation.
    virtual res::InitializationStatus::ptr OMO_S16() const;
    /// Pairs the device.
    virtual res::PairDevice::ptr OPU(const req::PairDevice::ptr& request) const;
    /// Prints a stored document.
    virtual res::EmptyResponse::ptr RRP(const req::RemotePrintoutRequest::ptr& request) const;
    /// Describes the fiscal or the protected memory.
    virtual res::MemoryInformation::ptr VRA(const req::Integer::ptr& request) const;
    /// Reads one of those memories from an address.
    virtual res::MemoryDump::ptr VRM(const req::MemoryDump::ptr& request) const;
    /// Reads the hardware and software identifiers.
    virtual res::ECRMetrics::ptr xHR() const;
    /// Reads the model and firmware version.
    virtual res::DeviceType::ptr XTR() const;
    /// Deletes a customer display.
    virtual res::EmptyResponse::ptr YDD(const req::DeleteDisplay::ptr& request) const;
    /// Reads a customer display's configuration.
    virtual entity::DisplayConfig::ptr YDR(const req::GetDisplayConfiguration::ptr& request) const;
    /// Shows a test text or QR code on a customer display.
    virtual res::EmptyResponse::ptr YDT(const req::DisplayTest::ptr& request) const;
    /// Writes a customer display's configuration.
    virtual res::EmptyResponse::ptr YDW(const entity::DisplayConfig::ptr& request) const;
    /// Reads the number of the last receipt sent to the server; empty when there is none.
    virtual entity::ReceiptNumber::ptr YJR() const;
    /// Reads the address in the receipt header.
    virtual entity::HeaderAddress::ptr yHR_address() const;
    /// Reads the name in the receipt header, line by line, up to the first line that the device lacks.
    virtual res::HeaderName::ptr yHR_name() const;
    /// Reads one line of that name.
    virtual res::HeaderNameLine::ptr yHR_name(const req::HeaderNameLine::ptr& request) const;
    /// Writes the address in the receipt header.
    virtual res::EmptyResponse::ptr yHW_address(const entity::HeaderAddress::ptr& request) const;
    /// Writes one line of the name in the receipt header.
    virtual res::EmptyResponse::ptr yHW_name(const req::SetHeaderLine::ptr& request) const;
    /// Reads the limits of the receipt header.
    virtual res::SystemConsts6::ptr YYR(const req::SystemConsts6::ptr& request) const;
    /// Writes one bit of the sale settings.
    virtual res::EmptyResponse::ptr YAW(const type::SaleBitSetting::ptr& request) const;
    /// Reads the sale settings.
    virtual res::SaleBitSettings::ptr YAR() const;
    /// Reads which service an interface runs.
    virtual data::InterfaceServices::ptr YkR(const type::Interface::ptr& request) const;
    /// Reads an interface's service with its parameters.
    virtual data::InterfaceServices::ptr YiR(const type::Interface::ptr& request) const;
    /// Writes an interface's service with its parameters.
    virtual res::EmptyResponse::ptr YiW(const data::InterfaceServices::ptr& request) const;
    /// Reads the number of the device's last error.
    virtual entity::Integer::ptr YLE() const;
    /// Reads the device's description of an error number.
    virtual entity::String::ptr YER(const entity::Integer::ptr& request) const;

private:
    ecr::Transport* transport_;
};

}  // namespace morw::stx::act
