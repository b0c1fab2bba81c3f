#include "stx/link/direct_clients.hpp"

#include <algorithm>
#include <chrono>
#include <utility>  // Asio uses it without including it.

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/serial_port.hpp>
#include <boost/asio/write.hpp>

#include "platform/serial_port.hpp"
#include "runtime/exceptions.hpp"

namespace morw::ecr {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// A socket or a serial port whose operations are run to their end, one at a time, each within the time-out.
template <typename Stream>
class TimedStream {
public:
    explicit TimedStream(int32_t timeoutSeconds) : timeout_(timeoutSeconds) {}

    Stream& stream() { return stream_; }

    /// `start` begins an asynchronous operation with the completion handler that it is given.
    template <typename Start>
    error_code run(Start start) {
        error_code result = asio::error::would_block;
        start([&result](const error_code& error, const auto& /*outcome*/) { result = error; });
        context_.restart();
        context_.run_for(timeout_);
        if (result == asio::error::would_block) {
            // Closing is what ends the operation; its handler must still run while `result` is alive.
            abandon();
            context_.restart();
            context_.run();
        }
        return result;
    }

    template <typename Start>
    void runOrThrow(Start start) {
        if (const error_code error = run(start)) {
            throw boost::system::system_error(error);
        }
    }

    stx::Buffer readAnswer() {
        stx::Buffer answer;
        runOrThrow([&](auto done) {
            asio::async_read_until(stream_, asio::dynamic_buffer(answer), static_cast<char>(stx::ETX), done);
        });
        return answer;
    }

    /// Closes without asking whether that went well.
    void abandon() {
        error_code ignored;
        stream_.close(ignored);
    }

private:
    asio::io_context context_;
    Stream stream_{context_};
    std::chrono::seconds timeout_;
};

}  // namespace

class TcpClient::Connection : public TimedStream<tcp::socket> {
    using TimedStream::TimedStream;
};

TcpClient::TcpClient(const data::TcpParams& params)
    : params_(params), connection_(std::make_unique<Connection>(params.timeout())) {}

TcpClient::~TcpClient() = default;

bool TcpClient::connect() {
    if (isConnected()) {
        return true;
    }
    tcp::socket& socket = connection_->stream();
    tcp::resolver resolver(socket.get_executor());
    const auto endpoints = resolver.resolve(params_.ipAddr(), std::to_string(params_.port()));
    if (connection_->run([&](auto done) { asio::async_connect(socket, endpoints, done); })) {
        connection_->abandon();
    }
    return isConnected();
}

stx::Buffer TcpClient::query(const stx::Buffer& request) {
    size_t sent = 0;
    connection_->runOrThrow([&](auto done) {
        asio::async_write(connection_->stream(), asio::buffer(request),
                          [&sent, done](const error_code& error, size_t count) {
                              sent = count;
                              done(error, count);
                          });
    });
    if (sent != request.size()) {
        throw ex::QuerySendError("virtual morw::stx::Buffer morw::ecr::TcpClient::query(const morw::stx::Buffer&)", "");
    }
    stx::Buffer answer = connection_->readAnswer();
    answer.erase(std::ranges::find(answer, 0), answer.end());
    return answer;
}

void TcpClient::disconnect() {
    connection_->stream().close();
}

bool TcpClient::isConnected() const {
    return connection_->stream().is_open();
}

class UsbClient::Connection : public TimedStream<asio::serial_port> {
    using TimedStream::TimedStream;
};

UsbClient::UsbClient(const data::UsbParams& params)
    : params_(params), connection_(std::make_unique<Connection>(params.timeout())) {}

UsbClient::~UsbClient() = default;

bool UsbClient::connect() {
    if (isConnected()) {
        return true;
    }
    using Port = asio::serial_port;
    Port& port = connection_->stream();
    port.open(platform::numberedSerialDevicePath(static_cast<uint32_t>(params_.portNr())));
    try {
        // Opening sets the data bits and the parity, but leaves these two as the port's last user had them.
        port.set_option(Port::stop_bits(Port::stop_bits::one));
        port.set_option(Port::flow_control(Port::flow_control::none));
        port.set_option(Port::baud_rate(static_cast<uint32_t>(params_.speed())));
    } catch (...) {
        connection_->abandon();
        throw;
    }
    return true;
}

stx::Buffer UsbClient::query(const stx::Buffer& request) {
    asio::write(connection_->stream(), asio::buffer(request));
    return connection_->readAnswer();
}

void UsbClient::disconnect() {
    connection_->stream().close();
}

bool UsbClient::isConnected() const {
    return connection_->stream().is_open();
}

}  // namespace morw::ecr
