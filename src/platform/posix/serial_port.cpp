#include "platform/serial_port.hpp"

// termios2 takes any baud rate, 14400 and 28800 among them; it cannot be included together with <termios.h>.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <iterator>

#include "platform/posix/poll.hpp"
#include "platform/read_ahead.hpp"
#include "platform/system_calls.hpp"

namespace platform {
namespace {

constexpr cc_t xon = 0x11;
constexpr cc_t xoff = 0x13;
constexpr cc_t unusedFlowCharacter = 0xFF;

SystemError errorUnless(bool succeeded) {
    return succeeded ? 0 : static_cast<SystemError>(errno);
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
    const auto sameLetter = [](char upper, char any) { return upper == (any & ~0x20); };
    if (name.size() <= prefix.size() || !std::equal(prefix.begin(), prefix.end(), name.begin(), sameLetter)) {
        return std::nullopt;
    }
    uint16_t number = 0;
    const auto [end, error] = std::from_chars(name.begin() + prefix.size(), name.end(), number);
    return error == std::errc() && end == name.end() ? std::optional<int>(number) : std::nullopt;
}

bool setCharacterFormat(termios2& line, const LineSettings& settings) {
    constexpr uint8_t fewestDataBits = 5;
    constexpr tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    constexpr tcflag_t parities[] = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD, PARENB | CMSPAR};

    const auto size = static_cast<size_t>(settings.dataBits - fewestDataBits);
    const auto parity = static_cast<size_t>(settings.parity);
    if (settings.baud <= 0 || size >= std::size(sizes) || parity >= std::size(parities) ||
        settings.stopBits > StopBits::Two) {
        return false;
    }
    line.c_cflag &= CRTSCTS | HUPCL;
    line.c_cflag |= CREAD | CLOCAL | sizes[size] | parities[parity];
    line.c_cflag |= settings.stopBits == StopBits::One ? 0 : CSTOPB;
    return true;
}

void setBaud(termios2& line, int32_t baud) {
    // The classic constants come first, since some drivers and every older tool know only those.
    constexpr std::pair<int32_t, tcflag_t> classicRates[] = {
        {150, B150},   {300, B300},     {600, B600},     {1200, B1200},   {2400, B2400},     {4800, B4800},
        {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
    };
    const auto* const classic = std::ranges::find(classicRates, baud, &std::pair<int32_t, tcflag_t>::first);
    line.c_cflag |= classic != std::end(classicRates) ? classic->second : BOTHER;
    line.c_ispeed = line.c_ospeed = static_cast<speed_t>(baud);
}

void setFlowControl(termios2& line, FlowControl flow) {
    if (flow == FlowControl::Unchanged) {
        // A terminal starts with XON/XOFF on, which a serial port never means; only its handshake is kept.
        line.c_cc[VSTART] = line.c_cc[VSTOP] = unusedFlowCharacter;
        return;
    }
    line.c_cflag &= ~CRTSCTS;
    if (flow == FlowControl::Cts || flow == FlowControl::Hardware) {
        line.c_cflag |= CRTSCTS;
    } else if (flow == FlowControl::XonXoff) {
        line.c_iflag |= IXON | IXOFF;
        line.c_cc[VSTART] = xon;
        line.c_cc[VSTOP] = xoff;
    }
}

}  // namespace

std::string serialDevicePath(std::string_view portName) {
    if (const auto number = numberAfter("COM", portName)) {
        const char* const chosen = std::getenv(("SERIAL_COM" + std::to_string(*number)).c_str());
        return chosen != nullptr && *chosen != '\0' ? chosen : "/dev/ttyS" + std::to_string(*number - 1);
    }
    if (const auto number = numberAfter("LPT", portName)) {
        return "/dev/lp" + std::to_string(*number - 1);
    }
    return (portName.starts_with('/') ? "" : "/dev/") + std::string(portName);
}

std::string numberedSerialDevicePath(uint32_t number) {
    return serialDevicePath("COM" + std::to_string(uint64_t{number} + 1));
}

struct SerialPort::Native {
    int descriptor = -1;
    ReadAhead input;
    SystemError writeError = 0;

    std::optional<int> modemBits() const {
        int bits = 0;
        return ioctl(descriptor, TIOCMGET, &bits) == 0 ? std::optional(bits) : std::nullopt;
    }

    bool setModemBits(int bits, bool on) const {
        return !modemBits() || ioctl(descriptor, on ? TIOCMBIS : TIOCMBIC, &bits) == 0;
    }

