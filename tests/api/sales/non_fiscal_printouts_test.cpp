/*
 * Checks the non-fiscal and control printout calls against a simulated device, comparing the
 * frames, byte commands and raw bytes that reach it. Depending on the model and the template
 * number, a printout goes as RNP frames or as a byte command followed by raw lines, so the tests
 * read up to three separate records. A printout is begun, given lines and ended, though several
 * line calls are also made with none begun. Taking a record empties it, which is why leftovers are
 * taken before the next step.
 */
#include "api/api_fixture.hpp"

namespace {

using namespace std::chrono_literals;
using sim::EscRequest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Printouts : public test::ApiTest {
protected:
    Printouts() {
        esc.accept(115, 2);
        esc.answerBare(81, "");
        esc.answer(63);
        // A record sent by command c has no fixed length; its newline ends it.
        esc.teach('c', {.first = "", .request = sim::RequestLength::until("\n")});
    }

    // Drops the frames of the begin, so that a test sees just its own lines. A failed assertion
    // here leaves this helper but not the calling test.
    void beginFreeText() {
        connectStx(30);
        ASSERT_EQ(NonFiscalPrintoutBegin(99), 0);
        takeFrames();
    }

    std::string takeRawBytes() {
        // Raw lines form no command that the device answers, so the server must settle before the
        // bytes are collected.
        server->settle();
        return esc.takeStrayBytes();
    }
};

// The paper destination marks the begin and the line with Z0 but not the end. In the second
// printout the begin has no destination and the end carries Z1.
TEST_F(Printouts, FreeTextCarriesItsDestinationUpToTheEnd) {
    connectStx(21);
    EXPECT_EQ(NonFiscalPrintoutBeginPaperPrint(99), 0);
    EXPECT_EQ(pNonFiscalPrintoutLine(10, "Żółw"_cp1250.data(), 1), 0);
    EXPECT_EQ(NonFiscalPrintoutEnd(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R2", "YSR|R3", "RNP|K|Z0", "RNP|NAA\xAF\xF3\xB3w;C0;D1|Z0", "RNP|M"));

    reload("NonFiscalPrintout=1\n");
    connectStx(30);
    EXPECT_EQ(NonFiscalPrintoutBeginViaDeviceSettingsPrint(99), 0);
    EXPECT_EQ(NonFiscalPrintoutEnd(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R2", "YSR|R3", "RNP|K", "RNP|M|Z1"));
}

// The first two characters are skipped and the next two are the code. Tens 1 to 4 choose A, C, B,
// D with D1, and 5 to 8 the same letters with D0. So "B 50x" skips "B ", reads 50 and sends
// AAx;C0;D0. Code 1 gives F and 90 gives E.
TEST_F(Printouts, LineCodeChoosesTheFields) {
    beginFreeText();
    const std::pair<const char*, const char*> lines[] = {
        {"4110x", "AAx;C0;D1"}, {"4120x", "ACx;C0;D1"}, {"4130x", "ABx;C0;D1"}, {"4140x", "ADx;C0;D1"},
        {"B 50x", "AAx;C0;D0"}, {"--60x", "ACx;C0;D0"}, {"4170x", "ABx;C0;D0"}, {"4180", "AD;C0;D0"},
        {"41015", "F5"},        {"41 1x", "Fx"},        {"411-x", "Fx"},        {"4190x", "Ex"},
    };
    for (const auto& [record, fields] : lines) {
        EXPECT_EQ(pAddNonFiscalPrintoutLine(record), 0) << record;
        EXPECT_THAT(takeFrames(), ElementsAre(std::string("RNP|N") + fields));
    }
    EXPECT_EQ(pNonFiscalPrintoutLine(1, "0", 0), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("RNP|NF0"));

    // A space may stand for a missing digit, as in "41 1x", but a plus sign may not, and "411" is
    // too short to hold a code.
    for (const char* record : {"4100x", "4107x", "4141x", "4151x", "4185x", "41+1x", "411", ""}) {
        EXPECT_EQ(pAddNonFiscalPrintoutLine(record), 223) << record;
    }
    EXPECT_EQ(pNonFiscalPrintoutLine(100, "x", 0), 215);
    EXPECT_EQ(pNonFiscalPrintoutLine(10, nullptr, 0), 225);
    EXPECT_EQ(pNonFiscalPrintoutLine(10, "a\nb", 0), 244);
    EXPECT_EQ(pAddNonFiscalPrintoutLine("4190a\x1Dz"), 244);
    EXPECT_THAT(takeFrames(), IsEmpty());
}

TEST_F(Printouts, StyledLineIsSentEvenAfterAFailedCall) {
    connectStx(30);
    device.next("RNP", sim::refuse(37));
    // The fifth argument is added to 'A' to give the style letter, so 3 gives D. The sixth does
    // the same for the right-hand text; -63 would give a control character, but goes unused as
    // that text is null.
    EXPECT_EQ(addNonFiscalPrintoutLineSTX("one", nullptr, 2, 1, 3, -63), 254);
    EXPECT_EQ(LastError(), 254);
    EXPECT_EQ(addNonFiscalPrintoutLineSTX("left", "right", 2, 0, 1, 2), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("RNP|NADone;C2;D1", "RNP|NABleft;BCright;D0"));

    EXPECT_EQ(addNonFiscalPrintoutLineSTX(nullptr, "b", 0, 0, 0, 0), 225);
    EXPECT_EQ(addNonFiscalPrintoutLineSTX("a", "b\x1F", 0, 0, 0, 0), 244);
    // 'A' plus this value is 0x1D, a control character in place of a style letter, hence 214.
    EXPECT_EQ(addNonFiscalPrintoutLineSTX("a", nullptr, 0, 0, 0x1D - 'A', 0), 214);
    EXPECT_THAT(takeFrames(), IsEmpty());

    connectEsc(14);
    EXPECT_EQ(addNonFiscalPrintoutLineSTX("a", nullptr, 0, 0, 0, 0), 213);
}

TEST_F(Printouts, FreeTextBeginReportsWhyItFailed) {
    connectStx(30);
    device.next("RNP", sim::refuse(37));
    EXPECT_EQ(NonFiscalPrintoutBegin(99), 37);
    device.next("RNP", sim::silence());
    EXPECT_EQ(NonFiscalPrintoutBegin(99), 64);
    takeFrames();

    // The begin stops at the status question: no RNP frame goes out.
    device.statusGroups[2] = 0x02;
    EXPECT_EQ(NonFiscalPrintoutBegin(99), 109);
    EXPECT_EQ(LastError(), 109);
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R2"));
}

TEST_F(Printouts, TemplateLinesAreRawBytesInTheDevicesCodePage) {
    device.codePage = "CP852";
    connectEsc(11);
    EXPECT_EQ(NonFiscalPrintoutBegin(5), 0);
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{149}, EscRequest{149}, EscRequest{148}, EscRequest{149}, EscRequest{115, "05"}));
    // A raw line is the number in two digits, the text and, if the last argument is 1, a newline:
    // 3 and "ABC" become "03ABC\n".
    EXPECT_EQ(pNonFiscalPrintoutLine(3, "ABC", 1), 0);
    EXPECT_EQ(pNonFiscalPrintoutLine(12, "ł"_cp1250.data(), 0), 0);
    EXPECT_EQ(takeRawBytes(), "03ABC\n12\x88");
    EXPECT_EQ(pAddNonFiscalPrintoutLine("złoty"_cp1250.data()), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{'c', "z\x88oty\n"}));
    EXPECT_EQ(NonFiscalPrintoutEnd(), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(81, 149, 149, 148, 149));

    EXPECT_EQ(NonFiscalPrintoutBegin(0), 0);
    EXPECT_EQ(pNonFiscalPrintoutLine(0, "a", 0), 0);
    EXPECT_EQ(pNonFiscalPrintoutLine(99, "b", 0), 0);
    EXPECT_EQ(takeRawBytes(), "00a99b");
    EXPECT_EQ(takeCommands().back(), (EscRequest{115, "00"}));
    EXPECT_EQ(NonFiscalPrintoutEnd(), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(81, 149, 149, 148, 149));
    EXPECT_EQ(NonFiscalPrintoutBegin(100), 215);
    EXPECT_EQ(NonFiscalPrintoutBegin(-1), 215);
    EXPECT_EQ(pNonFiscalPrintoutLine(-1, "x", 0), 215);
    device.printerStatus = 0x02;
    EXPECT_EQ(NonFiscalPrintoutBegin(5), 109);
    // The single 149 also shows that the numbers refused above sent nothing.
    EXPECT_THAT(takeCodes(), ElementsAre(149));
    EXPECT_EQ(NonFiscalPrintoutEnd(), 109);

    connectStx(28);
    EXPECT_EQ(NonFiscalPrintoutBegin(100), 213);
}

// The letter ą keeps its byte 0xB9 here, although other lines are converted to CP852. The answer
// decides the returned code, yet LastError stays 0 even after a failure.
TEST_F(Printouts, LineWithALeadingBIsASequenceThatIsAcknowledged) {
    device.codePage = "CP852";
    connectEsc(11);
    const std::pair<std::string, int> answers[] = {{sim::ack, 0}, {"\x15", 24}, {"?", 23}, {"", 64}};
    for (const auto& [answer, code] : answers) {
        esc.teach(0xB0, {.first = "", .request = sim::RequestLength::until("\x1B\xB3"), .second = answer});
        EXPECT_EQ(pAddNonFiscalPrintoutLine("B12ą"_cp1250.data()), code);
        EXPECT_EQ(LastError(), 0);
        EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{0xB0, "qBI:N1:10:30:12\xB9\x1B\xB3"}));
    }
}

