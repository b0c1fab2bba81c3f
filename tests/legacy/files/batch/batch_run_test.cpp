/*
 * Runs the reading of a batch input header and the end of a batch run against a simulated device,
 * with real files in the test's folder. The header tests write an input file and a port
 * configuration, then read the outcome from the global error byte. The end tests put a result into
 * the error globals, let FinishBatchRun write its report and compare the lines. Since both sides
 * speak through globals, a test must set them before the call, and the link has to be opened again
 * after a finished run.
 */
#include "legacy/engine/error_table.hpp"
#include "legacy/engine/identification.hpp"
#include "legacy/engine/server_hooks.hpp"
#include "legacy/engine/text_slots.hpp"
#include "legacy/files/batch/trace_file.hpp"
#include "legacy/files/run_fixture.hpp"
#include "platform/cp1250.hpp"

namespace morw::legacy {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Lines = std::vector<std::string>;

// The valid entry for "till" is in second.cfg only. An outcome of 0 with the default first.cfg,
// which holds just a comment, therefore proves that the fallback was read.
class BatchHeader : public RunTest {
protected:
    void SetUp() override {
        serve(sim::Link::Tcp);
        writeLines("second.cfg", {"$till\tCOM1:9600:MUX6:0\t1"});
        batchRun.PrimaryPortConfigFileName = "first.cfg";
        batchRun.FallbackPortConfigFileName = "second.cfg";
    }

    static int outcome(const Lines& input, const Lines& primaryConfig = {";no entry"}) {
        openWith(InputFileHandle, "in.txt", input);
        // The name is assigned anew for each call because a run that falls back leaves
        // "second.cfg" in this global.
        openWith(PortConfigFileHandle, PortConfigFileName = "first.cfg", primaryConfig);
        ReadBatchInputHeader();
        return LegacyErrorByte;
    }
};

TEST_F(BatchHeader, OpensTheLinkFromTheFallbackConfiguration) {
    EXPECT_EQ(outcome({";note", "#till\tx", "#", "#"}), 0);
    EXPECT_TRUE(LegacyLinkOpen);
    EXPECT_EQ(batchRun.AssociationName, "till");
    EXPECT_EQ(PortConfigFileName, "second.cfg");
}

// Code 10 stands for input that ends before its third header line, 11 for a line of another kind
// or an empty association name. A faulty entry in first.cfg gives 16 although second.cfg has a
// good one, so the fallback serves only when the primary file has no entry. COM250 is a
// well-formed port, so that case gets past the parsing and fails at the opening with 62.
TEST_F(BatchHeader, EachFaultHasItsCode) {
    EXPECT_EQ(outcome({}), 10);
    EXPECT_EQ(outcome({"$data"}), 11);
    EXPECT_EQ(outcome({"#\tno association", "#", "#"}), 11);
    EXPECT_EQ(outcome({"#till", "#"}), 10);
    EXPECT_EQ(outcome({"#till", "$data"}), 11);
    EXPECT_EQ(outcome({"#till", "#", "#"}, {"$till\tfaulty"}), 16);
    EXPECT_FALSE(LegacyLinkOpen);
    EXPECT_EQ(outcome({"#till", "#", "#"}, {"$till\tCOM250:9600:MUX0:0\t1"}), 62);
}

TEST_F(BatchHeader, ExpectedDeviceMustMatch) {
    batchRun.ExpectedDeviceNumber = 7;
    EXPECT_EQ(outcome({"#till", "#7 ", "#"}), 0);
    // The blank after the number belongs to the match: "#7 " is accepted above, while the same
    // number without it is refused.
    EXPECT_EQ(outcome({"#till", "#7", "#"}), 25);
    EXPECT_EQ(outcome({"#till", "#8 ", "#"}), 25);

    batchRun.ExpectedDeviceNumber = 1;
    // The time is the fifth field. A header one minute before the remembered one still matches,
    // even across midnight: 23:59 is accepted for 00:00, but 23:58 is two minutes away and gives
    // 25.
    const auto headerAt = [](const std::string& time) { return "till\t2\t3\t4\t" + time + ":30\t6\t7\t8\t9"; };
    HeaderTextSlots[0] = headerAt("00:00");
    EXPECT_EQ(outcome({'#' + headerAt("00:00"), "#1 ", "#"}), 0);
    EXPECT_EQ(outcome({'#' + headerAt("23:59"), "#1 ", "#"}), 0);
    EXPECT_EQ(outcome({'#' + headerAt("23:58"), "#1 ", "#"}), 25);
}

class BatchEnd : public RunTest {
protected:
    // Sets the three error globals that FinishBatchRun reads. The check after it holds the rule
    // that writing a report leaves the run's own result as it was.
    static Lines reportOf(uint8_t result, uint32_t extended = 0, const std::string& detail = "") {
        LegacyErrorByte = result;
        LegacyExtendedError = extended;
        LegacyErrorDetailText = detail;
        FinishBatchRun();
        EXPECT_EQ(LegacyErrorByte, result);
        return readLines("RAPORT.TXT");
    }

