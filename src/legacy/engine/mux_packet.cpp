#include "legacy/engine/mux_packet.hpp"

#include "runtime/bytes.hpp"
#include "runtime/crc16.hpp"

namespace morw::legacy {
namespace {

constexpr uint32_t groupLength = 7;
constexpr uint32_t headerLength = MuxHeader.size();
constexpr uint8_t highBit = 0x80;

void put(uint8_t byte) {
    if (MuxWriteCount < MuxPacketBuffer.size()) {
        MuxPacketBuffer[MuxWriteCount] = byte;
    }
    ++MuxWriteCount;
}

uint8_t packedAt(uint32_t position) {
    return position < MuxPacketBuffer.size() ? MuxPacketBuffer[position] : uint8_t{0};
}

/// The payload byte at `position`, which is byte `place` of its group.
uint8_t unpack(uint32_t position, uint32_t place) {
    const uint8_t prefix = packedAt(position - 1 - place);
    return static_cast<uint8_t>((packedAt(position) & ~highBit) | ((prefix << (place + 1)) & highBit));
}

void advanceInGroup() {
    MuxGroupPosition = (MuxGroupPosition + 1) % groupLength;
}

}  // namespace

uint32_t Crc16Update(uint32_t& accumulator, uint8_t byte) {
    return accumulator = alg::crc16(asText({&byte, 1}), static_cast<uint16_t>(accumulator));
}

void MuxCrcUpdate(uint8_t byte) {
    Crc16Update(MuxCrcAccumulator, byte);
}

void MuxCrcReset() {
    MuxWriteCount = MuxReadPosition = MuxGroupPosition = MuxCrcAccumulator = 0;
}

void MuxPutHeader() {
    for (const char letter : MuxHeader) {
        put(static_cast<uint8_t>(letter));
    }
}

void MuxPutByte(uint8_t byte, bool addToCrc) {
    if (MuxGroupPosition == 0) {
        put(highBit);
    }
    if (const uint32_t prefix = MuxWriteCount - 1 - MuxGroupPosition; prefix < MuxPacketBuffer.size()) {
        MuxPacketBuffer[prefix] |= static_cast<uint8_t>((byte & highBit) >> (MuxGroupPosition + 1));
    }
    put(byte | highBit);
    advanceInGroup();
    if (addToCrc) {
        MuxCrcUpdate(byte);
    }
}

uint8_t MuxGetByte() {
    if (MuxGroupPosition == 0) {
        ++MuxReadPosition;
    }
    const uint8_t byte = unpack(MuxReadPosition++, MuxGroupPosition);
    advanceInGroup();
    MuxCrcUpdate(byte);
    return byte;
}

uint32_t MuxPackedLength(uint8_t count) {
    return count + (count + groupLength - 1) / groupLength;
}

bool MuxPacketAssembler::add(uint8_t byte) {
    // Any byte may open a header; the comparison then goes on with the header's second letter.
    if (count_ < headerLength && byte != MuxHeader[count_]) {
        count_ = 0;
    }
    MuxPacketBuffer[count_++] = byte;
    if (count_ == shortestPacket) {
        length_ = headerLength + unpack(count_ - 1, 0);
    }
    return count_ >= length_;
}

}  // namespace morw::legacy