    bool readWaiting() {
        serialReadCalls.add();
        const ssize_t count = ::read(descriptor, input.room().data(), input.room().size());
        input.filled(count > 0 ? static_cast<size_t>(count) : 0);
        return count > 0;
    }
};

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
    close();
}

SystemError SerialPort::open(std::string_view portName) {
    close();
    auto native = std::make_unique<Native>();
    native->descriptor = ::open(serialDevicePath(portName).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (native->descriptor < 0) {
        return static_cast<SystemError>(errno);
    }
    native_ = std::move(native);
    const SystemError error = errorUnless(flock(native_->descriptor, LOCK_EX | LOCK_NB) == 0);
    if (error != 0) {
        close();
    }
    return error;
}

SystemError SerialPort::close() {
    const auto native = std::move(native_);
    return native ? errorUnless(::close(native->descriptor) == 0) : notOpen;
}

SystemError SerialPort::configure(const LineSettings& settings) {
    if (!native_) {
        return notOpen;
    }
    termios2 line{};
    if (ioctl(native_->descriptor, TCGETS2, &line) != 0) {
        return static_cast<SystemError>(errno);
    }
    line.c_iflag = line.c_oflag = line.c_lflag = 0;
    line.c_cc[VMIN] = 1;
    line.c_cc[VTIME] = 0;
    if (!setCharacterFormat(line, settings)) {
        return EINVAL;
    }
    setBaud(line, settings.baud);
    setFlowControl(line, settings.flowControl);
    if (ioctl(native_->descriptor, TCSETS2, &line) != 0) {
        return static_cast<SystemError>(errno);
    }
    native_->setModemBits(TIOCM_DTR | TIOCM_RTS, settings.flowControl == FlowControl::Hardware);
    return 0;
}

std::optional<uint8_t> SerialPort::readByte(Milliseconds timeout) {
    if (!native_) {
        return std::nullopt;
    }
    if (native_->input.empty()) {
        const Deadline deadline(timeout);
        const auto readable = [this](Milliseconds limit) {
            serialReadCalls.add();
            return pollDescriptor(native_->descriptor, POLLIN, limit);
        };
        if (!clock().await(deadline.remaining(), readable)) {
            return std::nullopt;
        }
        if (!native_->readWaiting()) {
            // The line is gone. It stays "readable" for ever, so a caller that asks again must not spin.
            sleep(deadline.remaining());
            return std::nullopt;
        }
    }
    return native_->input.take();
}

size_t SerialPort::write(std::string_view bytes, Milliseconds timeout) {
    if (!native_) {
        return 0;
    }
    const Deadline deadline(timeout > Milliseconds::zero() ? timeout : Milliseconds::max());
    size_t written = 0;
    while (written < bytes.size()) {
        serialWriteCalls.add();
        const ssize_t count = ::write(native_->descriptor, bytes.data() + written, bytes.size() - written);
        if (count > 0) {
            written += static_cast<size_t>(count);
        } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
            native_->writeError = static_cast<SystemError>(errno);
            break;
        } else if (deadline.expired() || !pollDescriptor(native_->descriptor, POLLOUT, deadline.remaining())) {
            native_->writeError = ETIMEDOUT;
            break;
        }
    }
    return written;
}

SystemError SerialPort::writeError() const {
    return native_ ? native_->writeError : notOpen;
}

LineErrors SerialPort::takeLineErrors() {
    return {};  // a terminal hands a damaged byte on, and the protocol's checksum finds it
}

bool SerialPort::drain() {
    return native_ && ioctl(native_->descriptor, TCSBRK, 1) == 0;
}

SystemError SerialPort::discardInput() {
    if (native_) {
        native_->input.clear();
    }
    return discardSystemInput();
}

SystemError SerialPort::discardSystemInput() {
    return native_ ? errorUnless(ioctl(native_->descriptor, TCFLSH, TCIFLUSH) == 0) : notOpen;
}

SystemError SerialPort::discardOutput() {
    if (!native_) {
        return notOpen;
    }
    return errorUnless(!native_->modemBits() || ioctl(native_->descriptor, TCFLSH, TCOFLUSH) == 0);
}

ModemLines SerialPort::modemLines() const {
    const int bits = native_ ? native_->modemBits().value_or(0) : 0;
    return {(bits & TIOCM_CTS) != 0, (bits & TIOCM_DSR) != 0, (bits & TIOCM_RI) != 0, (bits & TIOCM_CD) != 0};
}

bool SerialPort::setDtr(bool on) {
    return native_ && native_->setModemBits(TIOCM_DTR, on);
}

bool SerialPort::setRts(bool on) {
    return native_ && native_->setModemBits(TIOCM_RTS, on);
}

}  // namespace platform
