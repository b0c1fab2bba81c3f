#include "api/sales/sales_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using sim::bytes;
using sim::EscRequest;
using test::le32;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;

using VatRates = test::SalesTest;
using ReceiptLifeCycle = test::SalesTest;

TEST_F(VatRates, OlderFormsAreTriedWhileTheDeviceRefuses) {
    connectEsc(10);
    EXPECT_THAT(xReadVAT(), FieldsAre(7, 2300, 800, 500, 0, 25500, 25500, 10000));
    esc.forget(209);
    esc.answer(112, bytes({23, 8, 5, 255}));
    EXPECT_THAT(xReadVAT(), FieldsAre(4, 2300, 800, 500, 25500, 25500, 25500, 10000));
    EXPECT_THAT(takeCodes(), ElementsAre(209, 209, 208, 112));
    esc.answer(208, bytes({0x08, 0x98, 0x02, 0xBC, 0xFF, 0, 0xFE, 0xFF, 0, 0, 0, 1}));
    EXPECT_THAT(xReadVAT(), FieldsAre(6, 2200, 700, 25500, 65279, 0, 1, 10000));

    skipRecords();
    esc.next(208, sim::silence());
    EXPECT_EQ(xReadVAT().quantityOfRates, 0);
    EXPECT_EQ(LastError(), 64);
    EXPECT_THAT(takeCodes(), ElementsAre(209, 208));
}

TEST_F(VatRates, AnStxDeviceGivesThemOutsideAReceipt) {
    connectStx(30);
    EXPECT_THAT(xReadVAT(), FieldsAre(7, 2300, 800, 500, 0, 25500, 25500, 10000));
    int32_t x = 0;
    EXPECT_EQ(ReadVAT(&x, &x, &x, &x, &x, &x, &x, nullptr), 225);
    ASSERT_EQ(ReceiptBegin(), 0);
    EXPECT_EQ(ReadVAT(&x, &x, &x, &x, &x, &x, &x, &x), 200);
}

TEST_F(ReceiptLifeCycle, TheFirstConditionThatFailsIsTheResult) {
    connectEsc(10);
    EXPECT_EQ(ReceiptConditions(), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(155, 148, 149, 150, 245, 209, 149, 149, 148, 149));

    // Each fault is added to those before it, and outranks them.
    device.printerStatus = 0x02;
    EXPECT_EQ(ReceiptConditions(), 109);
    esc.answer(209, bytes({0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0, 0x80, 0}));
    EXPECT_EQ(ReceiptConditions(), 113);
    const std::tuple<int*, int, int> faults[] = {
        {&device.deviceStatus, 0x08, 108},  {&device.deviceStatus, 0x40, 106},  {&device.fiscalStatus, 0x04, 105},
        {&device.fiscalStatus, 0x02, 104},  {&device.printerStatus, 0x04, 103}, {&device.deviceStatus, 0x80, 102},
        {&device.serviceStatus, 0x40, 101}, {&device.deviceStatus, 0x10, 107},  {&device.fiscalStatus, 0x01, 100},
    };
    for (const auto& [status, bit, code] : faults) {
        *status ^= bit;
        EXPECT_EQ(ReceiptConditions(), code);
    }
}

