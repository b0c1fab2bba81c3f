/*
 * Drives the receipt calls against a simulated device that takes byte commands, and compares the
 * bytes sent, the returned codes and the ledger kept of the receipts. A test opens a receipt on a
 * chosen model, sells items, and then ends it, which sends the collected payments and lines around
 * the amount to pay. Forms, limits and supported calls differ by model, so many tests loop over a
 * table of models. Sent commands pile up until they are taken or skipped, so the sales are skipped
 * before an end is compared.
 */
#include <ranges>

#include "api/sales/sales_fixture.hpp"
#include "devices/code_pages.hpp"

namespace {

using namespace std::string_literals;
using sim::bytes;
using sim::EscRequest;
using sim::Link;
using test::le32;
using test::padded;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class EscReceipt : public test::SalesTest {
protected:
    int32_t end(int32_t value, int32_t type) {
        // Filled with -1 so that an output the call leaves alone can be told from a total written
        // as 0.
        totals.fill(-1);
        auto& [a, b, c, d, e, f, g] = totals;
        return ReceiptEndEx2(value, type, &a, &b, &c, &d, &e, &f, &g);
    }

    /// The commands up to the one that closes the receipt; the wait for the printer follows it.
    std::vector<EscRequest> takeEndCommands() {
        std::vector<EscRequest> commands = takeCommands();
        // Without a 36 the search gives the end and the whole list is kept.
        commands.erase(std::ranges::find(commands, 36, &EscRequest::code), commands.end());
        return commands;
    }

    std::array<int32_t, 7> totals{};
};

TEST_F(EscReceipt, AnItemGoesOutInTheDevicesCodePageAndRateOrder) {
    device.codePage = "CP852";
    openEsc(10);
    int32_t amount = 0;
    // 1.500 at 1.99 is 2.985, rounded up to 299. An amount of 0 on entry lets the call work it out
    // and write it back.
    EXPECT_EQ(pReceiptItem(1, "Jabłka"_cp1250.data(), 5, 2, 1500, 3, "kg", 199, &amount), 0);
    EXPECT_EQ(amount, 299);
    // The sign and 29 letters make 30 bytes, one more than the name field of command 6, so this
    // void goes by command 5 with its field of 41. The unit is cut to four bytes.
    EXPECT_EQ(pReceiptItemEx(0, std::string(29, 'n').c_str(), 7, 0, 1, 0, "sztuka", 5), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{6, padded(" Jab\x88ka", 29) + "2" + le32(1500) + "\3kg  " +
                                                              le32(199) + "\x1B\6" + le32(299)},
                                            EscRequest{5, padded('-' + std::string(29, 'n'), 41) + "0" + le32(1) +
                                                              "\0sztu"s + le32(5) + "\x1B\5" + le32(5)}));
}

// Rates 5, 6 and 7 go as the indexes 6, 7 and 5. Rates outside 1 to 7 are sent as their low three
// bits: 8 as 0, 9 as 1 and -1 as 7.
TEST_F(EscReceipt, TheRateGoesAsTheDevicesIndexCutToThreeBits) {
    openEsc(5);
    const std::pair<int32_t, char> cases[] = {{1, 1}, {4, 4}, {5, 6}, {6, 7}, {7, 5}, {0, 0}, {8, 0}, {9, 1}, {-1, 7}};
    for (const auto& [rate, index] : cases) {
        pReceiptItemEx(1, "Ser", rate, 0, 1, 0, "kg", 100);
        const std::vector<EscRequest> commands = takeCommands();
        const auto item = std::ranges::find(commands, 6, &EscRequest::code);
        ASSERT_NE(item, commands.end()) << "rate " << rate;
        // The amount fills the last four bytes, so 0x1B and the index are the two before it.
        EXPECT_EQ(item->bytes.substr(item->bytes.size() - 6, 2), (std::string{'\x1B', index})) << "rate " << rate;
    }
}