    /// The result line and the detail line.
    static Lines summaryOf(uint8_t result, uint32_t extended, const std::string& detail) {
        // Using at() makes a report that is too short fail the test with an exception instead of
        // reading past its end.
        const Lines report = reportOf(result, extended, detail);
        return {report.at(1), report.at(10)};
    }
};

// A success takes its message from neither KOMENT.TXT nor the stale detail, and its detail line is
// $0000 despite the 77. The report is plain ASCII, while LegacyErrorMessage keeps its Polish
// letters in CP1250.
TEST_F(BatchEnd, ReportsTheCountersAndThePlaceInTheInput) {
    writeLines("KOMENT.TXT", {"0\tnever used"});
    openWith(InputFileHandle, "in.txt", {"#", "#", "#", "$a\tb"});
    std::string line;
    unsigned char error = 0;
    for (int header = 0; header < 3; ++header) {
        OdczytanoZPlikuLinieNaglowka(InputFileHandle, line, &error);
    }
    OdczytanoZPlikuLinieDanych(InputFileHandle, line, &error);
    NapisZawieraDana(line, 2, line);
    ExchangeCounter = 9;
    OutputDataLineCount = 5;
    OutputLineCount = 8;
    LegacyDeviceData.deviceType.fill(136);
    connect();

    EXPECT_THAT(reportOf(0, 77, "stale"), ElementsAre("#", "#0\t; akcja zakonczona sukcesem", "#", "$9", "$1", "$5",
                                                      "$4", "$8", "$00000\t00000", "$4\t2\t$a\tb", "$0000"));
    EXPECT_EQ(LegacyErrorMessage, "akcja zakończona sukcesem"_cp1250);
    EXPECT_EQ(InputFileHandle, -1);
    EXPECT_FALSE(LegacyLinkOpen);
    EXPECT_EQ(LegacyDeviceType, 102U);
}

// Without KOMENT.TXT the messages are the built-in ones. The extended error is decimal in some
// messages but four hexadecimal digits in the detail line, as 26 becomes 001A. Code 100 has no
// message, and its detail line stays $0000 whatever the other two globals hold.
TEST_F(BatchEnd, WithoutACommentFileTheErrorTableSpeaks) {
    EXPECT_THAT(summaryOf(234, 0x6C01, ""),
                ElementsAre("#234\t; blad rozszerzony 6C01 (numer wiadomosci zerowy lub za wysoki)", "$6C01"));
    EXPECT_THAT(summaryOf(235, 0, "CRC"), ElementsAre("#235\t; blad CRC ramki protokolu TavexSTX", "$CRC"));
    EXPECT_THAT(summaryOf(237, 26, ""), ElementsAre("#237\t; blad nr 26 operacji na pliku tymczasowym", "$001A"));
    EXPECT_THAT(summaryOf(23, 5, ""), ElementsAre("#23\t; niepoprawna odpowiedz z kasy (5)", "$0005"));
    EXPECT_THAT(summaryOf(100, 5, "x"), ElementsAre("#100", "$0000"));
}

// An empty line does not end the search of the comment file, and the extended error finds its
// entry in either case of its letters (6C01 finds 6c01). Only the first %s takes the detail; %n
// and a second %s stay as plain text, so the file's text never acts as a format. A detail replaces
// a text that has no %s, as with 241. For code 23 the text detail "5" wins over the number 9, and
// with neither there are no parentheses.
TEST_F(BatchEnd, CommentFileGivesTheMessagesAsPlainText) {
    writeLines("KOMENT.TXT",
               {"", std::string("23\tzła"_cp1250), "234\text", "6c01\t%n %s %s", "241\tno place", "242\tnone"});
    EXPECT_EQ(summaryOf(23, 9, "5")[0], "#23\t; zla (5)");
    EXPECT_EQ(summaryOf(23, 0, "")[0], "#23\t; zla");
    EXPECT_EQ(summaryOf(234, 0x6C01, "d")[0], "#234\t; ext 6C01 (%n d %s)");
    EXPECT_EQ(summaryOf(241, 0, "d")[0], "#241\t; d");
    EXPECT_EQ(summaryOf(242, 3, "")[0], "#242\t; none");
    EXPECT_EQ(summaryOf(6, 0, "")[0], "#6");
    LegacyTextSlots[1] = "in.txt";
    // A file name in slot 1 alone adds just the semicolon; the name itself appears once
    // resultNamesFile is set.
    EXPECT_EQ(summaryOf(6, 0, "")[0], "#6\t;");
    batchRun.resultNamesFile = true;
    EXPECT_EQ(summaryOf(6, 0, "")[0], "#6\t; (in.txt)");
}

// Two requests are needed for the description: the first learns the device's code page, the second
// asks for error 37. In Mazovia the byte 9C is a capital L with stroke, which the report shows as
// a plain small l.
TEST_F(BatchEnd, DeviceDescribesItsOwnErrorNumber) {
    connect();
    device.answer("XHR", "wAMAZOVIA");
    device.answer("YER",
                  "T37|UZ\x9C"
                  "A CENA");
    EXPECT_THAT(summaryOf(236, 37, "d"),
                ElementsAre("#236\t; blad nr 37 sekcji dane protokolu TavexSTX (zla cena)", "$37\td"));
    EXPECT_THAT(device.takeRequests(), ElementsAre("XHR|w", "YER|T37"));

    // The finished run has closed the link, so it is opened again. When the device refuses the
    // first request, the second is not sent and the message goes without its parentheses.
    OpenLegacyLink();
    device.next("XHR", sim::refuse(99));
    EXPECT_THAT(summaryOf(236, 37, ""), ElementsAre("#236\t; blad nr 37 sekcji dane protokolu TavexSTX", "$37"));
    EXPECT_THAT(device.takeRequests(), ElementsAre("XHR|w"));
}

// The failed writing turns into code 18 and the incomplete report is removed. The later call keeps
// its own result 9 and yields no lines in RAPORT.TXT.
TEST_F(BatchEnd, ReportThatCannotBeWrittenFailsTheRunAndIsDeleted) {
    openWith(batchRun.ReportFileHandle, batchRun.ReportFileName = "report.txt", {});
    FinishBatchRun();
    EXPECT_EQ(LegacyErrorByte, 18);
    EXPECT_FALSE(std::filesystem::exists("report.txt"));
    EXPECT_THAT(reportOf(9), testing::IsEmpty());
}

TEST_F(BatchEnd, TracesTheEndAndCollectsTheFiles) {
    ByteTraceEnabled = true;
    TraceFilePath = "trace.txt";
    LegacyTextSlots = {"SALE", "IN.TXT", "out.txt", ""};
    // Copying ends at the first empty line, so "$after the empty line" is not repeated. As the
    // input is copied onto itself here, that also keeps the copy from reaching the lines it has
    // just appended.
    writeLines("IN.TXT", {"$a", "", "$after the empty line"});
    writeLines("out.txt", {"$b"});
    batchRun.TraceFolder = "./";  // so the input's copy is appended to the input itself
    batchRun.RunStartLine = "start";
    reportOf(21);

    const Lines trace = readLines("trace.txt");
    ASSERT_THAT(trace, ElementsAre(EndsWith("]: 21 ; timeout odbierania"), EndsWith("]: SALE STOP"), ""));
    // Equal lengths show that nothing but the stamp stands before the text.
    EXPECT_EQ(trace[1].size(), std::string_view("[2026-03-01 08:05:09]: SALE STOP").size());
    const std::string stop = trace[1] + " <- patrz trace.txt";
    EXPECT_THAT(readLines("IN.TXT"), ElementsAre("$a", "", "$after the empty line", "start", "$a", stop, ""));
    EXPECT_THAT(readLines("SERWKONF.TXT"), ElementsAre("start", "$b", stop, ""));
    EXPECT_FALSE(std::filesystem::exists("KONFIG.TXT"));
}

TEST_F(BatchEnd, FaultInThePortConfigurationPointsAtItsLineAndField) {
    openWith(PortConfigFileHandle, "ports.txt", {";note", "$till\tCOM1:9600:MUX0:0\tx"});
    ReadPortConfigLine();
    EXPECT_EQ(reportOf(LegacyErrorByte).at(9), "$2\t3\t$till\tCOM1:9600:MUX0:0\tx");
}

}  // namespace
}  // namespace morw::legacy