TEST_F(Printouts, OnlineDeviceGetsEachRawLineOnANewTcpConnection) {
    connectStx(30);
    EXPECT_EQ(NonFiscalPrintoutBegin(5), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{115, "05"}));
    takeFrames();
    EXPECT_EQ(pNonFiscalPrintoutLine(1, "a", 1), 0);
    // The pause belongs to the new TCP connection; the serial case at the end has none.
    EXPECT_THAT(clock.takePauses(), Contains(150ms));
    EXPECT_EQ(NonFiscalPrintoutEnd(), 0);
    EXPECT_EQ(takeRawBytes(), "01a\n");
    EXPECT_THAT(takeCodes(), ElementsAre(81));
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R2", "YSR|R3"));

    server.reset();
    EXPECT_EQ(pAddNonFiscalPrintoutLine("lost"), 2);

    connectStx(30, sim::Link::Serial);
    EXPECT_EQ(pNonFiscalPrintoutLine(1, "a", 1), 0);
    EXPECT_THAT(clock.takePauses(), IsEmpty());
}

TEST_F(Printouts, UniversalBeginGoesByModelAndVersion) {
    const struct {
        int model, version;
        // Empty where the model or version has no such printout: the call gives 240 and sends
        // nothing.
        std::string digits;
    } cases[] = {{7, 1, ""}, {8, 1, ""}, {8, 2, "93"}, {12, 3, "93"}, {13, 2, "93"}, {14, 3, "99"}};
    for (const auto& [model, version, digits] : cases) {
        connectEsc(model, version);
        EXPECT_EQ(universalNonFiscalPrintoutBegin(), digits.empty() ? 240 : 0) << model;
        const std::vector<EscRequest> commands = takeCommands();
        EXPECT_EQ(commands.empty() ? "" : commands.back().bytes, digits) << model;
    }

    connectStx(15);
    EXPECT_EQ(universalNonFiscalPrintoutBeginInternalPrint(), 0);
    EXPECT_EQ(universalNonFiscalPrintoutBeginFilePrint(), 0);
    // The begin went as a frame, but the record travels whole as byte command c, its leading 4110
    // included.
    EXPECT_EQ(pAddNonFiscalPrintoutLine("4110x"), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R2", "YSR|R3", "RNP|K|Z1", "YSR|R2", "YSR|R3", "RNP|K|Z0"));
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{'c', "4110x\n"}));
}

