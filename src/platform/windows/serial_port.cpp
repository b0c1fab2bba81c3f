/*
 * Drives a serial port through overlapped Win32 transfers. `open` only obtains the handle;
 * `configure` then applies the line settings, buffer sizes and time-outs. Received bytes go from
 * the system's queue into the read-ahead, from which `readByte` hands them out singly, while
 * `write` passes its bytes straight to the system. Line errors met on either way gather in
 * `Native` until `takeLineErrors` fetches them.
 */
#include "platform/serial_port.hpp"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/read_ahead.hpp"
#include "platform/system_calls.hpp"
#include "platform/windows/device_control_block.hpp"

namespace platform {
namespace {

constexpr DWORD inputBufferSize = 4096;
constexpr DWORD outputBufferSize = 2048;
constexpr DWORD everyLineEvent = 0x1FF;
constexpr char xon = 0x11;
constexpr char xoff = 0x13;
constexpr char unusedFlowCharacter = '\xFF';

// The system call is made as the argument, so nothing runs between it and `GetLastError` that
// could replace its error.
SystemError errorUnless(BOOL succeeded) {
    return succeeded ? 0 : GetLastError();
}

DWORD toTimeout(Milliseconds timeout) {
    // MAXDWORD has a special meaning in COMMTIMEOUTS, so the longest time-out stays one below it.
    // A negative time-out becomes 0.
    return static_cast<DWORD>(std::clamp<int64_t>(timeout.count(), 0, MAXDWORD - 1));
}

void setFlowControl(DCB& line, FlowControl flow) {
    const bool hardware = flow == FlowControl::Hardware;
    line.fDtrControl = hardware ? DTR_CONTROL_HANDSHAKE : DTR_CONTROL_DISABLE;
    line.fRtsControl = hardware ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_DISABLE;
    // The handshake fields below stay as they were, but DTR and RTS have already been set above.
    if (flow == FlowControl::Unchanged) {
        line.XonChar = line.XoffChar = unusedFlowCharacter;
        return;
    }
    line.fOutxCtsFlow = hardware || flow == FlowControl::Cts;
    line.fOutxDsrFlow = hardware;
    line.fOutX = line.fInX = flow == FlowControl::XonXoff;
    // With other kinds, such as `Cts`, the DSR sensitivity keeps the value it had in `line`.
    if (hardware || flow == FlowControl::XonXoff) {
        line.fDsrSensitivity = hardware;
    }
    if (flow == FlowControl::XonXoff) {
        line.XonChar = xon;
        line.XoffChar = xoff;
    }
}

/// One direction's overlapped transfers, so that a read in progress does not hold up a write.
class Transfer {
public:
    // A manual-reset event, at first unsignalled: it stays signalled after the transfer ends,
    // until the next transfer resets it.
    Transfer() { overlapped_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~Transfer() { CloseHandle(overlapped_.hEvent); }
    // The system holds the address of `overlapped_` while a transfer runs, so the object must
    // neither be copied nor moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    OVERLAPPED* overlapped() { return &overlapped_; }

    /// Waits for the transfer that was `started`; the port's time-outs end it, with a short count and no error.
    SystemError finish(HANDLE port, BOOL started, DWORD& count) {
        // ERROR_IO_PENDING only says that the transfer goes on in the background. One that ended
        // at once takes the same way below, because the count comes from `GetOverlappedResult`.
        if (!started && GetLastError() != ERROR_IO_PENDING) {
            return GetLastError();
        }
        const SystemError error = errorUnless(GetOverlappedResult(port, &overlapped_, &count, TRUE));
        const bool ranOutOfTime = error == ERROR_TIMEOUT || error == WAIT_TIMEOUT || error == ERROR_SEM_TIMEOUT;
        return ranOutOfTime ? 0 : error;
    }

private:
    OVERLAPPED overlapped_{};
};

}  // namespace

void describeLine(DCB& line, const LineSettings& settings) {
    line.BaudRate = static_cast<DWORD>(settings.baud);
    line.ByteSize = settings.dataBits;
    line.Parity = static_cast<BYTE>(settings.parity);
    line.StopBits = static_cast<BYTE>(settings.stopBits);
    if (settings.failOnLineError) {
        line.fParity = line.fAbortOnError = TRUE;
    }
    setFlowControl(line, settings.flowControl);
}

// The device prefix is needed for ports from COM10 on, which have no plain file name: "COM12"
// becomes `\\.\COM12`.
std::string serialDevicePath(std::string_view portName) {
    return R"(\\.\)" + std::string(portName);
}

std::string numberedSerialDevicePath(uint32_t number) {
    return serialDevicePath("COM" + std::to_string(number));
}

// Reading and writing may run on two threads. Each has its own `Transfer`; what they share is
// `lineErrors`, which is atomic, and `timeouts`, which the mutex guards.
struct SerialPort::Native {
    HANDLE port = INVALID_HANDLE_VALUE;
    Transfer reading;
    Transfer writing;
    ReadAhead input;
    // The error of the last write that fell short. A complete write afterwards does not clear it.
    SystemError writeError = 0;
    std::atomic<DWORD> lineErrors = 0;
    bool abortsOnLineError = false;
    std::mutex timeoutsMutex;
    COMMTIMEOUTS timeouts{.ReadIntervalTimeout = MAXDWORD};