TEST_F(EscReceipt, TheFormOfAnItemDependsOnItsNameAndTheModel) {
    // Each row is model, version, name length and expected command. The version matters as much as
    // the model: at the same 41 letters model 13 goes from 176 in version 2 to 4 in version 3.
    const std::tuple<int, int, size_t, int> cases[] = {
        {2, 1, 30, 6},   {7, 1, 60, 6},  {8, 1, 30, 6},    {8, 2, 60, 5},    {10, 1, 28, 6},
        {10, 1, 40, 5},  {12, 1, 60, 5}, {5, 1, 41, 176},  {13, 2, 41, 176}, {13, 3, 41, 4},
        {15, 1, 60, 4},  {46, 1, 60, 4}, {29, 1, 60, 176}, {1, 1, 60, 6},    {4, 1, 60, 6},
        {6, 1, 60, 176}, {9, 1, 60, 6},  {14, 3, 41, 4},   {19, 1, 60, 4},
    };
    for (const auto& [model, version, length, code] : cases) {
        openEsc(model, version);
        EXPECT_EQ(sell(100, 1, std::string(length, 'n')), 0);
        // Only the last code is compared, as item mode sends an opening command before its first
        // item.
        EXPECT_EQ(takeCodes().back(), code) << "model " << model;
        EXPECT_EQ(sales.ledger.open()->total(), 100);
    }
}

TEST_F(EscReceipt, AMultiLineNameAlwaysHasThreeFurtherLines) {
    openEsc(15);
    const std::string first(40, 'a'), second(36, 'b');
    // The 40 letters a fill the first line, which has no line feed of its own. The 36 letters b,
    // the c and a single blank for the unused line each end with one.
    EXPECT_EQ(sell(100, 2, first + second + "c"), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{4, ' ' + first + second + "\nc\n \n" + le32(1) + "\0szt."s +
                                                              le32(100) + "\x1B\2" + le32(100)}));
}

TEST_F(EscReceipt, ItemModeIsOpenedOnceAndTakesNoVoid) {
    openEsc(10);
    const std::string a(40, 'a'), b(40, 'b'), c(40, 'c');
    // A void gets 246 in item mode, and a name or unit holding the escape byte gets 244. None of
    // these three calls sends an item.
    EXPECT_EQ(pReceiptItemEx(0, (a + "b").c_str(), 1, 0, 1, 0, "kg", 100), 246);
    EXPECT_EQ(pReceiptItemEx(1, (a + "b").c_str(), 1, 0, 1, 0, "\x1B", 100), 244);
    EXPECT_EQ(sell(100, 1, a + "\x1B\xB3"), 244);
    // 0.500 at 1.99 is 0.995, rounded to 1.00. The name is split at 40 bytes: the first part leads
    // the item and the rest follows the multiplication. The rate goes as a letter here, 0x45 being
    // E for rate 5, and not as the index 6.
    EXPECT_EQ(pReceiptItemEx(1, (a + "b").c_str(), 5, 0, 500, 3, "kg", 199), 0);
    // Of these 121 bytes the last, d, is dropped: three pieces of 40 are sent.
    EXPECT_EQ(sell(5, 1, a + b + c + "d"), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{176, "C\x1B\xB3"},
                                            EscRequest{176, 'D' + a + '\0' + "0.500 kg   * 1.99 =\n\rb\x1B\xB1" +
                                                                "a1.00\x1B\xB2\x45\x1B\xB3"},
                                            EscRequest{176, 'D' + a + '\0' + "1 szt. * 0.05 =\n\r" + b + "\n\r" + c +
                                                                "\x1B\xB1" + "a0.05\x1B\xB2\x41\x1B\xB3"}));
    esc.next(176, sim::nak());
    EXPECT_EQ(sell(5, 1, a + b), 24);
    EXPECT_EQ(LastError(), 24);
}

TEST_F(EscReceipt, ItemModeWritesEveryByteOfAnAmount) {
    openEsc(10);
    const std::string name(41, 'n');
    // 0x01000001 grosze: without its top byte the amount would be a grosz.
    EXPECT_EQ(sell(16'777'217, 1, name), 0);
    EXPECT_EQ(takeCommands().back(), (EscRequest{176, 'D' + name.substr(0, 40) + '\0' + "1 szt. * 167772.17 =\n\rn" +
                                                          "\x1B\xB1" + "a167772.17\x1B\xB2\x41\x1B\xB3"}));
}

