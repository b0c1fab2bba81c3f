#include "online_driver/transport/thread_rs232_comm.hpp"

#include <string>

namespace quorel {
namespace {

constexpr size_t longestBurst = 10240;
constexpr platform::Milliseconds stopCheckInterval{20};
constexpr platform::Milliseconds noWait{0};
constexpr platform::Milliseconds outputWait{1};
constexpr int mostOutputWaits = 20;

}  // namespace

bool ThreadRS232Comm::open(const SerialSettings& settings) {
    if (!gThreadedSerialHandle.open(settings, log, "Port Open ERROR")) {
        return false;
    }
    gWriterThread = std::thread(&ThreadRS232Comm::writerThread, this);
    gReaderThread = std::thread(&ThreadRS232Comm::readerThread, this);
    return true;
}

std::optional<uint8_t> ThreadRS232Comm::read(platform::Milliseconds timeout) {
    std::optional<uint8_t> byte;
    if (gThreadedSerialHandle.isOpen()) {
        platform::clock().await(timeout, [&](platform::Milliseconds limit) {
            byte = inputQueue_.pop(limit);
            return byte.has_value();
        });
    }
    return byte;
}

void ThreadRS232Comm::flushInput() {
    gThreadedSerialHandle.discardSystemInput();
    for (int waits = 0; waits < mostOutputWaits && !outputQueue_.empty(); ++waits) {
        outputQueue_.awaitEmpty(outputWait);
        log.write("OutQueue waiting");
    }
    inputQueue_.clear();
}

bool ThreadRS232Comm::release() {
    gStopThreads = true;
    outputQueue_.finish();
    for (std::thread* thread : {&gWriterThread, &gReaderThread}) {
        if (thread->joinable()) {
            thread->join();
        }
    }
    return gThreadedSerialHandle.close() == 0;
}

size_t ThreadRS232Comm::transmit(std::string_view bytes, Push /*push*/) {
    if (!gThreadedSerialHandle.isOpen() || writeFailed_.exchange(false)) {
        return 0;
    }
    outputQueue_.push(bytes);
    return bytes.size();
}

void ThreadRS232Comm::readerThread() {
    while (!gStopThreads) {
        if (const std::string burst = readBurst(); !burst.empty()) {
            inputQueue_.push(burst);
        }
    }
}

// Bytes that arrived together are queued together. Otherwise those behind an answer could still be with this thread
// when the caller, who has its answer, flushes the input for the next command.
std::string ThreadRS232Comm::readBurst() {
    std::string burst;
    for (platform::Milliseconds wait = stopCheckInterval; burst.size() < longestBurst; wait = noWait) {
        const std::optional<uint8_t> byte = gThreadedSerialHandle.readByte(wait);
        if (!byte) {
            break;
        }
        burst += static_cast<char>(*byte);
    }
    return burst;
}

void ThreadRS232Comm::writerThread() {
    for (std::string burst; !(burst = outputQueue_.popBurst(longestBurst)).empty();) {
        if (!writeBurst(burst) && gStopThreads) {
            return;
        }
    }
}

// Goes on while the port takes something. Once the transport is closing, a time-out is not waited through again.
bool ThreadRS232Comm::writeBurst(std::string_view burst) {
    do {
        const size_t written = gThreadedSerialHandle.write(burst);
        if (written == 0) {
            writeFailed_ = true;
            log.write("Error no:" + std::to_string(gThreadedSerialHandle.writeError()));
            return false;
        }
        log.write("WRITE ASYNC");
        burst.remove_prefix(written);
    } while (!burst.empty() && !gStopThreads);
    return burst.empty();
}

}  // namespace quorel
