// A device of the STX text protocol. Like the real ones, it also serves ESC commands on the same line.
//
// Data sections are written readably, both ways: '|' is GS, ';' is RS and '~' is US; a backslash goes before any of
// these three, or a backslash, that stands for itself.
//
//     device.answer("YSR", "SA4;B00020000");      // error number 0, then these groups
//     device.next("LIT", refuse(37));             // once
//     device.esc.answer(255, bytes({44}));
//     EXPECT_THAT(device.takeRequests(), ElementsAre("XTR|^", "YSR|R4"));
#pragma once

#include <map>

#include "devices/esc_device.hpp"

namespace sim {

/// The bytes of a readable text, and the reverse.
std::string section(std::string_view readableText);
std::string readable(std::string_view bytes);

/// A whole frame with the right CRC around a readable header and readable data.
std::string frame(std::string_view header, std::string_view data);
/// The same around bytes as they are.
std::string frameAround(std::string_view content);

/// The texts are in the readable form.
struct StxRequest {
    uint32_t id = 1;
    std::string mnemonic;
    /// The groups after the mnemonic.
    std::string data;

    /// The mnemonic and the groups.
    std::string text() const { return data.empty() ? mnemonic : mnemonic + '|' + data; }
    /// The first group with this tag, without the tag; empty when there is none.
    std::string group(char tag) const;
    /// The first record with the tag `record` in that group, without the tag.
    std::string record(char group, char record) const;
};

/// Accepts a command that it was not taught, with an answer that has no groups. A damaged frame is not recorded, and
/// is answered with a receiver status that refuses it.
class StxDevice : public Device, public Script<std::string, StxRequest> {
public:
    /// The standing reply to a command: its groups, a fault (script.hpp), or a function of the request that gives
    /// either.
    void answer(const std::string& mnemonic, Responder<StxRequest, Reply> reply);

    /// The bytes of the answer that its standing reply to this request gives, as the reply is an answer or a refusal.
    std::string standingAnswer(const StxRequest& request) const;

    /// Takes the record of the requests, each as its `text`.
    std::vector<std::string> takeRequests();
    /// The same, each as its mnemonic.
    std::vector<std::string> takeMnemonics();

    void receive(std::string_view bytes, Wire& wire) override;
    void connected() override;

    /// Gets every byte outside a frame.
    EscDevice esc;

private:
    void serveFrame(Wire& wire);
    Reply standingReply(const StxRequest& request) const;

    std::map<std::string, Responder<StxRequest, Reply>> answers_;
    /// The frame so far, from its STX on.
    std::string frame_;
};

}  // namespace sim
