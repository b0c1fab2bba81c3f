/*
 * Checks a logger that writes time-stamped records to a file, lets them through by level, and
 * deletes old logs when it opens. The helper logged runs one logger from construction to
 * destruction and returns what its file then holds, and fileOf builds the text expected there from
 * bare records. The retention tests work with empty files whose names alone carry an age.
 */
#include "runtime/file_logger.hpp"

#include <gmock/gmock.h>

#include "runtime/exceptions.hpp"
#include "support/temp_folder.hpp"

namespace morw::out {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class LogFile : public testing::Test {
protected:
    /// The file of one logger's whole life.
    std::string logged(int32_t level, const std::function<void(LoggerInterface&)>& write) {
        fs::path file;
        {
            // After the level come the switch for the console, the switch for the file and the
            // number of days that logs are kept.
            Logger logger(folder.path(), "drv", level, false, true, 7);
            file = folder / logger.fileName();
            write(logger);
        }
        // The logger is gone by now, so the text includes the line break that ends the file after
        // the last record.
        std::string text = test::readFile(file);
        // File names are exact only to the second. The next logger could get the same name and add
        // to these records.
        fs::remove(file);
        return text;
    }

    static std::string fileOf(const std::vector<std::string>& records) {
        std::string text;
        for (const std::string& record : records) {
            text += "\n2026-03-01 08:05:09.042" + record + '\n';
        }
        return text + '\n';
    }

    fs::path logStartedDaysAgo(uint32_t days) {
        DateTime start;
        start.subtractDays(days);
        return existing("drv-" + start.fileStamp() + ".txt");
    }

    fs::path existing(const std::string& name) {
        test::writeFile(folder / name, "");
        return folder / name;
    }

    test::TempFolder folder;
    // A fixed time lets the expected records be constants.
    const DateTime time{DateTime::parse("2026-03-01 08:05:09") + std::chrono::milliseconds(42)};
};

TEST_F(LogFile, LaysOutMessages) {
    const std::string fullLine(120, 'm');
    const auto write = [&](LoggerInterface& logger) {
        logger.error(time, ex::BasicError(21, "M", "x"));
        logger.errorLine(time, "x", "Port", "open");
        // Without a port the method is left out too.
        logger.errorLine(time, "x", "", "open");
        logger.debug(time, fullLine, "Port");
        // 120 characters stay on the line of the stamp; in the next call one more moves a debug
        // message to a line of its own, though a trace of that length stays.
        logger.debug(time, fullLine + 'm');
        logger.trace(time, fullLine + 'm');
        logger.time(time, 12, "f()");
    };
    EXPECT_EQ(logged(5, write),
              fileOf({"|ERROR | M::x -> 21", "|ERROR | Port::open| x", "|ERROR | x", "|DEBUG | Port| " + fullLine,
                      "|DEBUG \nm" + fullLine, "|TRACE | m" + fullLine, "|TIME  | f() : 12 [ms]"}));
}

TEST_F(LogFile, ShowsBytesInTwoAlignedRows) {
    const std::vector<uint8_t> bytes{0x02, 0x41, 0x7F, 0xB9};
    const auto write = [&](LoggerInterface& logger) {
        // A port number of 0 hides the port's name, while frameIn below shows its 5 even with an
        // empty name.
        logger.frameOut(time, bytes, "hidden", 0);
        logger.frameIn(time, "~", "", 5);
        logger.dump(time, "", "Port", "read");
    };
    // Each byte takes three columns in both rows, so 41 stands above its A. Bytes that cannot be
    // printed, such as 02, 7F and B9, leave blanks.
    EXPECT_EQ(logged(3, write),
              fileOf({"|PC->FP\n02 41 7F B9 \n   A        ", "|PC<-FP| ::5\n7E \n~  ", "| Port::read\n\n"}));
}

TEST_F(LogFile, EachLevelLetsItsOwnRecordsThrough) {
    const auto write = [&](LoggerInterface& logger) {
        logger.errorLine(time, "e");
        logger.frameIn(time, "");
        logger.trace(time, "t");
        logger.dump(time, "", "", "");
        logger.debug(time, "d");
        logger.time(time, 0, "f");
    };
    // These are in the order of the levels that admit them, so a level's file is the first count
    // records. Level 3 adds two, the trace and the dump; errors pass even at -1.
    const std::vector<std::string> records{"|ERROR | e", "|PC<-FP\n\n", "|TRACE | t",
                                           "\n\n",       "|DEBUG | d",  "|TIME  | f : 0 [ms]"};
    for (const auto& [level, count] : {std::pair{-1, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}}) {
        EXPECT_EQ(logged(level, write), fileOf({records.begin(), records.begin() + count})) << level;
    }
}

TEST_F(LogFile, RecordsAreWrittenAtOnceAndASecondLoadKeepsThem) {
    Logger first(folder.path(), "drv", 2, false, true, 7);
    first.errorLine(time, "kept", "", "");
    const Logger second(folder.path(), "drv", 2, false, true, 7);
    // The first logger is still alive, so the record reached the file without waiting for a close.
    EXPECT_THAT(test::readFile(folder / first.fileName()), HasSubstr("kept"));
}

TEST_F(LogFile, WithoutItsFolderOnlyErrorsReachTheConsole) {
    Logger logger(folder / "missing", "drv", 5, true, true, 7);
    logger.setLevel(1);
    EXPECT_EQ(logger.level(), 1);

    testing::internal::CaptureStdout();
    logger.trace(time, "dropped");
    logger.errorLine(time, "x", "", "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2026-03-01 08:05:09.042|ERROR | x\n");

    // With no file to write to, the level cannot rise above 1, but it can still go down to 0.
    logger.setLevel(5);
    EXPECT_EQ(logger.level(), 1);
    logger.setLevel(0);
    EXPECT_EQ(logger.level(), 0);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(LogFile, SwitchedOffAtLoadItIsNeverOpened) {
    Logger logger(folder.path(), "drv", 5, false, false, 7);
    EXPECT_EQ(logger.level(), 0);
    // Switching the file on later does not open one, as that is decided at construction.
    logger.setLogToFile(true);
    logger.errorLine(time, "x", "", "");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(LogFile, OpeningDeletesOnlyThisDriversOldLogs) {
    // A retention of 0 days acts as 7, which parts the log of 8 days ago from that of 6. Of the
    // undated names, "drv" sorts before the driver's dated logs and goes, while "drv-zzz.txt"
    // sorts after them and stays.
    const fs::path deleted[] = {logStartedDaysAgo(8), existing("drv")};
    const fs::path kept[] = {logStartedDaysAgo(6), existing("drv-zzz.txt"), existing("a-2001-01-01-00-00-00.txt")};
    const Logger logger(folder.path(), "drv", 2, false, true, 0);
    for (const fs::path& file : deleted) {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    for (const fs::path& file : kept) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
}

TEST_F(LogFile, SenselessRetentionDeletesNothing) {
    const fs::path old = logStartedDaysAgo(1000);
    for (const int32_t days : {-3, INT32_MIN, 400'000, INT32_MAX}) {
        // The constructor already purges by this number of days, and the call purges once more
        // with 0.
        Logger(folder.path(), "drv", 2, false, true, days).purgeOldLogs(0);
        EXPECT_TRUE(fs::exists(old)) << days;
    }
}

}  // namespace
}  // namespace morw::out
