#include "stx/link/direct_clients.hpp"

#include <algorithm>
#include <chrono>
#include <type_traits>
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
        runOrThrow([&](auto done) { asio::async_read_until(stream_, asio::dynamic_buffer(answer), stx::ETX, done); });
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

using TcpStream = TimedStream<tcp::socket>;
using SerialStream = TimedStream<asio::serial_port>;

void openStream(TcpStream& line, const data::TcpParams& params) {
    tcp::resolver resolver(line.stream().get_executor());
    const auto endpoints = resolver.resolve(params.ipAddr(), std::to_string(params.port()));
    if (line.run([&](auto done) { asio::async_connect(line.stream(), endpoints, done); })) {
        line.abandon();
    }
}

void openStream(SerialStream& line, const data::UsbParams& params) {
    using Port = asio::serial_port;
    Port& port = line.stream();
    port.open(platform::numberedSerialDevicePath(static_cast<uint32_t>(params.portNr())));
    try {
        // Opening sets the data bits and the parity, but may leave the rest as the port's last user had it.
        port.set_option(Port::stop_bits(Port::stop_bits::one));
        port.set_option(Port::flow_control(Port::flow_control::none));
        port.set_option(Port::baud_rate(static_cast<uint32_t>(params.speed())));
    } catch (...) {
        line.abandon();
        throw;
    }
}

stx::Buffer exchangeOn(TcpStream& line, const stx::Buffer& request) {
    size_t sent = 0;
    line.runOrThrow([&](auto done) {
        asio::async_write(line.stream(), asio::buffer(request), [&sent, done](const error_code& error, size_t count) {
            sent = count;
            done(error, count);
        });
    });
    if (sent != request.size()) {
        throw ex::QuerySendError("virtual morw::stx::Buffer morw::ecr::TcpClient::query(const morw::stx::Buffer&)", "");
    }
    stx::Buffer answer = line.readAnswer();
    answer.erase(std::ranges::find(answer, 0), answer.end());
    return answer;
}

stx::Buffer exchangeOn(SerialStream& line, const stx::Buffer& request) {
    asio::write(line.stream(), asio::buffer(request));
    return line.readAnswer();
}

}  // namespace

template <typename Params>
struct DirectClient<Params>::Connection {
    explicit Connection(int32_t timeoutSeconds) : line(timeoutSeconds) {}

    std::conditional_t<std::is_same_v<Params, data::TcpParams>, TcpStream, SerialStream> line;
};

template <typename Params>
DirectClient<Params>::DirectClient(const Params& params)
    : params_(params), connection_(std::make_unique<Connection>(params.timeout())) {}

template <typename Params>
DirectClient<Params>::~DirectClient() = default;

template <typename Params>
stx::Buffer DirectClient<Params>::query(const stx::Buffer& request) {
    return exchangeOn(connection_->line, request);
}

template <typename Params>
bool DirectClient<Params>::connect() {
    if (!isConnected()) {
        openStream(connection_->line, params_);
    }
    return isConnected();
}

template <typename Params>
void DirectClient<Params>::disconnect() {
    connection_->line.stream().close();
}

template <typename Params>
bool DirectClient<Params>::isConnected() const {
    return connection_->line.stream().is_open();
}

template class DirectClient<data::TcpParams>;
template class DirectClient<data::UsbParams>;

}  // namespace morw::ecr