TEST_F(EscReceipt, AFaultyItemIsSentAndTheLastFaultReported) {
    openEsc(2);
    // The name Ser alone brings 202, so a row with that name and another code shows that a later
    // check wins: the row with price 0 also has 5 decimals, which alone would rank as 206, yet
    // returns 208. Rows returning 0 sit on the allowed side of a limit, such as 999'999 units or 4
    // decimals.
    const struct {
        const char* name;
        int32_t rate, quantity, qac, price, amount, code;
    } cases[] = {
        {"Ser", 1, 1, 0, 100, 0, 202},
        {"Ser", 8, 1, 0, 100, 0, 203},
        {"Ser", 0, 1'000'000, 0, 100, 0, 205},
        {"Chleb razowy", 1, 999'999, 0, 1, 0, 0},
        {"Ser", 0, 0, 5, 100, 0, 206},
        {"Chleb razowy", 1, 1, 4, 10'000, 0, 0},
        {"Ser", 0, 0, 5, 0, 0, 208},
        {"Chleb razowy", 1, 1, 0, 1, 0, 0},
        {"Chleb razowy", 1, 1, 0, 999'999'999, 0, 0},
        {"Ser", 1, INT32_MAX, 0, INT32_MAX, 0, 227},
        {"Chleb razowy", 1, 1500, 3, 199, 298, 209},
    };
    // Each row is copied, as the call needs an amount it can write to. The 298 in the last row is
    // compared with the worked-out 299 and gives 209.
    for (auto [name, rate, quantity, qac, price, amount, code] : cases) {
        EXPECT_EQ(pReceiptItem(1, name, rate, 0, quantity, qac, "kg", price, &amount), code);
        // The item goes out in spite of the fault, so the returned code is what tells the caller.
        EXPECT_THAT(takeCodes(), ElementsAre(6));
    }
    // Model 1 takes the device's indexes 1 to 5: A and G, which it keeps fifth, but not E.
    openEsc(1);
    for (const auto& [rate, code] : {std::pair{1, 0}, {7, 0}, {5, 203}}) {
        EXPECT_EQ(sell(100, rate), code) << "rate " << rate;
    }
}

TEST_F(EscReceipt, SomeModelsTakeQuantitiesOfEightDigits) {
    const std::pair<int, bool> models[] = {{3, false}, {4, true},  {7, false},  {8, true}, {9, false},
                                           {10, true}, {19, true}, {29, false}, {46, true}};
    for (const auto& [model, eightDigits] : models) {
        SCOPED_TRACE(model);
        openEsc(model);
        for (const int32_t quantity : {1'000'000, 99'999'999}) {
            // Set to 0 for each quantity, since the call writes the amount back and the next
            // quantity would then be compared with it.
            int32_t amount = 0;
            EXPECT_EQ(pReceiptItem(1, "Chleb razowy", 1, 0, quantity, 0, "szt.", 1, &amount), eightDigits ? 0 : 205)
                << quantity;
        }
    }
}

TEST_F(EscReceipt, WithoutOptimisingOnlyTheDevicesCancellationCounts) {
    openEsc(10, 1, Link::Serial);
    EXPECT_EQ(sell(100, 1, "---"), 0);
    int32_t amount = 298;
    EXPECT_EQ(pReceiptItem(1, "Ser", 1, 0, 1500, 3, "kg", 199, &amount), 209);
    // After the 209 this sale gets 201 and adds no command, so 6 and 80 appear just twice.
    EXPECT_EQ(sell(100), 201);
    EXPECT_THAT(takeCodes(), ElementsAre(6, 80, 6, 80));

    device.printerStatus = 0;
    openEsc(2, 1, Link::Serial);
    // The first status request comes before the item, so the second is the one after it. Its
    // silence is met by asking again, hence the third 149.
    esc.nth(2, 149, sim::silence());
    EXPECT_EQ(sell(100), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(149, 6, 149, 149));
    // Only 100 was sold, so a void of 101 would take the total below zero.
    EXPECT_EQ(pReceiptItemEx(0, "Chleb razowy", 1, 0, 1, 0, "kg", 101), 210);

    // Over TCP a time-out fails the line, and the status is not asked again.
    openEsc(2, 1, Link::Tcp);
    EXPECT_EQ(ClosePort(), 0);
    EXPECT_EQ(OpenPort(1, 9600, 5, 5), 0);
    esc.nth(2, 149, sim::silence());
    EXPECT_EQ(sell(100), 64);
    EXPECT_THAT(takeCodes(), ElementsAre(149, 6, 149));
}

TEST_F(EscReceipt, Packages) {
    openEsc(10);
    // The sign, then the package's mark: each parameter gives its own pair.
    const std::pair<int32_t, std::string> marks[] = {{0, " S"}, {1, " Z"}, {2, "-S"}, {3, "-Z"}};
    for (const auto& [parameter, mark] : marks) {
        EXPECT_EQ(PackageItem(parameter, 12, 3, 150), 0);
        EXPECT_THAT(takeCommands(),
                    ElementsAre(EscRequest{80}, EscRequest{23, mark + bytes({12, 0, 3, 0}) + le32(150)}))
            << "parameter " << parameter;
    }
    // The first 80 goes out before the parameter is refused, so this call leaves one 80 and no 23
    // in the list below.
    EXPECT_EQ(PackageItem(4, 1, 1, 1), 214);
    // A leading blank and a plus are accepted in the number, and 258 goes as the bytes 2 and 1.
    // The quantity is cut to 16 bits: 65539 - 65536 = 3.
    EXPECT_EQ(PackageItemWithName(3, " +258", 65539, 50), 0);
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{80}, EscRequest{80}, EscRequest{23, "-Z" + bytes({2, 1, 3, 0}) + le32(50)}));
    esc.next(23, sim::nak());
    EXPECT_EQ(PackageItem(0, 1, 1, 1), 238);
    EXPECT_EQ(PackageItemWithName(0, "Butelka", 1, 1), 238);
    EXPECT_EQ(sales.ledger.cancelledCount(), 1);
    EXPECT_THAT(logText(), testing::HasSubstr("Package must be represented by number, but is: \"Butelka\""));
}