TEST_F(ReceiptLifeCycle, AnStxBeginWaitsForThePrinterAndNamesTheDestination) {
    connectStx(30);
    EXPECT_EQ(ReceiptBeginInternalPrint(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LPC", "YSR|R2", "YSR|R3", "LOR|Z1"));
    EXPECT_EQ(ReceiptConditions(), 200);
    EXPECT_EQ(ReceiptCancel(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LCL|RB", "YSR|R2", "YSR|R3"));
    EXPECT_EQ(ReceiptCancel(), 201);

    EXPECT_EQ(ReceiptToEJBegin(), 0);
    EXPECT_EQ(takeFrames().back(), "LOR|Z1") << "the choice outlives a cancel";
    EXPECT_EQ(ReceiptBeginViaDeviceSettingsPrint(), 254) << "the device has a receipt open";
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R4", "LPC", "YSR|R2", "YSR|R3", "LOR"));
}

// The STX device has recorded the receipt, so that its end gives 0 all the same; the byte protocol gives the wait's own
// result.
TEST_F(ReceiptLifeCycle, AnEndWaitsHalfAnHourAtMostForAPrinterThatStaysBusy) {
    for (const bool stx : {true, false}) {
        stx ? openStx(30) : openEsc(12);
        ASSERT_EQ(sell(450), 0);
        device.statusGroups[2] = stx ? 0x001 : 0;
        device.printerStatus = stx ? 0 : 0x01;
        test::HurryingClock hurrying;
        platform::setClock(&hurrying);
        EXPECT_EQ(ReceiptEnd(0), stx ? 0 : 111) << stx;
        platform::setClock(&clock);
        EXPECT_THAT(hurrying.ahead(), AllOf(Ge(29min), Lt(31min))) << stx;
        EXPECT_EQ(sales.ledger.closed().back().total(), 450) << stx;
        device.statusGroups[2] = 0;
        device.printerStatus = 0;
    }
}

TEST_F(ReceiptLifeCycle, APrintoutThatDidNotBeginEndsItsChoiceOfDestination) {
    connectStx(30);
    int32_t (*const refusedBegins[])() = {[] { return NonFiscalPrintoutBeginInternalPrint(99); },
                                          [] { return universalNonFiscalPrintoutBeginInternalPrint(); }};
    for (const auto begin : refusedBegins) {
        device.next("RNP", sim::refuse(37));
        EXPECT_EQ(begin(), 37) << "the device's own number";
        EXPECT_EQ(ReceiptBegin(), 0);
        EXPECT_EQ(takeFrames().back(), "LOR") << "the next customer's receipt is printed as the device is set";
        EXPECT_EQ(ReceiptCancel(), 0);
    }
}

TEST_F(ReceiptLifeCycle, AnStxBeginForgetsAReceiptThatTheDeviceCancelled) {
    connectStx(30);
    ASSERT_EQ(ReceiptBegin(), 0);
    sales.ledger.cancel();
    device.statusGroups[4] = 0x800;
    device.next("LOR", sim::refuse(37));
    skipRecords();
    EXPECT_EQ(ReceiptBegin(), 254);
    EXPECT_EQ(sell(100), 201);
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R4", "LPC", "YSR|R2", "YSR|R3", "LOR"));
}

TEST_F(ReceiptLifeCycle, AReceiptThatNeverBeganIsNeverReportedAsBegun) {
    connectStx(30);
    const std::tuple<sim::Reply, int, int> cases[] = {
        {"B5", 5, 5},   {"B300", 44, 300},           {"B256", 254, 254},
        {"", 254, 254}, {sim::refuse(37), 254, 254}, {sim::silence(), 64, 64},
    };
    for (const auto& [reply, code, lastError] : cases) {
        for (const auto function : {ReceiptBegin, ReceiptConditions}) {
            device.next("LPC", reply);
            EXPECT_EQ(function(), code);
            EXPECT_EQ(LastError(), lastError);
            EXPECT_THAT(takeFrames(), ElementsAre("LPC"));
        }
    }
    device.statusGroups[2] = 0x02;
    EXPECT_EQ(ReceiptBegin(), 109);
    EXPECT_THAT(takeFrames(), ElementsAre("LPC", "YSR|R2"));
    EXPECT_EQ(sell(100), 201);
}

TEST_F(ReceiptLifeCycle, AByteBeginAsksTheDeviceAboutAReceiptThatSeemsOpen) {
    openEsc(10);
    EXPECT_EQ(ReceiptBegin(), 200);
    sales.ledger.cancel();
    EXPECT_EQ(ReceiptBegin(), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(95, 95, 195, 33));
}

TEST_F(ReceiptLifeCycle, AByteReceiptThatEndedUnheardIsNotCancelledButForgotten) {
    openEsc(46);
    ASSERT_EQ(sell(1000), 0);
    esc.next(36, sim::silence());
    EXPECT_EQ(ReceiptEnd(0), 64);
    ASSERT_EQ(sales.ledger.closed().size(), 1U);
    skipRecords();
    EXPECT_EQ(ReceiptCancel(), 24) << "the host must not take the receipt for cancelled";
    EXPECT_THAT(takeCodes(), ElementsAre(149, 35, 95));
    EXPECT_EQ(ReceiptConditions(), 0);
    EXPECT_EQ(ReceiptBegin(), 0);

    // Still open on the device: the refusal changes nothing.
    ASSERT_EQ(sell(1000), 0);
    esc.forget(35);
    EXPECT_EQ(ReceiptCancel(), 24);
    EXPECT_EQ(ReceiptConditions(), 200);
}

TEST_F(ReceiptLifeCycle, ARefusedByteBeginIsExplainedByTheConditions) {
    connectEsc(10);
    esc.forget(33);
    EXPECT_EQ(ReceiptBegin(), 24);
    device.deviceStatus = 0x08;
    EXPECT_EQ(ReceiptBegin(), 108);
    EXPECT_EQ(LastError(), 108);
    EXPECT_EQ(ReceiptCancel(), 201);
}

TEST_F(ReceiptLifeCycle, EachModelGetsItsOwnCancel) {
    openEsc(12);
    sell(100);
    sell(250, 2);
    skipRecords();
    EXPECT_EQ(ReceiptCancel(), 0);
    auto commands = takeCommands();
    commands.resize(3);
    EXPECT_THAT(commands, ElementsAre(EscRequest{149}, EscRequest{7, le32(350)}, EscRequest{35}));

    openEsc(10);
    EXPECT_EQ(ReceiptCancel(), 0);
    EXPECT_THAT(takeCommands(), Contains(EscRequest{132, std::string(16, '\0')}));

    openEsc(15);
    esc.next(35, sim::corrupt());
    EXPECT_EQ(ReceiptCancel(), 0);
    device.printerStatus = 0x10;
    EXPECT_EQ(ReceiptCancel(), 210) << "a bad answer leaves the receipt marked as open";
    EXPECT_EQ(ReceiptCancel(), 201);
}

TEST_F(ReceiptLifeCycle, OnlySomeModelsCancelWithoutTheAmountToPay) {
    const std::pair<int, bool> models[] = {
        {9, false}, {10, true}, {11, true}, {12, false}, {13, true}, {19, true}, {29, false}, {46, true},
    };
    for (const auto& [model, withoutTotal] : models) {
        SCOPED_TRACE(model);
        openEsc(model);
        ASSERT_EQ(sell(100), 0);
        ASSERT_EQ(sell(250, 2), 0);
        skipRecords();
        EXPECT_EQ(ReceiptCancel(), 0);
        const std::vector<EscRequest> commands = takeCommands();
        EXPECT_EQ(std::ranges::count(commands, 7, &EscRequest::code), withoutTotal ? 0 : 1);
        if (!withoutTotal) {
            EXPECT_THAT(commands, Contains(EscRequest{7, le32(350)}));
        }
        EXPECT_THAT(commands, Contains(EscRequest{35}));
    }
}

TEST_F(ReceiptLifeCycle, TheCancellationReasonFitsItsBuffer) {
    int32_t code = 0;
    test::TextBuffer<200> text;
    connectStx(30);
    device.next("YLE", "T1037|G" + std::string(180, 'x'));
    EXPECT_EQ(CancellationReason(&code, text), 0);
    EXPECT_EQ(code, 1037);
    EXPECT_EQ(text.text(), std::string(150, 'x'));
    device.next("YLE", "T5");
    EXPECT_EQ(CancellationReason(&code, text), 0);
    EXPECT_THAT(text.text(), IsEmpty());
    EXPECT_EQ(CancellationReason(&code, text), 23);
    EXPECT_EQ(CancellationReason(nullptr, text), 225);

    connectEsc(10);
    esc.answer(80, "1");
    EXPECT_EQ(CancellationReason(&code, text), 0);
    EXPECT_TRUE(text.text().ends_with("niewłaściwa w danym momencie"_cp1250));
    esc.answer(80, "Z");
    EXPECT_EQ(CancellationReason(&code, text), 0);
    EXPECT_EQ(code, 90);
    EXPECT_THAT(text.text(), IsEmpty());
}

}  // namespace
