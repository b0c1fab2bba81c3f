#include <filesystem>
#include <regex>

#include "online_driver/printer_fixture.hpp"
#include "platform/path_text.hpp"

namespace quorel {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

using Log = PrinterTest;

const std::string header[] = {"MSG QUOREL DLL 1.450", "MSG WINDOWS"};

TEST_F(Log, HasAFileNamedAfterItsSecondWithTimeStampedLines) {
    enableLog();
    const std::filesystem::path file = *std::filesystem::directory_iterator(folder / "logs" / "printer");
    EXPECT_TRUE(std::regex_match(file.filename().string(), std::regex(R"(\d{4}-\d\d-\d\d \d\d`\d\d`\d\d\.txt)")))
        << file;
    EXPECT_TRUE(
        std::regex_search(test::readFile(file), std::regex(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3}\]MSG Q)")));
}

TEST_F(Log, ShowsAFrameInOneLineAndAStatusByteWithItsRead) {
    enableLog();
    printerSends(
        "\x1BP\x06"
        "A\xB9\0\xFF\x7F\x05\x10\r\n\x1B\\"s);
    run(QREL_READ_RAW_FRAME, RawFrameRecord{});
    run(QREL_REQUEST_DLE_STATUS);
    run(QREL_READ_DLE_STATUS, DleStatus{});
    run(QREL_READ_RAW_FRAME, RawFrameRecord{});
    run(QREL_READ_DLE_STATUS, DleStatus{});
    qrel_close();
    EXPECT_THAT(logLines(),
                ElementsAre(header[0], header[1], "PC -> <ESC>P#c<ESC>\\",
                            "PC <- <ESC>P<06>A\xB9<00><FF><7F><ENQ><DLE><CR><LF><ESC>\\", "PC -> <DLE>", "PC <- t",
                            "MSG READ 1", "MSG READ desired len",
                            AllOf(StartsWith("MSG READ TIMEOUT! "), testing::EndsWith(" 5000")), "MSG Close port"));
}

TEST_F(Log, TruncatesALineAfter3997Bytes) {
    enableLog();
    const std::string longest(3997 - 25 - 4, 'x');  // after the time stamp and "MSG "
    EXPECT_EQ(qrel_log_msg(longest.c_str()), 1);
    EXPECT_EQ(qrel_log_msg((longest + 'y').c_str()), 1);
    EXPECT_EQ(qrel_log_msg(""), 0);
    EXPECT_THAT(logLines(),
                ElementsAre(header[0], header[1], "MSG " + longest, "MSG " + longest + "  !!((log truncated))!!  "));
}

TEST_F(Log, TakesAFolderOfUpTo255Characters) {
    const std::string parent = platform::pathToText(folder / "logs") + '/';
    const std::string longest = parent + std::string(255 - parent.size(), 'x');
    EXPECT_EQ(qrel_enable_log((longest + 'x').c_str()), 0);
    EXPECT_EQ(qrel_enable_log(longest.c_str()), 1);
}

TEST_F(Log, IsSwitchedOnlyByTheHost) {
    const auto messagesAndAnAnswer = [&] {
        EXPECT_EQ(qrel_log_msg("unwanted"), 0);
        printer.refuse("$d", 2);
        EXPECT_EQ(run(QREL_OPEN_DRAWER, QREL_FETCH_ERROR), 2);
        EXPECT_EQ(run(QREL_NO_COMMAND, QREL_FETCH_ERROR), 2);
    };
    EXPECT_EQ(qrel_disable_log(), 1);
    messagesAndAnAnswer();
    enableLog();
    EXPECT_EQ(qrel_log_msg("first"), 1);
    EXPECT_EQ(qrel_disable_log(), 1);
    messagesAndAnAnswer();
    enableLog();
    EXPECT_EQ(qrel_log_msg("second"), 1);
    qrel_disable_log();
    connect();
    EXPECT_THAT(logLines(), ElementsAre(header[0], header[1], "MSG first", "MSG second"));
}

TEST_F(Log, SurvivesAQuickReconnection) {
    enableLog();
    for (int connection = 0; connection < 3; ++connection) {
        qrel_log_msg("kept");
        ASSERT_EQ(qrel_open_tcpip(sim::Server::address, server->tcpPort()), 1);
    }
    EXPECT_THAT(logLines(), Contains("MSG kept").Times(3));
}

TEST_F(Log, ThatCannotBeOpenedLeavesCommunicationWorking) {
    test::writeFile(folder / "file", "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(qrel_enable_log(platform::pathToText(folder / "file" / "logs").c_str()), 1);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), StartsWith("Blad otwierania logu komunikacyjnego "));
    EXPECT_EQ(qrel_log_msg("lost"), 0);
    EXPECT_EQ(run(QREL_NO_COMMAND, QREL_CHECK_STATUS), 0);
}

}  // namespace
}  // namespace quorel
