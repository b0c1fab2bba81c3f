#include "legacy/engine/host_bytes.hpp"

#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "devices/stx_device.hpp"
#include "legacy/engine/secret_exchanges.hpp"

namespace morw::legacy {
namespace {

using sim::frame;
using sim::section;

/// Forgets what the host has sent and the exchanges due.
void resetAll() {
    resetHostBytes();
    resetSecretExchanges();
}

/// '*' so many times.
std::string stars(size_t count) {
    return std::string(count, '*');
}

/// The pairing request with command id 6, as a log may show it.
std::string shownPairingRequest() {
    return section(
               "\x02"
               "6\x1COPU|A1234567890|B") +
           stars(4 + 4) + "\x03";
}

TEST(HostBytes, ShowOfWhatTheHostSendsAsItStandsReadsOneStreamAndNotesEachFrameAsARequest) {
    const std::string login = frame("4", "OLU|Auser|Bsecret");
    const std::string shownLogin = section(
        "\x02"
        "4\x1COLU|A****|B" +
        stars(6 + 4) + "\x03");
    const std::string pairing = frame("6", "OPU|A1234567890|B4711");
    const std::string harmless = frame("5", "XTR|Aopen");
    // A receiver status that an answer may not have.
    const std::string refusedHeader = frame("4|XY", "OLU|Auser|Bsecret");
    // A mnemonic with the first letter of a login's and a pairing's.
    const std::string status = frame("5", "OMO_S16|S16");
    const size_t password = login.find("secret");
    const size_t mnemonic = status.find("OMO");
    // Logins whose password holds a byte that the device's reader takes for the end of the frame, or for a new one.
    const std::string innerEtx = frame("4", "OLU|Auser|Bsec\x03ret");
    const size_t etx = innerEtx.find('\x03');
    const std::string innerStx = frame("4", "OLU|Auser|Bsec\x02ret");
    const std::string innerStxAndFs = frame("4",
                                            "OLU|Auser|Bsec\x02r\x1C"
                                            "et");
    const size_t stx = innerStx.find('\x02', 1);
    // The device's reader keeps 1024 bytes of a frame: a login of that length is whole, and one a byte longer is cut.
    const auto loginOfLength = [](size_t length) {
        constexpr size_t frameWithoutPassword = 19;
        return frame("4", "OLU|Auser|B" + std::string(length - frameWithoutPassword, 'p'));
    };
    const std::string longestLogin = loginOfLength(1024);
    const std::string cutLogin = loginOfLength(1025);
    // A login after a later FS and a GS, where a device may read one though the driver's reader would not.
    const std::string laterLogin = frame("4", "XTR\x1C|OLU|Auser|Bsecret");
    const std::string longLaterLogin = frame("4", "XTR\x1C|OLU|Auser|B" + std::string(1200, 'p'));
    const size_t laterMnemonic = laterLogin.find("OLU");
    const size_t laterPassword = laterLogin.find("secret");
    const std::string longHarmless = harmless.substr(0, harmless.find("open")) + std::string(1100, 'x');
    // A byte command whose parameters hold an STX and then an ETX, which make a frame without a header end.
    const std::string byteCommand = "\x1B\x06\x02\x01\x03";
    std::string everyByte;
    for (int value = 0; value < 256; ++value) {
        everyByte += static_cast<char>(value);
    }
    const auto shownPairingNumbered = [](std::string_view number) {
        return section("\x02" + std::string(number) + "\x1COPU|A1234567890|B") + stars(4 + 4) + "\x03";
    };
    const struct {
        const char* name;
        std::vector<std::string> sends;
        std::vector<std::string> shown;
        std::vector<std::optional<uint32_t>> due;
    } cases[] = {
        {"a byte after the frame", {login + "\r"}, {shownLogin + "\r"}, {4}},
        {"byte commands around the frame",
         {"\x1B\x30" + login + "\x1B\x31"},
         {"\x1B\x30" + shownLogin + "\x1B\x31"},
         {4}},
        // Until its frame has ended, all but the header is masked; then the rest shows as the request would.
        {"two pieces",
         {login.substr(0, password + 2), login.substr(password + 2)},
         {shownLogin.substr(0, 3) + stars(password + 2 - 3), shownLogin.substr(password + 2)},
         {4}},
        {"byte by byte, the frame's end alone",
         {login.substr(0, login.size() - 1), "\x03"},
         {shownLogin.substr(0, 3) + stars(login.size() - 4), "\x03"},
         {4}},
        {"a harmless frame, then the login", {harmless + login}, {harmless + shownLogin}, {4}},
        {"the login, then a harmless frame", {login + harmless}, {shownLogin + harmless}, {4}},
        {"a login that a new frame cuts short",
         {login.substr(0, password) + pairing},
         {shownLogin.substr(0, 3) + stars(password - 3) + shownPairingRequest()},
         {6}},
        {"two secret requests", {login + pairing}, {shownLogin + shownPairingRequest()}, {4, 6}},
        // A device may take a request that the driver would refuse as an answer.
        {"a login with a header that no answer has",
         {refusedHeader},
         {section("\x02"
                  "4|XY\x1COLU|A****|B") +
          stars(6 + 4) + "\x03"},
         {4}},
        // An empty number is 1.
        {"a login without a number, with a header that no answer has, under a mnemonic that begins like a login's",
         {frame("|XY", "OLUX|Auser|Bsecret")},
         {section("\x02|XY\x1C") + stars(18 + 4) + "\x03"},
         {1}},
        {"a login after a later FS, in two pieces",
         {laterLogin.substr(0, laterPassword), laterLogin.substr(laterPassword)},
         {laterLogin.substr(0, laterMnemonic) + stars(laterPassword - laterMnemonic),
          stars(laterLogin.size() - laterPassword - 1) + "\x03"},
         {4}},
        // Past the longest frame, no more of it is kept, and the rest is masked as its start was.
        {"a login longer than any frame, in many sends",
         {login.substr(0, password), std::string(600, 'x'), std::string(600, 'y'), std::string(600, 'z') + "\x03"},
         {shownLogin.substr(0, 3) + stars(password - 3), stars(600), stars(600), stars(600) + "\x03"},
         {4}},
        {"a harmless frame longer than any frame",
         {harmless.substr(0, harmless.find("open")) + std::string(1100, 'x') + "\x03"},
         {harmless.substr(0, harmless.find("open")) + std::string(1100, 'x') + "\x03"},
         {}},
        {"a login at the longest frame",
         {longestLogin},
         {section("\x02"
                  "4\x1COLU|A****|B") +
          stars(longestLogin.size() - 15) + "\x03"},
         {4}},
        {"a login a byte longer", {cutLogin}, {cutLogin.substr(0, 3) + stars(cutLogin.size() - 4) + "\x03"}, {4}},
        // Each frame is kept afresh, whatever became of the bytes past the longest frame of the one before.
        {"two harmless frames longer than any frame, then a login whose password runs past the longest",
         {longHarmless + "\x03", longHarmless + "\x03" + longLaterLogin},
         {longHarmless + "\x03", longHarmless + "\x03" + longLaterLogin.substr(0, laterMnemonic) +
                                     stars(longLaterLogin.size() - laterMnemonic - 1) + "\x03"},
         {4}},
        // Bytes that are not kept are watched as those outside frames are, and what follows a mask is masked too.
        {"a login past the longest frame of a harmless one",
         {longHarmless + section("\x1COLU|Auser|Bsec\x03ret")},
         {longHarmless + "\x1C" + stars(14) + "\x03***"},
         {}},
        // A frame without a header end holds no mnemonic.
        {"a byte command holding an STX and then an ETX", {byteCommand}, {byteCommand}, {}},
        {"the same, and then another byte command",
         {byteCommand, "\x1B\x30\x1B\x31"},
         {byteCommand, "\x1B\x30\x1B\x31"},
         {}},
        {"every byte value", {everyByte}, {everyByte}, {}},
        // What the device does not take as a frame is masked from where a secret may begin, and so is its rest.
        {"a login without its STX", {login.substr(1)}, {login.substr(1, 2) + stars(login.size() - 3)}, {}},
        {"the mnemonic's first letters at the end of a send, without the STX",
         {login.substr(1, 4), login.substr(5)},
         {login.substr(1, 2) + "**", stars(login.size() - 5)},
         {}},
        {"an FS and a letter at the end of a send, then a harmless mnemonic",
         {"\x1B\x1CO", "MO_S16\x1B"},
         {"\x1B\x1C*", "MO_S16\x1B"},
         {}},
        {"an ETX inside the password",
         {innerEtx + harmless},
         {innerEtx.substr(0, 3) + stars(etx - 3) + "\x03" + stars(innerEtx.size() - etx - 1) + harmless},
         {4}},
        {"an STX inside the password",
         {innerStx},
         {innerStx.substr(0, 3) + stars(stx - 3) + "\x02" + stars(innerStx.size() - stx - 2) + "\x03"},
         {}},
        {"an STX and then an FS inside the password",
         {innerStxAndFs},
         {innerStxAndFs.substr(0, 3) + stars(stx - 3) + "\x02" + stars(innerStxAndFs.size() - stx - 2) + "\x03"},
         {}},
        {"the rest of a login cut short, then a byte command",
         {innerEtx.substr(0, etx + 1), innerEtx.substr(etx + 1) + "\x1B\x30"},
         {innerEtx.substr(0, 3) + stars(etx - 3) + "\x03", stars(innerEtx.size() - etx - 1 + 2)},
         {4}},
        // A device may read a number of its own from a header that the driver cannot read: any answer may carry it.
        {"a pairing whose number is no number",
         {frame("7x", "OPU|A1234567890|B4711")},
         {shownPairingNumbered("7x")},
         {std::nullopt}},
        {"a pairing whose number is wider than 32 bits",
         {frame("4294967296", "OPU|A1234567890|B4711")},
         {shownPairingNumbered("4294967296")},
         {std::nullopt}},
        // Once the mnemonic is known to be harmless, the bytes that follow show as they are.
        {"a harmless frame in pieces",
         {status.substr(0, mnemonic + 1), status.substr(mnemonic + 1, 1), status.substr(mnemonic + 2)},
         {status.substr(0, mnemonic) + "*", "M", status.substr(mnemonic + 2)},
         {}},
    };
    const LinkAddress link{.tcp = true, .host = "192.168.1.20", .tcpPort = 4001};
    for (const auto& [name, sends, shown, due] : cases) {
        SCOPED_TRACE(name);
        resetAll();
        OpenedLinkAddress = link;
        std::vector<std::string> shownSends;
        for (const std::string& bytes : sends) {
            shownSends.push_back(shownHostBytes(bytes));
        }
        EXPECT_EQ(shownSends, shown);
        std::vector<std::optional<uint32_t>> dueIds;
        for (const SecretExchangeDue& exchange : SecretExchangesDue) {
            dueIds.push_back(exchange.commandId);
            EXPECT_EQ(exchange.link, link) << "due on the link that it was sent on";
        }
        EXPECT_EQ(dueIds, due);
    }
    resetAll();
    OpenedLinkAddress = {};
}

// Streams of logins and pairings that the host sends as they stand, whole or broken, among other bytes, cut into sends
// at random. Their secrets are made of 'q', which nothing else holds, and of bytes that a device's reader may take for
// the bounds of a frame or of a group.
TEST(HostBytes, WhatTheHostSendsAsItStandsShowsNoByteOfASecretHoweverItIsBrokenOrCut) {
    std::mt19937 random(38);
    const auto below = [&](size_t count) { return static_cast<size_t>(random() % count); };
    const auto secret = [&] {
        constexpr std::string_view marks = "\x02\x03\x1C\x1D\x1B";
        std::string text(1 + below(12), 'q');
        for (char& c : text) {
            c = below(4) == 0 ? marks[below(marks.size())] : c;
        }
        return text;
    };
    const auto secretRequest = [&] {
        const std::string_view mnemonic = below(2) == 0 ? "OLU" : "OPU";
        const std::string header = below(3) == 0 ? "" : std::to_string(below(100));
        std::string bytes = sim::frameAround(header + FS + std::string(mnemonic) + std::string{GS, 'A'} + secret() +
                                             std::string{GS, 'B'} + secret());
        if (below(4) == 0) {
            bytes[bytes.size() - 2] ^= 1;  // a CRC that fails
        }
        return below(3) == 0 ? bytes.substr(1) : bytes;  // the STX lost
    };
    const std::string others[] = {frame("5", "XTR|Aopen"), "\x1B\x30", frame("5", "XTR|Aopen").substr(0, 6),
                                  "\x1B\x06\x02\x01\x03"};
    for (int round = 0; round < 20000; ++round) {
        resetAll();
        std::string stream;
        for (size_t part = 0, parts = 1 + below(4); part < parts; ++part) {
            stream += below(2) == 0 ? secretRequest() : others[below(std::size(others))];
        }
        std::vector<std::string> sends;
        std::string shown;
        for (size_t at = 0; at < stream.size();) {
            sends.push_back(stream.substr(at, 1 + below(stream.size() - at)));
            at += sends.back().size();
            const std::string shownSend = shownHostBytes(sends.back());
            ASSERT_EQ(shownSend.size(), sends.back().size()) << "each byte shows as itself or as '*'";
            shown += shownSend;
        }
        if (shown.find('q') != std::string::npos) {
            std::string readableSends;
            for (const std::string& bytes : sends) {
                readableSends += "[" + sim::readable(bytes) + "]";
            }
            FAIL() << readableSends << " shows as " << sim::readable(shown);
        }
    }
    resetAll();
}

}  // namespace
}  // namespace morw::legacy