    std::optional<DWORD> modemBits() const {
        DWORD bits = 0;
        return GetCommModemStatus(port, &bits) ? std::optional(bits) : std::nullopt;
    }

    // A refused function still counts as done on a line that cannot tell its modem signals, such
    // as a virtual one.
    bool signal(DWORD function) const { return EscapeCommFunction(port, function) || !modemBits(); }

    /// A port that aborts on errors refuses every transfer until they have been read. Gives those read now.
    DWORD collectLineErrors(COMSTAT* state = nullptr) {
        DWORD errors = 0;
        ClearCommError(port, &errors, state);
        // Added to the earlier ones, since asking the system clears them there.
        lineErrors |= errors;
        return errors;
    }

    /// Whether the time-out changed.
    bool useTimeout(DWORD COMMTIMEOUTS::*total, Milliseconds timeout) {
        // The system takes all time-outs as one structure. Without the lock, a read and a write
        // changing their own fields at once could put back each other's old value.
        const std::lock_guard lock(timeoutsMutex);
        // An unchanged time-out spares the system call. This relies on `timeouts` matching what
        // the port was given.
        if (timeouts.*total == toTimeout(timeout)) {
            return false;
        }
        timeouts.*total = toTimeout(timeout);
        // With no total time-out, an interval of MAXDWORD makes a read return at once.
        const DWORD readTotal = timeouts.ReadTotalTimeoutConstant;
        // A read total of 500 makes the interval 500 too. The interval runs only from a received
        // byte, so it cannot end the read before the total does.
        timeouts.ReadIntervalTimeout = readTotal == 0 ? MAXDWORD : readTotal;
        SetCommTimeouts(port, &timeouts);
        return true;
    }

    /// Takes all that the system holds, up to the room of the read-ahead; only when it holds nothing, waits up to
    /// `timeout` for the first byte. A line error that would abort the read fails it here.
    SystemError readWaiting(Milliseconds timeout) {
        COMSTAT state{};
        serialReadCalls.add();
        // The errors are gathered in either case, but fail the read only on a port configured to
        // abort on them.
        if (collectLineErrors(&state) != 0 && abortsOnLineError) {
            return ERROR_OPERATION_ABORTED;
        }
        // `readByte` comes here only when the read-ahead is empty; `first(1)` below needs room for
        // at least one byte.
        const std::span<char> room = input.room();
        if (state.cbInQue > 0) {
            // A read of what is queued ends at once, whatever the time-outs.
            return readInto(room.first(std::min<size_t>(state.cbInQue, room.size())));
        }
        // Not every driver keeps the promise to return at once from an overlapped read of an empty queue.
        if (timeout <= Milliseconds::zero()) {
            return 0;
        }
        // Only a changed time-out reaches the system, so only then is a call counted.
        if (useTimeout(&COMMTIMEOUTS::ReadTotalTimeoutConstant, timeout)) {
            serialReadCalls.add();
        }
        return readInto(room.first(1));  // the next call takes those that came behind it
    }

