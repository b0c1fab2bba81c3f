/*
 * Runs the receipt calls against a simulated register and checks three things: the code returned,
 * the frames the device received, and the totals kept by the library and by the register's ledger.
 * A test usually opens a receipt with openStx, drops the frames of the set-up with skipRecords,
 * makes its calls and then compares takeFrames. Taking frames empties the record, so a comparison
 * covers what was sent since the last one, and the order of calls inside a test matters. Refusals
 * and silences are planted in the device beforehand, with next and nth for a single request and
 * answer for those that follow.
 */
#include "api/commands/receipt_lines.hpp"
#include "api/commands/totals.hpp"
#include "api/facade/load.hpp"
#include "api/facade/sale_counters.hpp"
#include "api/sales/sales_fixture.hpp"
#include "devices/code_pages.hpp"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using StxReceipt = test::SalesTest;

// The quantity 1500 with 3 decimals is 1,500, and 1,500 x 19,99 = 29,985, which rounds to 2999.
// The rate may be given as a letter or a digit: 'c' and '3' both go out as C. The unit fills four
// places, so "kilogram" is cut to "kilo" and an empty one becomes four spaces.
TEST_F(StxReceipt, AnItemCarriesItsComputedValue) {
    openStx(17);
    int32_t amount = 0;
    EXPECT_EQ(pReceiptItem(1, "Jabłka"_cp1250.data(), 'c', 0, 1500, 3, "kilogram", 1999, &amount), 0);
    EXPECT_EQ(amount, 2999);
    EXPECT_EQ(sReceiptItem(0, "Ser", '3', 4, 1500, 3, "", 1999, &amount), 0);
    EXPECT_THAT(takeFrames(), ElementsAre(sim::encode("LIT|GAJabłka;BC;C1,500;D19,99;E29,99;Gkilo;F1"),
                                          sim::encode("LIT|GASer;BC;C1,500;D19,99;E29,99;G    ;F0;HAZ KAUCJĄ")));
    // An amount of 0 is filled in by the call, while any other must equal the computed value. Here
    // 2998 differs from 2999 by one, so the item is refused although LastError stays 0.
    amount = 2998;
    EXPECT_EQ(pReceiptItem(1, "Ser", 1, 0, 1500, 3, "kg", 1999, &amount), 254);
    EXPECT_EQ(LastError(), 0);
}

TEST_F(StxReceipt, EveryNumberedDescriptionAndNoOther) {
    openStx(17);
    // Codes 0 and 8 have no description, yet the item is still sold, just without the HA field.
    const std::pair<int32_t, std::string> cases[] = {{0, ""}, {1, ";HAZ RABATEM"}, {7, ";HACENA #2"}, {8, ""}};
    for (const auto& [communicate, description] : cases) {
        EXPECT_EQ(pReceiptItemEx(1, "Ser", 1, communicate, 1, 0, "szt.", 100), 0);
        EXPECT_THAT(takeFrames(), ElementsAre("LIT|GASer;BA;C1;D1,00;E1,00;Gszt.;F1" + description)) << communicate;
    }
}

// The first 42 characters go in the name field and the rest in pieces of 36, joined by ~B and ~C.
// That makes 42 + 3 x 36 = 150 characters at most, so 151 are refused with 246.
TEST_F(StxReceipt, ALongNameRunsOnInUpToThreeLines) {
    openStx(17);
    const std::string first(42, 'n'), line(36, 'x');
    const auto frameFor = [&](const std::string& name) {
        EXPECT_EQ(sell(100, 1, name), 0);
        return takeFrames().at(0);
    };
    const std::string head = "LIT|GA" + first + ";BA;C1;D1,00;E1,00;Gszt.;F1";
    EXPECT_EQ(frameFor(first), head);
    EXPECT_EQ(frameFor(first + "y"), head + ";HAy");
    EXPECT_EQ(frameFor(first + line + line + line), head + ";HA" + line + "~B" + line + "~C" + line);
    EXPECT_EQ(sell(100, 1, std::string(151, 'n')), 246);
    // A description takes the place of the extra name lines. The name is then cut to its first 42
    // characters, and even 5000 are no error.
    EXPECT_EQ(pReceiptItemEx(1, std::string(5000, 'n').c_str(), 1, 3, 1, 0, "szt.", 100), 0);
    EXPECT_THAT(takeFrames(), ElementsAre(head + ";HAPROMOCJA"));
}

