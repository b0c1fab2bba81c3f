#include "legacy/engine/network_adapter.hpp"

#include "legacy/engine/engine_fixture.hpp"
#include "legacy/engine/tcp_link.hpp"

namespace morw::legacy {
namespace {

using testing::ElementsAre;

struct Adapter : sim::Device {
    std::vector<std::string> commands;
    std::string refused;

    void receive(std::string_view bytes, sim::Wire& wire) override {
        commands.emplace_back(bytes);
        wire.send(bytes == refused ? "N" : "A");
    }
};

/// The dialogue is the same over any socket, so the adapter is served on TCP.
class NetworkAdapterTest : public EngineTest {
protected:
    void SetUp() override {
        aimAt(adapterServer);
        OpenLegacyLink();
    }

    Adapter adapter;
    sim::Server adapterServer{adapter, sim::Link::Tcp};
};

TEST_F(NetworkAdapterTest, SelectsTheChannelAndThenTheBaudRate) {
    EXPECT_TRUE(AdapterCommand("", "", ""));
    EXPECT_TRUE(runAdapterDialogue(2, 28800, true));
    EXPECT_THAT(std::exchange(adapter.commands, {}), ElementsAre("R", "PS11", "PS31", "PS00", "PS10", "PBR11"));
    EXPECT_TRUE(runAdapterDialogue(3, 0, true));
    EXPECT_THAT(std::exchange(adapter.commands, {}), ElementsAre("R", "PS11", "PS31", "PS01", "PS11"));
    EXPECT_TRUE(runAdapterDialogue(1, 0, true));
    EXPECT_THAT(std::exchange(adapter.commands, {}), ElementsAre("R", "PS11", "PS31", "PS00", "PS11"));
    EXPECT_TRUE(runAdapterDialogue(4, 0, true));
    EXPECT_THAT(std::exchange(adapter.commands, {}), ElementsAre("R", "PS11", "PS31", "PS01", "PS10"));
    EXPECT_TRUE(runAdapterDialogue(0, 1200, false));
    EXPECT_THAT(adapter.commands, ElementsAre("R", "PS11", "PS31", "PBR0"));
}

TEST_F(NetworkAdapterTest, KnowsEachBaudRateByItsNumber) {
    const std::pair<int32_t, const char*> commands[] = {
        {1200, "PBR0"},  {2400, "PBR1"},   {4800, "PBR2"}, {9600, "PBR3"}, {19200, "PBR4"}, {38400, "PBR5"},
        {57600, "PBR6"}, {115200, "PBR7"}, {150, "PBR8"},  {300, "PBR9"},  {600, "PBR10"},  {28800, "PBR11"},
    };
    for (const auto& [baud, command] : commands) {
        EXPECT_TRUE(runAdapterDialogue(0, baud, false)) << baud;
        EXPECT_THAT(std::exchange(adapter.commands, {}), ElementsAre("R", "PS11", "PS31", command)) << baud;
    }
}

TEST_F(NetworkAdapterTest, FailsWithNothingToSetOrWhenRefused) {
    EXPECT_FALSE(runAdapterDialogue(5, 9600, true));
    EXPECT_FALSE(runAdapterDialogue(1, 14400, false));

    adapter.commands.clear();
    adapter.refused = "PS11";
    EXPECT_FALSE(runAdapterDialogue(1, 9600, true));
    EXPECT_EQ(LegacyErrorByte, 65);
    EXPECT_THAT(adapter.commands, ElementsAre("R", "PS11"));
}

TEST_F(NetworkAdapterTest, NeedsAnAddressAndAlwaysClosesItsSocket) {
    CloseLegacyLink();
    uint8_t channel = 0;
    bool addressKnown = true;
    EXPECT_FALSE(ConfigureAdapterChannel(channel, addressKnown));
    EXPECT_FALSE(addressKnown);
    EXPECT_EQ(LegacyErrorByte, 0);

    NetworkAdapterAddress = "127.0.0.1";
    EXPECT_FALSE(ConfigureAdapterChannel(channel, addressKnown));
    EXPECT_TRUE(addressKnown);
    EXPECT_EQ(channel, 1);
    EXPECT_THAT(LegacyErrorByte, testing::AnyOf(64, 65)) << "silence, or the system's word that nobody listens";
    EXPECT_EQ(NetUseCount, 0);
}

}  // namespace
}  // namespace morw::legacy