    SystemError readInto(std::span<char> room) {
        serialReadCalls.add();
        serialReadCalls.add();  // the read, and the wait for its end
        DWORD count = 0;
        const auto size = static_cast<DWORD>(room.size());
        const SystemError error =
            reading.finish(port, ReadFile(port, room.data(), size, nullptr, reading.overlapped()), count);
        // After an error nothing enters the read-ahead, whatever the count says.
        input.filled(error == 0 ? count : 0);
        return error;
    }
};

SerialPort::SerialPort() = default;

SerialPort::~SerialPort() {
    close();
}

SystemError SerialPort::open(std::string_view portName) {
    // The port is opened without sharing, so an earlier handle to the same port would make
    // `CreateFileA` fail.
    close();
    auto native = std::make_unique<Native>();
    native->port = CreateFileA(serialDevicePath(portName).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (native->port == INVALID_HANDLE_VALUE) {
        // The error is fetched before `native` is destroyed, whose own `CloseHandle` calls could
        // change it. `native_` stays empty, so the port counts as closed.
        return GetLastError();
    }
    native_ = std::move(native);
    return 0;
}

SystemError SerialPort::close() {
    // Emptying `native_` first leaves the port closed even if `CloseHandle` fails. The port's
    // handle is closed before the events of its transfers, which go with `native` at the end.
    const auto native = std::move(native_);
    return native ? errorUnless(CloseHandle(native->port)) : notOpen;
}

SystemError SerialPort::configure(const LineSettings& settings) {
    if (!native_) {
        return notOpen;
    }
    if (settings.baud <= 0 || settings.dataBits < 5 || settings.dataBits > 8 || settings.parity > Parity::Space ||
        settings.stopBits > StopBits::Two) {
        return ERROR_INVALID_PARAMETER;
    }
    const HANDLE port = native_->port;
    ClearCommError(port, nullptr, nullptr);
    DCB line{.DCBlength = sizeof(DCB)};
    if (!GetCommState(port, &line)) {
        return GetLastError();
    }
    // Overwrites only some fields of the state just read, so the driver's other settings survive.
    describeLine(line, settings);

    // A virtual line without modem signals refuses settings that mean nothing to it, such as parity.
    if (const SystemError error = errorUnless(SetCommState(port, &line)); error != 0 && native_->modemBits()) {
        return error;
    }
    const std::lock_guard lock(native_->timeoutsMutex);
    // The chain stops at the first call that fails, so `GetLastError` tells the error of that one.
    if (!SetupComm(port, inputBufferSize, outputBufferSize) || !SetCommTimeouts(port, &native_->timeouts) ||
        !SetCommMask(port, everyLineEvent)) {
        return GetLastError();
    }
    // Errors that came up before or during the set-up are dropped here without entering
    // `lineErrors`.
    ClearCommError(port, nullptr, nullptr);
    native_->abortsOnLineError = settings.failOnLineError;
    // A name that opened something other than a character device, such as a disk file, is turned
    // down only here; the handle stays open until `close`.
    return GetFileType(port) == FILE_TYPE_CHAR ? 0 : ERROR_BAD_DEVICE;
}

// A closed port, a time-out and a failed read all give nothing; `takeLineErrors` tells whether the
// line had errors.
std::optional<uint8_t> SerialPort::readByte(Milliseconds timeout) {
    if (!native_) {
        return std::nullopt;
    }
    if (native_->input.empty()) {
        const Deadline deadline(timeout);
        SystemError error = 0;
        clock().await(timeout, [&](Milliseconds limit) {
            error = native_->readWaiting(limit);
            // An error ends the wait as a byte does, so a broken line is noticed before the time
            // is up.
            return error != 0 || !native_->input.empty();
        });
        if (error != 0) {
            serialReadCalls.add();
            // Besides recording the cause, this lets a port that aborts on errors transfer again.
            native_->collectLineErrors();
            if (native_->lineErrors == 0) {
                sleep(deadline.remaining());  // the line is gone; a caller that asks again must not spin
            }
            return std::nullopt;
        }
        if (native_->input.empty()) {
            return std::nullopt;
        }
    }
    return native_->input.take();
}

size_t SerialPort::write(std::string_view bytes, Milliseconds timeout) {
    if (!native_ || bytes.empty()) {
        return 0;
    }
    native_->useTimeout(&COMMTIMEOUTS::WriteTotalTimeoutConstant, timeout);
    const HANDLE port = native_->port;
    const auto size = static_cast<DWORD>(bytes.size());
    DWORD count = 0;
    serialWriteCalls.add();
    const SystemError error = native_->writing.finish(
        port, WriteFile(port, bytes.data(), size, nullptr, native_->writing.overlapped()), count);
    if (error != 0) {
        native_->collectLineErrors();
    }
    if (count != size) {
        // `finish` reports a time-out as no error, so a short count alone reveals it: if 40 of 100
        // bytes left in time, 40 is returned and `writeError` becomes ERROR_SEM_TIMEOUT.
        native_->writeError = error != 0 ? error : ERROR_SEM_TIMEOUT;
    }
    return count;
}

SystemError SerialPort::writeError() const {
    return native_ ? native_->writeError : notOpen;
}

LineErrors SerialPort::takeLineErrors() {
    // Reading and clearing in one step loses no error that another thread adds meanwhile. Kinds
    // other than the three returned are cleared too.
    const DWORD errors = native_ ? native_->lineErrors.exchange(0) : 0;
    return {(errors & CE_OVERRUN) != 0, (errors & CE_RXPARITY) != 0, (errors & CE_FRAME) != 0};
}

bool SerialPort::drain() {
    return native_ && FlushFileBuffers(native_->port);
}

SystemError SerialPort::discardInput() {
    if (native_) {
        // The read-ahead has to go as well, or `readByte` would still hand out old bytes;
        // `discardSystemInput` alone leaves them.
        native_->input.clear();
    }
    return discardSystemInput();
}

SystemError SerialPort::discardSystemInput() {
    return native_ ? errorUnless(PurgeComm(native_->port, PURGE_RXCLEAR)) : notOpen;
}

SystemError SerialPort::discardOutput() {
    // A line that cannot tell its modem signals is not purged, and that counts as success.
    return native_ ? errorUnless(!native_->modemBits() || PurgeComm(native_->port, PURGE_TXCLEAR)) : notOpen;
}

ModemLines SerialPort::modemLines() const {
    // A closed port, or one without modem status, shows all four lines as off.
    const DWORD bits = native_ ? native_->modemBits().value_or(0) : 0;
    return {(bits & MS_CTS_ON) != 0, (bits & MS_DSR_ON) != 0, (bits & MS_RING_ON) != 0, (bits & MS_RLSD_ON) != 0};
}

bool SerialPort::setDtr(bool on) {
    return native_ && native_->signal(on ? SETDTR : CLRDTR);
}

bool SerialPort::setRts(bool on) {
    return native_ && native_->signal(on ? SETRTS : CLRRTS);
}

}  // namespace platform
