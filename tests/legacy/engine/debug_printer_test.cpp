/*
 * Prints debug lines with the console's buffers swapped for string buffers and the current folder
 * changed, then checks the console, the log file and the keys taken. All three are state of the
 * whole process, so the fixture puts them back. The order of its members matters, since each saves
 * or replaces something that a later step relies on.
 */
#include "legacy/engine/debug_printer.hpp"

#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "legacy/engine/server_hooks.hpp"
#include "platform/process.hpp"
#include "support/temp_folder.hpp"

namespace morw::legacy {
namespace {

/// Runs in a folder of its own, with the console replaced.
class DebugPrinterTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so `realFolder` still gets the folder
    // from before the change.
    DebugPrinterTest() { std::filesystem::current_path(folder.path()); }
    // The streams get their own buffers back before `output` and `keys` are destroyed, and the
    // process leaves the folder before `folder` goes.
    ~DebugPrinterTest() override {
        std::cout.rdbuf(realOutput);
        std::cin.rdbuf(realInput);
        std::filesystem::current_path(realFolder);
        resetServerHooks();
    }

    std::string lines(const char* name = "debug.txt") const {
        std::string text = test::readFile(folder / name);
        // Makes the comparison the same for both kinds of line end.
        std::erase(text, '\r');
        return text;
    }

    test::TempFolder folder;
    std::filesystem::path realFolder = std::filesystem::current_path();
    std::stringbuf output;
    std::stringbuf keys{"xy"};
    // `rdbuf` gives back the buffer it replaces; `output` must be declared above, so that it
    // exists by now.
    std::streambuf* realOutput = std::cout.rdbuf(&output);
    std::streambuf* realInput = std::cin.rdbuf(&keys);
};

TEST_F(DebugPrinterTest, FormatsALineAndWaitsForOneKey) {
    // `%d3` turns -5 into -005. Both words `lost` vanish, the alphabet is cut at q, and `.2` is
    // not printed but ends the name of the log file.
    DebugPrintf("n=%d3,%c-%qlost%s99 abcdefghijklmnopqrstuvwxyz%Flost", {-5, 'c', "text", ".2"});
    EXPECT_EQ(output.str(), "***DEBUG*n=-005,c-text abcdefghijklmnopq");
    EXPECT_EQ(lines("debug.txt.2"), output.str() + "\n\n\n");
    // One key was waited for: x is gone and y is next.
    EXPECT_EQ(keys.sgetc(), 'y');
}

TEST_F(DebugPrinterTest, APlainTextIsWrittenWholeWithoutWaiting) {
    const std::string text(400, 't');
    DebugPrintf(text);
    EXPECT_EQ(lines(), "***DEBUG*" + text + "\n");
    EXPECT_EQ(keys.sgetc(), 'x');
}

TEST_F(DebugPrinterTest, RefusesMoreThan18Segments) {
    DebugPrintf("a%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s");
    // The refusal goes to the console alone; the log file gets nothing.
    EXPECT_EQ(output.str(), "ERROR: funkcji Printf, za duzo parametrow !!!");
    EXPECT_EQ(lines(), "");
}

TEST_F(DebugPrinterTest, AServerEventNamesTheDriverAndItsProcess) {
    // Tracing is still off, so the output below must not contain this event.
    traceServerEvent(" unseen");
    ServerTraceEnabled = true;
    DriverInstanceName = "till";
    traceServerEvent(" event");
    EXPECT_EQ(output.str(), "***DEBUG*###DRIVER: till, PID=" + std::to_string(platform::processId()) + " event");
}

TEST_F(DebugPrinterTest, AppendingTellsAFileThatCannotBeOpened) {
    EXPECT_EQ(AppendLineToFile("debug.txt", "line"), 0);
    // The folder is not created on the way.
    EXPECT_EQ(AppendLineToFile("missing/debug.txt", "line"), -1);
}

}  // namespace
}  // namespace morw::legacy
