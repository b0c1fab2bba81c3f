#include "stx/actions/actions_fixture.hpp"
#include "stx/link/exceptions.hpp"

namespace morw::stx::act {
namespace {

using data::InterfaceServices;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct InterfaceServiceCommands : ActionsTest {
    InterfaceServices::ptr read(const std::string& answer) { return set(Online, answer).YiR(interface); }

    type::Interface::ptr interface = std::make_shared<type::Interface>(1);
};

TEST_F(InterfaceServiceCommands, ReadTheParametersOfEachKindIntoTheirSet) {
    const auto socket = read("A1|B2|DASTX;B65534;CX;DY;En")->serviceParameters()->socket().value();
    EXPECT_EQ(
        listed(socket.protocol, socket.serviceTcpPort, socket.serviceText, socket.flagD.value(), socket.flagE.value()),
        "1 65534 X 1 0");
    EXPECT_EQ(read("A2|B1|DATHERMAL;B0")->serviceParameters()->nonSocket().value().protocol, 2U);
    EXPECT_EQ(read("A2|B1|FB1;C;D0;E0")->serviceParameters()->tunneling().value().serviceTcpPort, 1);

    const auto monitoring = read("A2|B1|GF7;GPREF;HSUFF;Icp852")->serviceParameters()->monitoring().value();
    EXPECT_EQ(listed(monitoring.servicePrintoutFilter, monitoring.prefix[0], monitoring.suffix[0], monitoring.codePage),
              "7 P S 3");
    EXPECT_FALSE(read("A2|B1|GF99|C")->serviceParameters());
}

TEST_F(InterfaceServiceCommands, WriteBackWhatTheyRead) {
    for (const std::string service : {"A3|B4|C", "A1|B2|DASTX;B8000;CX;D1;E0", "A2|B1|DATAVEX", "A2|B1|E",
                                      "A2|B1|FB80;Chost;D0;E1", "A2|B1|GF7;GPREF;HSUFF;ICP1250"}) {
        const auto services = read(service);
        set(Online).YiW(services);
        EXPECT_THAT(transport.sent, ElementsAre("YiW " + service));
    }
}

TEST_F(InterfaceServiceCommands, RefuseAnIllFormedAnswer) {
    const std::pair<std::string, std::string> faults[] = {
        {"A2|B1|H", "Invalid YiR frame format"},
        {"A2|B1|DAstx", "Invalid protocol name received by YiR"},
        {"A1|B1|DASTX;B65535", "Invalid service_TCP_port number received by YiR"},
        {"A2|B1|FB0", "Invalid service_TCP_port number received by YiR"},
        {"A2|B1|GF8", "Invalid service_printout_filter received by YiR"},
        {"A2|B1|GF-1", "Invalid service_printout_filter received by YiR"},
        {"A2|B1|GF0;G123", "Prefix received by YiR too short"},
        {"A2|B1|GF0;G1234;H12345", "Suffix received by YiR too long"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { read(fault.first); }, ThrowsMessage<std::runtime_error>(fault.second));
    }
    EXPECT_THROW(read("A2|B1|FB80;C;D;E1"), ex::BadValue);
    EXPECT_THAT([&] { set(Online, "A2").YkR(interface); },
                ThrowsMessage<std::runtime_error>("Invalid YkR frame format"));
}

TEST_F(InterfaceServiceCommands, NeedTheSecondNumberOnlyWithTheParameters) {
    EXPECT_THROW(read("A2|C"), ex::StxDataStructure);
    EXPECT_EQ(set(Online, "A2|C").YkR(interface)->interface()->secondNumber, 1);
    EXPECT_EQ(set(Online, "A2|B5|C").YkR(interface)->interface()->secondNumber, 5);
}

TEST_F(InterfaceServiceCommands, SendNoServiceThatLacksItsParameters) {
    const auto unknownCodePage = read("A2|B1|GF7;GPREF;HSUFF;Icp852");
    const ActionsSet& device = set(Online);
    const std::pair<int32_t, std::string> kinds[] = {
        {1, "NonSocketServiceParameters or SocketServiceParameters should have value"},
        {3, "TunnelingServiceParameters should have value"},
        {4, "MonitoringServiceParameters should have value"},
    };
    for (const auto& kind : kinds) {
        EXPECT_THAT([&] { device.YiW(InterfaceServices::create(interface, kind.first, std::nullopt)); },
                    ThrowsMessage<std::runtime_error>(kind.second));
    }
    EXPECT_THROW(device.YiW(unknownCodePage), ex::BadValue);
    EXPECT_THAT(transport.sent, IsEmpty());
}

}  // namespace
}  // namespace morw::stx::act
