/*
 * Turns a command into one text and the device's answer back into parts. Fields are joined by US
 * into sub-groups, by RS into groups and by GS into the whole command, which is held apart until
 * it is sent. Request and answer pass through one shared pair of engine frames, so an exchange
 * must be finished before the next one starts. Reading goes the other way: each lookup in an
 * answer takes off one level of separators.
 */
#include "api/commands/text_command.hpp"

#include <algorithm>
#include <array>

#include "api/facade/amount_text.hpp"
#include "legacy/engine/frame_exchange.hpp"

namespace morw::api {
namespace {

using legacy::LegacyAnswerFrame;
using legacy::LegacyRequestFrame;

// Indexed by the level of an `Answer`, outermost first. In a chain such as ['n']['C'] the first
// lookup splits at GS and the second at RS. A lookup below the third level makes `at` throw
// std::out_of_range.
constexpr std::array levelSeparators{legacy::GS, legacy::RS, legacy::US};

Field join(char tag, char separator, Fields fields) {
    Field joined;
    legacy::JoinFrameFields(joined, tag, separator, std::span(fields));
    return joined;
}

// Under `DeviceError` only a code of MORWICK_E_STX is replaced. An extended error of 0x0203 is
// then reported as 3, while 0x0200 has the low byte 0 and leaves the code as it is.
[[noreturn]] void failAnswer(int32_t code, OnFailure rule) {
    if (rule == OnFailure::Record) {
        failRecorded(code);
    }
    // A number whose low byte is 0 would pass for success.
    const auto deviceError = static_cast<uint8_t>(legacy::LegacyExtendedError);
    fail(rule == OnFailure::DeviceError && code == MORWICK_E_STX && deviceError != 0 ? deviceError : code);
}

}  // namespace

void requireFrameSafe(std::string_view text) {
    require(std::ranges::none_of(text, legacy::isFrameControl), MORWICK_E_UNPRINTABLE_TEXT);
}

void requireFrameSafe(const char* text) {
    requireFrameSafe(readHostText(text));
}

Field field(char tag, std::string_view text) {
    requireFrameSafe(std::string_view(&tag, 1));
    requireFrameSafe(text);
    return {.id = tag, .text = std::string(text), .valid = true};
}

Field field(char tag, int64_t number) {
    return field(tag, std::to_string(number));
}

Field amountField(char tag, int32_t grosze) {
    return field(tag, formatAmountText(grosze));
}

Field group(char tag, Fields members) {
    return join(tag, legacy::RS, members);
}

Field subGroup(char tag, Fields fields) {
    return join(tag, legacy::US, fields);
}

Answer::Answer(std::string data, bool recordFaults) : text_(std::move(data)), recordFaults_(recordFaults) {}

Answer Answer::operator[](char tag) const {
    std::optional<Answer> part = find(tag);
    require(part.has_value());
    return std::move(*part);
}

std::optional<Answer> Answer::find(char tag) const {
    const std::optional<std::string_view> found = legacy::findTaggedPart(text_, levelSeparators.at(level_), tag);
    if (!found) {
        return std::nullopt;
    }
    // The found view points into this answer's text, so the part takes its own copy and may
    // outlive a temporary parent in a chain of lookups.
    Answer part(std::string(*found), recordFaults_);
    part.level_ = level_ + 1;
    return part;
}

uint32_t Answer::number() const {
    return required(legacy::readUnsignedText(text_));
}

uint32_t Answer::amount() const {
    return required(legacy::readAmountText(text_));
}

Answer Answer::unrecorded() const {
    // The copy keeps its level, so lookups go on from the same depth, and the parts found in it
    // inherit the setting.
    Answer copy = *this;
    copy.recordFaults_ = false;
    return copy;
}

void Answer::require(bool condition) const {
    if (!condition) {
        recordFaults_ ? failRecorded(MORWICK_E_BAD_ANSWER) : fail(MORWICK_E_BAD_ANSWER);
    }
}

uint32_t Answer::required(std::optional<uint32_t> number) const {
    require(number.has_value());
    return *number;
}

TextCommand::TextCommand(std::string_view mnemonic, Fields parameters) {
    Field command;
    legacy::SetFrameField(mnemonic, legacy::noTag, command);
    const Field joined = join(legacy::noTag, legacy::GS, parameters);
    legacy::JoinFrameFields(data_, legacy::noTag, legacy::GS, command, joined);
}

Answer TextCommand::exchange(Morwick& facade, OnFailure rule) const {
    send(rule);
    return receive(facade, rule);
}

void TextCommand::send(OnFailure rule) const {
    legacy::InitFrame(LegacyRequestFrame);
    LegacyRequestFrame.data = data_;
    if (const uint8_t code = legacy::SendFrame(LegacyRequestFrame); code != MORWICK_OK) {
        rule == OnFailure::NeverRecord ? fail(code) : failRecorded(code);
    }
}

Answer TextCommand::receive(Morwick& facade, OnFailure rule) const {
    if (const int32_t code = exchangeTFraMeCommand(facade, LegacyRequestFrame); code != MORWICK_OK) {
        failAnswer(code, rule);
    }
    // The text is copied out of the shared frame, so this answer stays readable after the next
    // exchange overwrites it.
    return {LegacyAnswerFrame.data.text, rule != OnFailure::NeverRecord};
}

int32_t receiveAnswerToFrameSTX(Morwick& facade, const legacy::TFraMe& request, legacy::TFraMe* answer) {
    return static_cast<int32_t>(facade.setError(legacy::ReceiveAnswerFrame(request, *answer)));
}

}  // namespace morw::api
