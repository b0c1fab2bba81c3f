// A printer that has sold before, with the log on.
#pragma once

#include <string>
#include <vector>

#include "online_driver/printer_fixture.hpp"
#include "platform/cp1250.hpp"

namespace quorel {

class SaleTest : public PrinterTest {
protected:
    static constexpr int64_t receiptsBefore = 1500;
    static constexpr int64_t invoicesBefore = 70000;
    static constexpr std::string_view mismatchLine = "MSG Błąd porównania kwoty"_cp1250;
    static constexpr std::string_view noTotalsLine = "MSG Brak danych porównania kwoty"_cp1250;

    SaleTest() {
        printer.setTotals(receiptsBefore, invoicesBefore);
        enableLog();
    }

    static SaleLineRecord saleOf(int64_t value) {
        return {.name = "Item", .quantityText = "1", .rateLetter = "B", .price = value, .value = value};
    }

    /// A totals answer whose sum is `amount`, given as the printer writes it.
    static std::string totalsOf(const std::string& amount) {
        return frame("2#X" + repeated("0/", 17) + amount + '/' + repeated("0.00/", 6) + "9.99/UNIQUE");
    }
};

}  // namespace quorel
