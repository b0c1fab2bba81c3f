// The answer frame of a direct connection: its checks, its seven header fields and its data section.
#pragma once

#include <array>
#include <string>

#include "stx/link/frame.hpp"

namespace morw::stx::frame {

/// A range that `parse` has not found is empty and lies at the end of the bytes.
class InputFrame final : public Frame {
public:
    explicit InputFrame(Buffer bytes) : Frame(std::move(bytes)) {}

    /// Checks the CRC, the STX, the header and its fields, in this order. A bad CRC throws `ex::Generic` (23), every
    /// other fault `ex::StxFrameStructure` (254), and the frame is then of no use. The last byte is not looked at.
    void parse();

    /// The steps of `parse` that read one header field each, once the ranges are set.
    void initCommandId();
    void initReceiverStatus();
    void initFrameNo();
    void initMaxFrameNo();
    void initDataTransformation();
    void initDirection();
    void initSender();

    int32_t commandId() const { return commandId_; }
    std::string receiverStatus() const { return text(ReceiverStatus); }
    int32_t frameNo() const { return frameNo_; }
    int32_t maxFrameNo() const { return maxFrameNo_; }
    std::string dataTransformation() const;
    /// 0 when the field is empty.
    Byte direction() const { return direction_; }
    const std::string& sender() const { return sender_; }

    Range headerRange() const { return range(Header); }
    Range commandIdRange() const { return range(CommandId); }
    Range receiverStatusRange() const { return range(ReceiverStatus); }
    Range frameNoRange() const { return range(FrameNo); }
    Range maxFrameNoRange() const { return range(MaxFrameNo); }
    Range dataTransformationRange() const { return range(DataTransformation); }
    Range directionRange() const { return range(Direction); }
    Range senderRange() const { return range(Sender); }
    /// Begins at the first byte after the header that is neither FS nor GS.
    Range dataRange() const { return range(Data); }
    /// The four digits.
    Range crcRange() const { return range(Crc); }
    size_t dataLength() const { return dataRange().size(); }

private:
    /// The header fields come first, in their order on the wire.
    enum Part : size_t {
        CommandId,
        ReceiverStatus,
        FrameNo,
        MaxFrameNo,
        DataTransformation,
        Direction,
        Sender,
        Header,
        Data,
        Crc,
        PartCount
    };

    /// Counted back from the end of the bytes, so that a copy of the frame refers to its own.
    struct Place {
        std::ptrdiff_t first = 0;
        std::ptrdiff_t last = 0;
    };

    void splitHeader();
    void locateData();
    void locate(size_t part, Buffer::const_iterator first, Buffer::const_iterator last);
    Range range(Part part) const;
    std::string text(Part part) const;
    int32_t number(Part part, const char* method) const;

    std::array<Place, PartCount> places_;
    int32_t commandId_ = 0;
    int32_t frameNo_ = defaultNumber;
    int32_t maxFrameNo_ = defaultNumber;
    std::string dataTransformation_;
    Byte direction_ = 0;
    std::string sender_;
};

}  // namespace morw::stx::frame
