/*
 * Checks that port names and bare port numbers become Windows device paths, at both ends of the
 * range from 1 to 255.
 */
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "platform/serial_port.hpp"

namespace platform {
namespace {

TEST(Windows, PortsAreTheDevicesOfTheirNames) {
    const std::pair<std::string_view, std::string_view> names[] = {
        {"COM1", R"(\\.\COM1)"},
        {"COM255", R"(\\.\COM255)"},
        {"LPT1", R"(\\.\LPT1)"},
        {"LPT255", R"(\\.\LPT255)"},
    };
    for (const auto& [name, path] : names) {
        EXPECT_EQ(serialDevicePath(name), path) << name;
    }
    EXPECT_EQ(numberedSerialDevicePath(1), R"(\\.\COM1)");
    EXPECT_EQ(numberedSerialDevicePath(255), R"(\\.\COM255)");
}

}  // namespace
}  // namespace platform
