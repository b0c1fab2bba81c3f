#include "stx/link/input_frame.hpp"

#include <algorithm>
#include <string_view>

#include "morwick/result_codes.h"
#include "stx/link/exceptions.hpp"

namespace morw::stx::frame {
namespace {

constexpr const char* parseMethod = "void morw::stx::frame::InputFrame::parse()";

/// The four digits of the CRC, and ETX.
constexpr std::ptrdiff_t trailerLength = 5;

struct HeaderField {
    std::string_view name;
    std::string_view limitName;
    std::ptrdiff_t limit;
};

constexpr HeaderField headerFields[] = {
    {"command_id", "MAX_COMMAND_ID_LENGTH", 9},
    {"receiver_status", "MAX_RECEIVER_STATUS_LENGTH", 9},
    {"frame_no", "MAX_FRAME_NO_LENGTH", 9},
    {"max_frame_no", "MAX_MAX_FRAME_NO_LENGTH", 9},
    {"data_transformation", "MAX_DATA_TRANSFORMATION_LENGTH", 9},
    {"direction", "MAX_DIRECTION_LENGTH", 1},
    {"sender", "MAX_SENDER_LENGTH", 9},
};

struct Rejection {
    std::string_view status;
    const char* text;
};

// Every other status is accepted, and not only "SA", which says that all went well.
constexpr Rejection rejections[] = {
    {"SB", "Niepoprawna długość ramki."},
    {"SC", "Niepoprawny format pola <CRC16>."},
    {"SE", "Niepoprawny format ramki."},
    {"SF", "Niepoprawny format pola <command_id>."},
    {"SG", "Niepoprawny format pola <frame_no>."},
    {"SH", "Niepoprawny format pola <max_frame_no>."},
    {"SI", "Wartość <frame_no> jest większa od <max_frame_no>."},
    {"SJ", "Nieznana wartość lub niepoprawny format pola <data_transformation>."},
    {"SK", "Rozkaz podzielony na zbyt wiele ramek."},
    {"SL", "Rozkaz chwilowo nie może zostać przyjęty do obsługi."},
    {"SM", "Niepoprawny format pola <direction>."},
    {"SN", "Niepoprawny format pola <sender>."},
};

bool endsField(Byte byte) {
    return byte == GS || byte == FS;
}

void checkLength(const HeaderField& field, std::ptrdiff_t length) {
    if (length > field.limit) {
        const std::string name(field.name);
        throw ex::StxFrameStructure("Header error. Field " + name + " is too long. Length = " + std::to_string(length),
                                    parseMethod, name + ".length > " + std::string(field.limitName));
    }
}

}  // namespace

void InputFrame::parse() {
    if (!alg::Buffer::checkCrc(bytes_)) {
        throw morw::ex::Generic(MORWICK_E_BAD_ANSWER, parseMethod, "Incorrect CRC16");
    }
    if (bytes_.front() != STX) {
        throw ex::StxFrameStructure("No STX mark.", parseMethod, "buffer.begin() != STX");
    }
    splitHeader();
    locateData();
    initCommandId();
    initReceiverStatus();
    initFrameNo();
    initMaxFrameNo();
    initDataTransformation();
    initDirection();
    initSender();
}

void InputFrame::splitHeader() {
    auto first = begin() + 1;
    for (size_t field = 0;; ++field) {
        const auto last = std::find_if(first, end(), endsField);
        if (last == end()) {
            throw ex::StxFrameStructure("Header error. No FS mark.", parseMethod,
                                        "Before : while (*bufferIT != FS && bufferIT != _buffer.end())");
        }
        if (field < std::size(headerFields) && first != last) {
            checkLength(headerFields[field], last - first);
            locate(field, first, last);
        }
        if (*last == FS) {
            locate(Header, begin() + 1, last);
            return;
        }
        first = last + 1;
        if (first == end()) {
            throw ex::StxFrameStructure("Header error.", parseMethod,
                                        "After: while (*bufferIT != FS && bufferIT != _buffer.end())");
        }
    }
}

void InputFrame::locateData() {
    const auto digits = end() - trailerLength;
    // The header's FS can lie inside the trailer, whose bytes are checked only loosely; there is no data then.
    locate(Data, std::find_if_not(std::min(headerRange().end(), digits), digits, endsField), digits);
    locate(Crc, digits, end() - 1);
}

void InputFrame::initCommandId() {
    commandId_ = number(CommandId, "void morw::stx::frame::InputFrame::initCommandId()");
}

void InputFrame::initReceiverStatus() {
    const auto* rejection = std::ranges::find(rejections, text(ReceiverStatus), &Rejection::status);
    if (rejection != std::end(rejections)) {
        throw ex::StxFrameStructure(rejection->text, "void morw::stx::frame::InputFrame::initReceiverStatus()", "");
    }
}

void InputFrame::initFrameNo() {
    frameNo_ = number(FrameNo, "void morw::stx::frame::InputFrame::initFrameNo()");
}

void InputFrame::initMaxFrameNo() {
    constexpr const char* method = "void morw::stx::frame::InputFrame::initMaxFrameNo()";
    if (maxFrameNoRange().empty() && !frameNoRange().empty()) {
        throw ex::StxFrameStructure("Header error, max_frame_no not set.", method, "");
    }
    maxFrameNo_ = number(MaxFrameNo, method);
    if (maxFrameNo_ < frameNo_) {
        throw ex::StxFrameStructure("Header error, frame_no is bigger than frame_no.", method, "");
    }
}

void InputFrame::initDataTransformation() {
    dataTransformation_ = text(DataTransformation);
}

void InputFrame::initDirection() {
    direction_ = directionRange().empty() ? 0 : directionRange().front();
}

void InputFrame::initSender() {
    sender_ = text(Sender);
}

std::string InputFrame::dataTransformation() const {
    return dataTransformation_.empty() ? text(DataTransformation) : dataTransformation_;
}

void InputFrame::locate(size_t part, Buffer::const_iterator first, Buffer::const_iterator last) {
    places_.at(part) = {end() - first, end() - last};
}

Range InputFrame::range(Part part) const {
    return {end() - places_[part].first, end() - places_[part].last};
}

std::string InputFrame::text(Part part) const {
    const auto [first, last] = range(part);
    return alg::Buffer::toString(first, last);
}

int32_t InputFrame::number(Part part, const char* method) const {
    const auto [first, last] = range(part);
    try {
        return first == last ? defaultNumber : alg::Buffer::integer(first, last);
    } catch (const morw::ex::Generic&) {
        const std::string name(headerFields[part].name);
        throw ex::StxFrameStructure("Header error, " + name + " is not valid number: " + text(part) + ".", method, "");
    }
}

}  // namespace morw::stx::frame
