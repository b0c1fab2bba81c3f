/*
 * Runs commands with the byte trace on and compares the lines that reach the trace file.
 * `TraceFilePath` is a global that points into the test's own folder, so it is set after
 * connecting and cleared before that folder goes. Lines are compared without their time stamps.
 */
#include "legacy/engine/byte_trace.hpp"

#include "legacy/engine/engine_fixture.hpp"
#include "legacy/files/batch/trace_file.hpp"
#include "runtime/text.hpp"
#include "support/temp_folder.hpp"

namespace morw::legacy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ByteTraceTest : public EngineTest {
protected:
    void SetUp() override {
        connect();
        TraceFilePath = (folder / "trace.txt").string();
    }
    void TearDown() override { TraceFilePath.clear(); }

    /// The lines of the trace file without their time stamps.
    static std::vector<std::string> tracedLines() {
        std::vector<std::string> lines = alg::split(test::readFile(TraceFilePath), '\n');
        for (std::string& line : lines) {
            // Drops the last character, which stands before the line feed. A piece must not be
            // empty here.
            line.pop_back();
            // The 3 is the length of the mark, so the text begins right after it.
            line.erase(0, line.find("]: ") + 3);
        }
        return lines;
    }

    test::TempFolder folder;
};

TEST_F(ByteTraceTest, IsOffAtLoad) {
    runFrame("XTR");
    runEsc(35, 1);
    EXPECT_THAT(tracedLines(), IsEmpty());
    EXPECT_EQ(LegacyTraceText, "");
}

TEST_F(ByteTraceTest, ShowsAnEscCommandAsALineForEachDirection) {
    ByteTraceEnabled = true;
    esc.answer(255, "\xAB");
    runEsc(255, 2);
    // Code 35 was taught no answer, so the device refuses it with x15.
    runEsc(35, 1);
    EXPECT_THAT(tracedLines(), ElementsAre("PC > x1B|xFF", "PC < x06|xAB", "PC > x1B|x23", "PC < x15"));
}

TEST_F(ByteTraceTest, ShowsTheFieldsOfAFrameButNoSecret) {
    ByteTraceEnabled = true;
    runFrame("OPU|A12|B34");
    // Masking keeps the length: B34 becomes B**. The four characters before the closing x03 are
    // starred too, but only in a frame with a masked field; this answer has none and shows them.
    const std::string answer = sim::frame("1|SA", "0");
    EXPECT_THAT(tracedLines(), ElementsAre("PC > x02|x1C|OPU|x1D|A12|x1D|B**|****|x03",
                                           "PC < x02|1|x1D|SA|x1C|0|" + answer.substr(answer.size() - 5, 4) + "|x03"));
    // The same field in hexadecimal: B is 42 and each star is 2A, so the text kept in memory is
    // masked as well.
    EXPECT_THAT(LegacyTraceText, testing::HasSubstr("S42S2AS2A"));

    device.answer("OPU", "B1|Atill-7");
    runFrame("OPU|A12|B34");
    EXPECT_THAT(tracedLines(), testing::Contains("PC < x02|2|x1D|SA|x1C|0|x1D|B1|x1D|A******|****|x03"));
}

TEST_F(ByteTraceTest, ShowsAPacketBeforeTheAnswerThatItHeld) {
    MuxTraceEnabled = true;
    LegacyLinkMode = LinkMode::MuxPackets;
    // The answer byte is traced first and the packet's bytes after it, yet the packet's line comes
    // out on top. No command runs here, so the trace is written by hand.
    traceReceivedByte(6);
    traceReceivedPacketByte('T');
    traceReceivedPacketByte('A');
    writeByteTrace();
    EXPECT_THAT(tracedLines(), ElementsAre("    < x54|x41", "    < x06"));
}

}  // namespace
}  // namespace morw::legacy
