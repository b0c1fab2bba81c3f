#include "devices/esc_device.hpp"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace sim {
namespace {

constexpr char esc = 0x1B;
constexpr char nakByte[] = "\x15";

EscAnswer acknowledged(EscAnswer data) {
    return [data = std::move(data)](const EscRequest& request) { return ack + data(request); };
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const EscRequest& request) {
    std::ostringstream text;
    text << "ESC " << request.code << " \"" << std::hex << std::uppercase << std::setfill('0');
    for (const char byte : request.bytes) {
        if (byte >= ' ' && byte <= '~') {
            text << byte;
        } else {
            text << '<' << std::setw(2) << int{static_cast<uint8_t>(byte)} << '>';
        }
    }
    return out << text.str() << '"';
}

RequestLength RequestLength::until(std::string ending) {
    return [ending = std::move(ending)](std::string_view bytes) { return bytes.ends_with(ending); };
}

void EscDevice::answer(int code, EscAnswer data) {
    teach(code, {.first = acknowledged(std::move(data))});
}

void EscDevice::exchange(int code, RequestLength request, EscAnswer data) {
    teach(code, {.request = std::move(request), .second = acknowledged(std::move(data))});
}

std::vector<EscRequest> EscDevice::takeRequests() {
    return std::exchange(requests_, {});
}

std::vector<int> EscDevice::takeCodes() {
    std::vector<int> codes;
    std::ranges::transform(takeRequests(), std::back_inserter(codes), &EscRequest::code);
    return codes;
}

void EscDevice::receive(std::string_view bytes, Wire& wire) {
    for (const char byte : bytes) {
        if (state_ == State::AwaitingCode) {
            begin(static_cast<uint8_t>(byte), wire);
        } else if (state_ == State::AwaitingRequest) {
            request_.bytes += byte;
            if (!requests_.empty()) {
                requests_.back().bytes += byte;
            }
            finishIfComplete(wire);
        } else if (byte == esc) {
            state_ = State::AwaitingCode;
        } else {
            strayBytes_ += byte;
        }
    }
}

void EscDevice::begin(int code, Wire& wire) {
    request_ = {code};
    requests_.push_back(request_);
    const auto taught = commands_.find(code);
    command_ = taught != commands_.end() ? taught->second : EscCommand{.first = nakByte};
    oneShot_ = takeOneShot(code);

    state_ = State::Idle;
    if (command_.request.isComplete("")) {
        const std::string first = command_.first(request_);
        send(first + command_.second(request_), true, wire);
    } else if (send(command_.first(request_), false, wire)) {
        state_ = State::AwaitingRequest;
    }
}

void EscDevice::finishIfComplete(Wire& wire) {
    if (command_.request.isComplete(request_.bytes)) {
        state_ = State::Idle;
        send(command_.second(request_), true, wire);
    }
}

bool EscDevice::send(const std::string& answer, bool isLast, Wire& wire) {
    Reply reply = answer;
    if (oneShot_ && (isLast || !answer.empty())) {
        if (Reply scripted = (*oneShot_)(request_); isLast || scripted.kind != Reply::Kind::Answer) {
            reply = std::move(scripted);
            oneShot_.reset();
        }
    }
    if (reply.kind == Reply::Kind::Refusal) {
        reply.text.assign(1, static_cast<char>(reply.number));
    } else if (reply.kind == Reply::Kind::Corrupt && !answer.empty()) {
        reply.text = static_cast<char>(~answer.front()) + answer.substr(1);
    } else if (reply.kind == Reply::Kind::HangUp) {
        wire.hangUp();
    }
    if (!reply.text.empty()) {
        wire.send(reply.text);
    }
    return reply.kind == Reply::Kind::Answer || (reply.kind == Reply::Kind::Raw && reply.text.starts_with(ack));
}

}  // namespace sim
