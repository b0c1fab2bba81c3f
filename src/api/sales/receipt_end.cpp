#include "api/sales/receipt_end.hpp"

#include <algorithm>
#include <utility>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/text_command.hpp"
#include "api/commands/totals.hpp"
#include "api/core/connection.hpp"
#include "api/core/status.hpp"
#include "api/facade/money.hpp"
#include "api/sales/additional_lines.hpp"
#include "api/sales/esc_receipt.hpp"
#include "api/sales/payments.hpp"
#include "api/sales/receipt_life_cycle.hpp"
#include "platform/clock.hpp"

namespace morw::api {
namespace {

/// The types of the last change to a receipt; any other number is no change.
enum FinalChange : int32_t { PercentDiscount = 0, AmountDiscount = 1, AmountSurcharge = 2 };

constexpr std::chrono::seconds paperPrintoutTime{20};

void applyFinalChangeSTX(Morwick& facade, int32_t value, int32_t type) {
    if (type == PercentDiscount) {
        const int64_t hundredths = int64_t{value} * 100;
        require(std::in_range<int32_t>(hundredths), MORWICK_E_OUT_OF_RANGE);
        discountOrSurchargeToSubtotalSTX(facade, {.kind = 1, .value = static_cast<int32_t>(hundredths)});
    } else if (type == AmountDiscount || type == AmountSurcharge) {
        discountOrSurchargeToSubtotalSTX(facade, {.kind = type == AmountDiscount, .value = value, .isAmount = true});
    }
}

/// Gives the amount to pay.
int32_t applyFinalChangeEsc(int32_t value, int32_t type) {
    if (type == AmountDiscount || type == AmountSurcharge) {
        check(tryRun(esc::totalAmountDiscount, EscRequest().u8(type == AmountDiscount ? '-' : ' ').i32(value)).code);
        return wrappingSum(receiptTotalEsc(), type == AmountDiscount ? -int64_t{value} : value);
    }
    if (type != PercentDiscount || value < 1 || value > 99) {
        return receiptTotalEsc();
    }
    check(tryRun(esc::totalPercentDiscount, EscRequest().u8(value)).code);
    int32_t toPay = 0;
    for (const int32_t total : document.receiptRateTotals) {
        toPay = wrappingSum(toPay, afterPercentDiscount(total, value));
    }
    return toPay;
}

void sendSettlementEsc(Morwick& facade, int32_t value, int32_t type) {
    if (!connection.communicationInitialized) {
        check(communicationInitInternal(facade, connection.storedPortNumber));
    }
    require(document.receiptOpen, MORWICK_E_NO_RECEIPT);
    const int32_t toPay = applyFinalChangeEsc(value, type);
    sendPendingCurrencyPayments(facade);
    check(tryRun(esc::amountToPay, EscRequest().i32(toPay)).code);
    sendCollectedPaymentsEsc();
    sendCollectedLinesEsc();
}

void reportRateTotalsEsc(const RateOutputs& outputs) {
    const RateTotals read = deviceIs(models::reportTotalsAtReceiptEnd) ? readRateTotalsEsc() : RateTotals{};
    for (size_t index = 0; index < rateCount; ++index) {
        writeHostValue(outputs[index], read.fit ? read.totals[index] : 0);
    }
}

void closeReceiptEsc(Morwick& facade) {
    const int32_t code = tryRun(esc::receiptEnd).code;
    document.receiptFirstItemPending = false;
    connection.transmissionOptimized = false;
    if (code == MORWICK_E_NAK) {
        // The device drops a receipt that it will not close, and without an item nothing is lost.
        document.markClosed();
        return require(document.receiptItemCount == 0, code);
    }
    check(code);
    document.markClosed();
    document.receiptItemCount = 0;
    facade.printoutSettings().clearForOnePrint();
    check(PrintControl(facade, waitForPrinter));
}

void receiptEndEsc(Morwick& facade, int32_t value, int32_t type, const RateOutputs& totals) {
    const int32_t code = resultOf([&] {
        sendSettlementEsc(facade, value, type);
        reportRateTotalsEsc(totals);
    });
    if (code != MORWICK_OK) {
        connection.transmissionOptimized = false;
        fail(code);
    }
    closeReceiptEsc(facade);
}

}  // namespace

int32_t ReceiptEnd(Morwick& facade, int32_t percentDiscount) {
    const Trace trace(facade, "int32_t ReceiptEnd(morw::Morwick&, int32_t)");
    const int32_t code = runGuarded(facade, Gate::Pass, Ladder::Standard, [&] {
        facade.printoutSettings().clearForOnePrint();
        if (!usesStx()) {
            return check(ReceiptEndEx(facade, percentDiscount, PercentDiscount));
        }
        applyFinalChangeSTX(facade, percentDiscount, PercentDiscount);
        receiptEndSTX(facade);
    });
    facade.receiptEndPrinting();
    return code;
}

int32_t ReceiptEndEx(Morwick& facade, int32_t value, int32_t type) {
    return runBody(facade, "int32_t ReceiptEndEx(morw::Morwick&, int32_t, int32_t)", Gate::Pass, [&] {
        if (!usesStx()) {
            int32_t unused = 0;
            RateOutputs totals;
            totals.fill(&unused);
            return check(ReceiptEndEx2(facade, value, type, totals));
        }
        displayDebugInformation(facade, "Sent to function ReceiptEndEx:\n1.RabatNarzut: %d\n2.TypRabatuNarzutu: %d",
                                value, type);
        applyFinalChangeSTX(facade, value, type);
        receiptEndSTX(facade);
    });
}

int32_t ReceiptEndEx2(Morwick& facade, int32_t value, int32_t type, const RateOutputs& totals) {
    return runGuarded(facade, Gate::None, Ladder::Detailed, [&] {
        facade.clearErrorByMode(Gate::Clear);
        std::ranges::for_each(totals, requirePointers<int32_t>);
        displayDebugInformation(
            facade, "Sent to function ReceiptEndEx2:\n1.DiscountSurcharge: %d\n2.TypeOfDiscountSurcharge: %d\n", value,
            type);
        if (!usesStx()) {
            return receiptEndEsc(facade, value, type, totals);
        }
        applyFinalChangeSTX(facade, value, type);
        for (int32_t rate = 1; int32_t* const total : totals) {
            writeHostValue(total, readReceiptTotalSTX(facade, rate++, TotalKind::Gross));
        }
        receiptEndSTX(facade);
    });
}

void receiptEndSTX(Morwick& facade) {
    document.nextStxPaymentLine = 1;
    facade.printoutSettings().clearForOnePrint();
    displayDebugInformation(facade, "Sent to function receiptEndSTX");
    checkBeforeLineSTX(facade);
    sendCollectedLinesSTX(facade);
    sendCollectedPaymentsSTX(facade);

    const TotalKind kind = isPrinterPharmacy(facade) ? TotalKind::ToPay : TotalKind::Gross;
    const int32_t total = readReceiptTotalSTX(facade, allRates, kind);
    TextCommand("LCL", {group('R', {amountField('A', total)})}).exchange(facade, OnFailure::Record);

    document.markClosed();
    if (std::exchange(document.printOnPaper, false)) {
        platform::sleep(paperPrintoutTime);
    }
    displayDebugInformation(facade, "Paragon zako?czony");
    facade.receiptCorrectEnd();
    // The sale is recorded: a fault of the printer must not make the host sell it again.
    PrintControl(facade, waitForPrinter);
    displayDebugInformation(facade, "Numer bledu: %d", static_cast<int32_t>(lastApiError));
    facade.receiptErrorEnd();
}

}  // namespace morw::api
