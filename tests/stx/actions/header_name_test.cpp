#include "stx/actions/actions_fixture.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::act {
namespace {

using HeaderNameReadout = ActionsTest;

std::exception_ptr failure(uint32_t code) {
    return std::make_exception_ptr(morw::ex::BasicError(code, "exchange", "ReceiveAnswerFrame"));
}

TEST_F(HeaderNameReadout, ReadsEveryLineThatTheDeviceAllowsTheLastIncluded) {
    for (const std::string line : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        transport.script.emplace_back("va" + line + ";b" + line);
    }
    EXPECT_EQ(ecr.yHR_name()->text(), "1\n2\n3\n4\n5\n6\n7\n8\n");
    EXPECT_EQ(transport.sent.back(), "yHR va8");
}

TEST_F(HeaderNameReadout, EndsQuietlyAtALaterLineThatTheDeviceRefusesOrLacks) {
    transport.script = {"va1;bShop", "va2;bLtd", failure(254), "va4;bnot read"};
    EXPECT_EQ(ecr.yHR_name()->text(), "Shop\nLtd\n");
    transport.script = {"va1;bShop", ""};
    EXPECT_EQ(ecr.yHR_name()->text(), "Shop\n");

    transport.script = {failure(254)};
    EXPECT_THROW(ecr.yHR_name(), morw::ex::BasicError);
}

TEST_F(HeaderNameReadout, NeverPassesACutNameOffAsWhole) {
    for (const uint32_t code : {20, 21, 23, 63, 64, 235}) {
        transport.script = {"va1;bShop", failure(code)};
        EXPECT_EQ(thrownBy<morw::ex::BasicError>([&] { ecr.yHR_name(); }).codeByte(), code);
    }
}

TEST_F(HeaderNameReadout, AsksEachNewDeviceForItsNumberOfLinesFirst) {
    dataEnvironment.setServiceChannel(&channel);
    transport.script = {"JA2;B80;C30;D10;E11;F6;G31;H32", "va1;bShop", "va2;bLtd"};
    EXPECT_EQ(ecr.yHR_name()->text(), "Shop\nLtd\n");
    EXPECT_THAT(transport.sent, testing::ElementsAre("YYR J", "yHR va1", "yHR va2"));
}

TEST_F(HeaderNameReadout, IsNotSupportedWhereTheLimitsLackTheHeader) {
    set(Old);
    dataEnvironment.setServiceChannel(&channel);
    EXPECT_THROW(ecr.yHR_name(), ex::NotSupported);
    EXPECT_THAT(transport.sent, testing::IsEmpty());
}

}  // namespace
}  // namespace morw::stx::act
