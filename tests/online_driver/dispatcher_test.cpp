#include "online_driver/driver_state.hpp"
#include "online_driver/printer_fixture.hpp"
#include "platform/cp1250.hpp"

namespace quorel {
namespace {

using testing::Contains;

class Flags : public DriverTest, public testing::WithParamInterface<Transport> {
protected:
    Flags() { connect(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(EveryTransport, Flags,
                         testing::Values(Transport::Tcp, Transport::Serial, Transport::ThreadedSerial),
                         testing::PrintToStringParamName());

TEST_P(Flags, ConfirmAnAcceptedCommand) {
    EXPECT_EQ(run(QREL_OPEN_DRAWER, checkAndFetch), 0);
    EXPECT_EQ(sent(), frame("1$d") + dle + enq + enq);
    EXPECT_EQ(bytesOf(lastStatus()), bytesOf(StatusRecord{.dleStatus = {1, 0, 0, 1}, .enqStatus = {1, 1, 0, 0}}));
}

TEST_P(Flags, ReportARejectedCommand) {
    ASSERT_EQ(run(QREL_RECEIPT_BEGIN, ReceiptBeginRecord{}, QREL_CHECK_STATUS), 0);
    mnemonics();

    printer.refuse("$d", 1037);
    EXPECT_EQ(run(QREL_OPEN_DRAWER, QREL_CHECK_STATUS), -1);
    EXPECT_EQ(mnemonics(), "$d DLE ENQ #n");
    EXPECT_EQ(lastStatus().errorCode, 1037);
    EXPECT_STREQ(lastStatus().errorText, "Brak papieru");

    printer.refuse("$d", 2);
    EXPECT_EQ(run(QREL_OPEN_DRAWER, checkAndFetch), 2);
    EXPECT_EQ(mnemonics(), "$d DLE ENQ #n ENQ #n");
    EXPECT_EQ(lastStatus().errorText, "Błąd transmisji"_cp1250);

    printer.refuse("$d", 4);
    EXPECT_EQ(run(QREL_OPEN_DRAWER), 0);
    EXPECT_EQ(run(QREL_NO_COMMAND, QREL_FETCH_ERROR), 4);
}

TEST_P(Flags, AreNotFooledByALateAnswer) {
    printer.answer("#v", bareFrame("#RA/1") + "\x74\x64\x64");
    PrinterVersion version{};
    ASSERT_EQ(run(QREL_REQUEST_VERSION), 0);
    ASSERT_EQ(run(QREL_READ_VERSION, version), 0);
    server->send("\x64");

    printer.refuse("$d", 4);
    EXPECT_EQ(run(QREL_OPEN_DRAWER, QREL_FETCH_ERROR), 4);
}

class Dispatcher : public PrinterTest {
protected:
    Dispatcher() { enableLog(); }
};

TEST_F(Dispatcher, RefusesUndefinedCodesWithoutAskingThePrinter) {
    std::string record(1024, '\0');
    for (const int code : {-2, 0, 1, 94, 99, 114, 199, 220, 305, 309, 405, 504, 603, 701, 799, 802}) {
        EXPECT_EQ(qrel_ioctrl(code, record.data(), 0, checkAndFetch), -1) << code;
    }
    EXPECT_EQ(run(QREL_NO_COMMAND, 8), 0);
    EXPECT_EQ(sent(), "");
}

TEST_F(Dispatcher, StopsTheStatusCheckAtAMechanismThatIsNotReady) {
    const std::pair<const char*, const char*> cases[] = {{"\x77", "MSG Error DLE isPrinterErr = 1"},
                                                         {"\x72", "MSG Error DLE isPaperOut = 1"},
                                                         {"\x70", "MSG Error DLE IsOnline = 0"},
                                                         {"", "MSG Error read DLE"}};
    for (const auto& [answer, message] : cases) {
        printer.answer(dle, answer);
        EXPECT_EQ(run(QREL_NO_COMMAND, QREL_CHECK_STATUS), -1);
        EXPECT_EQ(mnemonics(), "DLE");
        EXPECT_EQ(logLines().back(), message);
    }
}

TEST_F(Dispatcher, LetsTheFramesOfACommandWaitForItsStatusQuestionAndNoLonger) {
    server->send("\x70");
    EXPECT_EQ(run(QREL_OPEN_DRAWER, QREL_CHECK_STATUS), 0) << "the late answer was dropped before the frame";
    EXPECT_EQ(sent(), frame("1$d") + dle + enq);

    OnlineFDev& device = *gDevice;
    {
        const OnlineFDev::FramesBeforeStatusQuestion together(device, true);
        ASSERT_TRUE(device.handleCode400());
#ifdef __linux__
        EXPECT_EQ(sent(), "");
#endif
        ASSERT_TRUE(device.sendDLE());
        EXPECT_EQ(sent(), frame("1$d") + dle);
        ASSERT_TRUE(device.handleCode400());
        EXPECT_EQ(sent(), frame("1$d")) << "the question ended the wait";
    }
    {
        const OnlineFDev::FramesBeforeStatusQuestion together(device, true);
        ASSERT_TRUE(device.handleCode400());
    }
    // The system would keep it back for a fifth of a second.
    EXPECT_EQ(sent(), frame("1$d"));
}

TEST_F(Dispatcher, WaitsFourTimesForOneEnq) {
    printer.ignore(enq);
    EXPECT_EQ(run(QREL_NO_COMMAND, QREL_CHECK_STATUS), -1);
    EXPECT_EQ(mnemonics(), "DLE ENQ");
    EXPECT_THAT(logLines(), Contains("MSG Error read ENQ, retry...").Times(4));
    EXPECT_EQ(clock->skipped().count(), 4 * 5000);
}

TEST_F(Dispatcher, FetchesTheNumberInTheStatusCheckOnlyWhenBit1IsSet) {
    printer.answer(enq, "\x60");
    EXPECT_EQ(run(QREL_NO_COMMAND, QREL_CHECK_STATUS), -1);
    EXPECT_EQ(mnemonics(), "DLE ENQ");

    printer.answer(enq, "\x62");
    printer.ignore("#n");
    EXPECT_EQ(run(QREL_NO_COMMAND, QREL_CHECK_STATUS), -1);
    EXPECT_EQ(mnemonics(), "DLE ENQ #n");
    EXPECT_EQ(lastStatus().errorCode, 0);
    EXPECT_EQ(logLines().at(logLines().size() - 2), "MSG Error ENQ lastCommandOK = 0");
}

TEST_F(Dispatcher, NeverTakesARejectedCommandForSuccess) {
    struct Case {
        std::string enqAnswer;
        std::string errorAnswer;
        int result;
        int errorCode;
    };
    const Case cases[] = {
        {"\x60", frame("0#Z") + frame("1#E2/"), 2, 2},
        {"\x60", bareFrame("1#E52"), -1, 52},
        {"\x60", "\x1BP1#E10", -1, -1},
        {"\x60", bareFrame("1#E2"), 2, 2},
        {"\x60", frame("0#Z"), -1, -1},
        {"\x60", frame("1#C2/"), -1, -1},
        {"", "", -1, -1},
        {"\x60", bareFrame("1#E0"), 0, 0},
    };
    for (const Case& rejected : cases) {
        printer.answer(enq, rejected.enqAnswer);
        printer.answer("#n", rejected.errorAnswer);
        EXPECT_EQ(run(QREL_NO_COMMAND, QREL_FETCH_ERROR), rejected.result) << rejected.errorAnswer;
        EXPECT_EQ(lastStatus().errorCode, rejected.errorCode) << rejected.errorAnswer;
    }
    EXPECT_THAT(logLines(), Contains("MSG Blad! Błąd transmisji"_cp1250).Times(2));
}

TEST_F(Dispatcher, ForgetsTheLastStatusOnlyWhenTold) {
    const auto reject = [&] {
        printer.refuse("$d", 4);
        ASSERT_EQ(run(QREL_OPEN_DRAWER, QREL_FETCH_ERROR), 4);
    };
    reject();
    EXPECT_EQ(run(99, checkAndFetch), -1);
    EXPECT_EQ(run(QREL_RECEIPT_LINE, checkAndFetch), -1);
    EXPECT_EQ(lastStatus().errorCode, 4) << "a failure of the driver's own does not touch the printer's";
    EXPECT_EQ(run(QREL_NO_COMMAND, QREL_COMPARE_AMOUNTS), 0);
    EXPECT_EQ(lastStatus().errorCode, 0);
    reject();
    EXPECT_EQ(run(QREL_RECEIPT_CANCEL, ReceiptCancelRecord{}), 0);
    EXPECT_EQ(lastStatus().errorCode, 0);
    reject();
    qrel_init(0);
    EXPECT_EQ(run(QREL_RECEIPT_CANCEL, ReceiptCancelRecord{}, checkAndFetch), -1);
    EXPECT_EQ(lastStatus().errorCode, 4);
}

}  // namespace
}  // namespace quorel