TEST_F(StxReceipt, BadArgumentsSendNothing) {
    openStx(17);
    // These lie just outside the accepted forms: the numbers 1 to 7, the digits '1' to '7' and the
    // letters A to G in either case.
    for (const int32_t rate : {0, 8, int{'8'}, int{'H'}, int{'h'}, INT32_MIN}) {
        EXPECT_EQ(sell(100, rate), 203);
    }
    // Two pieces at 500'000'000 would come to 1'000'000'000, and the item is refused before a
    // frame is built.
    EXPECT_EQ(pReceiptItemEx(1, "Ser", 1, 0, 2, 0, "kg", 500'000'000), 227);
    EXPECT_EQ(pReceiptItemEx(1, "Ser", 1, 0, 2, -1, "kg", 1), 215);
    EXPECT_EQ(pReceiptItemEx(1, "Ser", 1, 0, 1, 0, nullptr, 1), 225);
    EXPECT_EQ(PackageItemWithName(0, nullptr, 1, 1), 225);
    EXPECT_EQ(PackageItem(0, 10000, 1, 1), 223);
    EXPECT_EQ(FillPaymentSTX(1, nullptr, 1, 0, 0), 225);
    EXPECT_EQ(fillAdditionalReceiptLinesSTX(nullptr, "", 0, 1, 0, 0), 225);
    EXPECT_EQ(pReceiptPurchaserNIP(std::string(85, '1').c_str()), 239);
    EXPECT_EQ(ReceiptEnd(INT32_MAX), 215);
    EXPECT_EQ(PrintResume(), 200);
    // One check serves all the calls above, since a frame from any of them would still be in the
    // record.
    EXPECT_THAT(takeFrames(), IsEmpty());
}

TEST_F(StxReceipt, NoTextCanAddFields) {
    openStx(30);
    // The literal is split because a hex escape takes every hex digit that follows it: in one
    // piece, \x1ED0 would be read as a single character.
    const char* const text =
        "Ser\x1E"
        "D0,01";
    int32_t freeLines = 0;
    // A braced list is evaluated from left to right and completely before the loop starts, so all
    // the calls have been made by the first comparison. The last one passes no bad text but the
    // number 0x1D - 'A' = -36. That argument is sent as a letter counted from A, so -36 would come
    // out as the control byte 0x1D.
    for (const int32_t code : {
             sell(100, 1, text),
             pReceiptItemEx(1, "Ser", 1, 0, 1, 0, "\x03", 100),
             PackageItemWithName(0, text, 1, 1),
             pReceiptPurchaserNIP(text),
             discountOrSurchargeToSubtotalSTX(1, 1, 1, 1, 0, 0, text),
             pFillPayment(1, text, 1, 0),
             pSendPayment(1, text, 1, 0),
             FillPaymentSTX(1, text, 1, 0, 0),
             pAdditionalCurrencyPayment(1, 0, text, 1, 1, 0, 0),
             pFillLines(1, text, &freeLines),
             fillAdditionalReceiptLinesSTX("a", text, 0, 1, 0, 0),
             fillAdditionalReceiptLinesSTX("a", "b", 0, 1, 0x1D - 'A', 0),
         }) {
        EXPECT_EQ(code, 244);
    }
    EXPECT_THAT(takeFrames(), IsEmpty());
    // The first stored line leaves 5 places free, which shows that the refused pFillLines above
    // took none.
    EXPECT_EQ(xFillLines(1, "a"), 5);
}

