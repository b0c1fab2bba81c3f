#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <utility>

#include "online_driver/printer_fixture.hpp"
#include "platform/serial_port.hpp"

namespace quorel {
namespace {

using SerialLineSettings = DriverTest;

// A port opened by its name alone runs eight bits, no parity, one stop bit, without flow control. Of the character
// format a pseudo-terminal keeps only the kind of parity and the stop bits, so those are what can be read back.
TEST_F(SerialLineSettings, APortOpenedByNameRunsAtTheHostsSpeedWithoutParityOrFlowControl) {
    server.emplace(printer, sim::Link::Serial);
    qrel_init(0);
    ASSERT_EQ(qrel_open_serial(server->comName().c_str(), 19200, 0), 1);
    const int terminal =
        open(platform::serialDevicePath(server->comName()).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    termios line{};
    ASSERT_EQ(tcgetattr(terminal, &line), 0);
    close(terminal);
    EXPECT_EQ(cfgetospeed(&line), B19200);
    EXPECT_EQ(line.c_cflag & (PARODD | CMSPAR | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF), 0u);
    EXPECT_EQ(std::pair(line.c_cc[VSTART], line.c_cc[VSTOP]), (std::pair<cc_t, cc_t>(0xFF, 0xFF)));
}

}  // namespace
}  // namespace quorel
