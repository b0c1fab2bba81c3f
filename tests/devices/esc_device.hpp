// A device of the byte protocol: ESC, a command code, a first answer, request bytes, a second answer.
//
//     device.answer(255, bytes({44}));            // ACK and one byte
//     device.accept(54, 3);                       // ACK, then takes three bytes
//     device.exchange(56, 1, "text");             // ACK, takes one byte, ACK and the text
//     device.next(54, nak());                     // once
//     EXPECT_THAT(device.takeRequests(), ElementsAre(EscRequest{255}, EscRequest{54, bytes({1, 2, 3})}));
#pragma once

#include <iosfwd>
#include <map>

#include "devices/device.hpp"
#include "devices/script.hpp"

namespace sim {

inline constexpr char ack[] = "\x06";

struct EscRequest {
    int code = 0;
    /// The request bytes that have come.
    std::string bytes;

    bool operator==(const EscRequest&) const = default;
};

std::ostream& operator<<(std::ostream& out, const EscRequest& request);

/// Nothing on the line tells where a request ends: the device has to know.
class RequestLength {
public:
    RequestLength(size_t count = 0) : isComplete([count](std::string_view bytes) { return bytes.size() == count; }) {}
    /// For a length that depends on the bytes; asked before the first and after each one.
    template <std::predicate<std::string_view> Predicate>
    RequestLength(Predicate complete) : isComplete(std::move(complete)) {}

    /// A request that runs up to and including `ending`.
    static RequestLength until(std::string ending);

    std::function<bool(std::string_view)> isComplete;
};

/// An answer's bytes, or a function that makes them from the request.
using EscAnswer = Responder<EscRequest, std::string>;

/// A command in full. Both answers are sent as they stand, so an acknowledgement is part of them.
struct EscCommand {
    /// Right after the code.
    EscAnswer first = ack;
    RequestLength request;
    /// After the request bytes.
    EscAnswer second = "";
};

/// Answers NAK to a command that it was not taught, and takes no request bytes for it.
///
/// A one-shot fault (script.hpp) strikes the command's first answer that is not empty, and ends the command unless it
/// is `raw` bytes that begin with ACK. A one-shot text takes the place of the command's last answer, byte for byte:
/// `next(56, bytes({5}))` gives status 5 after the request, and `next(56, "")` silence there.
class EscDevice : public Device, public Script<int, EscRequest> {
public:
    void teach(int code, EscCommand command) { commands_[code] = std::move(command); }
    /// No request bytes; the answer is ACK and `data`.
    void answer(int code, EscAnswer data = "");
    /// No request bytes; the answer is `data` alone, as for the status bytes.
    void answerBare(int code, EscAnswer data) { teach(code, {.first = std::move(data)}); }
    /// ACK, then the request bytes, and no second answer.
    void accept(int code, RequestLength request) { teach(code, {.request = std::move(request)}); }
    /// ACK, then the request bytes, then ACK and `data`.
    void exchange(int code, RequestLength request, EscAnswer data = "");
    /// The command is unknown again.
    void forget(int code) { commands_.erase(code); }

    std::vector<EscRequest> takeRequests();
    /// The codes of `takeRequests`.
    std::vector<int> takeCodes();
    /// What came outside any command since the last call.
    std::string takeStrayBytes() { return std::exchange(strayBytes_, {}); }

    /// In the middle of a command.
    bool busy() const { return state_ != State::Idle; }

    void receive(std::string_view bytes, Wire& wire) override;
    void connected() override { state_ = State::Idle; }

private:
    enum class State { Idle, AwaitingCode, AwaitingRequest };

    void begin(int code, Wire& wire);
    void finishIfComplete(Wire& wire);
    /// Sends an answer, or what the one-shot makes of it; false when that ends the command.
    bool send(const std::string& answer, bool isLast, Wire& wire);

    std::map<int, EscCommand> commands_;
    State state_ = State::Idle;
    EscRequest request_;
    EscCommand command_;
    std::optional<OneShot> oneShot_;
    std::string strayBytes_;
};

}  // namespace sim