TEST_F(StxReceipt, ExportedLinesAreSentWhateverFailedBefore) {
    openStx(17);
    sell(1000);
    skipRecords();
    using Call = int32_t (*)();
    // The unary plus turns each lambda into a plain function pointer, which gives the list one
    // element type.
    for (const Call call : {
             +[] { return FillPaymentSTX(1, "Czek", 100, 0, 0); },
             +[] { return fillAdditionalReceiptLinesSTX("a", "b", 0, 1, 0, 0); },
             +[] { return discountOrSurchargeToSubtotalSTX(1, 10, 1, 1, 0, 0, nullptr); },
         }) {
        // Leaves a fresh failure before each call. The calls below must neither return it nor be
        // held back by it.
        EXPECT_EQ(sell(100, 8), 203);
        EXPECT_EQ(call(), 0);
    }
    EXPECT_THAT(takeFrames(), ElementsAre("LBP|KA1;BCzek;C1,00", "LAL|QAAa;BAb;D1", "LDS|IAA1~B0,10;B1"));
}

TEST_F(StxReceipt, OnlineModelsCheckThePrinterAroundAnItem) {
    openStx(32);
    EXPECT_EQ(sell(100), 0);
    EXPECT_THAT(device.takeMnemonics(), ElementsAre("YSR", "XHR", "XHR", "LIT", "YSR"));
    // The second YSR is the one after LIT, so the device has already booked the item when the
    // error is seen. Its ledger therefore holds 200, while the library counts only the 100 of the
    // first sale.
    device.nth(2, "YSR", "SA2;B00000002");
    EXPECT_EQ(sell(100), 249);
    EXPECT_EQ(sales.ledger.open()->total(), 200);
    EXPECT_EQ(morw::api::SaleCountersTotal(), 100);

    skipRecords();
    // With no answer to XHR the call ends with 64 and no LIT is sent. The status set next stops
    // the following item one step earlier, after YSR alone, which gives the three mnemonics
    // expected below.
    device.next("XHR", sim::silence());
    EXPECT_EQ(sell(100), 64);
    device.statusGroups[2] = 0x12;
    EXPECT_EQ(sell(100), 248);
    EXPECT_THAT(device.takeMnemonics(), ElementsAre("YSR", "XHR", "YSR"));
}

TEST_F(StxReceipt, TheOtherLines) {
    openStx(17);
    sell(10000);
    skipRecords();
    EXPECT_EQ(DiscountOrSurcharge(1, 150), 0);
    EXPECT_EQ(PercentDiscountOrSurcharge(0, 1050), 0);
    // A percentage of zero succeeds without a frame, so the eleven calls here give ten frames.
    EXPECT_EQ(PercentDiscountOrSurcharge(1, 0), 0);
    // Kind 0 raises the total, but the zero in the fourth argument takes it back (B0), so these
    // 2,00 are subtracted.
    EXPECT_EQ(discountOrSurchargeToSubtotalSTX(0, 200, 0, 1, 2, 1, "Zaliczka"), 0);
    EXPECT_EQ(PackageItem(1, 12, 3, 50), 0);
    EXPECT_EQ(PackageItemWithName(2, "Butelka", 1, 100), 0);
    EXPECT_EQ(PrintSubtotal(), 0);
    EXPECT_EQ(pReceiptPurchaserNIP("5260001246"), 0);
    // The rate 43215 with 4 decimals is sent as 4,3215. In the next call the rate has no decimals
    // and the value is 0, so it goes as E4 and the F field is left out.
    EXPECT_EQ(pAdditionalCurrencyPayment(1, 0, "EUR", 1000, 43215, 4, 4322), 0);
    EXPECT_EQ(pAdditionalCurrencyPayment(2, 1, "EUR", 5, 4, 0, 0), 0);
    EXPECT_EQ(fillAdditionalReceiptLinesSTX("a", nullptr, 7, 1, 1, 0), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LIS|JAA1~B1,50;B1", "LDS|IAA0~C10,50;B1", "LDS|IAA0~B2,00~DZaliczka;B0;CB;D",
                                          "LRP|HE1;D0;C12;A3;B0,50", "LRP|HE0;D1;CButelka;A1;B1,00", "LPS",
                                          "LNP|OA5260001246", "LFP|LA1;BEUR;C10,00;D1;E4,3215;F43,22;G1",
                                          "LFP|LA2;BEUR;C0,05;D0;E4;G1", "LAL|QABa;C7;D1"));
    // 10000 less 150 is 9850. The surcharge of 10,50% on that is 1034,25, rounded to 1034, and the
    // surcharge taken back removes 200. Packages, payments and added lines do not count.
    EXPECT_EQ(morw::api::SaleCountersTotal(), 9850 + 1034 - 200);
}

