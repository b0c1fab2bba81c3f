// A host that changes devices within one load: what the bodies of the typed commands give on the next device is what
// they give to a host whose first connection it is. Until a new connection opens its link, the last device is known.
#include "api/api_fixture.hpp"

namespace {

using sim::EscRequest;
using sim::Link;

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
enum class Way { End, Straight, PortNotOpened, NoAnswer, EndThenOpenPort };

std::ostream& operator<<(std::ostream& out, Way way) {
    constexpr std::string_view names[] = {"CommunicationEnd", "no end", "a port that does not open",
                                          "a connection that nothing answers", "CommunicationEnd and OpenPort"};
    return out << names[static_cast<size_t>(way)];
}

/// What reached the device, the frames without their running numbers.
struct Traffic {
    std::vector<std::string> frames;
    std::vector<EscRequest> commands;

    bool operator==(const Traffic&) const = default;
};

/// A connecting call and the typed calls after it.
struct Observation {
    int32_t connection = -1;
    std::vector<int32_t> results;
    Traffic sent;

    bool operator==(const Observation&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Traffic& traffic) {
    out << "frames";
    for (const std::string& frame : traffic.frames) {
        out << " [" << sim::readable(frame) << ']';
    }
    out << ", commands";
    for (const EscRequest& command : traffic.commands) {
        out << ' ' << command;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const Observation& seen) {
    out << "connection " << seen.connection << ", results";
    for (const int32_t result : seen.results) {
        out << ' ' << result;
    }
    return out << ", " << seen.sent;
}

/// One typed call: its result and what it sent.
struct Call {
    int32_t result = -1;
    Traffic sent;
};

/// What a text frame that cannot be sent gives on each kind of link.
int32_t closedLinkError(Link link) {
    return link == Link::Tcp ? 63 : 20;
}

class DeviceChange : public test::ApiTest {
protected:
    explicit DeviceChange(Link link = Link::Tcp) {
        server.emplace(device, link);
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
                return observe([this] {
                    return server->link() == Link::Tcp ? CommunicationInit2("", 1, 5) : CommunicationInit(254, 9600, 5);
                });
            case Way::NoAnswer:
                device.next(sim::silence());
                esc.next(sim::silence());
                return observe([this] { return reconnect(); });
            case Way::EndThenOpenPort:
                // Over TCP the port number goes unused: the address of the connection is opened again.
                EXPECT_EQ(CommunicationEnd(), MORWICK_OK);
                return observe([this] { return OpenPort(server->comPort(), 9600, 5, 5); });
            case Way::Straight:
                break;
        }
        return std::nullopt;
    }

    /// Calls of the displays, the receipt header and the e-receipts, which take the typed road on every device.
    Observation observe(const std::function<int32_t()>& connecting) {
        device.clearRecords();
        Observation seen{.connection = connecting()};
        for (const auto& call : typedCalls()) {
            seen.results.push_back(call());
        }
        seen.sent = traffic();
        return seen;
    }

    /// The same calls, each with what it alone sent.
    std::vector<Call> callEach() {
        device.clearRecords();
        std::vector<Call> calls;
        for (const auto& call : typedCalls()) {
            const int32_t result = call();
            calls.push_back({result, traffic()});
        }
        return calls;
    }

private:
    std::vector<std::function<int32_t()>> typedCalls() {
        return {
            [] { return CheckDisplayPresent(1); },
            [] { return DisplayTestString(1, "Abc"); },
            [this] { return GetDisplayConfiguration(1, texts_[0], texts_[1], texts_[2], &number_); },
            [this] { return GetHeaderAddress(texts_[0], texts_[1], texts_[2], texts_[3], texts_[4], texts_[5]); },
            [] { return SetHeaderAddress("00-950", "Post", "Town", "Street", "12", ""); },
            [this] { return GetHeaderNameLine(1, texts_[0], 64, &number_); },
            [this] { return ReadLastEReceiptLink(texts_[0]); },
            [this] { return GetEReceiptSettings(&number_, &number_, &number_); },
            [] { return OpenEReceipt(1, 0); },
        };
    }

    Traffic traffic() {
        server->settle();
        return {device.takeRequests(), esc.takeRequests()};
    }

    test::TextBuffer<> texts_[6];
    int32_t number_ = -1;
};

TEST_F(DeviceChange, ByteProtocolRegisterIsSentOnlyWhatEveryDeviceTakes) {
    const Observation seen = connectTo(byteProtocol);
    EXPECT_EQ(seen.results, (std::vector{240, 240, 240, 240, 240, 240, 240, 0, 240}));
    EXPECT_THAT(seen.sent.frames, testing::ElementsAre("XTR", "yHR|w", "YAR|a"));
}

class AfterADevice : public DeviceChange, public testing::WithParamInterface<DeviceKind> {
protected:
    const DeviceKind& first() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(OfEachKind, AfterADevice, testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

/// The same over each link.
class OnItsLink : public DeviceChange, public testing::WithParamInterface<std::tuple<DeviceKind, Link>> {
protected:
    OnItsLink() : DeviceChange(std::get<Link>(GetParam())) {}

    const DeviceKind& first() const { return std::get<DeviceKind>(GetParam()); }
    Link link() const { return std::get<Link>(GetParam()); }

    /// What the host sees on a device's closed link after these calls on the device: a call that sent nothing there
    /// gives what it gave, every other fails on the link.
    std::vector<int32_t> onTheClosedLink(const std::vector<Call>& onTheDevice) const {
        std::vector<int32_t> results;
        for (const Call& call : onTheDevice) {
            results.push_back(call.sent == Traffic{} ? call.result : closedLinkError(link()));
        }
        return results;
    }
};

INSTANTIATE_TEST_SUITE_P(OfEachKind, OnItsLink,
                         testing::Combine(testing::ValuesIn(kinds), testing::Values(Link::Tcp, Link::Serial)),
                         [](const auto& info) {
                             return std::string(std::get<DeviceKind>(info.param).name) +
                                    (std::get<Link>(info.param) == Link::Tcp ? "OverTcp" : "OverSerial");
                         });

TEST_P(OnItsLink, TheLastDeviceIsKnownUntilTheNextConnectionOpensItsLink) {
    // A connection that opens its link forgets the device, whether or not anything answers.
    connectTo(byteProtocol);
    const std::optional<Observation> leftSilent = leave(Way::NoAnswer);
    // What the calls give once the device has been met, as they would on a connection that had not ended.
    reload();
    connectTo(first());
    const std::vector<Call> onTheDevice = callEach();
    Observation again{.connection = MORWICK_OK};
    for (const Call& call : onTheDevice) {
        again.results.push_back(call.result);
        std::ranges::copy(call.sent.frames, std::back_inserter(again.sent.frames));
        std::ranges::copy(call.sent.commands, std::back_inserter(again.sent.commands));
    }

    for (const Way way : {Way::End, Way::Straight, Way::PortNotOpened, Way::NoAnswer, Way::EndThenOpenPort}) {
        SCOPED_TRACE(testing::Message() << first().name << ", " << way);
        reload();
        const Observation met = connectTo(first());
        const std::optional<Observation> left = leave(way);
        switch (way) {
            case Way::End:
            case Way::PortNotOpened:
                EXPECT_EQ(left, (Observation{.connection = way == Way::End ? MORWICK_OK : MORWICK_E_CANNOT_OPEN_PORT,
                                             .results = onTheClosedLink(onTheDevice)}));
                break;
            case Way::EndThenOpenPort:
                EXPECT_EQ(left, again);
                break;
            case Way::NoAnswer:
                EXPECT_EQ(left, leftSilent);
                break;
            case Way::Straight:
                // A connection made over the standing one meets the same device afresh, as the first one did.
                EXPECT_EQ(observe([this] { return reconnect(); }), met);
                break;
        }
    }
}

TEST_P(AfterADevice, TypedCommandsOnTheNextDeviceAreThoseOfAFirstConnection) {
    std::map<std::string_view, Observation> firstConnection;
    for (const DeviceKind& kind : kinds) {
        reload();
        firstConnection[kind.name] = connectTo(kind);
        ASSERT_EQ(firstConnection[kind.name].connection, MORWICK_OK) << kind.name;
    }
    for (const DeviceKind& next : kinds) {
        for (const Way way : {Way::End, Way::Straight, Way::PortNotOpened, Way::NoAnswer}) {
            SCOPED_TRACE(testing::Message() << first().name << ", " << way << ", then " << next.name);
            reload();
            connectTo(first());
            leave(way);
            EXPECT_EQ(connectTo(next), firstConnection[next.name]);
        }
    }
}

}  // namespace
