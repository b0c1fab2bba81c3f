/*
 * Checks a settings store that reads key=value lines from a text file, answers typed questions
 * about them and writes itself back when a value is set. The fixture keeps config.txt in a
 * temporary folder: loaded writes the file and then loads it, while loadedFrom loads whatever a
 * given folder holds, even nothing. The tests compare the typed getters, the stored texts and the
 * file itself, because a getter may hold a default or an override that the texts do not show.
 */
#include "runtime/config.hpp"

#include <gmock/gmock.h>

#include "platform/process.hpp"
#include "runtime/text_file.hpp"
#include "support/temp_folder.hpp"

namespace morw::env {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using SetResult = Config::SetResult;

class ConfigFile : public testing::Test {
protected:
    Config loaded(std::string_view content) {
        test::writeFile(path, content);
        return loadedFrom(folder.path());
    }

    static Config loadedFrom(const fs::path& directory) {
        Config config("morwick-v6");
        config.load(File(directory, "config.txt"), directory / "logs");
        return config;
    }

    // The path below is built from the folder, so the folder must be declared first.
    test::TempFolder folder;
    fs::path path = folder / "config.txt";
};

TEST_F(ConfigFile, MissingFileGivesDefaultsAndIsCreatedByTheFirstValue) {
    Config config = loadedFrom(folder.path());
    EXPECT_EQ(config.logLevel(), 2);
    EXPECT_EQ(config.deleteLogsOlderThanDays(), 7);
    EXPECT_TRUE(config.logToFile());
    EXPECT_FALSE(config.logToConsole());
    EXPECT_FALSE(fs::exists(path));

    EXPECT_EQ(config.setDailyReportPrintout(-2), SetResult::Saved);
    EXPECT_EQ(config.dailyReportPrintout(), -2);
    // Only the value that was set is written; the defaults stay out of the file.
    EXPECT_THAT(readLines(path), ElementsAre("DailyReportPrintout=-2"));
}

TEST_F(ConfigFile, LinesAreCutAtEqualsSignsAndTheFirstOfAKeyWins) {
    // "LogLevel = 4 \r" loses its spaces and carriage return and beats the later 1, and "a=b=c"
    // keeps only b. The tab stays part of its key, so LogToFile itself is not set and remains
    // true. A leading # starts no comment: "#bare" is a key with an empty value.
    const Config config = loaded("LogLevel = 4 \r\nLogLevel=1\n\na=b=c\nLogToFile\t=0\n   \n=x\n#bare\nz=last");
    EXPECT_EQ(config.toText(), "=\n#bare=\nLogLevel=4\nLogToFile\t=0\na=b\nz=last\n");
    EXPECT_EQ(config.logLevel(), 4);
    EXPECT_TRUE(config.logToFile());
}

TEST_F(ConfigFile, OnlyLeadingNumbersCount) {
    // "12ab" counts as 12 and "+1" as 1. "false" has no leading number and 2147483648 is one more
    // than an int32_t holds, so both settings keep their defaults. Zero days also falls back to 7,
    // whereas -3 is passed on.
    const Config config = loaded(
        "DisplayNo=12ab\nReceiptPrintout=2\nDailyReportPrintout=+1\nNonFiscalPrintout=x\n"
        "LogToConsole=-1\nLogToFile=false\nLogLevel=2147483648\n");
    EXPECT_EQ(config.displayNo(), 12);
    EXPECT_EQ(config.receiptPrintout(), 2);
    EXPECT_EQ(config.dailyReportPrintout(), 1);
    EXPECT_EQ(config.nonFiscalPrintout(), 0);
    EXPECT_TRUE(config.logToConsole());
    EXPECT_TRUE(config.logToFile());
    EXPECT_EQ(config.logLevel(), 2);
    EXPECT_EQ(loaded("DeleteLogsOlderThanDays=0").deleteLogsOlderThanDays(), 7);
    EXPECT_EQ(loaded("DeleteLogsOlderThanDays=-3").deleteLogsOlderThanDays(), -3);
}

TEST_F(ConfigFile, ProtocolIsANumberOrAName) {
    Config config = loaded("");
    for (const auto& [text, protocol] : {std::pair{"esc", 1}, {"Stx", 2}, {"serial", 2}, {"3", 0}, {"2x", 2}}) {
        config.setValue("ForceProtocol", text);
        EXPECT_EQ(config.forceProtocol(), protocol) << text;
        // The text is stored as given, even where the number read from it is 0.
        EXPECT_EQ(config.value("ForceProtocol"), text);
    }
}

TEST_F(ConfigFile, SettingAValueRewritesTheEntriesInKeyOrderAndReadsOnlyThatKey) {
    Config config = loaded("own=kept\nForceProtocol=STX\nDisplayNo=1\n");
    // This changes the answer but not the stored text, so the file below still says STX. Setting
    // LogLevel must not read that text again, or the protocol would return to 2.
    config.setForceProtocol(1);
    EXPECT_EQ(config.setValue("LogLevel", "5"), SetResult::Saved);
    EXPECT_EQ(config.logLevel(), 5);
    EXPECT_EQ(config.forceProtocol(), 1);
    const std::string end = platform::runningSystem() == platform::System::Windows ? "\r\n" : "\n";
    EXPECT_EQ(test::readFile(path),
              "DisplayNo=1" + end + "ForceProtocol=STX" + end + "LogLevel=5" + end + "own=kept" + end);
    // One entry in the folder means that the save left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);

    config.setValue("DisplayNo", "");
    EXPECT_EQ(config.displayNo(), std::nullopt);
}

TEST_F(ConfigFile, TextsThatWouldForgeEntriesChangeNothing) {
    Config config = loaded("a = 1");
    for (const char* text : {"2\nLogLevel", "2\r", "2=3"}) {
        EXPECT_EQ(config.setValue("a", text), SetResult::Refused);
        EXPECT_EQ(config.setValue(text, "1"), SetResult::Refused);
    }
    // The spaces are still there, so the file was not rewritten: a save would have made it "a=1".
    EXPECT_EQ(test::readFile(path), "a = 1");
    config.setValue("a", nullptr);
    EXPECT_EQ(config.toText(), "a=1\n");
}

TEST_F(ConfigFile, ReloadTakesOnlyNewKeys) {
    Config config = loaded("LogLevel=3");
    test::writeFile(path, "LogLevel=5\nDisplayNo=2");
    config.reload();
    EXPECT_EQ(config.logLevel(), 3);
    EXPECT_EQ(config.displayNo(), 2);
}

TEST_F(ConfigFile, WriteProtectedFileIsRead) {
    test::writeFile(path, "LogLevel=3");
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(loadedFrom(folder.path()).logLevel(), 3);
    // Windows does not delete a read-only file, so the permission is given back.
    fs::permissions(path, fs::perms::owner_all);
}

TEST_F(ConfigFile, FailedSaveIsReportedAndTheValueHolds) {
    Config config = loadedFrom(folder / "missing");
    EXPECT_EQ(config.setValue("LogLevel", "5"), SetResult::NotSaved);
    EXPECT_EQ(config.logLevel(), 5);
}

TEST_F(ConfigFile, IsWrittenInPlaceWhenNoTemporaryFileCanBeMade) {
    // The old value is longer than the new one, so a file not cut to its new length would show the
    // remains.
    Config config = loaded("a=a long value");
    // A directory that bears the temporary file's name keeps that file from being created.
    fs::create_directory(folder / ("config.txt." + std::to_string(platform::processId()) + ".tmp"));
    EXPECT_EQ(config.setValue("a", "1"), SetResult::Saved);
    EXPECT_THAT(readLines(path), ElementsAre("a=1"));
}

}  // namespace
}  // namespace morw::env
