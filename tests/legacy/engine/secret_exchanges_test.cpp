#include "legacy/engine/secret_exchanges.hpp"

#include <random>

#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/engine_fixture.hpp"

namespace morw::legacy {
namespace {

using sim::frame;
using sim::Link;

/// A register on a line of its own, which may answer a request late, before its answer to a later one.
struct Register {
    explicit Register(Link link) : server(device, link) {}

    /// Leaves a request unanswered. A register that answers nothing owes no more answers than the book keeps.
    void owe(std::string answer) {
        owed.push_back(std::move(answer));
        if (owed.size() > mostSecretExchangesDue) {
            owed.erase(owed.begin());
        }
    }
    /// Its answer, after all that it owes or none of it: either way it owes nothing once it has answered.
    sim::Reply answer(std::string bytes, bool lateToo) {
        std::string sent;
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
    const auto loginsOnPort = [](uint16_t port, size_t count) {
        OpenedLinkAddress = {.tcp = true, .host = "192.168.1.20", .tcpPort = port};
        for (; count > 0; --count) {
            noteHostFrame(frame("4", "OLU|Auser|Bsecret"));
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
    resetSecretExchanges();
    OpenedLinkAddress = {};
}

using SecretExchangesTest = EngineTest;
using OneShot = sim::Script<std::string, sim::StxRequest>::OneShot;

// Runs of secret and harmless requests over three links, each answered in order, late, twice or not at all, among
// logins that the host sends as they stand and reconnections, one of them through the port plus 65536. The secrets
// are made of 'q', which nothing else holds. One link is never sent a secret request.
TEST_F(SecretExchangesTest, NoSecretShowsAndWhereNoneWasAskedEveryAnswerShowsAsItCame) {
    std::mt19937 random(41);
    const auto below = [&](size_t count) { return static_cast<size_t>(random() % count); };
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
            const auto reply = [&, lateToo, twice](auto answerOf, bool unanswered) -> OneShot {
                if (unanswered) {
                    return [&reg, answerOf](const sim::StxRequest& request) {
                        reg.owe(answerOf(request));
                        return sim::silence();
                    };
                }
                return [&reg, lateToo, twice, answerOf](const sim::StxRequest& request) {
                    const std::string answer = answerOf(request);
                    return reg.answer(twice ? answer + answer : answer, lateToo);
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
                    logins += frame(std::to_string(1 + below(99)), "OLU|Aqq|Bqqq");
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
