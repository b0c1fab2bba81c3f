#include <cstdlib>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "devices/server.hpp"
#include "platform/echo_device.hpp"
#include "platform/folders.hpp"
#include "platform/serial_port.hpp"

namespace platform {
namespace {

TEST(Posix, PortsMapToDevicesCountedFromZero) {
    const std::pair<std::string_view, std::string_view> names[] = {
        {"COM1", "/dev/ttyS0"},   {"COM255", "/dev/ttyS254"},  {"com7", "/dev/ttyS6"},       {"LPT1", "/dev/lp0"},
        {"LPT255", "/dev/lp254"}, {"ttyACM0", "/dev/ttyACM0"}, {"/dev/pts/3", "/dev/pts/3"},
    };
    for (const auto& [name, path] : names) {
        EXPECT_EQ(serialDevicePath(name), path) << name;
    }
    EXPECT_EQ(numberedSerialDevicePath(0), "/dev/ttyS0");
    EXPECT_EQ(numberedSerialDevicePath(254), "/dev/ttyS254");
}

TEST(Posix, ComPortsFollowTheEnvironment) {
    setenv("SERIAL_COM7", "/dev/ttyUSB0", 1);
    EXPECT_EQ(serialDevicePath("COM7"), "/dev/ttyUSB0");
    EXPECT_EQ(serialDevicePath("com7"), "/dev/ttyUSB0");
    EXPECT_EQ(numberedSerialDevicePath(6), "/dev/ttyUSB0");
    unsetenv("SERIAL_COM7");
}

TEST(Posix, InstallationFolderFollowsTheEnvironment) {
    unsetenv("MORWICK_HOME");
    EXPECT_EQ(morwickFolder(), "/var/lib/morwick");
    setenv("MORWICK_HOME", "/opt/till", 1);
    EXPECT_EQ(morwickFolder(), "/opt/till");
}

TEST(Posix, PortHasOneOwnerAtATime) {
    EchoDevice echo;
    const sim::Server server(echo, sim::Link::Serial);
    SerialPort first;
    SerialPort second;
    ASSERT_EQ(first.open(server.comName()), 0u);
    EXPECT_NE(second.open(server.comName()), 0u);
    EXPECT_EQ(first.close(), 0u);
    EXPECT_EQ(second.open(server.comName()), 0u);
}

}  // namespace
}  // namespace platform
