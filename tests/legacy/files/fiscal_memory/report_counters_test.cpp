#include "legacy/files/fiscal_memory/report_counters.hpp"

#include "legacy/engine/device_data.hpp"
#include "legacy/engine/engine_fixture.hpp"

namespace morw::legacy {
namespace {

using testing::ElementsAre;
using Pair = std::pair<int32_t, int32_t>;

class ReportCounters : public EngineTest {
protected:
    void SetUp() override { connect(); }

    static std::optional<Pair> pairOfModel(uint32_t model) {
        LegacyErrorByte = 0;
        LegacyDeviceData.deviceType.fill(model);
        Pair pair;
        return ReadDeviceCounterPair(pair.first, pair.second) ? std::optional(pair) : std::nullopt;
    }
};

TEST_F(ReportCounters, ByteProtocolAsksByModelAndTakesRefusalsAsPresets) {
    EXPECT_EQ(pairOfModel(117), Pair(1, 0xFFFF));
    EXPECT_THAT(esc.takeCodes(), ElementsAre(5, 145));

    esc.answer(5, sim::bytes({0x34, 0x12}));
    esc.answer(21, sim::bytes({7, 0}));
    esc.answer(145, sim::bytes({0, 1}));
    EXPECT_EQ(pairOfModel(117), Pair(0x1234, 256));
    EXPECT_EQ(pairOfModel(119), Pair(7, 256));
    EXPECT_EQ(pairOfModel(100), Pair(1, 256));
    EXPECT_THAT(esc.takeCodes(), ElementsAre(5, 145, 21, 145, 145));

    esc.next(5, sim::silence());
    EXPECT_EQ(pairOfModel(117), std::nullopt);
    EXPECT_THAT(esc.takeCodes(), ElementsAre(5));
}

TEST_F(ReportCounters, TextFramesNeedAllFourFields) {
    LegacyLinkMode = LinkMode::StxFrames;
    device.answer("AIR", "R7|S8|T9|U10");
    EXPECT_EQ(pairOfModel(147), Pair(9, 10));
    EXPECT_EQ(LegacyDeviceData.counterValue.text, "7");
    EXPECT_THAT(device.takeRequests(), ElementsAre("AIR"));

    for (const char* answer : {"R7|S8|T9", "R7|Sx|T9|U10"}) {
        device.answer("AIR", answer);
        EXPECT_EQ(pairOfModel(147), std::nullopt);
        EXPECT_EQ(LegacyErrorByte, 23);
    }
}

TEST_F(ReportCounters, WidthOfACounterGoesByTheLinkMode) {
    uint32_t value = 5;
    EXPECT_TRUE(!CheckCounterText("70000", value) && value == 5);
    LegacyLinkMode = LinkMode::StxFrames;
    EXPECT_TRUE(CheckCounterText("70000", value) && value == 70000);
    EXPECT_TRUE(!CheckCounterText(nullptr, value) && value == 0);
}

}  // namespace
}  // namespace morw::legacy
