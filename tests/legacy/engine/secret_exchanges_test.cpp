#include "legacy/engine/secret_exchanges.hpp"

#include <random>

#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/engine_fixture.hpp"
#include "legacy/engine/frame_codec.hpp"

namespace morw::legacy {
namespace {

using sim::frame;
using sim::Link;

/// A register on a line of its own, which may answer a request late, before its answer to a later one.
struct Register {
    explicit Register(Link link) : server(device, link) {}

    /// Leaves a request unanswered. A register holds no more requests than the book keeps on a link, the one that it
    /// answers among them.
    void owe(std::string answer) {
        owed.push_back(std::move(answer));
        if (owed.size() > mostSecretExchangesDue) {
            owed.erase(owed.begin());
        }
    }
    /// Its answer, after all that it owes or none of it, and after a frame that it begins itself, if any: either way
    /// it owes nothing once it has answered.
    sim::Reply answer(std::string bytes, bool lateToo, std::string begun) {
        if (owed.size() == mostSecretExchangesDue) {
            owed.erase(owed.begin());
        }
        std::string sent = std::move(begun);
        for (std::string& late : std::exchange(owed, {})) {
            sent += lateToo ? late : "";
        }
        return sim::raw(sent + bytes);
    }

    sim::StxDevice device;
    std::vector<std::string> owed;
    /// Last, so that it stops answering before the rest goes.
    sim::Server server;
};

TEST(SecretExchanges, TheBookHoldsSixteenOnALinkAndStaysBoundedWhateverTheHostOpens) {
    const auto dueOnPort = [](uint16_t port) {
        return std::ranges::count(SecretExchangesDue, port,
                                  [](const SecretExchangeDue& due) { return due.link.tcpPort; });
    };
    const auto loginsOnPort = [](uint16_t port, size_t count, std::string_view data = "OLU|Auser|Bsecret") {
        OpenedLinkAddress = {.tcp = true, .host = "192.168.1.20", .tcpPort = port};
        for (; count > 0; --count) {
            noteHostFrame(frame("4", data));
        }
    };
    resetSecretExchanges();
    loginsOnPort(1, 1);
    loginsOnPort(2, mostSecretExchangesDue + 1);
    EXPECT_EQ(dueOnPort(1), 1);
    EXPECT_EQ(dueOnPort(2), mostSecretExchangesDue);
    // Once the book is full, a link that has fewer keeps its own.
    const uint16_t last = 2 + mostSecretExchangesDueInAll / mostSecretExchangesDue;
    for (uint16_t port = 3; port <= last; ++port) {
        loginsOnPort(port, mostSecretExchangesDue);
    }
    EXPECT_EQ(SecretExchangesDue.size(), mostSecretExchangesDueInAll);
    EXPECT_EQ(dueOnPort(1), 1);
    // A link that has as many as the most that any has pushes out its own oldest. These logins follow a later FS.
    resetSecretExchanges();
    constexpr size_t half = mostSecretExchangesDue / 2;
    constexpr auto halfFullLinks = static_cast<uint16_t>(mostSecretExchangesDueInAll / half);
    for (uint16_t port = 1; port <= halfFullLinks; ++port) {
        loginsOnPort(port, half, "XTR\x1COLU|Auser|Bsecret");
    }
    OpenedLinkAddress.tcpPort = 1;
    noteHostFrame(frame("5", "XTR\x1COLU|Auser|Bsecret"));
    for (uint16_t port = 1; port <= halfFullLinks; ++port) {
        EXPECT_EQ(dueOnPort(port), half) << port;
    }
    EXPECT_EQ(SecretExchangesDue.back().commandId, 5u);
    resetSecretExchanges();
    OpenedLinkAddress = {};
}

// What a frame received shows, and which exchanges it ends, on two lines whose requests, sent by the host as they
// stand, bear the same numbers, or none that the driver can read. Each secret lies where a device may read it though
// the driver's reader would not.
TEST(SecretExchanges, AFrameEndsOnlyWhatItsOwnLineOwesAndOnlyAsAnAnswer) {
    // On a line, a request sent, or a frame received and what it shows.
    struct Step {
        uint16_t port;
        std::string bytes;
        std::optional<std::string> shown = std::nullopt;
    };
    const auto sent = [](uint16_t port, std::string bytes) { return Step{port, std::move(bytes)}; };
    const auto received = [](uint16_t port, std::string bytes, std::string shown) {
        return Step{port, std::move(bytes), std::move(shown)};
    };
    // A frame with this readable header and these readable data, and then so many '*' before its ETX.
    const auto shownAs = [](std::string_view header, std::string_view data, size_t stars) {
        return sim::section("\x02" + std::string(header) + "\x1C" + std::string(data)) + std::string(stars, '*') +
               "\x03";
    };
    const std::string pairing9 = frame("9", "|OPU|A1234567890|B4711");
    const std::string login5 = frame("5", "XTR\x1COLU|Auser|Bsecret");
    const std::string pairingAnswer9 = frame("9|SA", "0|B1|Atill-7");
    const std::string shownPairingAnswer9 = shownAs("9|SA", "0|B1|A", 6 + 4);
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"an answer that bears the number of a login due on another line",
         {sent(2, pairing9), sent(1, login5), received(2, frame("5|SA", "0"), shownAs("5|SA", "", 1 + 4)),
          sent(2, frame("9", "XTR")), received(2, pairingAnswer9, shownPairingAnswer9)}},
        {"the same number due on each line",
         {sent(1, login5), sent(2, frame("5", "\x1COPU|A1234567890|B4711")),
          received(2, frame("5|SA", "0|B1|Atill-7"), shownAs("5|SA", "0|B1|A", 6 + 4))}},
        // The number 7x is none that the driver can read: any answer on its line may be the pairing's.
        {"an exchange due with no number on each line",
         {sent(1, frame("7x", "\x1COPU|A1234567890|B4711")), sent(2, frame("8x", "|OLU|Auser|Bsecret")),
          received(2, frame("6|SA", "0|B4711"), shownAs("6|SA", "0|", 5 + 4))}},
        {"an exchange due with no number on another line",
         {sent(1, frame("7x", "\x1COPU|A1234567890|B4711")), sent(2, login5),
          received(2, frame("6|SA", "0|B4711"), shownAs("6|SA", "", 7 + 4))}},
        // A frame that the device begins answers nothing, whatever number it bears.
        {"a frame that the device begins, with an error number, and then a pairing's late answer",
         {sent(1, pairing9), sent(1, frame("10", "XTR")),
          received(1, frame("10|SA||||P", "0"), shownAs("10|SA||||P", "", 1 + 4)),
          received(1, pairingAnswer9, shownPairingAnswer9)}},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        resetSecretExchanges();
        for (const auto& [port, bytes, shown] : steps) {
            OpenedLinkAddress = {.tcp = true, .host = "192.168.1.20", .tcpPort = port};
            if (!shown) {
                noteHostFrame(bytes);
                continue;
            }
            TFraMe frame;
            ASSERT_EQ(decodeFrame(bytes, frame).code, MORWICK_OK) << sim::readable(bytes);
            EXPECT_EQ(shownReceivedFrame(bytes, &frame), *shown) << sim::readable(bytes);
        }
    }
    resetSecretExchanges();
    OpenedLinkAddress = {};
}

