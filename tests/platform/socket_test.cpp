/*
 * Runs a TCP socket against a simulated server in the same process, over a real connection. Before
 * each test the fixture starts the network, opens the socket and connects it; a failed step there
 * skips the test body. What the socket sends is seen either in the server's record, through
 * takeReceived, or as the echo that receiveByte hands back one byte at a time. Several tests need
 * a peer that misbehaves, and open a second socket to it beside the fixture's own.
 */
#include "platform/socket.hpp"

#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "devices/full_listener.hpp"
#include "devices/server.hpp"
#include "platform/echo_device.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Input = Socket::Input;

class SocketTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(startNetwork());
        ASSERT_EQ(socket.open(Socket::Kind::Tcp), 0u);
        ASSERT_EQ(socket.connect(sim::Server::address, server.tcpPort(), 10s), 0u);
    }

    void TearDown() override { stopNetwork(); }

    // The server is built from the device, so the device is declared first and destroyed after it.
    EchoDevice echo;
    sim::Server server{echo, sim::Link::Tcp};
    Socket socket;
    uint8_t byte = 0;
};

TEST_F(SocketTest, CarriesMoreThanItReadsAheadAtOnce) {
    std::string sent;
    for (int block = 0; block < 40; ++block) {
        sent += everyByteValue();
    }
    ASSERT_EQ(socket.send(sent), 0u);
    std::string received;
    // The size is checked first, so no read follows the last byte and waits out 10 s for nothing.
    // A time-out or a close also ends the loop and shows as a shorter text.
    while (received.size() < sent.size() && socket.receiveByte(byte, 10s) == Input::Byte) {
        received += static_cast<char>(byte);
    }
    EXPECT_EQ(received, sent);
}

// The system would keep bytes back for a fifth of a second.
TEST_F(SocketTest, BytesKeptForTheNextSendLeaveWithItOrAtAPushOrBeforeAWait) {
    ASSERT_EQ(socket.send("ab", Socket::Push::WithNext), 0u);
#ifdef __linux__
    // Elsewhere "ab" may already have left; the "abcd" expected below holds either way.
    EXPECT_TRUE(socket.isHoldingOutput());
    EXPECT_EQ(server.takeReceived(), "");
#endif
    ASSERT_EQ(socket.send("cd"), 0u);
    EXPECT_FALSE(socket.isHoldingOutput());
    EXPECT_EQ(server.takeReceived(), "abcd");

    ASSERT_EQ(socket.send("e", Socket::Push::WithNext), 0u);
    socket.push();
    EXPECT_FALSE(socket.isHoldingOutput());
    EXPECT_EQ(server.takeReceived(), "e");

    ASSERT_EQ(socket.send("f", Socket::Push::WithNext), 0u);
    std::string echoed;
    // No push is asked for "f": the wait itself must send it. Each wait of 100 ms is shorter than
    // the system's delay, so a byte still held back would end the loop early with "abcde".
    while (echoed.size() < 6 && socket.receiveByte(byte, 100ms) == Input::Byte) {
        echoed += static_cast<char>(byte);
    }
    EXPECT_EQ(echoed, "abcdef");
}

TEST_F(SocketTest, EmptySendPushesWhatIsKeptBackOrKeepsNothingItself) {
    ASSERT_EQ(socket.send("ab", Socket::Push::WithNext), 0u);
    ASSERT_EQ(socket.send(""), 0u);
    EXPECT_FALSE(socket.isHoldingOutput());
    EXPECT_EQ(server.takeReceived(), "ab");

    ASSERT_EQ(socket.send("", Socket::Push::WithNext), 0u);
    EXPECT_FALSE(socket.isHoldingOutput());
}

// Bytes of a failed send that the system kept back would leave with the next command, unasked, and the next exchange
// would not drop stale input, as though its command were to leave with them.
TEST_F(SocketTest, SendThatFailsKeepsNothingBack) {
    const sim::DeafListener deaf;
    Socket other;
    ASSERT_EQ(other.open(Socket::Kind::Tcp), 0u);
    ASSERT_EQ(other.connect(sim::Server::address, deaf.port(), 10s), 0u);
    const std::string tooMuch(sim::DeafListener::moreThanBuffered, 'x');
    EXPECT_NE(other.send(tooMuch, Socket::Push::WithNext, 100ms), 0u);
    EXPECT_FALSE(other.isHoldingOutput());
}

