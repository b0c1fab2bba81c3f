// What the answers of each ESC command look like, and what their first bytes mean. Nothing here touches the link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace morw::legacy {

/// One command with its byte counts. The count of an answer includes its first byte, the acknowledgement.
struct EscExchange {
    uint8_t code = 0;
    /// What the device sends right after ESC and the code.
    size_t firstAnswer = 0;
    size_t request = 0;
    /// What the device sends after the request bytes.
    size_t secondAnswer = 0;
};

/// How the first byte of the second answer is read.
enum class SecondAnswerLead {
    /// 0 or ACK, else a device status that ends the command.
    Outcome,
    /// Any byte; it is set aside.
    Status,
    /// Any byte; it is set aside and is the whole answer.
    StatusAlone,
    /// A byte that tells the length of the answer; it is set aside.
    LengthSelector,
    /// ACK, else a NAK or a bad answer.
    AckOrNak,
    /// ACK, else one of the refusals of a command whose first answer was not asked for.
    AckOrRefusal,
};

struct AnswerLayout {
    /// Not 0: the answers are records of this length, up to a record that begins with `endOfRecords`.
    size_t recordLength = 0;
    /// The first answer's first byte is data, not an acknowledgement.
    bool unacknowledged = false;
    SecondAnswerLead lead = SecondAnswerLead::Outcome;
    /// Answer position 1 is cleared once the lead byte has been set aside.
    bool statusFirst = false;
    /// Not 0: so many bytes of the second answer XOR to zero.
    uint8_t checksummedBytes = 0;
};

inline constexpr uint8_t endOfRecords = 0xFF;

/// The layout for the connected model. `selector` is request byte 1; nothing when the command has no such record set.
std::optional<AnswerLayout> classifyEscCommand(const EscExchange& exchange, uint8_t selector);

/// The result code of the byte that came in place of the first acknowledgement; success for ACK.
uint8_t acknowledgementCode(uint8_t byte);

/// The result code of the first byte of the second answer.
uint8_t secondAnswerCode(SecondAnswerLead lead, uint8_t byte);

/// The length of an answer that begins with this length selector; 0 when the byte is none.
size_t selectedAnswerLength(uint8_t selector);

/// `initial` XOR the `count` bytes from position `start`. Positions wrap at 256; those beyond `data` count as 0.
uint8_t XorChecksum(std::span<const uint8_t> data, uint8_t initial, uint8_t start, uint8_t count);
/// `XorChecksum` of the answer buffer.
uint8_t AnswerXor(uint8_t initial, uint8_t start, uint8_t count);
/// Stores the checksum error unless the last of the `count` answer bytes is the `AnswerXor` of the others.
void CheckAnswerChecksum(uint8_t initial, uint8_t start, uint8_t count);

}  // namespace morw::legacy
