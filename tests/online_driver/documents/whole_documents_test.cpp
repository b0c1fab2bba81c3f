/*
 * Prints whole receipts and invoices, each from a single record, and checks what the simulated
 * printer received, what it added to its totals and what the driver logged. The fixture's two
 * records go to the driver by address and live through a whole test, so a later print starts from
 * what earlier steps, and the driver itself, left in them. The driver asks for the totals before
 * the header and after the end, and the print fails when the difference does not fit the record.
 * mnemonics() empties its list, so each call shows what arrived since the previous one.
 */
#include <functional>
#include <memory>

#include "online_driver/documents/sale_fixture.hpp"

namespace quorel {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Both records sell for 10.00 and 20.00, and every closing record says 30.00.
class WholeDocuments : public SaleTest {
protected:
    // Amounts are in hundredths, so 1000 + 2000 = 3000 stands for 30.00. Each closing record gets
    // that total because closingMode picks the closing later, test by test.
    WholeDocuments() {
        receipt.saleLineCount = invoice.saleLineCount = 2;
        receipt.saleLines[0] = invoice.saleLines[0] = saleOf(1000);
        receipt.saleLines[1] = invoice.saleLines[1] = saleOf(2000);
        receipt.receiptEnd.total = receipt.extendedEnd.total = receipt.code213End.total = 3000;
        invoice.invoiceEnd.total = invoice.receiptEnd.total = 3000;
    }

    // Modes 0, 1 and 2 end the receipt with $e, $x and $y, filled from receiptEnd, extendedEnd and
    // code213End; mode 3 sends no end.
    int printReceipt(int32_t closingMode) {
        receipt.closingMode = closingMode;
        return run(QREL_WHOLE_RECEIPT, receipt);
    }

    int printInvoice(int32_t closingMode) {
        invoice.closingMode = closingMode;
        return run(QREL_WHOLE_INVOICE, invoice);
    }

