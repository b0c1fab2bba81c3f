#include "api/sales/receipt_items.hpp"

#include "api/commands/esc_exchange.hpp"
#include "api/commands/receipt_lines.hpp"
#include "api/core/connection.hpp"
#include "api/core/receipt_cancel.hpp"
#include "api/core/status.hpp"
#include "api/sales/esc_receipt.hpp"
#include "api/sales/receipt_life_cycle.hpp"
#include "platform/cp1250.hpp"
#include "runtime/numbers.hpp"

namespace morw::api {
namespace {

constexpr int32_t highestPackageNumber = 9999;

/// A device of the byte protocol knows these by their numbers.
std::string descriptionOf(int32_t communicate) {
    static constexpr std::string_view descriptions[] = {
        "", "Z RABATEM", "PRZECENA", "PROMOCJA", "Z KAUCJĄ"_cp1250, "BEZ KAUCJI", "CENA #1", "CENA #2"};
    const bool known = communicate > 0 && communicate < std::ssize(descriptions);
    return known ? convertCStringFromCP1250ToCurrentCodePage(descriptions[communicate]) : "";
}

void enterOpenReceipt(Morwick& facade) {
    connectIfNeeded(facade);
    requireOpenReceipt();
}

void packageItemEsc(int32_t parameter, int32_t number, int32_t quantity, int32_t price) {
    // Entered or taken back, then sold or returned.
    static constexpr std::string_view marks[] = {" S", " Z", "-S", "-Z"};
    deviceIs(models::checkPackagesByStatus) ? requireNotCancelled() : requireNoCancellationReason();
    require(parameter >= 0 && parameter < std::ssize(marks), MORWICK_E_SELECTOR);
    run(esc::package, EscRequest().bytes(marks[parameter]).u16(number).u16(quantity).i32(price));
    require(acknowledgementResult(receiveByte()) == MORWICK_OK, MORWICK_E_TOO_MANY_PACKAGES);
}

void requireNipLines(std::string_view nip, size_t lineCount) {
    if (nip.size() > lineCount * nipLineWidth) {
        refuse(MORWICK_E_BAD_VALUE);
    }
}

void purchaserNipEsc(Morwick& facade, std::string_view nip) {
    if (requestRoad() == Road::TextFramesOnBytePath) {
        return receiptPurchaserNIPInLinesSTX(facade, nip);
    }
    requireNipLines(nip, 1);
    require(deviceIsSince(models::gainMultiLineNamesInVersion3, 3), MORWICK_E_NOT_ON_THIS_MODEL);
    check(tryRun(esc::purchaserNip, EscRequest().padded(nip, nipLineWidth, '\0')).code);
}

}  // namespace

int32_t pReceiptItem(Morwick& facade, int32_t sale, const char* name, int32_t taxRate, int32_t communicate,
                     int32_t quantity, int32_t qac, const char* unit, int32_t price, int32_t* amount) {
    constexpr std::string_view signature =
        "int32_t pReceiptItem(morw::Morwick&, int32_t, const char*, int32_t, int32_t, int32_t, int32_t, const char*, "
        "int32_t, int32_t*)";
    return runBody(facade, signature, Gate::Refuse, [&] {
        requirePointers(name, unit, amount);
        requirePrintable(name);
        displayDebugInformation(facade,
                                "Sent to function pReceiptItem:\n1.Sale: %d\n2.Name: %s\n3.TaxRate: %d\n"
                                "4.Communicate: %d\n5.Quantity: %d\n6.QAC: %d\n7.Unit: %s\n8.Price: %d\n9.Amount: %d\n",
                                sale, name, taxRate, communicate, quantity, qac, unit, price, *amount);
        enterOpenReceipt(facade);
        const SaleLine line{sale, name, taxRate, communicate, quantity, qac, unit, price};
        usesStx() ? receiptItemSTX(facade, line, descriptionOf(communicate), *amount)
                  : receiptItemEsc(facade, line, *amount);
    });
}

int32_t pReceiptItemEx(Morwick& facade, int32_t sale, const char* name, int32_t taxRate, int32_t communicate,
                       int32_t quantity, int32_t qac, const char* unit, int32_t price) {
    constexpr std::string_view signature =
        "int32_t pReceiptItemEx(morw::Morwick&, int32_t, const char*, int32_t, int32_t, int32_t, int32_t, "
        "const char*, int32_t)";
    return runBody(facade, signature, Gate::None, [&] {
        int32_t amount = 0;
        return pReceiptItem(facade, sale, name, taxRate, communicate, quantity, qac, unit, price, &amount);
    });
}

int32_t PackageItem(Morwick& facade, int32_t parameter, int32_t number, int32_t quantity, int32_t price) {
    constexpr std::string_view signature = "int32_t PackageItem(morw::Morwick&, int32_t, int32_t, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Refuse, [&] {
        displayDebugInformation(
            facade, "Sent to function PackageItem:\n1.Parameter: %d\n2.Number: %d\n3.Qantity: %d\n4.Price: %d\n",
            parameter, number, quantity, price);
        enterOpenReceipt(facade);
        require(number >= 1 && number <= highestPackageNumber, MORWICK_E_PARAMETER);
        usesStx() ? packageItemSTX(facade, parameter, std::to_string(number), quantity, price)
                  : packageItemEsc(parameter, number, quantity, price);
    });
}

