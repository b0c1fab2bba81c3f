// How a test tells a simulated device what to reply, for good or for one exchange.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

/// Bytes by their values: `bytes({0x1B, 255})`.
inline std::string bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

/// What a device does about one request. A plain text is an answer; the functions below make the faults.
struct Reply {
    enum class Kind { Answer, Refusal, Silence, Corrupt, HangUp, Raw };

    Reply(std::string answer = {}) : text(std::move(answer)) {}
    Reply(const char* answer) : text(answer) {}
    Reply(Kind fault, std::string bytes = {}, uint32_t errorNumber = 0)
        : kind(fault), text(std::move(bytes)), number(errorNumber) {}

    Kind kind = Kind::Answer;
    std::string text;
    uint32_t number = 0;
};

/// STX: an answer with this error number. The driver passes on some numbers only when they come with details.
/// ESC: this byte in place of the acknowledgement.
inline Reply refuse(uint32_t number, std::string details = "refused") {
    return {Reply::Kind::Refusal, std::move(details), number};
}

/// ESC: NAK in place of the acknowledgement.
inline Reply nak() {
    return refuse(0x15);
}

inline Reply silence() {
    return Reply::Kind::Silence;
}

/// The usual answer, damaged. STX: its CRC is wrong. ESC: its first byte is inverted.
inline Reply corrupt() {
    return Reply::Kind::Corrupt;
}

inline Reply hangUp() {
    return Reply::Kind::HangUp;
}

/// These bytes and nothing else.
inline Reply raw(std::string bytes) {
    return {Reply::Kind::Raw, std::move(bytes)};
}

/// One of the faults that a sweep strikes each exchange with.
struct Fault {
    const char* name;
    Reply reply;
};

/// Silence, a damaged answer, a refusal with this error number, and a hang-up.
inline std::array<Fault, 4> everyFault(uint32_t refusalNumber) {
    return {{{"silence", silence()}, {"damage", corrupt()}, {"refusal", refuse(refusalNumber)}, {"hang-up", hangUp()}}};
}

/// A fixed value, or a function that makes one from the request.
template <typename Request, typename Value>
class Responder {
public:
    template <std::convertible_to<Value> Fixed>
    Responder(Fixed value) : make_([fixed = Value(std::move(value))](const Request&) { return fixed; }) {}

    template <std::invocable<const Request&> Function>
    Responder(Function function) : make_(std::move(function)) {}

    Value operator()(const Request& request) const { return make_(request); }

private:
    std::function<Value(const Request&)> make_;
};

/// Replies for one exchange each, and the record of the requests. `Key` is what names a command. A test may line up
/// replies while the device is still busy with what the driver sent last.
template <typename Key, typename Request>
class Script {
public:
    using OneShot = Responder<Request, Reply>;

    /// For the next request. Several calls line up for the requests that follow each other.
    void next(OneShot reply) { nth(1, std::move(reply)); }
    /// For the next request of this command; these line up too.
    void next(Key command, OneShot reply) { nth(1, std::move(command), std::move(reply)); }
    /// For the n-th request from now, counted from 1.
    void nth(int n, OneShot reply) { lineUp({std::nullopt, n, std::move(reply)}); }
    /// For the n-th request of this command from now.
    void nth(int n, Key command, OneShot reply) { lineUp({std::move(command), n, std::move(reply)}); }
    /// Drops the replies that are still due.
    void forgetOneShots() {
        const std::lock_guard lock(oneShotsMutex_);
        oneShots_.clear();
    }

    /// The requests since the record was last taken or cleared, the refused and unanswered ones too.
    const std::vector<Request>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

protected:
    /// Counts a request of `command` and gives the first reply that is due.
    std::optional<OneShot> takeOneShot(const Key& command) {
        const std::lock_guard lock(oneShotsMutex_);
        auto due = oneShots_.end();
        for (auto shot = oneShots_.begin(); shot != oneShots_.end(); ++shot) {
            if (shot->command.value_or(command) == command && --shot->requestsLeft <= 0 && due == oneShots_.end()) {
                due = shot;
            }
        }
        if (due == oneShots_.end()) {
            return std::nullopt;
        }
        OneShot reply = std::move(due->reply);
        oneShots_.erase(due);
        return reply;
    }

    std::vector<Request> requests_;

private:
    struct Pending {
        std::optional<Key> command;
        int requestsLeft;
        OneShot reply;
    };

    void lineUp(Pending pending) {
        const std::lock_guard lock(oneShotsMutex_);
        oneShots_.push_back(std::move(pending));
    }

    std::mutex oneShotsMutex_;
    std::vector<Pending> oneShots_;
};

}  // namespace sim
