// The packet of a line adapter: a header, then a length, a status, data and a CRC-16, packed seven bits to a byte.
// Each group of seven bytes follows a prefix byte that holds their high bits; every packed byte has bit 7 set.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace morw::legacy {

inline constexpr std::string_view MuxHeader = "TAVEX";

/// One packet as it travels on the line: the header and at most 255 packed bytes.
inline std::array<uint8_t, 260> MuxPacketBuffer{};
inline uint32_t MuxWriteCount = 0;
inline uint32_t MuxReadPosition = 0;
/// The place of the next byte within its group of seven.
inline uint32_t MuxGroupPosition = 0;
inline uint32_t MuxCrcAccumulator = 0;

/// Runs one byte through a CRC-16/ARC and returns the new value.
uint32_t Crc16Update(uint32_t& accumulator, uint8_t byte);
void MuxCrcUpdate(uint8_t byte);

/// Starts a packet: clears the three positions and the CRC.
void MuxCrcReset();

// Bytes for which the buffer has no room are dropped.
void MuxPutHeader();
void MuxPutByte(uint8_t byte, bool addToCrc);

/// Unpacks the next byte and adds it to the CRC.
uint8_t MuxGetByte();

/// How many bytes `count` payload bytes take on the line.
uint32_t MuxPackedLength(uint8_t count);

/// Gathers the next packet of a stream into `MuxPacketBuffer`, skipping what comes before a header.
class MuxPacketAssembler {
public:
    /// Takes the next byte of the stream; true when it ends the packet.
    bool add(uint8_t byte);
    /// The length that the packet declares, its header included.
    uint32_t length() const { return length_; }

private:
    /// The header and the two packed bytes of the length.
    static constexpr uint32_t shortestPacket = MuxHeader.size() + 2;

    uint32_t count_ = 0;
    uint32_t length_ = shortestPacket;
};

}  // namespace morw::legacy