int32_t PackageItemWithName(Morwick& facade, int32_t parameter, const char* name, int32_t quantity, int32_t price) {
    constexpr std::string_view signature =
        "int32_t PackageItemWithName(morw::Morwick&, int32_t, const char*, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Refuse, [&] {
        requirePointers(name);
        if (usesStx()) {
            return packageItemSTX(facade, parameter, name, quantity, price);
        }
        if (const std::optional<int32_t> number = alg::leadingInteger(name)) {
            return check(PackageItem(facade, parameter, *number, quantity, price));
        }
        facade.logger()->errorLine(facade.logTime(),
                                   "Package must be represented by number, but is: \"" + std::string(name) + '"');
        ReceiptCancel(facade);
        fail(MORWICK_E_TOO_MANY_PACKAGES);
    });
}

int32_t DiscountOrSurcharge(Morwick& facade, int32_t discount, int32_t amount) {
    return runBody(facade, "int32_t DiscountOrSurcharge(morw::Morwick&, int32_t, int32_t)", Gate::Refuse, [&] {
        displayDebugInformation(facade, "Sent to function DiscountOrSurcharge:\n1.Discount: %d\n2.Amount: %d\n",
                                discount, amount);
        enterOpenReceipt(facade);
        if (usesStx()) {
            return discountOrSurchargeShortSTX(facade, {.kind = discount, .value = amount, .isAmount = true});
        }
        run(esc::itemDiscount, EscRequest().u8(discount != 0 ? '-' : ' ').i32(amount));
        requireNoCancellationReason();
        addToLastItemRate(discount != 0 ? -int64_t{amount} : amount);
    });
}

int32_t PercentDiscountOrSurcharge(Morwick& facade, int32_t discount, int32_t percent) {
    return runBody(facade, "int32_t PercentDiscountOrSurcharge(morw::Morwick&, int32_t, int32_t)", Gate::Refuse, [&] {
        displayDebugInformation(facade, "Sent to function PercentDiscountOrSurcharge:\n1.Discount: %d\n2.Percent: %d\n",
                                discount, percent);
        enterOpenReceipt(facade);
        if (usesStx()) {
            return discountOrSurchargeToSubtotalSTX(facade, {.kind = discount, .value = percent});
        }
        require(deviceIs(models::takeSubtotalPercent), MORWICK_E_NOT_ON_THIS_MODEL);
        run(esc::subtotalPercentDiscount, EscRequest().u8(discount != 0 ? 'R' : 'N').u16(percent));
        requireNoCancellationReason();
        document.receiptRateTotals = readRateTotalsEsc().totals;
    });
}

int32_t discountOrSurchargeToSubtotalSTX(Morwick& facade, int32_t kind, int32_t value, int32_t applied,
                                         int32_t isAmount, int32_t rate, int32_t isAdvance, const char* name) {
    return runGuarded(facade, Gate::Clear, Ladder::Standard, [&] {
        discountOrSurchargeToSubtotalSTX(facade, {kind, value, applied, isAmount != 0}, rate, isAdvance != 0,
                                         readHostText(name));
    });
}

int32_t PrintSubtotal(Morwick& facade) {
    return runBody(facade, "int32_t PrintSubtotal(morw::Morwick&)", Gate::Refuse, [&] {
        enterOpenReceipt(facade);
        usesStx() ? printSubtotalSTX(facade) : check(tryRun(esc::printSubtotal).code);
    });
}

int32_t PrintResume(Morwick& facade) {
    return runBody(facade, "int32_t PrintResume(morw::Morwick&)", Gate::Clear, [&] {
        connectIfNeeded(facade);
        requireNoReceipt();
        if (usesStx()) {
            return printResumeSTX(facade);
        }
        requirePaperEsc();
        run(esc::printResume);
        check(PrintControl(facade, waitForPrinter));
    });
}

int32_t pReceiptPurchaserNIP(Morwick& facade, const char* nip) {
    return runBody(facade, "int32_t pReceiptPurchaserNIP(morw::Morwick&, const char*)", Gate::Clear, [&] {
        requirePointers(nip);
        displayDebugInformation(facade, "Sent to function pReceiptPurchaserNIP:\n1.NIP: %s\n", nip);
        requireNipLines(nip, 2);
        connectIfNeeded(facade);
        usesStx() ? receiptPurchaserNIPSTX(facade, nip) : purchaserNipEsc(facade, nip);
    });
}

}  // namespace morw::api
