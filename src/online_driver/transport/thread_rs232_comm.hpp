// The serial transport whose caller never blocks on the port: a reader and a writer thread stand between them.
#pragma once

#include <atomic>
#include <thread>

#include "online_driver/transport/base_comm.hpp"
#include "online_driver/transport/byte_queue.hpp"
#include "online_driver/transport/serial_line.hpp"

namespace quorel {

/// `write` only queues, so a failure of the port fails the next `write`. `close` first sends what is still queued.
class ThreadRS232Comm final : public BaseComm {
public:
    ~ThreadRS232Comm() override { close(); }

    bool open(const SerialSettings& settings);
    std::optional<uint8_t> read(platform::Milliseconds timeout) override;
    /// Also gives the writer a short while to take what is queued.
    void flushInput() override;

private:
    bool release() override;
    size_t transmit(std::string_view bytes, Push push) override;

    void readerThread();
    std::string readBurst();
    void writerThread();
    bool writeBurst(std::string_view burst);

    SerialLine gThreadedSerialHandle;
    ByteQueue inputQueue_;
    ByteQueue outputQueue_;
    std::atomic<bool> gStopThreads = false;
    std::atomic<bool> writeFailed_ = false;
    std::thread gReaderThread;
    std::thread gWriterThread;
};

}  // namespace quorel
