/*
 * The server's own thread and its callers take turns, under one mutex, at handing the line's input
 * to the device, so device callbacks run on either thread with that mutex held. Sending and
 * hanging up first deliver what has arrived, act on the line and then sleep for its latency;
 * settling sleeps first and delivers afterwards.
 */
#include "devices/server.hpp"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace sim {
namespace {

using namespace std::chrono_literals;

constexpr auto stopCheckInterval = 5ms;

// No lock guards this list, so servers must be made, destroyed and walked on one thread.
std::vector<Server*> livingServers;

}  // namespace

std::ostream& operator<<(std::ostream& out, Link link) {
    return out << (link == Link::Tcp ? "Tcp" : "Serial");
}

Server::Server(Device& device, Link link, uint16_t tcpPort, const char* host)
    : device_(device),
      link_(link),
      host_(host),
      line_(link == Link::Tcp ? makeTcpLine(tcpPort, host) : makeSerialLine()) {
    livingServers.push_back(this);
    thread_ = std::thread([this] {
        while (!stopping_) {
            // Waits without the mutex, so that callers are not held up while the line is idle. The
            // limit bounds how late a stop is noticed.
            line_->wait(stopCheckInterval);
            const std::lock_guard lock(mutex_);
            line_->deliver(*this);
        }
    });
}

Server::~Server() {
    stopping_ = true;
    thread_.join();
    std::erase(livingServers, this);
}

void Server::settle() {
    awaitLine();
    deliver();
}

std::string Server::takeReceived() {
    settle();
    const std::lock_guard lock(mutex_);
    return std::exchange(received_, {});
}

int Server::connectionCount() {
    settle();
    const std::lock_guard lock(mutex_);
    return connectionCount_;
}

void Server::send(std::string_view bytes) {
    // Answers to what has already arrived go out ahead of these unasked bytes.
    deliver();
    {
        const std::lock_guard lock(mutex_);
        line_->send(bytes);
    }
    awaitLine();
}

void Server::hangUp() {
    deliver();
    {
        const std::lock_guard lock(mutex_);
        line_->hangUp();
    }
    awaitLine();
}

bool Server::deliverAll() {
    bool quiet = true;
    for (Server* server : livingServers) {
        // The call stands left of &&, so a server is served even after an earlier one was not
        // quiet.
        quiet = server->deliver() && quiet;
    }
    return quiet;
}

platform::Milliseconds Server::longestLatency() {
    platform::Milliseconds latency{0};
    for (const Server* server : livingServers) {
        latency = std::max(latency, server->latency());
    }
    return latency;
}

void Server::receive(std::string_view bytes, Wire& wire) {
    received_ += bytes;
    device_.receive(bytes, wire);
}

void Server::connected() {
    ++connectionCount_;
    device_.connected();
}

bool Server::deliver() {
    const std::lock_guard lock(mutex_);
    while (line_->deliver(*this)) {
    }
    return !line_->sending();
}

void Server::awaitLine() const {
    std::this_thread::sleep_for(line_->latency());
}

}  // namespace sim
