/*
 * Serves a line from its own thread, which hands what arrives to `receive` and `connected` while
 * it holds `mutex_`. In recording, bytes pass to the wrapped device, and both directions are
 * gathered into turns. In replay, they collect in `pending_` until `answer` can cut off a request
 * of the expected length and send the recorded answer, renumbered if the request is a numbered
 * frame. `record` and `replay` take the same mutex, so a change of mode falls between deliveries.
 */
#include "responder.hpp"

#include <optional>

#include "devices/stx_device.hpp"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr char stx = 0x02;
/// The CRC's four digits and ETX.
constexpr size_t frameTail = 5;
constexpr auto stopCheckInterval = 5ms;

/// The number that a text frame begins with; none for other bytes, or while it may go on.
std::optional<std::string_view> frameNumber(std::string_view bytes) {
    if (bytes.empty() || bytes[0] != stx) {
        return std::nullopt;
    }
    const size_t end = bytes.find_first_not_of("0123456789", 1);
    // Digits that reach the end may be cut short, so STX and `12` give none until another byte
    // follows.
    return end == std::string_view::npos ? std::nullopt : std::optional(bytes.substr(1, end - 1));
}

/// A text frame's content after its number, without the CRC; other bytes as they are.
std::string_view numberless(std::string_view bytes, std::optional<std::string_view> number) {
    if (!number || bytes.size() < 1 + number->size() + frameTail) {
        return bytes;
    }
    // With number `12` and 3 bytes of content a frame has 11 bytes: 3 are skipped at the front and
    // 5 dropped at the end.
    return bytes.substr(1 + number->size(), bytes.size() - 1 - number->size() - frameTail);
}

/// The recorded text frame under another number, with its CRC made anew.
std::string renumbered(std::string_view frame, std::string_view number) {
    const std::optional<std::string_view> old = frameNumber(frame);
    if (!old) {
        return std::string(frame);
    }
    return sim::frameAround(std::string(number).append(numberless(frame, old)));
}

}  // namespace

/// Passes the device's answer on, and notes it as the answer of the last turn.
class Responder::RecordingWire final : public sim::Wire {
public:
    RecordingWire(sim::Wire& wire, Conversation& conversation) : wire_(wire), conversation_(conversation) {}

    void send(std::string_view bytes) override {
        conversation_.back().answer += bytes;
        wire_.send(bytes);
    }
    void hangUp() override { wire_.hangUp(); }

private:
    sim::Wire& wire_;
    Conversation& conversation_;
};

Responder::Responder(sim::Device& device) : device_(device), line_(sim::makeTcpLine(0)) {
    thread_ = std::thread([this] {
        while (!stopping_) {
            // Waiting happens outside the lock, so that other threads can take the mutex
            // meanwhile.
            line_->wait(stopCheckInterval);
            const std::lock_guard lock(mutex_);
            line_->deliver(*this);
        }
    });
}

Responder::~Responder() {
    stopping_ = true;
    // The thread uses the members, so it must end before they are destroyed.
    thread_.join();
}

void Responder::record() {
    const std::lock_guard lock(mutex_);
    recording_ = true;
    conversation_.clear();
}

Conversation Responder::takeRecording() {
    const std::lock_guard lock(mutex_);
    return std::exchange(conversation_, {});
}

void Responder::replay(Conversation conversation) {
    const std::lock_guard lock(mutex_);
    recording_ = false;
    conversation_ = std::move(conversation);
    next_ = 0;
    answered_ = 0;
    mismatches_ = 0;
    pending_.clear();
}

bool Responder::awaitAnswered(size_t count) {
    std::unique_lock lock(mutex_);
    return answeredChanged_.wait_for(lock, 1s, [&] { return answered_ >= count; });
}

size_t Responder::mismatches() {
    const std::lock_guard lock(mutex_);
    return mismatches_;
}

void Responder::receive(std::string_view bytes, sim::Wire& wire) {
    if (recording_) {
        // A new turn starts with the first write after an answer: writes `a` and `b`, answer `x`,
        // then write `c` give the turn `ab` with `x`, and `c` with no answer yet.
        if (conversation_.empty() || !conversation_.back().answer.empty()) {
            conversation_.emplace_back();
        }
        conversation_.back().request += bytes;
        RecordingWire recordingWire(wire, conversation_);
        device_.receive(bytes, recordingWire);
    } else {
        pending_ += bytes;
        answer(wire);
    }
}

void Responder::connected() {
    if (recording_) {
        device_.connected();
    } else {
        // A new connection starts again at the first turn, but `answered_` and `mismatches_` go on
        // counting.
        next_ = 0;
        pending_.clear();
    }
}

void Responder::answer(sim::Wire& wire) {
    while (!conversation_.empty()) {
        const Turn& turn = conversation_[next_];
        const std::optional<std::string_view> recordedNumber = frameNumber(turn.request);
        const std::optional<std::string_view> number = recordedNumber ? frameNumber(pending_) : std::nullopt;
        if (recordedNumber && !number) {
            return;
        }
        // The live number may have more digits: a recorded 20-byte request numbered `9` takes 21
        // bytes when numbered `10`.
        const size_t length =
            turn.request.size() + (number ? number->size() : 0) - (recordedNumber ? recordedNumber->size() : 0);
        if (pending_.size() < length) {
            return;
        }
        if (numberless(std::string_view(pending_).substr(0, length), number) !=
            numberless(turn.request, recordedNumber)) {
            // A differing request is still answered, so the exchange goes on and only the count
            // tells.
            ++mismatches_;
        }
        wire.send(number ? renumbered(turn.answer, *number) : turn.answer);
        pending_.erase(0, length);
        next_ = (next_ + 1) % conversation_.size();
        ++answered_;
        answeredChanged_.notify_all();
    }
}

}  // namespace bench
