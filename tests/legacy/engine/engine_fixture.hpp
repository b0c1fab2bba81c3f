// The engine in its state at load, with a simulated device to talk to and a record of its log.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "devices/server.hpp"
#include "devices/stx_device.hpp"
#include "legacy/engine/engine.hpp"
#include "legacy/engine/engine_log.hpp"
#include "legacy/engine/esc_executor.hpp"
#include "legacy/engine/frame_exchange.hpp"
#include "legacy/engine/link_control.hpp"
#include "support/skipping_clock.hpp"

namespace morw::legacy {

/// Keeps the records of each kind; those with an origin as "class::method message".
class RecordingLogger : public out::LoggerInterface {
public:
    std::vector<std::string> errors, debugs, sent, received;

    void errorLine(const DateTime&, Text message, Text className, Text method) override {
        errors.push_back(record(message, className, method));
    }
    void debug(const DateTime&, Text message, Text className, Text method) override {
        debugs.push_back(record(message, className, method));
    }
    void frameOut(const DateTime&, Text bytes, Text, int32_t) override { sent.emplace_back(bytes); }
    void frameIn(const DateTime&, Text bytes, Text, int32_t) override { received.emplace_back(bytes); }

private:
    static std::string record(Text message, Text className, Text method) {
        return (className.empty() ? "" : std::string(className) + "::" + std::string(method) + " ") +
               std::string(message);
    }
};

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        resetEngine();
        previousLogger_ = &engineLogger();
        setEngineLogger(&log);
    }
    ~EngineTest() override {
        resetEngine();
        setEngineLogger(previousLogger_);
    }

    /// Points the link settings at a server; over TCP each byte is awaited for five seconds.
    static void aimAt(const sim::Server& target) {
        if (target.link() == sim::Link::Tcp) {
            LegacyLinkKind = LinkKind::Tcp;
            LegacyHostName = target.host();
            LegacyTcpPort = target.tcpPort();
            LegacyNetTimeoutSec = 5;
        } else {
            LegacyLinkKind = LinkKind::Serial;
            LegacyPortNumber = static_cast<uint8_t>(target.comPort());
        }
    }

    /// Serves `device` and aims at it.
    void serve(sim::Link link) { aimAt(server.emplace(device, link)); }

    void connect(sim::Link link = sim::Link::Tcp) {
        serve(link);
        OpenLegacyLink();
        ASSERT_TRUE(LegacyLinkOpen);
        clock.takePauses();
    }

    /// Runs a text-frame command, given readably, from a cleared error byte; returns its code.
    static int runFrame(std::string_view data) {
        LegacyErrorByte = 0;
        InitFrame(LegacyRequestFrame);
        LegacyRequestFrame.data.text = sim::section(data);
        const uint8_t code = SendFrame(LegacyRequestFrame);
        return code != 0 ? code : ReceiveAnswerFrame(LegacyRequestFrame, LegacyAnswerFrame);
    }

    /// Runs an ESC command; returns its code.
    static int runEsc(int code, size_t firstAnswer, std::string_view request = {}, size_t secondAnswer = 0) {
        std::ranges::copy(request, &LegacyRequestBuffer[1]);
        ExecuteLegacyCommand(code, firstAnswer, request.size(), secondAnswer);
        return LegacyErrorByte;
    }

    /// The answer buffer from position 1.
    static std::string answerBytes(size_t count) { return {&LegacyAnswerBuffer[1], &LegacyAnswerBuffer[1] + count}; }

    test::SkippingClock clock;
    RecordingLogger log;
    sim::StxDevice device;
    sim::EscDevice& esc = device.esc;
    std::optional<sim::Server> server;

private:
    out::LoggerInterface* previousLogger_;
};

/// The same, connected over each kind of link in turn.
class EachLinkTest : public EngineTest, public testing::WithParamInterface<sim::Link> {
protected:
    void SetUp() override { connect(GetParam()); }

    static int byLink(int serial, int tcp) { return GetParam() == sim::Link::Tcp ? tcp : serial; }
};

inline const auto bothLinks = testing::Values(sim::Link::Tcp, sim::Link::Serial);

}  // namespace morw::legacy
