// A host that changes devices within one load: what the bodies of the typed commands give on the next device is what
// they give to a host whose first connection it is.
#include "api/api_fixture.hpp"

namespace {

using sim::EscRequest;

struct DeviceKind {
    std::string_view name;
    int model;
    bool drivenByTextFrames = true;
};

const DeviceKind byteProtocol{"ByteProtocol", 12, false};
const DeviceKind kinds[] = {{"TextFrames", 21}, {"Virtual", 35}, {"EReceipt", 38}, {"OnlineFamily", 30}, byteProtocol};

void PrintTo(const DeviceKind& kind, std::ostream* out) {
    *out << kind.name;
}

/// How the host leaves one device for the next.
enum class Way { End, Straight, PortNotOpened, NoAnswer };

std::ostream& operator<<(std::ostream& out, Way way) {
    constexpr std::string_view names[] = {"CommunicationEnd", "no end", "a port that does not open",
                                          "a connection that nothing answers"};
    return out << names[static_cast<size_t>(way)];
}

struct Observation {
    int32_t connection = -1;
    std::vector<int32_t> results;
    /// Without the frames' running numbers.
    std::vector<std::string> frames;
    std::vector<EscRequest> commands;

    bool operator==(const Observation&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Observation& seen) {
    out << "connection " << seen.connection << ", results";
    for (const int32_t result : seen.results) {
        out << ' ' << result;
    }
    out << ", frames";
    for (const std::string& frame : seen.frames) {
        out << " [" << sim::readable(frame) << ']';
    }
    out << ", commands";
    for (const EscRequest& command : seen.commands) {
        out << ' ' << command;
    }
    return out;
}

class DeviceChange : public test::ApiTest {
protected:
    DeviceChange() {
        server.emplace(device, sim::Link::Tcp);
        device.answer("YYR", "JA4;B100;C12;D4;E3;F6;G8;H10");
        device.answer("yHR", [](const sim::StxRequest& request) -> std::string {
            return request.data == "w" ? "BfTown;g00-950|ChPost|wAcStreet;d12;e" : "va1;bAlpha";
        });
        device.answer("YDR", R"(A1|B{"type":"T","ver":"1.2","conf":{"ip":"10.0.0.7","port":9100}})");
        device.answer("dER", "Ahttps://example.com/r");
        device.answer("YAR", "a.0;/1;00;11");
    }

    /// The device becomes one of the kind, the host connects to it and makes the calls.
    Observation connectTo(const DeviceKind& kind) {
        if (kind.drivenByTextFrames) {
            device.becomeStxModel(kind.model);
        } else {
            device.becomeEscModel(kind.model);
        }
        return observe([this] { return reconnect(); });
    }

    /// How the host leaves a device, and what it then sees. A host that goes straight to the next sees nothing.
    std::optional<Observation> leave(Way way) {
        switch (way) {
            case Way::End:
                return observe([] { return CommunicationEnd(); });
            case Way::PortNotOpened:
                return observe([] { return CommunicationInit(254, 9600, 5); });
            case Way::NoAnswer:
                device.next(sim::silence());
                esc.next(sim::silence());
                return observe([this] { return reconnect(); });
            case Way::Straight:
                break;
        }
        return std::nullopt;
    }

    /// Calls of the displays, the receipt header and the e-receipts, which take the typed road on every device.
    Observation observe(const std::function<int32_t()>& connecting) {
        device.clearRecords();
        Observation seen{.connection = connecting()};
        test::TextBuffer<> texts[6];
        int32_t number = -1;
        seen.results = {
            CheckDisplayPresent(1),
            DisplayTestString(1, "Abc"),
            GetDisplayConfiguration(1, texts[0], texts[1], texts[2], &number),
            GetHeaderAddress(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]),
            SetHeaderAddress("00-950", "Post", "Town", "Street", "12", ""),
            GetHeaderNameLine(1, texts[0], 64, &number),
            ReadLastEReceiptLink(texts[0]),
            GetEReceiptSettings(&number, &number, &number),
            OpenEReceipt(1, 0),
        };
        server->settle();
        seen.frames = device.takeRequests();
        seen.commands = esc.takeRequests();
        return seen;
    }
};

TEST_F(DeviceChange, ByteProtocolRegisterIsSentOnlyWhatEveryDeviceTakes) {
    const Observation seen = connectTo(byteProtocol);
    EXPECT_EQ(seen.results, (std::vector{240, 240, 240, 240, 240, 240, 240, 0, 240}));
    EXPECT_THAT(seen.frames, testing::ElementsAre("XTR", "yHR|w", "YAR|a"));
}

class AfterADevice : public DeviceChange, public testing::WithParamInterface<DeviceKind> {};

INSTANTIATE_TEST_SUITE_P(OfEachKind, AfterADevice, testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AfterADevice, TypedCommandsOnTheNextDeviceAreThoseOfAFirstConnection) {
    std::map<std::string_view, Observation> firstConnection;
    for (const DeviceKind& kind : kinds) {
        reload();
        firstConnection[kind.name] = connectTo(kind);
        ASSERT_EQ(firstConnection[kind.name].connection, MORWICK_OK) << kind.name;
    }
    // Between two devices the link is still the last one's, and so are the codes of the bodies that go to it.
    constexpr Way ways[] = {Way::End, Way::Straight, Way::PortNotOpened, Way::NoAnswer};
    std::map<Way, std::optional<Observation>> leftWithoutTextFrames;
    for (const Way way : ways) {
        reload();
        connectTo(byteProtocol);
        leftWithoutTextFrames[way] = leave(way);
    }

    for (const DeviceKind& next : kinds) {
        for (const Way way : ways) {
            SCOPED_TRACE(testing::Message() << GetParam().name << ", " << way << ", then " << next.name);
            reload();
            connectTo(GetParam());
            EXPECT_EQ(leave(way), leftWithoutTextFrames[way]);
            EXPECT_EQ(connectTo(next), firstConnection[next.name]);
        }
    }
}

}  // namespace