TEST_F(EscReceipt, TheDeviceAgreesWithTheTotalAfterDiscountsAndAVoid) {
    for (const int model : {8, 10, 15, 46}) {
        SCOPED_TRACE(model);
        openEsc(model);
        sell(1000, 1);
        sell(2000, 6);
        EXPECT_EQ(DiscountOrSurcharge(1, 500), 0);
        EXPECT_EQ(PercentDiscountOrSurcharge(0, 1000), 0);
        EXPECT_EQ(PrintSubtotal(), 0);
        const auto commands = takeCommands();
        // The two items come first and are passed over. 0x03E8 is 1000, a surcharge of 10.00
        // percent.
        EXPECT_THAT(std::vector(commands.begin() + 2, commands.end()),
                    ElementsAre(EscRequest{24, "-" + le32(500)}, EscRequest{80}, EscRequest{28, "N\xE8\3"},
                                EscRequest{80}, EscRequest{133}, EscRequest{128}));
        pReceiptItemEx(0, "Chleb razowy", 1, 0, 1, 0, "szt.", 100);
        EXPECT_EQ(end(50, 2), 0);
        // Rate 1 has 10.00 plus a tenth, less the void of 1.00, which is 10.00 again. Rate 6 has
        // 20.00 less 5.00, plus a tenth, which is 16.50, and stands seventh by its device index.
        // The 0.50 added at the end is in the ledger's 27.00 but in no rate total.
        EXPECT_THAT(totals, ElementsAre(1000, 0, 0, 0, 0, 0, 1650));
        EXPECT_EQ(sales.ledger.closed().back().total(), 2700);
    }
    for (const int model : {9, 12}) {
        openEsc(model);
        EXPECT_EQ(PercentDiscountOrSurcharge(1, 1000), 213) << model;
    }
    // Model 12 is open with nothing sold, so even one grosz off is too much.
    EXPECT_EQ(DiscountOrSurcharge(1, 1), 210);
}