TEST_F(SocketTest, ReceiveWaitsOutItsTimeoutOnASilentPeer) {
    EXPECT_EQ(socket.receiveByte(byte, 0ms), Input::TimedOut);
    // Started before the call, this expires only if the call really waited; the 10 ms of slack
    // allow for coarse clocks.
    const Deadline almostTheTimeout(90ms);
    EXPECT_EQ(socket.receiveByte(byte, 100ms), Input::TimedOut);
    EXPECT_TRUE(almostTheTimeout.expired());
}

TEST_F(SocketTest, DiscardingDropsBytesReadAheadAndBytesStillWaiting) {
    server.send("first");
    // Taking one byte may read the rest of "first" ahead into the socket, while "second" can still
    // be with the system. Both must be gone after the discard.
    ASSERT_EQ(socket.receiveByte(byte, 10s), Input::Byte);
    server.send("second");
    socket.discardInput();
    EXPECT_EQ(socket.receiveByte(byte, 0ms), Input::TimedOut);
}

// The system would take the first bytes after the peer's close, and lose them.
TEST_F(SocketTest, ClosedPeerIsToldAtOnceAndSendingToItFailsAtOnceWithoutASignal) {
    server.hangUp();
    // With an hour to wait, a prompt answer can only come from the close itself.
    EXPECT_EQ(socket.receiveByte(byte, 1h), Input::Closed);
    EXPECT_NE(socket.send("x"), 0u);
    EXPECT_EQ(socket.receiveByte(byte, 0ms), Input::Closed);
}

TEST_F(SocketTest, ConnectsToDottedAddressesOnly) {
    Socket other;
    ASSERT_EQ(other.open(Socket::Kind::Tcp), 0u);
    // A host name has to go through resolveHost first, which turns it into the dotted text that
    // connect takes.
    EXPECT_NE(other.connect("localhost", server.tcpPort(), 10s), 0u);
    EXPECT_EQ(resolveHost("localhost"), "127.0.0.1");
    EXPECT_EQ(resolveHost(""), std::nullopt);
}

// As a device that is switched off or behind a firewall does, the listener leaves every request unanswered.
TEST_F(SocketTest, ConnectGivesUpOnAnUnansweredRequestAfterItsPatienceAndForGood) {
    sim::FullListener listener;
    Socket other;
    ASSERT_EQ(other.open(Socket::Kind::Tcp), 0u);
    // Both deadlines start before the call, so the patience of 200 ms must end between 180 ms and
    // 3 s.
    const Deadline almostThePatience(180ms);
    const Deadline farBeyondIt(3s);
    EXPECT_NE(other.connect(sim::Server::address, listener.port(), 200ms), 0u);
    EXPECT_TRUE(almostThePatience.expired());
    EXPECT_FALSE(farBeyondIt.expired());
    EXPECT_TRUE(other.isOpen());

    // The system asks again a second after its first request.
    listener.letIn();
    // Two seconds outlast that second request. Had the attempt lived on, the listener, now open,
    // would have a connection to accept.
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(listener.acceptWaiting(), 0);
    EXPECT_NE(other.send("x"), 0u);
}

TEST_F(SocketTest, RefusedConnectFailsWithoutWaitingOutItsPatience) {
    // A server that has come and gone leaves a port number on which nothing listens.
    std::optional<sim::Server> gone(std::in_place, echo, sim::Link::Tcp);
    const int port = gone->tcpPort();
    gone.reset();
    Socket other;
    ASSERT_EQ(other.open(Socket::Kind::Tcp), 0u);
    const Deadline patience(10s);
    EXPECT_NE(other.connect(sim::Server::address, port, 10s), 0u);
    EXPECT_GT(patience.remaining(), 5s);
}

TEST_F(SocketTest, ClosedSocketFailsEverything) {
    EXPECT_EQ(socket.close(), 0u);
    EXPECT_NE(socket.close(), 0u);
    EXPECT_NE(socket.send("x"), 0u);
    // Failed marks a socket closed on this side; Closed is the answer when the peer hangs up.
    EXPECT_EQ(socket.receiveByte(byte, 1h), Input::Failed);
}

}  // namespace
}  // namespace platform