TEST_F(StxReceipt, PackageNumbersRunFromOneTo9999) {
    openStx(17);
    sell(1000);
    skipRecords();
    // The refused numbers leave no frame, so two frames remain for four calls.
    for (const auto& [number, code] : {std::pair{0, 223}, {1, 0}, {9999, 0}, {10000, 223}}) {
        EXPECT_EQ(PackageItem(1, number, 1, 50), code) << number;
    }
    EXPECT_THAT(takeFrames(), ElementsAre("LRP|HE1;D0;C1;A1;B0,50", "LRP|HE1;D0;C9999;A1;B0,50"));
}

TEST_F(StxReceipt, APercentageOfAnItemIsSentAsAnAmount) {
    using namespace morw::api;
    openStx(17);
    // Before any sale there is no item to take the percentage of, and nothing is sent.
    discountOrSurchargeShortSTX(morw::theMorwick(), {.kind = 1, .value = 1000});
    EXPECT_THAT(takeFrames(), IsEmpty());
    sell(1995, 1, "Ser");
    sell(500);
    // The percentage is taken of the named item, not of the last one sold: 10% of 19,95 is 1,995,
    // sent as 2,00. The counter of "Ser" drops from 1995 to 1795, and the last text does not reach
    // the frame.
    discountOrSurchargeSTX(morw::theMorwick(), {.kind = 1, .value = 1000}, "Ser", 1, "unused");
    EXPECT_EQ(takeFrames().back(), "LIS|JAA1~B2,00~D10,00%;B1");
    EXPECT_EQ(FindSaleCounter("Ser")->counter, 1795);
}

TEST_F(StxReceipt, AFailedDiscountIsNeverASuccessAndStopsTheEnd) {
    openStx(17);
    sell(1000);
    int32_t x = 0;
    // 293 is 256 + 37 and comes back as 37. The low byte of 512 is 0, which would read as success,
    // so the call gives 254 instead.
    const std::pair<sim::Reply, int> cases[] = {{sim::refuse(293), 37}, {sim::refuse(512), 254}, {sim::silence(), 64}};
    for (const auto& [reply, code] : cases) {
        skipRecords();
        device.answer("LIS", reply);
        device.answer("LDS", reply);
        EXPECT_EQ(DiscountOrSurcharge(1, 10), code);
        EXPECT_EQ(discountOrSurchargeToSubtotalSTX(1, 10, 1, 1, 0, 0, nullptr), code);
        // The discount is the first thing an end sends. When it fails, its code is returned and no
        // line, payment or LCL follows, as the five frames below show.
        EXPECT_EQ(ReceiptEnd(10), code);
        EXPECT_EQ(ReceiptEndEx(10, 1), code);
        EXPECT_EQ(ReceiptEndEx2(10, 2, &x, &x, &x, &x, &x, &x, &x), code);
        EXPECT_THAT(takeFrames(), ElementsAre("LIS|JAA1~B0,10;B1", "LDS|IAA1~B0,10;B1", "LDS|IAA1~C10,00;B1",
                                              "LDS|IAA1~B0,10;B1", "LDS|IAA0~B0,10;B1"));
    }
}

