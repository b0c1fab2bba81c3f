#include "api/api_fixture.hpp"
#include "api/facade/load.hpp"
#include "legacy/engine/error_cells.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Reports : public test::ApiTest {
protected:
    Reports() {
        device.answer("SER", "J3");
        device.answer("LPC", "B0");
        esc.answer(102, bytes({0, 1}));
        for (const int code : {34, 37, 38}) {
            esc.answer(code);
        }
        esc.accept(40, 12);
        esc.accept(41, 12);
        esc.teach(49, {.request = 5, .second = bytes({0})});
    }

    /// The one command that was sent before the wait for the printer.
    EscRequest takeReport() {
        const std::vector<EscRequest> commands = takeCommands();
        EXPECT_THAT(commands,
                    ElementsAre(testing::_, EscRequest{149}, EscRequest{149}, EscRequest{148}, EscRequest{149}));
        return commands.at(0);
    }
};

TEST_F(Reports, StxDayIsClosedOnlyAfterASaleUnlessTheHostInsists) {
    connectStx(30);
    EXPECT_EQ(DailyReport(0), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("SER", "RRP|I1|J1"));

    device.answer("SER", "J0");
    EXPECT_EQ(DailyReport(0), 0);
    EXPECT_EQ(DailyReport(1), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("SER", "RRP|I1|J1"));

    device.answer("SER", "Jx");
    EXPECT_EQ(DailyReport(0), 23);
    EXPECT_EQ(LastError(), 23);
    EXPECT_THAT(takeFrames(), ElementsAre("SER"));

    device.next("RRP", sim::refuse(37));
    EXPECT_EQ(DailyReport(1), 254);
    EXPECT_EQ(LastError(), 254);
}

