#include "api/sales/receipt_life_cycle.hpp"

#include <numeric>

#include "api/commands/esc_exchange.hpp"
#include "api/core/code_page.hpp"
#include "api/core/connection.hpp"
#include "api/core/receipt_cancel.hpp"
#include "api/core/status.hpp"
#include "api/facade/money.hpp"
#include "api/facade/sale_counters.hpp"
#include "api/sales/vat_rates.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_control.hpp"
#include "stx/actions/action_environment.hpp"
#include "stx/actions/ecr.hpp"

namespace morw::api {
namespace {

StatusBytes readConditionsSTX(Morwick& facade) {
    runEcrStatusAction(facade);
    return readStatusBytes(facade);
}

StatusBytes readConditionsEsc() {
    const StatusBytes status{.fiscal = run(esc::fiscalStatus).u8(1),
                             .device = run(esc::deviceStatus).u8(1),
                             .printer = run(esc::printerStatus).u8(1),
                             .service = run(esc::serviceStatus).u8(1)};
    // Older devices do not know this command.
    const int32_t code = tryRun(esc::extendedStatus).code;
    require(code == MORWICK_OK || code == MORWICK_E_NAK, code);
    return status;
}

void requireFitForSale(const StatusBytes& status) {
    require(status.fiscal & fiscalStatus::hasManufacturerData, MORWICK_E_NO_MANUFACTURER_DATA);
    require(!(status.device & deviceStatus::cmosErased), MORWICK_E_CMOS_ERASED);
    require(!(status.service & serviceStatus::serviceJumper), MORWICK_E_SERVICE_JUMPER);
    require(!(status.device & deviceStatus::noPrinterController), MORWICK_E_NO_PRINTER_CONTROLLER);
    require(!(status.printer & printerStatus::failure), MORWICK_E_PRINTER_FAILURE);
    require(status.fiscal & fiscalStatus::hasUserData, MORWICK_E_NO_USER_DATA);
    require(!(status.fiscal & fiscalStatus::readOnly), MORWICK_E_READ_ONLY);
    require(!(status.device & deviceStatus::noCustomerDisplay), MORWICK_E_NO_CUSTOMER_DISPLAY);
    require(!(status.device & deviceStatus::dailyReportOverdue), MORWICK_E_DAILY_REPORT_OVERDUE);
}

void receiptBeginEsc(Morwick& facade) {
    document.receiptFirstItemPending = true;
    connectIfNeeded(facade);
    prepareEscDocument(facade);
    const int32_t code = tryRun(esc::receiptBegin).code;
    if (code == MORWICK_E_NAK) {
        const int32_t reason = ReceiptConditions(facade);
        lastApiError = static_cast<uint32_t>(reason);
        check(reason);
    }
    check(code);
    markEscDocumentOpen();
}

void cancelOpenReceiptEsc(Morwick& facade) {
    requireNotCancelled();
    if (!deviceIs(models::cancelWithoutTotal)) {
        run(esc::amountToPay, EscRequest().i32(receiptTotalEsc()));
    }
    if (receiptCancelEsc()) {
        check(PrintControl(facade, waitForPrinter));
    }
}

}  // namespace

int32_t ReceiptConditions(Morwick& facade) {
    return runBody(facade, "int32_t ReceiptConditions(morw::Morwick&)", Gate::Clear, [&] {
        connectIfNeeded(facade);
        requireNoReceipt();
        const StatusBytes status = usesStx() ? readConditionsSTX(facade) : readConditionsEsc();
        requireFitForSale(status);
        requireDefinedVatRates(facade);
        require(!(status.printer & printerStatus::noPaper), MORWICK_E_NO_PAPER);
        require(!deviceIs(models::neverFitForReceipts), MORWICK_E_NOT_ON_THIS_MODEL);
        return PrintControl(facade, checkPrinter);
    });
}

int32_t ReceiptBegin(Morwick& facade) {
    return runBody(facade, "int32_t ReceiptBegin(morw::Morwick&)", Gate::Refuse, Ladder::Describing, [&] {
        if (!usesStx()) {
            return receiptBeginEsc(facade);
        }
        facade.actionEnvironment()->setPrintoutDestination(facade.printoutSettings().forOnePrint());
        receiptBeginSTX(facade);
    });
}

int32_t receiptBeginPrintingTo(Morwick& facade, int32_t destination) {
    facade.printoutSettings().setForOnePrint(destination);
    return ReceiptBegin(facade);
}

int32_t ReceiptCancel(Morwick& facade) {
    return runBody(facade, "int32_t ReceiptCancel(morw::Morwick&)", Gate::Clear, [&] {
        connectIfNeeded(facade);
        requireOpenReceipt();
        usesStx() ? receiptCancelSTX(facade) : cancelOpenReceiptEsc(facade);
    });
}

void runEcrStatusAction(Morwick& facade) {
    uint32_t status = 0;
    const int32_t code = runGuarded(facade, Gate::None, Ladder::Describing,
                                    [&] { status = static_cast<uint32_t>(facade.ecr()->LPC()->value()); });
    if (code != MORWICK_OK) {
        refuse(code);
    }
    legacy::LegacyExtendedError = status;
    // A number whose low byte is 0 would pass for success.
    lastApiError = status != 0 && static_cast<uint8_t>(status) == 0 ? uint32_t{MORWICK_E_STX} : status;
    check(static_cast<uint8_t>(lastApiError));
}

void prepareStxDocument(Morwick& facade) {
    if (document.receiptOpen || document.invoiceOpen) {
        if (const ReceiptState state = readReceiptState(facade); state.cancelled && !state.transactionOpen) {
            document.markClosed();
        }
    }
    runEcrStatusAction(facade);
}

void markStxDocumentOpen() {
    document.receiptOpen = true;
    document.freeAdditionalLineCount = DocumentState::additionalLinesOfStxDocument;
    document.nextStxPaymentLine = 1;
    FreeSaleCounterList();
}

void receiptBeginSTX(Morwick& facade) {
    prepareStxDocument(facade);
    // A fault of the printer stays in the error byte, where it stops the begin command and becomes its result.
    PrintControl(facade, waitForPrinter);
    document.printOnPaper = facade.printoutSettings().forOnePrint() == alg::PrintoutCode::paper;
    facade.ecr()->LOR();
    markStxDocumentOpen();
}

void prepareEscDocument(Morwick& facade) {
    if (document.receiptOpen) {
        require(!deviceHoldsReceiptEsc(), MORWICK_E_RECEIPT_OPEN);
        document.markClosed();
    }
    document.receiptItemCount = 0;
    legacy::purgeLegacyLink();
    const int32_t code = readCodePageConnected(facade, &connection.deviceCodePage);
    check(code);
}

void markEscDocumentOpen() {
    document.receiptOpen = true;
    document.receiptRateTotals = {};
}

int32_t receiptTotalEsc() {
    return std::accumulate(document.receiptRateTotals.begin(), document.receiptRateTotals.end(), 0, wrappingSum);
}

}  // namespace morw::api