TEST_F(EscReceipt, TheEndWorksOutTheAmountToPay) {
    // Each row is value, type and expected commands for 10.00 at rate 1 and 0.55 at rate 2. Type 0
    // takes a percentage off, where 0 and 100 change nothing; type 1 takes an amount off, and type
    // 3 is ignored. Ten percent leaves 9.00 + 0.49.
    const std::tuple<int32_t, int32_t, std::vector<EscRequest>> cases[] = {
        {10, 0, {{27, "\x0A"}, {7, le32(949)}}},
        {0, 0, {{7, le32(1055)}}},
        {100, 0, {{7, le32(1055)}}},
        {55, 1, {{25, "-" + le32(55)}, {7, le32(1000)}}},
        {5, 3, {{7, le32(1055)}}},
        // Each rate's total is rounded on its own, up only from over half a grosz: 9.90 + 0.54, and 0.10 + 0.01.
        {1, 0, {{27, "\x01"}, {7, le32(1044)}}},
        {99, 0, {{27, "\x63"}, {7, le32(11)}}},
    };
    for (const auto& [value, type, commands] : cases) {
        openEsc(7);
        sell(1000, 1);
        sell(55, 2);
        skipRecords();
        EXPECT_EQ(end(value, type), 0);
        EXPECT_EQ(takeEndCommands(), commands);
        EXPECT_THAT(totals, testing::Each(0));
    }
}

TEST_F(EscReceipt, APercentDiscountAtTheEndReachesEveryRate) {
    // A tenth off 10.55 leaves 9.495, and half a grosz is rounded down.
    for (int32_t rate = 1; rate <= 7; ++rate) {
        openEsc(7);
        // Each rate has a receipt of its own, so a rate missed by the discount would send 1055.
        sell(1055, rate);
        skipRecords();
        EXPECT_EQ(end(10, 0), 0) << "rate " << rate;
        EXPECT_THAT(takeEndCommands(), ElementsAre(EscRequest{27, "\x0A"}, EscRequest{7, le32(949)}))
            << "rate " << rate;
    }
}

TEST_F(EscReceipt, TheEndSendsWhatWasCollected) {
    device.codePage = "CP852";
    // Of these models just 15 gets its free lines converted; 10 and 14 receive the byte 0xB3 as it
    // is. Payment names are converted for all three.
    for (const auto& [model, letter] : {std::pair{10, '\xB3'}, {14, '\xB3'}, {15, '\x88'}}) {
        openEsc(model);
        sell(1000);
        EXPECT_EQ(pFillPayment(5, "KARTA", 1, 0), 215);
        EXPECT_EQ(pFillPayment(0, "KARTA", 1, 0), 215);
        EXPECT_EQ(pFillPayment(2, "GOTÓWKA"_cp1250.data(), 1200, 200), 0);
        // The last argument, 0, puts the payment off until the end. The fourth chooses where the
        // 200 goes: 0 the last place of the command, 1 the one before it, 2 both.
        EXPECT_EQ(pCurrencyPayment2(300, 1200, 200, 0, 0), 0);
        EXPECT_EQ(pCurrencyPayment1("EURO", "4,00", 1, 250, 0), 0);
        // Type 12 goes as '0' + 12, which is '<'. Of the 300 letters 255 are kept.
        EXPECT_EQ(xFillLines(12, std::string(300, '\xB3').c_str()), 5);
        skipRecords();
        EXPECT_EQ(ReceiptEnd(0), 0);
        const std::string cash = padded("\2GOT\xE0WKA", 14);
        // Currency goes out before the amount to pay, named payments and free lines after it.
        EXPECT_THAT(
            takeEndCommands(),
            ElementsAre(EscRequest{131, "EUR4,00      \1" + le32(250)},
                        EscRequest{132, le32(300) + le32(1200) + le32(0) + le32(200)}, EscRequest{7, le32(1000)},
                        EscRequest{129, cash + le32(1200)}, EscRequest{130, cash + le32(200)},
                        EscRequest{9, '<' + std::string(255, letter) + '\n'}, EscRequest{133}));
    }
}

