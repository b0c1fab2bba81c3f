// One command as a text frame: its fields, its exchange with the device, and the reading of its answer.
//
//     TextCommand("LNP", {group('O', {field('A', nip)})}).exchange(facade, OnFailure::Record);
//     const uint32_t width = TextCommand("XHR", {field('n')}).exchange(facade, OnFailure::Record)['n']['C'].number();
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "api/facade/body.hpp"
#include "legacy/engine/frame.hpp"

namespace morw::api {

/// The mnemonics that several operations share.
namespace stxCommandNames {
inline constexpr std::string_view readClock = "XCR";
inline constexpr std::string_view writeClock = "XCW";
inline constexpr std::string_view readHeader = "XHR";
inline constexpr std::string_view writeHeader = "XHW";
inline constexpr std::string_view readType = "XTR";
}  // namespace stxCommandNames

/// A tag letter and its text. A field that is only constructed is left out of the request.
using Field = legacy::TFraMeString;
using Fields = std::initializer_list<Field>;

/// Refuses, as unprintable, a text with a byte that would end the frame or start another field. A null text passes.
/// `field` does this itself; a body calls it for the texts that it sends later, before its first command.
void requireFrameSafe(std::string_view text);
void requireFrameSafe(const char* text);

/// The letter `places` after `first`: how frames name the n-th rate, line or column.
constexpr char tagAfter(char first, int64_t places) {
    return static_cast<char>(first + places);
}

/// Without a text the tag letter goes out alone.
Field field(char tag, std::string_view text = {});
/// The number in decimal.
Field field(char tag, int64_t number);
/// The amount with a comma before its last two digits.
Field amountField(char tag, int32_t grosze);
inline Field onlyIf(bool present, Field optional) {
    return present ? std::move(optional) : Field{};
}

/// A top-level element with members.
Field group(char tag, Fields members);
/// A member of a group with fields.
Field subGroup(char tag, Fields fields);

/// What a failed exchange leaves behind. A frame that could not be sent is recorded under all rules but the last.
enum class OnFailure {
    /// The answer's code, recorded for `LastError`.
    Record,
    /// The low byte of the device's own error number if it gave one, else the answer's code; stored only.
    DeviceError,
    /// The answer's code, stored only.
    Store,
    /// Nothing is recorded: no failed send, no failed answer, no bad field.
    NeverRecord,
};

/// The data of an accepted answer, or a part of it. A part that is missing, stands twice or does not read as it is
/// asked for fails as a bad answer.
class Answer {
public:
    Answer(std::string data, bool recordFaults);

    /// The part with this tag one level down: a group of the data, a member of a group, a field of a member.
    Answer operator[](char tag) const;
    /// The same for a part that may be missing.
    std::optional<Answer> find(char tag) const;

    const std::string& text() const { return text_; }
    /// A negative number wraps.
    uint32_t number() const;
    /// A number with two decimals, in hundredths. A negative amount wraps too.
    uint32_t amount() const;

    /// The same part, but its faults are stored without being recorded.
    Answer unrecorded() const;
    /// Fails as a bad answer unless the condition holds.
    void require(bool condition) const;

private:
    uint32_t required(std::optional<uint32_t> number) const;

    std::string text_;
    size_t level_ = 0;
    bool recordFaults_;
};

/// A command is built apart from the engine's frames: only `send` puts it into the request frame.
class TextCommand {
public:
    explicit TextCommand(std::string_view mnemonic, Fields parameters = {});

    /// Sends the command once and waits for its answer. Nothing is sent while the error byte holds an earlier step's
    /// code.
    Answer exchange(Morwick& facade, OnFailure rule) const;

    // The two halves of `exchange`.
    void send(OnFailure rule) const;
    Answer receive(Morwick& facade, OnFailure rule) const;

    /// The mnemonic and the parameters, as they go into the frame.
    const std::string& data() const { return data_.text; }

private:
    Field data_;
};

/// Waits for the answer to a frame that has been sent; the result code is stored and returned.
int32_t receiveAnswerToFrameSTX(Morwick& facade, const legacy::TFraMe& request, legacy::TFraMe* answer);

inline int32_t exchangeTFraMeCommand(Morwick& facade, const legacy::TFraMe& request) {
    return receiveAnswerToFrameSTX(facade, request, &legacy::LegacyAnswerFrame);
}

}  // namespace morw::api
