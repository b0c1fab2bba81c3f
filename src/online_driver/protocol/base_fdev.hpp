// What every command stands on: the connection, the sending of a frame and the reading of an answer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online_driver/protocol/answer.hpp"
#include "online_driver/protocol/command_frame.hpp"
#include "online_driver/protocol/reply_reader.hpp"
#include "online_driver/transport/base_comm.hpp"
#include "quorel/records.h"

namespace quorel {

constexpr int32_t defaultReplyTimeoutMs = 5000;

/// Marks a frame that the printer sends on its own account, and that may come before the answer that is awaited.
constexpr std::string_view unsolicitedMarker = "#Z";

class BaseFDev {
public:
    virtual ~BaseFDev() = default;

    /// Both close an earlier connection first. A transport that failed to open stays, and every write to it fails.
    bool openSerialTransport(const SerialSettings& settings);
    bool openTcpTransport(const TcpSettings& settings);
    void closeTransport() { transport_.reset(); }

    /// Logs this connection and the later ones.
    void enableLog(std::string_view folder);
    void disableLog();
    /// Whether the line was written.
    bool logMessage(std::string_view text) { return transport_ && transport_->log.write(text); }

    /// Choose the encoding of the host's texts. As handlers of a command code they have a result, which is always true.
    bool setTextModeCp1250();
    bool setTextModeUtf8();

    /// Starts the device's one command frame afresh.
    CommandFrame& beginFrame(const auto&... parameters) {
        return commandFrame_.beginFrame(textMode_).parameters(parameters...);
    }

    /// Ends the frame with its checksum and sends it.
    bool send(CommandFrame& frame) { return sendFrame(frame.endFrameWithChecksum().bytes()); }
    bool sendWithoutChecksum(CommandFrame& frame) { return sendFrame(frame.endFrame().bytes()); }
    /// Discards pending input, unless frames wait to leave with the bytes, and writes the bytes in one piece. False
    /// unless all were written.
    bool sendCommand(std::string_view bytes, Push push = Push::Now);
    /// A real-time status question (DLE, ENQ or SUB), which takes along the frames that wait for it.
    bool sendStatusQuestion(std::string_view question);

    /// While one that is on lives, each frame waits over TCP for the status question that follows it, and leaves in
    /// one write with it: the printer gets the same bytes, in one piece. The question ends the wait. A read sends what
    /// waits, and so does the end of the scope.
    class FramesBeforeStatusQuestion {
    public:
        FramesBeforeStatusQuestion(BaseFDev& device, bool on);
        ~FramesBeforeStatusQuestion();
        FramesBeforeStatusQuestion(const FramesBeforeStatusQuestion&) = delete;
        FramesBeforeStatusQuestion& operator=(const FramesBeforeStatusQuestion&) = delete;

    private:
        BaseFDev& device_;
        bool on_;
    };

    /// One byte, within the reply time-out.
    std::optional<uint8_t> readBytes();
    /// What comes up to the end of a frame, or up to a silence of one reply time-out.
    ReplyReader& readReplyFrame();
    /// The next frame that is not an unsolicited one.
    Answer readAnswer();
    Answer readAnswer(std::string_view mnemonic);

protected:
    /// The frame that was read last.
    ReplyReader& reply() { return reply_; }

private:
    template <typename Transport>
    bool openTransport(const auto& settings);
    std::optional<uint8_t> awaitByte();
    bool sendFrame(std::string_view bytes) {
        return sendCommand(bytes, framesAwaitQuestion_ ? Push::WithNext : Push::Now);
    }

    std::unique_ptr<BaseComm> transport_;
    CommandFrame commandFrame_;
    ReplyReader reply_;
    bool logFlag_ = false;
    std::string logFolder_;
    platform::Milliseconds replyTimeoutMs_{defaultReplyTimeoutMs};
    TextMode textMode_ = TextMode::Cp1250;
    bool framesAwaitQuestion_ = false;
};

}  // namespace quorel