TEST_F(EscReceipt, EveryPaymentSlotGoesOutInItsOrderAndOnce) {
    const struct {
        int32_t slot;
        const char* name;
        int32_t total, change;
    } payments[] = {
        {1, "GOTOWKA", 100, 10},
        {2, "KARTA", 200, 20},
        {3, "CZEK", 300, 0},
        {4, "BON TOWAROWY1", 400, 40},
    };
    openEsc(10);
    sell(1000);
    // Filled from the last, so that only the slot can give the order.
    for (const auto& [slot, name, total, change] : std::views::reverse(payments)) {
        EXPECT_EQ(pFillPayment(slot, name, total, change), 0) << "slot " << slot;
    }
    skipRecords();
    EXPECT_EQ(end(0, 0), 0);
    std::vector<EscRequest> expected{{7, le32(1000)}};
    for (const auto& [slot, name, total, change] : payments) {
        const std::string head = static_cast<char>(slot) + padded(name, 13);
        expected.insert(expected.end(), {{129, head + le32(total)}, {130, head + le32(change)}});
    }
    // Model 10 reports its rate totals, so a 133 follows the last payment.
    expected.push_back({133});
    EXPECT_EQ(takeEndCommands(), expected);

    // Begun without openEsc, so that a fresh connection cannot be what emptied the slots.
    ASSERT_EQ(ReceiptBegin(), 0);
    sell(500);
    skipRecords();
    EXPECT_EQ(end(0, 0), 0);
    EXPECT_THAT(takeEndCommands(), ElementsAre(EscRequest{7, le32(500)}, EscRequest{133}))
        << "the first end emptied the slots";
}

TEST_F(EscReceipt, SixLinesFitAndErasingForgetsThem) {
    openEsc(7);
    for (const int32_t freeLines : {5, 4, 3, 2, 1, 0}) {
        EXPECT_EQ(xFillLines(1, "a"), freeLines);
    }
    int32_t freeLines = -1;
    // A seventh line gets 216, and the number of free lines is still written.
    EXPECT_EQ(sFillLines(1, "a", &freeLines), 216);
    EXPECT_EQ(freeLines, 0);
    pFillPayment(1, "KARTA", 100, 0);
    EXPECT_EQ(EraseLines(), 0);
    EXPECT_EQ(ErasePayments(), 0);
    EXPECT_EQ(ReceiptEnd(0), 0) << "an empty receipt is refused, and nothing is lost";
    // Neither 9 nor 129 is among the codes, so the erased line and payment did not go out.
    EXPECT_THAT(takeCodes(), ElementsAre(7, 36));
}

TEST_F(EscReceipt, AllSixLinesGoOutInTheirOrderAndOnce) {
    // A line goes out behind '0' plus its type; each type here gives another byte.
    const std::pair<int32_t, char> lines[] = {{3, '3'}, {0, '0'}, {12, '<'}, {17, 'A'}, {21, 'E'}, {9, '9'}};
    openEsc(7);
    sell(1000);
    for (int slot = 1; const auto& [type, digit] : lines) {
        xFillLines(type, ("linia " + std::to_string(slot++)).c_str());
    }
    skipRecords();
    EXPECT_EQ(ReceiptEnd(0), 0);
    std::vector<EscRequest> expected{{7, le32(1000)}};
    for (int slot = 1; const auto& [type, digit] : lines) {
        expected.push_back({9, digit + "linia "s + std::to_string(slot++) + '\n'});
    }
    EXPECT_EQ(takeEndCommands(), expected);

    ASSERT_EQ(ReceiptBegin(), 0);
    sell(500);
    skipRecords();
    EXPECT_EQ(ReceiptEnd(0), 0);
    EXPECT_THAT(takeEndCommands(), ElementsAre(EscRequest{7, le32(500)})) << "the first end emptied the slots";
}

