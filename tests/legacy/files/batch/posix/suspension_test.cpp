// On Windows a suspended driver waits for a window message, which no test sends.
#include "legacy/files/batch/server_fixture.hpp"

namespace morw::legacy {
namespace {

using namespace std::string_view_literals;
using Suspension = ServerTest;

TEST_F(Suspension, LoopWaitsForCommandsUntilItIsResumed) {
    EXPECT_EQ(serveCommands("s\0asrc"sv), 0);
    EXPECT_EQ(takeReplies(), "S0 A0 S0 R0 ");
    EXPECT_EQ(commands, "c");
    EXPECT_THAT(clock.takePauses(), testing::SizeIs(testing::Ge(4U)));
    EXPECT_TRUE(LegacyLinkOpen && !ServerSuspended);
}

TEST_F(Suspension, BreakEndsTheWaitWithTheLinkClosed) {
    EXPECT_EQ(serveCommands("sb"), 56);
    EXPECT_EQ(takeReplies(), "S0 B0 ");
    EXPECT_TRUE(!LegacyLinkOpen && ServerSuspended);
}

}  // namespace
}  // namespace morw::legacy