    // Zeroed, because a zero member leaves its optional line out: the first list of mnemonics
    // below has just the header, the sales and the end.
    WholeReceiptRecord receipt{};
    WholeInvoiceRecord invoice{};
};

TEST_F(WholeDocuments, AReceiptSendsItsOptionalLinesInOrder) {
    EXPECT_EQ(printReceipt(0), 0);
    EXPECT_EQ(mnemonics(), "$r #s $h ^l ^l $e $r #s");

    // Sets one member for each optional line. The 1 in code206AfterLine puts $Y after the first
    // sale, and the two entries of code205Lines share a single $L.
    receipt.code218Line = {"id"};
    receipt.code206AfterLine = 1;
    receipt.code204Lines[1].amount = 1;
    receipt.code205Lines[0].firstAmount = receipt.code205Lines[6].secondAmount = 1;
    receipt.lines6Count = receipt.lines10Count = 1;
    sent();
    EXPECT_EQ(run(QREL_WHOLE_RECEIPT, receipt, checkAndFetch), 0);
    EXPECT_EQ(mnemonics(), "$r #s $h @e ^l $Y ^l $n $L $d $d $e $r #s DLE ENQ ENQ");
    EXPECT_THAT(sent(), HasSubstr(frame("6$d0/0\r0\r") + frame("10$d0/0\r0\r")));
    EXPECT_EQ(printer.receiptTotal(), receiptsBefore + 6000);
}

TEST_F(WholeDocuments, TheExtendedEndGetsTheSumsOfTheLines) {
    receipt.lines6Count = 2;
    receipt.lines6[0].amount = 500;
    receipt.lines6[1].amount = 250;
    // A count of -1 adds no lines: the 9 given as lines10Sum would print as 0.09, and the expected
    // frame has no such amount.
    receipt.lines10Count = -1;
    receipt.extendedEnd = {
        .adjustmentKind = 3, .lines10Present = 7, .total = 3000, .adjustmentValue = 100, .lines10Sum = 9};
    EXPECT_EQ(printReceipt(1), 0);
    EXPECT_THAT(sent(), HasSubstr(frame("5;0;1;0;0;0;0;0;1;7;0$x" + repeated("\r", 9) + "30/1/0/0/0/0/7.50/0/0/")));
    // The driver writes into the caller's record: 500 + 250 gives 750, and the kind 3 comes back
    // as 0, although its value of 100 is still sent as "1/".
    EXPECT_EQ(receipt.extendedEnd.lines6Sum, 750);
    EXPECT_EQ(receipt.extendedEnd.adjustmentKind, 0);
}

TEST_F(WholeDocuments, TheEndWithListsRepeatsTheLinesInItsSlots) {
    receipt.lines6Count = 2;
    // For lines6 the number counts and the text does not: 350000000 is 3.5 and goes out as 3, and
    // 50000000 goes out as 0 despite "0.5". For lines10 the text " 2.5" wins over a quantity of 9.
    receipt.lines6[0] = {.amount = 100, .number = 999, .quantity = 350000000};
    receipt.lines6[1] = {.amount = 200, .number = -99, .quantity = 50000000, .quantityText = "0.5"};
    receipt.lines10Count = 1;
    receipt.lines10[0] = {.amount = 300, .number = 7, .quantity = 900000000, .quantityText = " 2.5"};
    receipt.printoutLineCount = 101;  // not used by this variant
    receipt.code213End.adjustmentKind = 1;
    EXPECT_EQ(printReceipt(2), 0);
    EXPECT_THAT(sent(),
                testing::EndsWith(frame("0;0;0;0;0;2;1;0;0;0;0;$y\r\r\r999\r-99\r3\r0\r7\r 2.5\r30/0/0/0/0/1/2/3/") +
                                  frame("243;0$r") + bareFrame("23#s")));
    EXPECT_STREQ(receipt.code213End.lines6Quantities[0], "3");
}

TEST_F(WholeDocuments, TheSummaryCarriesTheSumOfAllLinesAndIsFollowedByItsPrintout) {
    receipt.code213End.endVariant = 3;
    receipt.lines6Count = 40;
    receipt.lines10Count = 2;
    // The amounts sum to 40 * 100 = 4000, sent as "40/". Of lines10 just the two counted lines add
    // up, 2 * 25 = 50, sent as "0.50/". The number 1000, refused in the variant with lists, does
    // no harm here.
    for (size_t line = 0; line < 40; ++line) {
        receipt.lines6[line] = {.amount = 100, .number = 1000};
        receipt.lines10[line].amount = 25;
    }
    receipt.printoutLineCount = 2;
    receipt.code700 = {5};
    EXPECT_EQ(printReceipt(2), 0);
    EXPECT_THAT(sent(),
                testing::EndsWith(frame("0;3;0;0;0;1;1;0;0;0;0;$y" + repeated("\r", 7) + "30/0/0/0/0/40/0.50/") +
                                  frame("243;0$r") + bareFrame("23#s") + repeated(frame("0;0;0;0;0;0;0$w"), 2) +
                                  frame("28;5$z")));
    // The record now says one line, as the summary does, yet its slots keep the single amounts of
    // 100 and not the sum.
    EXPECT_EQ(receipt.code213End.lines6Count, 1);
    EXPECT_EQ(receipt.code213End.lines6Amounts[0], 100);
    EXPECT_EQ(receipt.code213End.lines6Amounts[31], 100);

    // A total of 0.01 does not fit the 30.00 sold, so the code fails, but the printout and the
    // closing $z are still sent after the comparison.
    receipt.code213End.total = 1;
    EXPECT_EQ(printReceipt(2), -1);
    EXPECT_THAT(mnemonics(), testing::EndsWith("$y $r #s $w $w $z"));
}

TEST_F(WholeDocuments, AgreeWithTheTotalBeforeOrAfterTheAdjustment) {
    receipt.code204Lines[1].parameter = 1;
    // A percentage is in hundredths too: 1000 takes 10 % off 3000 and leaves 2700, while the
    // surcharge of 7 makes 3007. The records keep saying 3000, the total before the adjustment.
    receipt.receiptEnd.adjustmentPercent = 1000;
    receipt.extendedEnd.adjustmentKind = receipt.code213End.adjustmentKind = QREL_SURCHARGE_BY_AMOUNT;
    receipt.extendedEnd.adjustmentValue = receipt.code213End.adjustmentValue = 7;
    for (const int32_t mode : {0, 1, 2}) {
        EXPECT_EQ(printReceipt(mode), 0) << mode;
        EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), 0) << mode;
    }
    EXPECT_EQ(printer.receiptTotal(), receiptsBefore + 2700 + 3007 + 3007);

    invoice.invoiceEnd.adjustmentKind = QREL_DISCOUNT_BY_RATE;
    invoice.invoiceEnd.adjustmentValue = 500;
    EXPECT_EQ(printInvoice(0), 0);
    EXPECT_EQ(printer.invoiceTotal(), invoicesBefore + 2850);

    // The answers before and after differ by 30.00, the total without the 5 % discount. That
    // agrees as well as the 28.50 of the print above.
    printer.answer("#s", totalsOf("1.00"));
    printer.answer("#s", totalsOf("31.00"));
    EXPECT_EQ(printInvoice(0), 0);
}

