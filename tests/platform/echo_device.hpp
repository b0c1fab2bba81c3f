#pragma once

#include <string>

#include "devices/device.hpp"

namespace platform {

class EchoDevice final : public sim::Device {
public:
    void receive(std::string_view bytes, sim::Wire& wire) override { wire.send(bytes); }
};

inline std::string everyByteValue() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

}  // namespace platform
