#include "legacy/engine/frame_codec.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/number_text.hpp"
#include "legacy/engine/text_splitter.hpp"
#include "runtime/crc16.hpp"

namespace morw::legacy {
namespace {

constexpr size_t crcDigits = frameTrailerLength - 1;
constexpr size_t shortestFrame = 1 + frameTrailerLength;
constexpr uint32_t highestHeaderNumber = 999'999'999;
constexpr size_t longestHeaderText = 9;
constexpr std::string_view noTransformation = "NDT";

std::array<TFraMeString*, 7> fieldsOf(TFraMe::Header& header) {
    return {&header.command_id,          &header.receiver_status, &header.frame_no, &header.max_frame_no,
            &header.data_transformation, &header.direction,       &header.sender};
}

/// The bytes that the CRC covers.
std::string_view contentOf(std::string_view bytes) {
    return bytes.substr(1, bytes.size() - shortestFrame);
}

/// A field that has its default value travels empty.
void renderHeader(TFraMe::Header& header) {
    for (TFraMeString* field : {&header.command_id, &header.frame_no, &header.max_frame_no}) {
        field->text = field->value == 1 ? std::string() : std::to_string(field->value);
    }
    if (header.receiver_status.text == "ALL") {
        header.receiver_status.text.clear();
    }
    if (header.data_transformation.text == noTransformation) {
        header.data_transformation.text.clear();
    }
    for (TFraMeString* field : fieldsOf(header)) {
        field->id = noTag;
        field->valid = true;
    }
}

bool readCrc(std::string_view digits, TFraMeString& crc) {
    crc.text = digits;
    uint32_t value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr != digits.data() + digits.size()) {
        return false;
    }
    crc.value = value;
    return true;
}

/// Reads the CRC of gathered bytes into `crc`; false when there is none, or it is not that of what they hold.
bool readSoundCrc(std::string_view bytes, TFraMeString& crc) {
    return bytes.size() >= shortestFrame && readCrc(bytes.substr(bytes.size() - frameTrailerLength, crcDigits), crc) &&
           crc.value == alg::crc16(contentOf(bytes));
}

/// False when the content has no end of header.
bool splitContent(std::string_view content, TFraMe& frame) {
    TextSplitter sections(content, FS);
    TextSplitter headerTexts(sections.nextOrEmpty(), GS);
    for (TFraMeString* field : fieldsOf(frame.header)) {
        field->text = headerTexts.nextOrEmpty();
    }
    const std::optional<std::string_view> data = sections.next();
    frame.data.text = data.value_or("");
    return data.has_value();
}

std::string describe(std::string_view name, const TFraMeString& field) {
    return std::string("TavexSTX:frame_from_dev->header->").append(name).append("\"").append(field.text).append("\"");
}

FrameVerdict rejected(std::string_view name, const TFraMeString& field) {
    return {MORWICK_E_BAD_ANSWER, describe(name, field)};
}

FrameVerdict checkHeader(TFraMe::Header& header) {
    if (!header.command_id.ParseUnsignedInRange(0, highestHeaderNumber, 1, true)) {
        return rejected("command_id->", header.command_id);
    }
    if (header.receiver_status.text.size() > longestHeaderText) {
        return rejected("receiver_status->", header.receiver_status);
    }
    if (!isAcceptedReceiverStatus(header.receiver_status)) {
        return {code::frameRefused, header.receiver_status.text};
    }
    if (!header.frame_no.ParseUnsignedInRange(1, highestHeaderNumber, 1, true)) {
        return rejected("frame_no->", header.frame_no);
    }
    if (!header.max_frame_no.ParseUnsignedInRange(0, highestHeaderNumber, 1, true)) {
        return rejected("max_frame_no->", header.max_frame_no);
    }
    if (header.max_frame_no.value != 0 && header.max_frame_no.value < header.frame_no.value) {
        return {MORWICK_E_BAD_ANSWER,
                describe("frame_no->", header.frame_no) + " > " + describe("max_frame_no->", header.max_frame_no)};
    }
    if (!isAcceptedDataTransformation(header.data_transformation)) {
        return rejected("data_transformation->", header.data_transformation);
    }
    if (!isAcceptedDirection(header.direction)) {
        return rejected("direction->", header.direction);
    }
    if (header.sender.text.size() > longestHeaderText) {
        return rejected("sender->", header.sender);
    }
    return {};
}

}  // namespace

std::string encodeFrame(TFraMe& frame) {
    TFraMe::Header& header = frame.header;
    renderHeader(header);
    TFraMeString joined;
    JoinFrameFields(joined, noTag, GS, header.command_id, header.receiver_status, header.frame_no, header.max_frame_no,
                    header.data_transformation, header.direction, header.sender);

    std::string bytes;
    bytes.reserve(shortestFrame + joined.text.size() + 1 + frame.data.text.size());
    bytes.append(1, STX).append(joined.text).append(1, FS).append(frame.data.text);
    frame.crc.value = alg::crc16(std::string_view(bytes).substr(1));
    frame.crc.text = hexText(frame.crc.value, crcDigits);
    bytes.append(frame.crc.text).append(1, ETX);
    return bytes;
}

bool hasInnerFrameMark(std::string_view bytes) {
    return std::ranges::any_of(contentOf(bytes), [](char byte) { return byte == STX || byte == ETX; });
}

bool FrameAssembler::add(char byte) {
    if (byte == STX) {
        bytes_.clear();
        cut_ = false;
    } else if (bytes_.empty()) {
        return false;
    }
    if (bytes_.size() < longestFrame) {
        bytes_ += byte;
    } else {
        cut_ = true;
    }
    return byte == ETX;
}

bool hasSoundCrc(std::string_view bytes) {
    TFraMeString crc;
    return readSoundCrc(bytes, crc);
}

FrameVerdict decodeFrame(std::string_view bytes, TFraMe& frame) {
    if (!readSoundCrc(bytes, frame.crc) || !splitContent(contentOf(bytes), frame)) {
        return {MORWICK_E_BAD_ANSWER, {}};
    }
    return checkHeader(frame.header);
}

bool isAcceptedReceiverStatus(const TFraMeString& field) {
    return field.text.empty() || field.text == "SA";
}

bool isAcceptedDataTransformation(const TFraMeString& field) {
    return field.text.empty() || field.text == noTransformation;
}

bool isAcceptedDirection(const TFraMeString& field) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return field.text.empty() || (field.text.size() == 1 && isLetter(field.text.front()));
}

bool isAnswerDirection(std::string_view direction) {
    return direction.empty() || (direction.front() >= 'a' && direction.front() <= 'z');
}

}  // namespace morw::legacy