TEST_F(StxReceipt, OnlineModelsGetThePaymentFormThatTheNameBeginsWith) {
    openStx(30);
    // A recognised beginning sets the form X and is cut off with the spaces around it: "  karta
    // Visa" leaves "Visa" with X2. The match need not end at a word, so "BONUS" leaves "US". If
    // nothing is left, a standard name is sent. An unknown name such as " Talon" keeps its space
    // and gets no X, and a form given by the caller leaves the name whole.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"  karta Visa", 0, "Visa;C1,00;X2"},
        {"BON PLATNICZY", 0, "BON;C1,00;X4"},
        {"BONUS", 0, "US;C1,00;X4"},
        {"GOTOWKA kasa", 0, "kasa;C1,00;X1"},
        {sim::encode("gotówka"), 0, sim::encode("GOTÓWKA;C1,00;X1")},
        {"GOT\x98WKA", 0, sim::encode("GOTÓWKA;C1,00;X1")},
        {sim::encode("Karta płatnicza"), 0, "KARTA;C1,00;X2"},
        {sim::encode("Płatność mobilna"), 0, "MOBILNA;C1,00;X9"},
        {" Talon", 0, " Talon;C1,00"},
        {"KARTA", 10, "KARTA;C1,00;X10"},
        {"", 7, "PRZELEW;C1,00;X7"},
        {"", 3, ";C1,00;X3"},
        {"", 0, ";C1,00"},
    };
    for (const auto& [name, form, sent] : cases) {
        EXPECT_EQ(FillPaymentSTX(1, name.data(), 100, 0, form), 0);
        EXPECT_THAT(takeFrames(), ElementsAre("LBP|KA1;B" + sent));
    }
    EXPECT_EQ(FillPaymentSTX(1, "", 100, 0, 11), 214);

    // This model gets no form, so the same name is sent unchanged with its spaces. D0 marks the
    // line as change.
    openStx(28);
    EXPECT_EQ(FillPaymentSTX(2, "  karta Visa", 100, 1, 0), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LBP|KA2;B  karta Visa;C1,00;D0"));
}

TEST_F(StxReceipt, EachReceiptHasSevenPaymentLines) {
    openStx(17);
    EXPECT_EQ(pSendPayment(8, "Czek", 1, 0), 215);
    EXPECT_EQ(pSendPayment(0, "Czek", 1, 0), 215);
    EXPECT_EQ(pFillPayment(0, "Czek", 1, 0), 215);
    for (const int32_t code : {0, 0, 0, 215}) {
        EXPECT_EQ(pSendPayment(1, "Czek", 500, 20), code);
    }
    EXPECT_EQ(takeFrames().back(), "LBP|KA7;BCzek;C5,00");
    ReceiptCancel();
    ReceiptBegin();
    EXPECT_EQ(pSendPayment(3, "Czek", 0, 20), 0);
    EXPECT_EQ(takeFrames().back(), "LBP|KA1;BCzek;C0,20;D0");
}

TEST_F(StxReceipt, TheEndSendsWhatWasCollectedOnce) {
    openStx(17);
    sell(1000);
    EXPECT_EQ(xFillLines(16, "1"), 5);
    EXPECT_EQ(xFillLines(17, "Do zobaczenia"), 4);
    EXPECT_EQ(xFillLines(22, "Inna"), 3);
    EXPECT_EQ(pFillPayment(7, "KARTA PLATNICZA", 400, 0), 0);
    EXPECT_EQ(sFillPayment(2, "CZEK", 600, 100), 0);
    skipRecords();
    // Takes 10% off 10,00, which gives the 9,00 in LCL. Stored lines go first, then payments by
    // slot: 6,00 with 1,00 change from slot 2 and 4,00 from slot 7, again 9,00. Payment names are
    // cut or padded to 13 characters.
    EXPECT_EQ(ReceiptEnd(10), 0);
    EXPECT_THAT(takeFrames(),
                ElementsAre("LDS|IAA1~C10,00;B1", sim::encode("LAL|QAAILOŚĆ POZYCJI;BA1;D1"), "LAL|QEDo zobaczenia",
                            "LAL|QAAInna;BA;D1", "LBP|KA1;BCZEK         ;C6,00", "LBP|KA2;BCZEK         ;C1,00;D0",
                            "LBP|KA3;BKARTA PLATNIC;C4,00", "YSR|R4", "SAR|C3", "LCL|RA9,00", "YSR|R2", "YSR|R3"));
    EXPECT_THAT(clock.takePauses(), IsEmpty());
    EXPECT_EQ(sell(100), 201);

    ReceiptBegin();
    sell(100, 7);
    skipRecords();
    // Starting from -1 shows that every output is written, including those that come out as 0.
    std::array<int32_t, 7> t{-1, -1, -1, -1, -1, -1, -1};
    // The discount kind 9 is not known, so no discount is sent and the end still succeeds.
    EXPECT_EQ(ReceiptEndEx2(5, 9, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6]), 0);
    EXPECT_THAT(t, ElementsAre(0, 0, 0, 0, 0, 0, 100));
    EXPECT_THAT(device.takeMnemonics(), testing::Each(testing::AnyOf("SAR", "YSR", "LCL")));
}

