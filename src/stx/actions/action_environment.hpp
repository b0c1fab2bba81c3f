// The driver-wide parameters that request builders read, and the process-wide pointer by which they find them.
#pragma once

#include "stx/link/request_params.hpp"

namespace morw::stx::act {

class ActionEnvironment {
public:
    const morw::data::PermanentParams& permanentParams() const { return permanentParams_; }
    const morw::data::ReceiptParams& receiptParams() const { return receiptParams_; }

    /// An unset value clears the display number.
    void setDisplayNo(std::optional<int32_t> displayNo) { receiptParams_.setDisplayNo(displayNo); }
    void clearReceiptParams() { receiptParams_.clearDisplayNo(); }

    /// Where the next receipt is printed. The code stays in force for the receipts after it.
    void setPrintoutDestination(int32_t code) { permanentParams_.setReceiptPrintout(code); }

private:
    morw::data::PermanentParams permanentParams_;
    morw::data::ReceiptParams receiptParams_;
};

/// Publishes the environment, which stays its owner's and must outlive every command.
void setCurrentActionEnvironment(ActionEnvironment* environment);
/// Null until an environment has been published.
ActionEnvironment* currentActionEnvironment();

}  // namespace morw::stx::act
