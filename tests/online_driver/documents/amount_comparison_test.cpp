/*
 * Checks the comparison between what the printer's running totals grew by over a document and the
 * growth predicted from its closing record. The first two tests call the arithmetic directly; the
 * rest drive the simulated printer. There a begin with QREL_COMPARE_AMOUNTS reads the total before
 * the document, and the end reads it again once the closing has been sent and checked. Later tests
 * lose, cut or change the answers to these readings and look at what the call gives and sends.
 */
#include "online_driver/documents/amount_comparison.hpp"

#include "online_driver/documents/sale_fixture.hpp"

namespace quorel {
namespace {

// Rates count in hundredths of a percent, so 1000 is 10%. 12345 gives 1234.5 and goes up to 1235,
// 12344 gives 1234.4 and goes down, and -1234.5 ends at -1234, nearer to zero.
TEST(AmountTimesRate, RoundsHalfUpButTruncatesANegativeProduct) {
    EXPECT_EQ(amountTimesRate(12345, 1000), 1235);
    EXPECT_EQ(amountTimesRate(12344, 1000), 1234);
    EXPECT_EQ(amountTimesRate(-12345, 1000), -1234);
}

// In these cases a percent discounts under whatever kind unless a rate above zero stands beside
// it, which then wins. Without a percent, kind 0 ignores the rate, kind 1 subtracts it, kind 2
// adds it with its sign, and kind 3 has no prediction. The last rate counts only by its low 32
// bits: 0x1F4 is 500, so 5.00 comes off.
TEST(ReceiptEndPrediction, ChoosesBetweenItsTwoRates) {
    const std::tuple<int32_t, int32_t, int64_t, std::optional<int64_t>> cases[] = {
        // kind, percent, rate, growth of a total of 100.00
        {0, 0, 500, 10000}, {0, 1000, 0, 9000}, {0, 1000, 500, 9500},      {1, 1000, -500, 9000},
        {1, 0, 500, 9500},  {2, 0, 500, 10500}, {2, 1000, 500, 10500},     {2, 1000, 0, 9000},
        {2, 0, -500, 9500}, {3, 1000, 0, 9000}, {3, 0, 500, std::nullopt}, {1, 0, 0x1000001F4, 9500},
    };
    for (const auto& [kind, percent, rate, growth] : cases) {
        const ReceiptEndRecord end{
            .adjustmentPercent = percent, .adjustmentKind = kind, .total = 10000, .adjustmentRate = rate};
        EXPECT_EQ(predictGrowth(end), growth) << kind << ' ' << percent << ' ' << rate;
    }
}

class Comparison : public SaleTest {
protected:
    /// Begins a document and sells for 123.45.
    void sell(int beginCode = QREL_RECEIPT_BEGIN, int flags = QREL_COMPARE_AMOUNTS) {
        InvoiceBeginRecord zeros{};  // the larger of the two begin records
        // An ASSERT leaves only this helper, so after a failed begin or line the calling test
        // still runs on.
        ASSERT_EQ(run(beginCode, zeros, flags), 0);
        ASSERT_EQ(
            run(beginCode < QREL_INVOICE_BEGIN ? QREL_RECEIPT_LINE : QREL_INVOICE_LINE, saleOf(total), checkAndFetch),
            0);
    }

    static int end(int flags = 0) {
        return run(QREL_RECEIPT_END, ReceiptEndRecord{.endParameter = 1, .total = total}, flags);
    }

