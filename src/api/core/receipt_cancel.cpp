#include "api/core/receipt_cancel.hpp"

#include "api/commands/esc_exchange.hpp"
#include "api/commands/text_command.hpp"
#include "api/core/status.hpp"
#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/error_cells.hpp"

namespace morw::api {
namespace {

/// In the answer to `esc::transactionState`.
constexpr uint8_t transactionOpen = 0x02;

/// A payment where none may stand makes the device drop the receipt; it then sends one byte.
int32_t cancelByEmptyPayment() {
    if (tryRun(esc::currencyPayment2, EscRequest().i32(0).i32(0).i32(0).i32(0)).code == MORWICK_OK) {
        legacy::ReceiveLegacyByte();
    }
    return legacy::LegacyErrorByte;
}

void forgetReceipt() {
    document.receiptItemCount = 0;
    document.markClosed();
}

}  // namespace

void receiptCancelSTX(Morwick& facade) {
    TextCommand("LCL", {group('R', {field('B')})}).exchange(facade, OnFailure::DeviceError);
    document.markClosed();
    check(PrintControl(facade, waitForPrinter));
}

void requireNotCancelled() {
    if (run(esc::printerStatus).has(printerStatus::receiptCancelled)) {
        document.markClosed();
        fail(MORWICK_E_RECEIPT_CANCELLED);
    }
}

bool deviceHoldsReceiptEsc() {
    const EscOutcome state = tryRun(esc::transactionState);
    return state.code != MORWICK_OK || state.answer.has(transactionOpen);
}

bool receiptCancelEsc() {
    document.receiptFirstItemPending = false;
    const bool empty = document.receiptItemCount == 0;
    const int32_t code = empty && !document.invoiceOpen && deviceIs(models::cancelEmptyReceiptByPayment)
                             ? cancelByEmptyPayment()
                             : tryRun(esc::receiptCancel).code;
    if (code == MORWICK_E_BAD_ANSWER && !deviceIs(models::firstGeneration)) {
        return false;
    }
    if (code == MORWICK_E_NAK && !empty && !deviceHoldsReceiptEsc()) {
        // The receipt was ended, though its answer was lost. The refusal still tells the host that it stands.
        forgetReceipt();
    }
    require(code == MORWICK_OK || (code == MORWICK_E_NAK && empty), code);
    forgetReceipt();
    return true;
}

int32_t receiptCancelOnInit(Morwick& facade) {
    return runGuarded(facade, Gate::None, Ladder::Detailed, [&] {
        displayDebugInformation(facade, "Sent to function: ReceiptCancelOnInit");
        facade.clearErrorByMode(Gate::Clear);
        if (usesStx()) {
            readReceiptState(facade).transactionOpen ? receiptCancelSTX(facade) : document.markClosed();
            return;
        }
        requireNotCancelled();
        if (receiptCancelEsc()) {
            PrintControl(facade, waitForPrinter);
        }
        forgetReceipt();
    });
}

}  // namespace morw::api