TEST_F(EscReceipt, AnEndThatFailsIsNeverASuccess) {
    openEsc(7);
    esc.next(36, sim::silence());
    EXPECT_EQ(ReceiptEnd(0), 64);

    device.printerStatus = 0;
    openEsc(7);
    for (int item = 0; item < 256; ++item) {
        sell(1);
    }
    server->settle();
    // Settled first, so that the ledger is altered after the 256 sales and not among them. The end
    // then fails with 24, and a second end gets 201.
    sales.ledger.changeTotal(1);
    EXPECT_EQ(ReceiptEnd(0), 24);
    EXPECT_EQ(ReceiptEnd(0), 201);
}

TEST_F(EscReceipt, TheEndReportsTheRateTotalsInEachModelsForm) {
    enum class Totals { none, narrow, wide };
    const std::pair<int, Totals> models[] = {
        {7, Totals::none},  {8, Totals::wide},  {9, Totals::none},  {10, Totals::narrow}, {14, Totals::narrow},
        {15, Totals::wide}, {19, Totals::wide}, {29, Totals::none}, {46, Totals::wide},
    };
    for (const auto& [model, form] : models) {
        SCOPED_TRACE(model);
        openEsc(model);
        // The simulated answer has to match the width the model is expected to use, or the totals
        // would be cut at the wrong bytes.
        sales.wideRateTotals = form == Totals::wide;
        sell(1000, 1);
        sell(2000, 6);
        skipRecords();
        EXPECT_EQ(end(0, 0), 0);
        EXPECT_EQ(std::ranges::count(takeCommands(), 133, &EscRequest::code), form == Totals::none ? 0 : 1);
        if (form == Totals::none) {
            EXPECT_THAT(totals, testing::Each(0));
        } else {
            EXPECT_THAT(totals, ElementsAre(1000, 0, 0, 0, 0, 0, 2000));
        }
    }
}

TEST_F(EscReceipt, AClosedReceiptGivesTheResultOfTheWaitAndEndsOptimising) {
    openEsc(15);
    sell(100);
    server->settle();
    // These 35 bytes are seven totals of five. The 1 in the fifth byte makes the first one
    // 4294967296 + 100, too large for an int32_t, and that sets all seven outputs to 0.
    esc.next(133, sim::ack + le32(100) + '\1' + std::string(30, '\0'));
    esc.next(149, bytes({0x02}));
    // The status 0x02 met in the wait gives 109, although the receipt is already closed.
    EXPECT_EQ(end(0, 0), 109);
    EXPECT_THAT(totals, testing::Each(0)) << "a total beyond 32 bits";
    EXPECT_EQ(sales.ledger.closed().size(), 1U);

    skipRecords();
    EXPECT_EQ(PrintResume(), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(149, 42, 149, 149, 148, 149));
    ReceiptBegin();
    sell(100);
    // An 80 after the item shows that sales are checked one by one again; while optimising, the
    // item would be the last command.
    EXPECT_EQ(takeCodes().back(), 80);

    openEsc(15);
    sell(100);
    server->settle();
    esc.next(133, sim::silence());
    EXPECT_EQ(end(0, 0), 64);
    EXPECT_EQ(LastError(), 64);
    skipRecords();
    sell(100);
    EXPECT_EQ(takeCodes().back(), 80) << "so does an end that fails";
}

TEST_F(EscReceipt, PaymentsSentAtOnce) {
    openEsc(10);
    EXPECT_EQ(pSendPayment(4, "KARTA", 0, 0), 0);
    EXPECT_EQ(pCurrencyPayment2(1, 2, 3, 1, 1), 0);
    EXPECT_EQ(pCurrencyPayment2(1, 2, 3, 2, 1), 0);
    // A longer currency name is cut to three letters, while the two letters below are too few:
    // they give 231 and send nothing.
    EXPECT_EQ(pAdditionalCurrencyPayment(2, 1, "EURO", 100, 43215, 4, 432), 0);
    EXPECT_EQ(pAdditionalCurrencyPayment(2, 1, "EU", 100, 43215, 4, 432), 231);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{129, padded("\4KARTA", 14) + le32(0)},
                                            EscRequest{130, padded("\4KARTA", 14) + le32(0)},
                                            EscRequest{132, le32(1) + le32(2) + le32(3) + le32(0)},
                                            EscRequest{132, le32(1) + le32(2) + le32(3) + le32(3)},
                                            EscRequest{8, "\2\1EUR" + le32(100) + le32(43215) + '\4' + le32(432)}));

    openEsc(4, 5);
    EXPECT_EQ(pCurrencyPayment1("EUR", "4", 1, 1, 1), 213);
    EXPECT_EQ(pCurrencyPayment2(1, 2, 3, 2, 1), 213);
    EXPECT_EQ(pAdditionalCurrencyPayment(1, 0, "EUR", 1, 1, 0, 1), 213);
    EXPECT_THAT(takeCommands(), IsEmpty());
}

