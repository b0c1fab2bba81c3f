#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/folders.hpp"
#include "platform/serial_port.hpp"

namespace platform {
namespace {

TEST(PosixNames, ComPortsMapToTerminalsUnlessTheEnvironmentSaysOtherwise) {
    setenv("SERIAL_COM7", "/dev/ttyUSB0", 1);
    EXPECT_EQ(serialDevicePath("COM7"), "/dev/ttyUSB0");
    EXPECT_EQ(serialDevicePath("com7"), "/dev/ttyUSB0");
    unsetenv("SERIAL_COM7");
    EXPECT_EQ(serialDevicePath("COM7"), "/dev/ttyS6");
    EXPECT_EQ(numberedSerialDevicePath(6), "/dev/ttyS6");
    EXPECT_EQ(serialDevicePath("ttyACM0"), "/dev/ttyACM0");
    EXPECT_EQ(serialDevicePath("/dev/pts/3"), "/dev/pts/3");
}

TEST(PosixNames, InstallationFolderFollowsTheEnvironment) {
    unsetenv("MORWICK_HOME");
    EXPECT_EQ(morwickFolder(), "/var/lib/morwick");
    setenv("MORWICK_HOME", "/opt/till", 1);
    EXPECT_EQ(morwickFolder(), "/opt/till");
}

}  // namespace
}  // namespace platform