TEST_F(Reports, DestinationHoldsForOneDailyReport) {
    reload("DailyReportPrintout=2\n");
    connectStx(30);
    EXPECT_EQ(DailyReportViaDeviceSettingsPrint(1), 0);
    EXPECT_EQ(DailyReportPaperPrint(1), 0);
    EXPECT_EQ(DailyReportInternalPrint(1), 0);
    EXPECT_EQ(LockedArticlesReport(), 0);
    device.next("RRP", sim::refuse(37));
    EXPECT_EQ(DailyReportInternalPrint(1), 254);
    EXPECT_EQ(PrinterStatusReport(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("RRP|I1|J1", "RRP|I1|J1|Z0", "RRP|I1|J1|Z1", "RRP|I6|J1|Z0", "RRP|I1|J1|Z1",
                                          "RRP|I4|J1|Z0"));
}

TEST_F(Reports, StxPeriodsGoAsDigitPairsAndFailWithTheDevicesNumber) {
    connectStx(30);
    EXPECT_EQ(PeriodReport(7, 24, 1, 1, 24, 2, 29), 0);
    EXPECT_EQ(PeriodReport(0, 1, 12, 31, 99, 2, 31), 0);
    EXPECT_EQ(MonthlyReport(2, 24, 3), 0);
    EXPECT_EQ(MonthlyReport(0, 5, 11), 0);
    EXPECT_THAT(takeFrames(),
                ElementsAre("RPP|E1|FE240101;F240229", "RPP|E3|FE011231;F990231", "RPP|E1|FB2403", "RPP|E3|FB0511"));

    const std::pair<sim::Reply, int> failures[] = {
        {sim::refuse(256 + 37), 37}, {sim::refuse(512), 254}, {sim::silence(), 64}, {sim::corrupt(), 23}};
    for (const auto& [reply, code] : failures) {
        device.next("RPP", reply);
        EXPECT_EQ(MonthlyReport(1, 24, 3), code);
        EXPECT_EQ(LastError(), 0);
    }
}

TEST_F(Reports, ImpossibleArgumentsAreNotSent) {
    connectEsc(11);
    const std::array<int, 3> dates[] = {{0, 1, 1}, {100, 1, 1}, {24, 0, 1}, {24, 13, 1}, {24, 1, 0}, {24, 1, 32}};
    for (const auto& [year, month, day] : dates) {
        EXPECT_EQ(PeriodReport(1, year, month, day, 24, 1, 1), 215);
        EXPECT_EQ(PeriodReport(1, 24, 1, 1, year, month, day), 215);
    }
    EXPECT_EQ(MonthlyReport(2, 24, 3), 223);
    EXPECT_EQ(NumberReport(-1, 1, 2), 223);
    EXPECT_THAT(takeCodes(), IsEmpty());
}

TEST_F(Reports, ByteReportsWaitForThePrinter) {
    connectEsc(11);
    EXPECT_EQ(DailyReport(1), 0);
    EXPECT_EQ(takeReport(), EscRequest{37});
    EXPECT_EQ(PeriodReport(1, 24, 1, 5, 24, 1, 31), 0);
    EXPECT_EQ(takeReport(), (EscRequest{40, bytes({2, 4, 0, 1, 0, 5, 2, 4, 0, 1, 3, 1})}));
    EXPECT_EQ(PeriodReport(0, 9, 10, 11, 12, 12, 13), 0);
    EXPECT_EQ(takeReport(), (EscRequest{41, bytes({0, 9, 1, 0, 1, 1, 1, 2, 1, 2, 1, 3})}));
    EXPECT_EQ(MonthlyReport(1, 24, 3), 0);
    EXPECT_EQ(takeReport(), (EscRequest{49, bytes({2, 2, 4, 0, 3})}));
    EXPECT_EQ(MonthlyReport(0, 7, 12), 0);
    EXPECT_EQ(takeReport(), (EscRequest{49, bytes({5, 0, 7, 1, 2})}));
    EXPECT_EQ(NumberReport(1, 0x0102, 0x0304), 0);
    EXPECT_EQ(takeReport(), (EscRequest{49, bytes({1, 2, 1, 4, 3})}));
    EXPECT_EQ(LockedArticlesReport(), 0);
    EXPECT_EQ(takeReport(), EscRequest{34});
    EXPECT_EQ(PrinterStatusReport(), 0);
    EXPECT_EQ(takeReport(), EscRequest{38});

    device.printerStatus = 0x02;
    EXPECT_EQ(PrinterStatusReport(), 109);
    EXPECT_EQ(MonthlyReport(1, 24, 3), 109);
}

TEST_F(Reports, ByteDayWithoutReceiptsIsNotClosed) {
    connectEsc(11);
    EXPECT_EQ(DailyReport(0), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(102, 37, 149, 149, 148, 149));

    esc.answer(102, bytes({0, 0}));
    EXPECT_EQ(DailyReport(0), 211);
    EXPECT_THAT(takeCodes(), ElementsAre(102));

    esc.next(37, sim::nak());
    EXPECT_EQ(DailyReport(1), 24);
    EXPECT_EQ(LastError(), 24);
    EXPECT_THAT(takeCodes(), ElementsAre(37));
}

TEST_F(Reports, NumberReportIsAByteCommandWhoseLastByteDecides) {
    connectStx(30);
    const std::pair<std::string, int> verdicts[] = {{"\1", 219}, {"\2", 220}, {"\3", 221}, {"\4", 222},
                                                    {"\5", 223}, {"\6", 0},   {"", 64}};
    for (const auto& [verdict, code] : verdicts) {
        esc.teach(49, {.request = 5, .second = verdict});
        EXPECT_EQ(NumberReport(0, 1, 2), code);
        EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{49, bytes({4, 1, 0, 2, 0})}));
        EXPECT_THAT(takeFrames(), IsEmpty());
    }
}

TEST_F(Reports, NoneIsPrintedDuringAnInvoice) {
    connectStx(30);
    ASSERT_EQ(pInvoiceBegin("1", "", "", "", "", "", "", ""), 0);
    takeFrames();
    EXPECT_THAT((std::array{DailyReport(1), PeriodReport(1, 0, 0, 0, 0, 0, 0), MonthlyReport(1, 24, 3),
                            NumberReport(1, 1, 2), LockedArticlesReport(), PrinterStatusReport()}),
                testing::Each(200));
    EXPECT_EQ(LastError(), 200);
    EXPECT_THAT(takeFrames(), IsEmpty());
}

TEST_F(Reports, DailyReportMarksItsEntryEvenWhenAPendingErrorRefusesIt) {
    reload("LogLevel=3\n");
    connectStx(30);
    morw::theMorwick().forceErrorMode(std::nullopt);
    morw::legacy::LegacyErrorByte = 21;
    EXPECT_EQ(DailyReport(1), 1);
    EXPECT_THAT(logText(), HasSubstr("DailyReport::entry"));
    EXPECT_THAT(takeFrames(), IsEmpty());
}

TEST_F(Reports, FormArgumentsAndCountAreLogged) {
    reload("LogLevel=4\n");
    connectStx(30);
    ASSERT_EQ(DailyReportPaperPrint(0), 0);
    EXPECT_THAT(logText(), testing::AllOf(HasSubstr("int32_t DailyReportPaperPrint(morw::Morwick&, int32_t)"),
                                          HasSubstr("Sent to function DailyReport:\n1.Unconditionally: 0\n"),
                                          HasSubstr("TFS_receiptNumber.Number")));
}

}  // namespace