using SecretExchangesTest = EngineTest;
using OneShot = sim::Script<std::string, sim::StxRequest>::OneShot;

// Runs of secret and harmless requests over three links, each answered in order, late, twice or not at all, maybe
// after a frame that the register begins itself, among logins that the host sends as they stand, with numbers that
// the links share, and reconnections, one of them through the port plus 65536. The secrets are made of 'q', which
// nothing else holds. One link is never sent a secret request.
TEST_F(SecretExchangesTest, NoSecretShowsAndWhereNoneWasAskedEveryAnswerShowsAsItCame) {
    std::mt19937 random(41);
    const auto below = [&](size_t count) { return static_cast<size_t>(random() % count); };
    // The numbers that the host gives its own frames on each link, and the register some of those that it begins.
    // None is that of an engine's request: a late answer to it would pass for that of a login of its number.
    const auto sharedNumber = [&] { return static_cast<uint32_t>(900 + below(8)); };
    // Over TCP a time-out takes no time.
    Register registers[] = {Register(Link::Tcp), Register(Link::Tcp), Register(Link::Tcp)};
    const auto secretRequest = [&] { return below(2) == 0 ? "OPU|A1234567890|Bqqqq" : "OLU|Aqq|Bqqq"; };
    const auto secretAnswer = [](const sim::StxRequest& request) {
        return frame(std::to_string(request.id) + "|SA", request.mnemonic == "OPU" ? "0|B1|Aqqqq" : "0|Aqq");
    };
    for (int round = 0; round < 60; ++round) {
        resetEngine();
        const size_t clean = below(std::size(registers));
        for (Register& each : registers) {
            // A register answers on a thread of its own: what it owes is touched here only once it has done.
            each.server.settle();
            each.device.forgetOneShots();
            each.owed.clear();
        }
        log.received.clear();
        log.sent.clear();
        std::optional<size_t> current;
        std::string steps;
        for (int step = 0; step < 30; ++step) {
            const size_t at = current && below(3) != 0 ? *current : below(std::size(registers));
            Register& reg = registers[at];
            if (at != current || below(6) == 0) {
                aimAt(reg.server);
                if (at == 0 && below(2) == 0) {
                    LegacyTcpPort += 65536;
                    steps += "port+65536 ";
                }
                OpenLegacyLink();
                ASSERT_TRUE(LegacyLinkOpen);
                current = at;
                steps += "open " + std::to_string(at) + ": ";
            }
            const size_t received = log.received.size();
            const size_t action = at == clean ? below(2) : below(5);
            steps += std::to_string(action) + ' ';
            // An answer may come after those that the register owes, and may come twice: then the second is read
            // before the next answer.
            const bool lateToo = below(2) == 0;
            const bool twice = below(3) == 0;
            // A frame that the register begins, with an error number, and the request's number or another.
            const std::optional<uint32_t> begunId =
                below(3) == 0 ? std::optional<uint32_t>(below(2) == 0 ? 0 : sharedNumber()) : std::nullopt;
            const auto reply = [&, lateToo, twice, begunId](auto answerOf, bool unanswered) -> OneShot {
                if (unanswered) {
                    return [&reg, answerOf](const sim::StxRequest& request) {
                        reg.owe(answerOf(request));
                        return sim::silence();
                    };
                }
                return [&reg, lateToo, twice, begunId, answerOf](const sim::StxRequest& request) {
                    const std::string answer = answerOf(request);
                    const std::string begun =
                        begunId ? frame(std::to_string(*begunId == 0 ? request.id : *begunId) + "|SA||||P", "0|Bx")
                                : "";
                    return reg.answer(twice ? answer + answer : answer, lateToo, begun);
                };
            };
            const auto standing = [&reg](const sim::StxRequest& request) { return reg.device.standingAnswer(request); };
            if (action <= 1) {
                reg.device.next(reply(standing, below(4) == 0));
                runFrame(action == 0 ? "XTR" : "XCW|A2301");
            } else if (action <= 3) {
                reg.device.next(reply(secretAnswer, below(2) == 0));
                runFrame(secretRequest());
            } else {
                // Logins that the host sends as it stands, sometimes more than the book keeps on a link, all
                // answered or none.
                const bool unanswered = below(2) == 0;
                std::string logins;
                for (size_t count = below(2) == 0 ? 1 : mostSecretExchangesDue + 1; count > 0; --count) {
                    logins += frame(std::to_string(sharedNumber()), "OLU|Aqq|Bqqq");
                    reg.device.next(unanswered ? reply(secretAnswer, true) : reply(standing, false));
                }
                sendHostBytes(logins);
            }
            if (at == clean) {
                for (size_t entry = received; entry < log.received.size(); ++entry) {
                    ASSERT_EQ(log.received[entry].find('*'), std::string::npos)
                        << "round " << round << ": " << steps << "\n"
                        << sim::readable(log.received[entry]);
                }
            }
        }
        for (const auto* records : {&log.received, &log.sent}) {
            for (const std::string& record : *records) {
                ASSERT_EQ(record.find('q'), std::string::npos) << "round " << round << ": " << steps << "\n"
                                                               << sim::readable(record);
            }
        }
    }
}

}  // namespace
}  // namespace morw::legacy
