// The wire form of a text frame: STX, header, FS, data, four CRC digits, ETX. Nothing here touches the link.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "legacy/engine/frame.hpp"

namespace morw::legacy {

/// The CRC text and the ETX.
inline constexpr size_t frameTrailerLength = 5;

/// Renders the header texts and the CRC into `frame` and returns the bytes from STX to ETX.
std::string encodeFrame(TFraMe& frame);

/// Whether an encoded frame holds an STX or ETX inside, which the device would take for the end of the frame.
bool hasInnerFrameMark(std::string_view bytes);

/// Gathers the bytes of one frame from a stream that may hold noise.
class FrameAssembler {
public:
    /// Bytes beyond this length are dropped.
    static constexpr size_t longestFrame = 1024;

    /// Takes the next byte of the stream; true when it ends a frame.
    bool add(char byte);
    std::string_view bytes() const { return bytes_; }
    /// Whether bytes of the frame were dropped.
    bool cut() const { return cut_; }

private:
    std::string bytes_;
    bool cut_ = false;
};

struct FrameVerdict {
    uint8_t code = 0;
    /// What the header check found; empty for a good frame, and for a damaged one, whose header means nothing.
    std::string diagnostic;
};

/// Whether gathered bytes, from STX to ETX, end with the CRC of what they hold.
bool hasSoundCrc(std::string_view bytes);

/// Checks the gathered bytes of an answer and, once its CRC is found right, splits them into `frame`.
FrameVerdict decodeFrame(std::string_view bytes, TFraMe& frame);

// The rules for three header fields of an answer.
bool isAcceptedReceiverStatus(const TFraMeString& field);
bool isAcceptedDataTransformation(const TFraMeString& field);
bool isAcceptedDirection(const TFraMeString& field);

/// Whether a frame's direction is that of an answer: empty, or beginning with a lower-case letter.
bool isAnswerDirection(std::string_view direction);

}  // namespace morw::legacy