TEST_F(EscReceipt, CurrencyPaymentsOnlyWhereTheModelTakesThem) {
    const std::pair<int, bool> models[] = {
        {7, false}, {8, true}, {9, false}, {10, true}, {12, true}, {19, true}, {29, false}, {46, true},
    };
    for (const auto& [model, takes] : models) {
        SCOPED_TRACE(model);
        openEsc(model);
        EXPECT_EQ(pCurrencyPayment1("EURO", "4,00", 1, 250, 1), takes ? 0 : 213);
        EXPECT_EQ(pCurrencyPayment2(300, 1200, 200, 0, 1), takes ? 0 : 213);
        const std::vector<EscRequest> sent{{131, "EUR4,00      \1" + le32(250)},
                                           {132, le32(300) + le32(1200) + le32(0) + le32(200)}};
        // A model that answers 213 must not have been sent anything.
        EXPECT_EQ(takeCommands(), takes ? sent : std::vector<EscRequest>());
    }
}

TEST_F(EscReceipt, ThePurchasersTaxNumberByModel) {
    const std::string line(42, '1');
    connectEsc(13, 2);
    EXPECT_EQ(pReceiptPurchaserNIP("526"), 213);
    connectEsc(13, 3);
    // On model 13 the limit is one line of 42 bytes, and a shorter number is filled up with zero
    // bytes.
    EXPECT_EQ(pReceiptPurchaserNIP((line + "2").c_str()), 239);
    EXPECT_EQ(LastError(), 239);
    EXPECT_EQ(pReceiptPurchaserNIP(line.c_str()), 0);
    EXPECT_EQ(pReceiptPurchaserNIP("526"), 0);
    EXPECT_THAT(takeCommands(),
                AllOf(Contains(EscRequest{75, line}), Contains(EscRequest{75, "526" + std::string(39, '\0')})));

    connectEsc(15);
    // Model 15 takes two lines of 42, so 84 bytes pass and 85 do not. The second field, B, is sent
    // even when it is empty.
    EXPECT_EQ(pReceiptPurchaserNIP((line + "2").c_str()), 0);
    EXPECT_EQ(pReceiptPurchaserNIP("526"), 0);
    EXPECT_EQ(pReceiptPurchaserNIP((line + line).c_str()), 0);
    EXPECT_EQ(pReceiptPurchaserNIP((line + line + "2").c_str()), 239);
    EXPECT_THAT(takeFrames(), ElementsAre("LNP|OA" + line + ";B2", "LNP|OA526;B", "LNP|OA" + line + ";B" + line));
}

TEST_F(EscReceipt, ThePurchasersTaxNumberTakesTheFormOfItsRoad) {
    // Longer than one line, with a Polish letter on the second.
    const std::string line(42, '1');
    const std::string nip = line + std::string("Ł2"_cp1250);
    device.codePage = "CP852";

    connectStx(17);
    // This road takes the number as one field, without a split after 42 bytes.
    EXPECT_EQ(pReceiptPurchaserNIP(nip.c_str()), 0);
    EXPECT_THAT(takeFrames(), ElementsAre(sim::encode("LNP|OA" + line + "Ł2")));

    connectEsc(15);
    // Here the number is split at 42 bytes and its letter goes in CP852. It travels as a frame, so
    // no byte command may appear.
    EXPECT_EQ(pReceiptPurchaserNIP(nip.c_str()), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LNP|OA" + line + ";B" + sim::encode("Ł2", sim::cp852)));
    EXPECT_THAT(takeCommands(), IsEmpty());
}

}  // namespace