    static constexpr int64_t total = 12345;
};

TEST_F(Comparison, ReadsTheTotalsBeforeAndAfterADocument) {
    const std::string line = frame("0;0;0^lItem\r\r1\rB/123.45/123.45/") + dle + enq + enq;
    sell();
    EXPECT_EQ(end(), 0);
    const std::string receiptTotals = frame("243;0$r") + bareFrame("23#s");
    // The start total must be read before the begin frame, and the end total only after DLE and
    // ENQ have asked how the closing went.
    EXPECT_EQ(sent(), receiptTotals + frame("0;0;0;1;0$h\r") + line + frame("1;0;0;0;0;0$e\r0/123.45/0/") + dle + enq +
                          receiptTotals);
    EXPECT_EQ(printer.receiptTotal(), receiptsBefore + total);

    sell(QREL_INVOICE_BEGIN);
    EXPECT_EQ(run(QREL_INVOICE_END, InvoiceEndRecord{.total = total}), 0);
    const std::string invoiceTotals = frame("243;1$r") + bareFrame("22#s");
    EXPECT_THAT(sent(), AllOf(testing::StartsWith(invoiceTotals), testing::EndsWith(dle + enq + invoiceTotals)));
    EXPECT_EQ(printer.invoiceTotal(), invoicesBefore + total);
}

TEST_F(Comparison, AgreesWithThePrinterOnEveryClosingAndAdjustment) {
    for (int32_t kind = QREL_ADJUST_NONE; kind <= QREL_SURCHARGE_BY_AMOUNT; ++kind) {
        const std::string extended =
            bytesOf(ExtendedReceiptEndRecord{.adjustmentKind = kind, .total = total, .adjustmentValue = 1000});
        const std::string lists =
            bytesOf(Code213Record{.adjustmentKind = kind, .total = total, .adjustmentValue = 1000});
        // With the percent left at 0, a plain record of kind 3 would have no prediction, so the
        // kinds wrap round to 0 to 2.
        const std::string plain =
            bytesOf(ReceiptEndRecord{.adjustmentKind = kind % 3, .total = total, .adjustmentRate = 1000});
        const std::tuple<int, int, std::string> documents[] = {
            {200, 202, plain},
            {300, 202, plain},
            {219, 211, extended},
            {308, 211, extended},
            {300, 307, extended},
            {200, 213, lists},
            {300, 213, lists},
            {300, 302, bytesOf(InvoiceEndRecord{.adjustmentKind = kind, .total = total, .adjustmentValue = 1000})},
            {300, 306, bytesOf(ReceiptEndRecord{.total = total})},
        };
        // The tuple is copied, which makes the record a writable buffer for qrel_ioctrl.
        for (auto [beginCode, endCode, record] : documents) {
            sell(beginCode);
            EXPECT_EQ(qrel_ioctrl(endCode, record.data(), 0, checkAndFetch), 0)
                << beginCode << ' ' << endCode << ' ' << kind;
        }
    }
}

TEST_F(Comparison, FailsWhereThePredictionIsNotThePrinters) {
    sell(QREL_INVOICE_BEGIN);
    EXPECT_EQ(
        run(QREL_INVOICE_END_AS_RECEIPT, ReceiptEndRecord{.adjustmentKind = 1, .total = total, .adjustmentRate = 1000}),
        -1);
    sell();
    EXPECT_EQ(run(QREL_RECEIPT_END_EXTENDED, ExtendedReceiptEndRecord{.adjustmentKind = 5, .total = total}), -1);
    sell();
    EXPECT_EQ(run(QREL_INVOICE_END_EXTENDED, ExtendedReceiptEndRecord{.total = total}), -1);
    sell();
    // Set after the begin has read its start total, so this answer meets the reading at the end.
    printer.answer("#s", totalsOf("138.46"));
    EXPECT_EQ(end(checkAndFetch), -1);
    EXPECT_THAT(logLines(), testing::Contains(mismatchLine).Times(4));
}

TEST_F(Comparison, HoldsBeyond32Bits) {
    // Adding 12345 crosses the signed 32-bit limit in the first case and the unsigned one in the
    // second. The third starts at -1, which must count as a real total and not as a missing one.
    for (const int64_t before : {int64_t{2147483647 - 100}, int64_t{0xFFFFFFFF}, int64_t{-1}}) {
        printer.setTotals(before, 0);
        sell();
        EXPECT_EQ(end(), 0) << before;
    }
}

TEST_F(Comparison, BeginsNoDocumentWithoutTheStartTotal) {
    const std::string whole = totalsOf("15.00");
    // One answer is empty and one breaks off half way. Neither may be taken for a total, and the
    // begin frame $h must not follow.
    for (const std::string& answer : {std::string(), whole.substr(0, whole.size() / 2)}) {
        printer.answer("#s", answer);
        EXPECT_EQ(run(QREL_RECEIPT_BEGIN, ReceiptBeginRecord{}, QREL_COMPARE_AMOUNTS), -1);
        EXPECT_EQ(mnemonics(), "$r #s");
    }
    server->send(totalsOf("1.00"));  // too late, and not to be taken for the next answer
    sell();
    EXPECT_EQ(end(), 0);
}

TEST_F(Comparison, RunsOnlyWhenTheBeginAskedForIt) {
    sell();
    ASSERT_EQ(end(), 0);
    // The request of the document before must not carry over to this one.
    sell(QREL_RECEIPT_BEGIN, 0);
    mnemonics();
    EXPECT_EQ(end(), 0);
    EXPECT_EQ(mnemonics(), "$e DLE ENQ");

    sell();
    mnemonics();
    // Given on the end itself, the flag leaves the totals unread, even though the begin asked for
    // the comparison.
    EXPECT_EQ(end(QREL_COMPARE_AMOUNTS), 0);
    EXPECT_EQ(mnemonics(), "$e DLE ENQ");
}

TEST_F(Comparison, AClosingThatThePrinterRefusesFailsWhateverTheFlags) {
    sell();
    EXPECT_EQ(run(QREL_RECEIPT_END, ReceiptEndRecord{.total = total + 1}, checkAndFetch), -1);
    EXPECT_EQ(lastStatus().errorCode, 27);
    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), -1);

    // With no document open the printer's ENQ answer lacks bit 1.
    ASSERT_EQ(run(QREL_RECEIPT_CANCEL, ReceiptCancelRecord{}), 0);
    EXPECT_EQ(end(), -1);
    EXPECT_EQ(end(QREL_FETCH_ERROR), 29);
}

TEST_F(Comparison, CanBeRepeatedAfterTheTotalsWereLost) {
    sell();
    printer.ignore("#s");
    EXPECT_EQ(end(), -1);
    EXPECT_EQ(logLines().back(), noTotalsLine);

    mnemonics();
    // The start total outlives the failed end, so the check can finish the comparison without
    // sending the closing again.
    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), 0);
    EXPECT_EQ(mnemonics(), "DLE ENQ $r #s");

    // 0x64 is 0110 0100 in binary, with bit 1 clear, so the check stops before it reads the
    // totals.
    printer.answer(enq, "\x64");
    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), -1);
    EXPECT_EQ(mnemonics(), "DLE ENQ");

    printer.answer("#s", totalsOf("15.00"));
    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), -1);
    mnemonics();

    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL, QREL_COMPARE_AMOUNTS), -1);
    EXPECT_EQ(mnemonics(), "DLE DLE ENQ");
}

TEST_F(Comparison, CanBeRepeatedOnceThePaperIsBack) {
    sell();
    // Two answers are set: the end uses up the first and the first check the second, so only the
    // second check sees the printer's own state.
    printer.answer(dle, "\x72");
    printer.answer(dle, "\x72");
    EXPECT_EQ(end(), -1);
    mnemonics();
    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), -1);
    EXPECT_EQ(mnemonics(), "DLE");
    EXPECT_EQ(run(QREL_CHECK_DOCUMENT_TOTAL), 0);
}

}  // namespace
}  // namespace quorel