TEST_F(StxReceipt, EveryPaymentSlotGoesOutInItsOrderAndOnce) {
    const std::tuple<const char*, int32_t, const char*> payments[] = {
        {"GOTOWKA", 100, "1,00"}, {"KARTA", 250, "2,50"},     {"CZEK", 300, "3,00"},          {"BON", 5, "0,05"},
        {"KREDYT", 500, "5,00"},  {"PRZELEW", 1200, "12,00"}, {"VOUCHER NR 17", 645, "6,45"},
    };
    // Keeps the payment frames alone, as an end also sends status, total and closing frames.
    const auto paymentFrames = [&] {
        std::vector<std::string> frames = takeFrames();
        std::erase_if(frames, [](const std::string& frame) { return !frame.starts_with("LBP"); });
        return frames;
    };
    openStx(17);
    sell(3000);
    // Filled from the last, so that only the slot can give the order.
    for (int32_t slot = 7; slot >= 1; --slot) {
        const auto& [name, total, sent] = payments[slot - 1];
        EXPECT_EQ(pFillPayment(slot, name, total, 0), 0) << "slot " << slot;
    }
    skipRecords();
    EXPECT_EQ(ReceiptEnd(0), 0);
    std::vector<std::string> expected;
    // Lines are numbered from 1 without gaps because all seven slots are filled. The totals add up
    // to the 3000 sold.
    for (int line = 1; const auto& [name, total, sent] : payments) {
        expected.push_back("LBP|KA" + std::to_string(line++) + ";B" + test::padded(name, 13) + ";C" + sent);
    }
    EXPECT_EQ(paymentFrames(), expected);

    ReceiptBegin();
    sell(100);
    skipRecords();
    EXPECT_EQ(ReceiptEnd(0), 0);
    EXPECT_THAT(paymentFrames(), IsEmpty()) << "the first end emptied the slots";
}

TEST_F(StxReceipt, AClosedReceiptGivesZeroWhateverWentBeforeOrFollows) {
    connectStx(17);
    ReceiptBeginPaperPrint();
    sell(1000);
    EXPECT_EQ(PrintResume(), 200);
    // This status makes the end wait 20 seconds on the simulated clock. The receipt is already in
    // the ledger by then, so the result must stay 0: an error would describe a closed receipt as
    // failed.
    device.statusGroups[2] = 0x02;
    EXPECT_EQ(ReceiptEnd(0), 0);
    EXPECT_THAT(clock.takePauses(), ElementsAre(20s));
    EXPECT_EQ(sales.ledger.closed().size(), 1U);

    device.statusGroups[2] = 0;
    // While the receipt was open PrintResume gave 200. Once it is closed the call succeeds and
    // sends LCP.
    EXPECT_EQ(PrintResume(), 0);
    EXPECT_EQ(takeFrames().back(), "LCP");
    ReceiptBegin();
    EXPECT_EQ(takeFrames().back(), "LOR");
}

