/*
 * Checks the lines that the trace writer appends to a file, and the globals it leaves behind. The
 * time varies between runs, so a matcher compares the shape of the stamp and the exact text after
 * it.
 */
#include "legacy/files/batch/trace_file.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "legacy/files/run_fixture.hpp"

namespace morw::legacy {
namespace {

using testing::ElementsAre;

using TraceFile = RunTest;

/// "[2026-03-01 08:05:09]: " and then the text: the stamp is the moment's date and time, and nothing else.
bool isStamped(std::string_view line, std::string_view text) {
    constexpr std::string_view pattern = "[0000-00-00 00:00:00]: ";
    // The lengths are compared first: this rules out anything between stamp and text, and keeps
    // the indexing below within the line.
    if (line.size() != pattern.size() + text.size() || !line.ends_with(text)) {
        return false;
    }
    for (size_t at = 0; at < pattern.size(); ++at) {
        const bool digit = line[at] >= '0' && line[at] <= '9';
        // A 0 in the pattern stands for any digit; every other character must be equal.
        if (pattern[at] == '0' ? !digit : line[at] != pattern[at]) {
            return false;
        }
    }
    return true;
}

MATCHER_P(StampedWith, text, "") {
    return isStamped(arg, text);
}

TEST_F(TraceFile, EachLineIsStampedAndAStopIsFollowedByAnEmptyLine) {
    TraceFileWriter writer;
    // The result is noHandle even after a line was written, so only the file's content proves the
    // writing.
    EXPECT_EQ(writer.writeLine("trace.txt", "first"), platform::file::noHandle);
    EXPECT_THAT(TraceLineText, StampedWith("first"));
    EXPECT_EQ(writer.writeLine("trace.txt", ""), platform::file::noHandle);
    EXPECT_EQ(TraceLineText, "");
    EXPECT_EQ(writer.writeLine("trace.txt", "RUN STOP"), platform::file::noHandle);
    EXPECT_EQ(writer.writeLine("trace.txt", "second"), platform::file::noHandle);

    EXPECT_THAT(readLines("trace.txt"),
                ElementsAre(StampedWith("first"), "", StampedWith("RUN STOP"), "", StampedWith("second")));
    // The prefix of each line is made afresh, never from the one before.
    EXPECT_THAT(LegacyScratchText, StampedWith(""));
    const std::string prefix = MakeLogLinePrefix();
    EXPECT_THAT(prefix, StampedWith(""));
    // Characters 12 to 19 are the time: the bracket, ten of date and a blank come before it.
    EXPECT_EQ(LegacyScratchText, prefix.substr(12, 8));
}

TEST_F(TraceFile, FileThatCannotBeOpenedTakesNoLine) {
    TraceFileWriter writer;
    TraceLineText = "an earlier line";
    EXPECT_EQ(writer.writeLine("no such folder/trace.txt", "text"), platform::file::noHandle);
    // A failed opening clears the earlier text, so TraceLineText does not pass off an old line as
    // written.
    EXPECT_EQ(TraceLineText, "");
    EXPECT_FALSE(std::filesystem::exists("no such folder"));
}

}  // namespace
}  // namespace morw::legacy
