// The engine as at load, connected over loopback TCP to a device whose answers are the fuzz input.
#pragma once

#include "devices/server.hpp"
#include "fuzz/answering_device.hpp"
#include "support/skipping_clock.hpp"

namespace fuzz {

class EngineLine {
public:
    explicit EngineLine(InputReader& input);
    ~EngineLine();

private:
    test::SkippingClock clock_;
    AnsweringDevice device_;
    sim::Server server_;
};

}  // namespace fuzz