TEST_F(StxReceipt, ARefusedLineOrCloseLeavesTheReceiptOpen) {
    openStx(17);
    sell(1000);
    xFillLines(17, "text");
    skipRecords();
    device.next("LAL", sim::refuse(37));
    EXPECT_EQ(ReceiptEnd(0), 254);
    EXPECT_THAT(takeFrames(), ElementsAre("LAL|QEtext"));

    // The bit is added with |= because the same group also holds the register's open-transaction
    // bit 0x100.
    device.statusGroups[4] |= 0x40000;
    device.next("SAR", "DE10,00;F7,00");
    EXPECT_EQ(ReceiptEnd(0), 254);
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R4", "SAR|C3", "LCL|RA7,00")) << "a pharmacy closes with what is paid";
    // Without the F field there is no paid amount to close with, and the end gives 23. The planted
    // answer serves one request, so the next end reads the register's own totals and succeeds.
    device.next("SAR", "DE10,00");
    EXPECT_EQ(ReceiptEnd(0), 23);
    EXPECT_EQ(ReceiptEnd(0), 0);
}

TEST_F(StxReceipt, ALineThatAFailedEndLeftIsNotOverwritten) {
    openStx(17);
    xFillLines(1, "sent");
    xFillLines(1, "left");
    // The first line is taken and the second refused, so "left" stays stored. With "added" two of
    // the six places are in use, hence the 4 below.
    device.nth(2, "LAL", sim::refuse(37));
    EXPECT_EQ(ReceiptEnd(0), 254);
    EXPECT_EQ(xFillLines(1, "added"), 4);
    skipRecords();
    ReceiptEnd(0);
    auto frames = takeFrames();
    // The closing frames after the two lines are not part of this check.
    frames.resize(2);
    EXPECT_THAT(frames, ElementsAre("LAL|QAARESZTA;BAleft;D1", "LAL|QAARESZTA;BAadded;D1"));
}

TEST_F(StxReceipt, TheFirstAndTheLastLineTypeHaveCaptions) {
    const std::pair<int32_t, std::string> lines[] = {
        {0, sim::encode("LAL|QAAZAPŁACONO;BA9,50;D1")},
        {21, "LAL|QAABONIFIKATA;BA9,50;D1"},
        {22, "LAL|QAA9,50;BA;D1"},
    };
    openStx(17);
    sell(1000);
    // Type 22 has no caption of its own: its text goes in the caption's place and the value stays
    // empty.
    for (const auto& [type, frame] : lines) {
        xFillLines(type, "9,50");
    }
    skipRecords();
    EXPECT_EQ(ReceiptEnd(0), 0);
    std::vector<std::string> frames = takeFrames();
    std::erase_if(frames, [](const std::string& frame) { return !frame.starts_with("LAL"); });
    std::vector<std::string> expected;
    for (const auto& [type, frame] : lines) {
        expected.push_back(frame);
    }
    EXPECT_EQ(frames, expected);
}

TEST_F(StxReceipt, TotalsAreReadByKindAndRate) {
    using namespace morw::api;
    connectStx(17);
    // The amounts differ from field to field, so a result shows where it was read: 400 is rate B
    // of the second group, and 900 is F.
    device.answer("SAR", "DAA1,00~B2,00;BA3,00~B4,00;CA5,00~B6,00;D7,00;E18,00;F9,00");
    morw::Morwick& facade = morw::theMorwick();
    EXPECT_EQ(readTotalsSTX(facade, TotalKind::Net, 2, allRates), 1100);
    EXPECT_THAT(takeFrames().back(), EndsWith("|C2"));
    EXPECT_EQ(readTotalsSTX(facade, TotalKind::Tax, 1, allRates), 700);
    EXPECT_EQ(readTotalsSTX(facade, TotalKind::Net, 1, 2), 400);
    EXPECT_EQ(readReceiptTotalSTX(facade, 1, TotalKind::Tax), 500);
    EXPECT_EQ(readReceiptTotalSTX(facade, allRates, TotalKind::Net), 900);
}

}  // namespace
