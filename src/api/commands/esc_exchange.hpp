// Runs byte commands and raw byte sequences, and reads their answers.
//
//     run(esc::itemDiscount, EscRequest().u8('-').i32(amount));
//     const uint16_t receipts = run(esc::receiptNumber).u16(1);
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "api/commands/esc_commands.hpp"
#include "api/commands/esc_request.hpp"
#include "legacy/engine/esc_buffers.hpp"

namespace morw::api {

/// A copy of what a command or a read brought back. Position 1 is the first byte after the acknowledgement, and numbers
/// come low byte first. A command's answer has as many positions as the longer of its two answers has bytes: its last
/// position, and after a failure those whose bytes did not come, hold what earlier commands left in the engine's answer
/// buffer. Reading a byte beyond the positions is a fault of the caller's and throws `std::out_of_range`; `bytes`
/// cuts a range at their end, and throws only for one that begins beyond it.
class EscAnswer {
public:
    explicit EscAnswer(std::span<const uint8_t> bytes);

    uint8_t u8(size_t position) const;
    uint16_t u16(size_t position) const { return static_cast<uint16_t>(u8(position) | u8(position + 1) << 8); }
    int32_t i32(size_t position) const {
        return static_cast<int32_t>(u16(position) | uint32_t{u16(position + 2)} << 16);
    }
    uint16_t u16HighFirst(size_t position) const { return static_cast<uint16_t>(u8(position) << 8 | u8(position + 1)); }
    /// Two bytes that hold the values of a number's two digits, tens first.
    int32_t digitPair(size_t position) const { return u8(position) * 10 + u8(position + 1); }
    std::string_view bytes(size_t position, size_t count) const;

    /// Whether the first byte has any of the bits.
    bool has(uint8_t bits) const { return (u8(1) & bits) != 0; }

private:
    std::array<uint8_t, legacy::escBufferPositions> bytes_;
    size_t length_;
};

/// Where the record with this index, counted from 0, begins in an answer of records of `recordSize` bytes each.
constexpr size_t recordPosition(size_t index, size_t recordSize) {
    return 1 + index * recordSize;
}

/// A command's result code, which also stands in the error byte, and its answer.
struct EscOutcome {
    int32_t code;
    EscAnswer answer;
};

/// Runs the command once. A failure is recorded and ends the call.
EscAnswer run(const EscCommand& command, const EscRequest& request = {});

/// Runs the command once.
[[nodiscard]] EscOutcome tryRun(const EscCommand& command, const EscRequest& request = {});

/// Runs a command that carries a piece of the logo or a footer line. These have their own reasons for a refusal, which
/// give the code of the failure; it is stored only.
EscAnswer runTransfer(const EscCommand& command, const EscRequest& request);

/// Reads one more byte from the device. A failure is recorded and ends the call.
uint8_t receiveByte();

/// Reads so many bytes in the same way into the engine's answer buffer, from position 1, and gives a copy of them. More
/// than the buffer holds fail as a bad answer.
EscAnswer receiveAnswer(size_t length);

/// Success for ACK, the NAK code for NAK, and a bad answer for any other byte.
int32_t acknowledgementResult(uint8_t byte);

/// Sends bytes as they are; they are not acknowledged. A failure is stored as a send time-out.
void sendRaw(std::string_view bytes);

/// Sends a text command of the byte protocol: ESC 0xB0, the text, ESC 0xB3. A failure is recorded as a send time-out.
void sendSequence(std::string_view text);

// The oldest forms of a command, which close with ESC and an end code. Both send positions 1 to `length` of the
// engine's request buffer, and leave their outcome in the error byte and the device's last byte at position 1 of the
// answer buffer.
void sendEscCommandFramed(uint8_t code, uint8_t length, uint8_t endCode);
/// Waits for the device's consent between the code and the request bytes.
void sendEscCommandWithHandshake(uint8_t code, uint8_t length, uint8_t endCode);

}  // namespace morw::api