TEST_F(Printouts, StxControlPrintoutSendsNamesWithoutRates) {
    connectStx(30);
    EXPECT_EQ(pControlPrintout(1, "unused", 0), 0);
    EXPECT_EQ(pControlPrintout(0, "Milk", 2), 0);
    EXPECT_EQ(pControlPrintout(3, "Milk", 2), 214);
    // The null name is reported although 3 is refused as well, so the text is judged first.
    EXPECT_EQ(pControlPrintout(3, nullptr, 2), 225);
    EXPECT_EQ(pControlPrintout(0, "Milk\x1E", 2), 244);
    device.next("RRA", sim::refuse(37));
    EXPECT_EQ(pControlPrintout(2, "", 0), 37);
    EXPECT_THAT(takeFrames(), ElementsAre("RRA|K", "RRA|LMilk", "RRA|M"));
}

TEST_F(Printouts, ByteControlPrintoutSendsEvenATooShortName) {
    connectEsc(8);
    // Set after connecting, and still in force for the names below.
    device.codePage = "CP852";
    EXPECT_EQ(pControlPrintout(1, "", 0), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(149, 149, 148, 149, 195, 63));
    EXPECT_EQ(pControlPrintout(0, "Sól"_cp1250.data(), 4), 0);
    EXPECT_EQ(pControlPrintout(7, std::string(45, 'x').c_str(), 5), 0);
    // Each line is the rate as one byte and a name of exactly 28: "Sól" gets 25 spaces, and 45
    // letters are cut. The first argument 7 is taken as a line here, where STX refuses 3.
    EXPECT_EQ(takeRawBytes(), "\4S\xA2l" + std::string(25, ' ') + "\5" + std::string(28, 'x'));
    EXPECT_EQ(pControlPrintout(2, "", 0), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(81, 149, 149, 148, 149));
}

TEST_F(Printouts, NoneIsPrintedDuringAnInvoice) {
    connectStx(30);
    device.answer("LPC", "B0");
    ASSERT_EQ(pInvoiceBegin("1", "", "", "", "", "", "", ""), 0);
    // Line number 100 would otherwise give 215; 200 shows that the open invoice is judged before
    // the arguments.
    EXPECT_THAT((std::array{NonFiscalPrintoutBegin(99), pNonFiscalPrintoutLine(100, "x", 0),
                            pAddNonFiscalPrintoutLine("x"), NonFiscalPrintoutEnd(), pControlPrintout(1, "", 0)}),
                testing::Each(200));
}

}  // namespace
