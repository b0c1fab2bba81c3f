// The library as a host finds it after loading, with a simulated device to connect to. Tests call the exports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "devices/fiscal_device.hpp"
#include "devices/server.hpp"
#include "morwick/morwick.h"
#include "platform/cp1250.hpp"
#include "support/skipping_clock.hpp"
#include "support/temp_folder.hpp"

namespace test {

class ApiTest : public testing::Test {
protected:
    ApiTest();
    ~ApiTest() override;

    /// Loads the library anew with this config.txt and an empty log folder. The device and its server stay.
    void reload(std::string_view configuration = "");
    /// All that the log files hold.
    std::string logText() const;

    /// Serves `device` on a new line and connects to it; gives the result.
    int32_t connect(sim::Link link = sim::Link::Tcp);
    /// Connects again over the same line.
    int32_t reconnect();
    /// Connects to the device that `line` serves.
    int32_t connectTo(const sim::Server& line);

    // Each loads the library anew, makes the device that model, connects, and clears the device's records.
    void connectStx(int model, sim::Link link = sim::Link::Tcp);
    /// Forces the byte protocol. Mind that TCP implies `OptimizeTransmission`.
    void connectEsc(int model, std::optional<int> version = std::nullopt, sim::Link link = sim::Link::Tcp);

    // What the device has received since the last call, the commands without an answer included.
    std::vector<std::string> takeFrames();
    std::vector<sim::EscRequest> takeCommands();
    std::vector<int> takeCodes();

    SkippingClock clock;
    TempFolder home;
    sim::FiscalDevice device;
    sim::EscDevice& esc = device.esc;
    std::optional<sim::Server> server;

private:
    void closeLinkAndLog();
    void connectAs(int model, sim::Link link);

    std::string configuration_;
};

/// A host's text buffer, filled with '#' so that a test sees what was written and what was not.
template <size_t Size = 4096>
struct TextBuffer {
    TextBuffer() { bytes.back() = '\0'; }

    operator char*() { return bytes.data(); }
    std::string text() const { return bytes.c_str(); }
    bool untouched() const { return bytes.front() == '#'; }

    std::string bytes = std::string(Size + 1, '#');
};

}  // namespace test
