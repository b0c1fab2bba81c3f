#include "legacy/engine/mux_link.hpp"

#include <map>

#include "legacy/engine/engine_fixture.hpp"
#include "legacy/engine/mux_packet.hpp"

namespace morw::legacy {
namespace {

using sim::bytes;

/// Packs a payload as an adapter does, with no help from the driver.
std::string pack(const std::string& payload) {
    std::string packed = "TAVEX";
    for (size_t start = 0; start < payload.size(); start += 7) {
        const size_t prefix = packed.size();
        packed += '\x80';
        for (int bit = 0x40; const char byte : payload.substr(start, 7)) {
            packed[prefix] |= static_cast<char>((byte & 0x80) != 0 ? bit : 0);
            packed += static_cast<char>(byte | 0x80);
            bit /= 2;
        }
    }
    return packed;
}

/// The length, the content and the CRC.
std::string payloadAround(const std::string& content) {
    const int count = static_cast<int>(content.size()) + 3;
    const std::string covered = bytes({count + (count + 6) / 7}) + content;
    const int crc = std::stoi(sim::frameAround(covered).substr(1 + covered.size(), 4), nullptr, 16);
    return covered + bytes({crc % 256, crc / 256});
}

std::string packet(int status, const std::string& data = "") {
    return pack(payloadAround(bytes({status}) + data));
}

class MuxLinkTest : public EngineTest {
protected:
    void SetUp() override {
        connect();
        LegacyLinkMode = LinkMode::MuxPackets;
    }

    int receive(const std::string& line) {
        LegacyErrorByte = 0;
        server->send(line);
        const bool received = MuxReceivePacket();
        EXPECT_EQ(received, LegacyErrorByte == 0);
        return LegacyErrorByte;
    }
};

TEST_F(MuxLinkTest, PacksSevenBytesBehindEachPrefix) {
    MuxPutHeader();
    for (const uint8_t byte : {0x81, 0x02, 0x83, 0x04, 0x85, 0x06, 0x87, 0xFF}) {
        MuxPutByte(byte, false);
    }
    EXPECT_EQ(std::string(&MuxPacketBuffer[0], &MuxPacketBuffer[MuxWriteCount]),
              "TAVEX\xD5\x81\x82\x83\x84\x85\x86\x87\xC0\xFF");
    EXPECT_EQ(std::tuple(MuxPackedLength(0), MuxPackedLength(1), MuxPackedLength(7), MuxPackedLength(8)),
              std::tuple(0u, 2u, 8u, 10u));

    for (int beyondTheBuffer = 0; beyondTheBuffer < 300; ++beyondTheBuffer) {
        MuxPutByte(0xFF, false);
    }
    EXPECT_EQ(MuxCrcAccumulator, 0u);
    MuxPutByte(1, true);
    EXPECT_EQ(MuxCrcAccumulator, 0xC0C1u);
}

TEST_F(MuxLinkTest, FindsTheHeaderAndUnpacksTheLongestPacket) {
    std::string data;
    while (data.size() < 219) {
        data += static_cast<char>(data.size() * 37);
    }
    EXPECT_EQ(receive("noiseTA" + packet(0, data)), 0);
    EXPECT_EQ(answerBytes(MuxAnswerLength), data);
    EXPECT_EQ(receive("?" + packet(0, "ab").substr(1)), 0) << "any byte may open the header";
    EXPECT_EQ(answerBytes(MuxAnswerLength), "ab");
}

TEST_F(MuxLinkTest, ADamagedPacketLeavesTheAnswerAlone) {
    ASSERT_EQ(receive(packet(0, "old")), 0);
    std::string swapped = payloadAround(bytes({0}) + "new");
    std::swap(swapped[swapped.size() - 2], swapped.back());
    EXPECT_EQ(receive(pack(swapped)), 34);
    EXPECT_EQ(receive(pack(payloadAround(""))), 34) << "no room for a status";
    EXPECT_EQ(receive(pack(bytes({0}))), 34);
    EXPECT_EQ(receive(packet(0, "new").substr(0, 9)), 64);
    EXPECT_EQ(receive(std::string(16384, '?')), 23);
    EXPECT_EQ(answerBytes(MuxAnswerLength), "old");
}

TEST_F(MuxLinkTest, MapsTheStatusByteInItsOrderOfPrecedence) {
    const std::map<int, int> codes{{1, 35},    {2, 36}, {3, 37}, {0x74, 38}, {0x11, 35}, {0x18, 39}, {0x65, 40},
                                   {0x47, 41}, {5, 20}, {6, 21}, {7, 42},    {9, 43},    {0x80, 43}};
    for (const auto& [status, code] : codes) {
        EXPECT_EQ(receive(packet(status)), code) << status;
    }
}

TEST_F(MuxLinkTest, JoinsTheTwoPartsOfAnAnswer) {
    for (const int secondStatus : {0x00, 0x18}) {
        EXPECT_EQ(receive(packet(8, "first")), 53);
        EXPECT_EQ(receive(packet(secondStatus, "second")), 0);
        EXPECT_EQ(answerBytes(MuxAnswerLength), "firstsecond");
    }
}

TEST_F(MuxLinkTest, ACommandSetsTheBaudRateOnceAndReadsItsAnswersFromAPacket) {
    AdapterBaudRate = 14400;
    EXPECT_EQ(runEsc(53, 3), 16);

    LegacyErrorByte = 0;
    AdapterBaudRate = 28800;
    LegacyParityMode = Parity::Odd;
    server->send(packet(0) + packet(0, "\x06\x06xy") + packet(0, "\x06z"));
    EXPECT_EQ(runEsc(56, 1, "r", 3), 0);
    EXPECT_THAT(MuxControlData, testing::ElementsAre(58, 0));
    EXPECT_EQ(answerBytes(2), "xy");

    EXPECT_EQ(runEsc(53, 3), 45);
    EXPECT_EQ(server->takeReceived(), "");
}

TEST_F(MuxLinkTest, AnUnknownControlTypeDoesNotReadTheLine) {
    for (const uint8_t type : {0, 10}) {
        LegacyErrorByte = 0;
        MuxControlWithRetry(type);
        EXPECT_EQ(LegacyErrorByte, 36);
    }
    EXPECT_EQ(clock.skipped().count(), 0);
}

}  // namespace
}  // namespace morw::legacy