TEST_F(WholeDocuments, AnInvoiceClosesInEitherMode) {
    EXPECT_EQ(printInvoice(0), 0);
    EXPECT_EQ(mnemonics(), "$r #s $h ^l ^l $e $r #s");
    EXPECT_EQ(printInvoice(1), 0);
    EXPECT_EQ(mnemonics(), "$r #s $h ^l ^l @c $e DLE ENQ $r #s");

    // In mode 1 an invoiceEnd.total of 0 is accepted, but 1000 fails. The printer has recorded
    // that last invoice all the same, hence four times 3000.
    invoice.invoiceEnd.total = 0;
    EXPECT_EQ(printInvoice(1), 0);
    invoice.invoiceEnd.total = 1000;
    EXPECT_EQ(printInvoice(1), -1);
    EXPECT_EQ(printer.invoiceTotal(), invoicesBefore + 4 * 3000);
}

TEST_F(WholeDocuments, ThatThePrinterRefusedFail) {
    // No status flags are passed, so the refused line shows up at the end, as a mismatch of the
    // totals.
    printer.refuse("^l", 18);
    EXPECT_EQ(printReceipt(0), -1);
    EXPECT_EQ(logLines().back(), mismatchLine);
    run(QREL_RECEIPT_CANCEL, ReceiptCancelRecord{});

    invoice.invoiceEnd.total = 0;
    invoice.receiptEnd.total = 2999;
    EXPECT_EQ(printInvoice(1), -1);
}

TEST_F(WholeDocuments, WithAnUnknownClosingModeStayOpen) {
    EXPECT_EQ(printReceipt(3), -1);
    EXPECT_EQ(mnemonics(), "$r #s $h ^l ^l");
    EXPECT_TRUE(printer.hasOpenDocument());
    EXPECT_EQ(printInvoice(2), -1);
    EXPECT_EQ(mnemonics(), "$r #s $h ^l ^l");
}

TEST_F(WholeDocuments, ThatCannotBePrintedAsGivenSendNothing) {
    const std::function<void(WholeReceiptRecord&)> faults[] = {
        [](auto& record) { record.saleLineCount = 201; },      [](auto& record) { record.lines6Count = 101; },
        [](auto& record) { record.lines10Count = 101; },       [](auto& record) { record.lines6[31].number = 1000; },
        [](auto& record) { record.lines10[0].number = -100; }, [](auto& record) { record.code213End.endVariant = 3; },
    };
    // The base record sits on the limits, with 100 lines of each kind, and prints at the end of
    // the test. Each fault gets its own copy, so one change alone causes each failure; endVariant
    // 3 fails because it makes the 101 printout lines count.
    receipt.closingMode = 2;
    receipt.lines6Count = receipt.lines10Count = 100;
    receipt.lines6[32].number = 1000;  // beyond the slots
    receipt.printoutLineCount = 101;
    for (const auto& fault : faults) {
        const auto faulty = std::make_unique<WholeReceiptRecord>(receipt);
        fault(*faulty);
        EXPECT_EQ(run(QREL_WHOLE_RECEIPT, *faulty), -1);
    }
    invoice.saleLineCount = 201;
    EXPECT_EQ(printInvoice(0), -1);
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(printReceipt(2), 0);
}

TEST_F(WholeDocuments, WaitTwelveTimesForTheTotals) {
    printer.ignore("#s");
    EXPECT_EQ(printReceipt(0), -1);
    EXPECT_EQ(mnemonics(), "$r #s");
    EXPECT_THAT(logLines(), Contains("MSG Brak danych porównania kwoty startowej"_cp1250).Times(12));

    // Eleven wrong answers use up eleven tries without a wait, and the twelfth brings 700.00, the
    // printer's real invoice total. The request after the end then goes unanswered.
    printer.answer("#s", repeated(frame("#Q"), 11) + totalsOf("700.00"));
    printer.ignore("#s");
    EXPECT_EQ(printInvoice(0), -1);
    EXPECT_EQ(logLines().back(), noTotalsLine);
    // Two requests went unanswered, each for 12 waits of 5000 ms: the receipt's first and the
    // invoice's last.
    EXPECT_EQ(clock->skipped().count(), 2 * 12 * 5000);
    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), 0);

    // A document whose start total is missing is still the one that code 215 asks about.
    printer.ignore("#s");
    EXPECT_EQ(printInvoice(0), -1);
    // Drops what the failed invoice sent, so that the next list shows the check alone.
    mnemonics();
    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), -1);
    EXPECT_EQ(mnemonics(), "DLE DLE ENQ $r #s");
}

}  // namespace
}  // namespace quorel
