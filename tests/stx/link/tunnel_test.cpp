/*
 * Runs commands through the tunnel against a simulated device and checks both directions: what
 * reaches the device, and what comes back as data or exceptions. The fixture connects first; a
 * test may then queue a reply, execute a command and look at the recorded requests. Numbering and
 * error state carry over between commands, so the order of calls within a test matters.
 */
#include "stx/link/tunnel.hpp"

#include "legacy/engine/engine_fixture.hpp"
#include "runtime/exceptions.hpp"
#include "stx/actions/ecr.hpp"
#include "stx/stx_test_support.hpp"

namespace morw::ecr::v6 {
namespace {

using stx::answerWithField;
using stx::thrownBy;
using testing::ElementsAre;

class Tunnel : public legacy::EngineTest {
protected:
    void SetUp() override { connect(); }

    std::string execute(const std::string& command, const std::string& request = "") {
        // Filled beforehand, so that an answer appended to it, or never written, would show up in
        // the comparison.
        stx::Buffer response = stx::section("an earlier answer");
        tunnel.execute(stx::section(request), response, command);
        return stx::readable(response);
    }

    Transport tunnel;
};

TEST_F(Tunnel, SendsTheMnemonicAndTheDataUnderTheEnginesNumbers) {
    execute("LDS", "IAA1~B0,05;C2");
    // Goes past the tunnel yet takes number 2, so XTR gets 3.
    runFrame("YSR");
    execute("XTR");
    ASSERT_EQ(device.requests().size(), 3U);
    EXPECT_EQ(device.requests().back().id, 3U);
    EXPECT_THAT(device.takeRequests(), ElementsAre("LDS|IAA1~B0,05;C2", "YSR", "XTR"));
    EXPECT_EQ(log.sent.back(), sim::frame("3", "XTR"));
}

TEST_F(Tunnel, DropsTheErrorNumberAndTheSeparatorsAfterIt) {
    // In "00||A;" the digits and both separators after them go, but the RS behind A stays.
    const std::pair<std::string, std::string> answers[] = {{"|;~A|B", "A|B"}, {"0|A0|B", "A0|B"}, {"00||A;", "A;"},
                                                           {"0", ""},         {"|;~", ""},        {"", ""}};
    for (const auto& [data, response] : answers) {
        device.next(answerWithField(data));
        EXPECT_EQ(execute("YAR"), response) << data;
    }
}

TEST_F(Tunnel, TurnsTheEnginesCodesIntoExceptions) {
    device.next(sim::refuse(1103));
    const auto refusal = thrownBy<morw::ex::ExtendedError>([&] { execute("LOR"); });
    EXPECT_EQ(refusal.extendedCode(), 1103);
    EXPECT_EQ(refusal.describe(),
              "void morw::ecr::v6::Transport::exchange(const TFraMe&, TFraMe*)::ReceiveAnswerFrame -> 254");

    // A pending code would stop the next command from being sent, as the end of this test shows.
    legacy::resetErrorCells();
    device.next(sim::corrupt());
    EXPECT_EQ(thrownBy<morw::ex::BasicError>([&] { execute("LCL"); }).code(), 23);

    // The code is still pending, so the engine does not send.
    const auto pending = thrownBy<morw::ex::BasicError>([&] { execute("fFM"); });
    EXPECT_EQ(pending.code(), 23);
    EXPECT_EQ(pending.message(), "SendFrame");
    EXPECT_THAT(device.takeMnemonics(), ElementsAre("LOR", "LCL"));
}

TEST_F(Tunnel, CarriesATypedRequestAndItsRecord) {
    Ecr holder;
    holder.setTransport(&tunnel);
    holder.YAW(stx::type::SaleBitSetting::create('B', 1));
    // A missing error number and 0 both count as success.
    for (const std::string errorNumber : {"", "0"}) {
        device.next(answerWithField(errorNumber + "|aA0;B1"));
        const auto bits = holder.YAR();
        EXPECT_EQ(bits->bit('A'), 0);
        EXPECT_EQ(bits->bit('B'), 1);
    }
    EXPECT_THAT(device.takeRequests(), ElementsAre("YAW|aB1", "YAR|a", "YAR|a"));
}

TEST(DeviceTypes, MapToTheClassesOfTheDirectConnection) {
    std::vector<EcrClass> classes;
    // Type 171 comes first in the list and 182 last, so 172 gives 33 and 181 gives 37.
    for (uint32_t deviceType = 171; deviceType <= 182; ++deviceType) {
        classes.push_back(Transport::classOfDeviceType(deviceType));
    }
    EXPECT_THAT(classes, ElementsAre(47, 33, 30, 47, 31, 47, 35, 36, 47, 47, 37, 47));
}

}  // namespace
}  // namespace morw::ecr::v6
