#include "api/core/status.hpp"

#include "api/commands/esc_exchange.hpp"
#include "api/core/connection.hpp"
#include "platform/clock.hpp"

namespace morw::api {
namespace {

/// One look at a printer of the byte protocol; true when it has nothing left to print.
bool printerIsIdle(int32_t check) {
    failOnFault(run(esc::printerStatus).u8(1), {{printerStatus::noController, MORWICK_E_NO_PRINTER_CONTROLLER},
                                                {printerStatus::failure, MORWICK_E_PRINTER_FAILURE}});
    const bool pending = run(esc::deviceStatus).has(deviceStatus::documentPending);
    const EscAnswer printer = run(esc::printerStatus);
    const bool printing = printer.has(printerStatus::printing);
    const bool stopped = printer.has(printerStatus::stopped);

    if (printing) {
        require(!stopped, MORWICK_E_PRINT_STOPPED);
        requirePaperEsc();
    } else if (pending && !stopped) {
        require(check != checkPrinter, MORWICK_E_PRINT_STOPPED);
        if (check == waitForPrinter) {
            requirePaperEsc();
        }
    }
    return !pending && !printing && !stopped;
}

void printControlEsc(int32_t check) {
    requirePaperEsc();
    const platform::Deadline deadline(longestPrintout);
    while (!printerIsIdle(check)) {
        require(!deadline.expired(), MORWICK_E_STILL_PRINTING);
    }
}

}  // namespace

int32_t ReadStatus(Morwick& facade, int32_t* fiscal, int32_t* device, int32_t* printer, int32_t* service) {
    constexpr std::string_view signature = "int32_t ReadStatus(morw::Morwick&, int32_t*, int32_t*, int32_t*, int32_t*)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePointers(fiscal, device, printer, service);
        connectIfNeeded(facade);
        if (deviceIs(models::lackStatusBytes)) {
            writeHostValue(fiscal, 0);
            writeHostValue(device, 0);
            writeHostValue(printer, 0);
            writeHostValue(service, 0);
            const StatusBytes status = readESCStatusBytesFromSTXProtocol(facade);
            writeHostValue(fiscal, status.fiscal);
            writeHostValue(device, status.device);
            writeHostValue(printer, status.printer);
            writeHostValue(service, status.service);
        } else {
            writeHostValue(fiscal, run(esc::fiscalStatus).u8(1));
            writeHostValue(device, run(esc::deviceStatus).u8(1));
            writeHostValue(printer, run(esc::printerStatus).u8(1));
            writeHostValue(service, run(esc::serviceStatus).u8(1));
        }
    });
}

StatusBytes readStatusBytes(Morwick& facade) {
    int32_t fiscal = 0, device = 0, printer = 0, service = 0;
    check(ReadStatus(facade, &fiscal, &device, &printer, &service));
    return {static_cast<uint8_t>(fiscal), static_cast<uint8_t>(device), static_cast<uint8_t>(printer),
            static_cast<uint8_t>(service)};
}

int32_t isPrinterPharmacy(Morwick& facade, int32_t* pharmacy) {
    return runGuarded(facade, Gate::Clear, Ladder::Standard, [&] {
        requirePointers(pharmacy);
        writeHostValue(pharmacy, isPrinterPharmacy(facade) ? 1 : 0);
    });
}

ReceiptState readReceiptState(Morwick& facade) {
    if (usesStx()) {
        const uint32_t status = readStatusGroupSTX(facade, statusGroup::sale);
        return {.cancelled = (status & statusGroup::receiptCancelled) != 0,
                .transactionOpen = (status & statusGroup::transactionOpen) != 0};
    }
    const StatusBytes status = readStatusBytes(facade);
    return {.cancelled = (status.printer & printerStatus::receiptCancelled) != 0,
            .transactionOpen =
                (status.device & deviceStatus::documentPending) != 0 || (status.printer & printerStatus::stopped) != 0};
}

void requirePaperEsc() {
    require(!run(esc::printerStatus).has(printerStatus::noPaper), MORWICK_E_NO_PAPER);
}

int32_t PrintControl(Morwick& facade, int32_t check) {
    return runBody(facade, "int32_t PrintControl(morw::Morwick&, int32_t)", Gate::Refuse,
                   [&] { usesStx() ? PrintControlSTX(facade, check) : printControlEsc(check); });
}

void PrintControlSTX(Morwick& facade, int32_t check) {
    using namespace statusGroup;
    if (check == waitForPrinter) {
        return waitUntilPrinterReadySTX(facade);
    }
    failOnFault(readStatusGroupSTX(facade, printer), {{noPaper, MORWICK_E_NO_PAPER},
                                                      {printerFailure, MORWICK_E_PRINTER_FAILURE},
                                                      {printStopped, MORWICK_E_PRINT_STOPPED},
                                                      {headRaised, MORWICK_E_HEAD_RAISED}});
    failOnFault(readStatusGroupSTX(facade, device), {{cmosErased, MORWICK_E_CMOS_ERASED},
                                                     {serviceJumper, MORWICK_E_SERVICE_JUMPER},
                                                     {noCustomerDisplay, MORWICK_E_NO_CUSTOMER_DISPLAY},
                                                     {dailyReportOverdue, MORWICK_E_DAILY_REPORT_OVERDUE}});
}

}  // namespace morw::api
