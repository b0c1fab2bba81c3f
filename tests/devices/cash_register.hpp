// Teaches a fiscal device to sell, on both protocols: it adds up each receipt itself and refuses what does not tally.
//
//     sim::CashRegister sales(device);
//     ...
//     EXPECT_EQ(sales.ledger.closed().back().total(), 1497);
//
// A text frame that is objected to is refused with the objection as its error number. On the byte protocol an item, a
// change, a payment or a closing that is objected to cancels the receipt, and the device keeps the objection as the
// reason; any other objection is only answered with NAK.
//
// A scripted fault keeps a text frame from being carried out, unless it is `corrupt`. A byte command is carried out
// all the same, and only its answer suffers.
#pragma once

#include "devices/fiscal_device.hpp"
#include "devices/ledger.hpp"

namespace sim {

class CashRegister {
public:
    /// The device must not be served after this object has gone.
    explicit CashRegister(FiscalDevice& device);
    CashRegister(const CashRegister&) = delete;
    CashRegister& operator=(const CashRegister&) = delete;

    Ledger ledger;
    /// Byte command 133 gives five bytes for each rate, not four.
    bool wideRateTotals = false;

private:
    void teachTextFrames();
    void teachFrame(const std::string& mnemonic, std::function<Objection(const StxRequest&)> operation);
    std::string totalsAnswer() const;

    void teachByteLines();
    void teachByteLifeCycle();
    void teachLine(int code, RequestLength length, std::function<Objection(std::string_view)> operation);
    /// Cancels the receipt on an objection. Gives ACK or NAK.
    std::string settle(Objection objection);
    std::string rateTotalsAnswer() const;

    FiscalDevice& device_;
    Objection reason_ = Objection::None;
    int64_t statedTotal_ = 0;
};

}  // namespace sim
