// The upload of a graphic, and its checksum as the printer and as the driver compute it.

#include <string>

#include "online_driver/commands/monochrome_bmp.hpp"
#include "online_driver/hex.hpp"
#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

constexpr size_t pieceLength = 128;
constexpr uint16_t checksumOfBadFile = 0xFFFF;

// What a "^F" frame does, and the one operation of "^c".
constexpr int graphicPiece = 0;
constexpr int graphicControl = 1;
constexpr int graphicChecksumRequest = 10;
constexpr int32_t graphicText = 1;

bool sendGraphicControl(BaseFDev& device, int operation, int32_t number) {
    return device.send(
        device.beginFrame(operation, emptyParameter).mnemonic("^F").numbers(0, 0, 0, 0).texts("0").numbers(number));
}

}  // namespace

bool OnlineFDev::handleCode33(const GraphicRecord& record) {
    return sendGraphicControl(*this, graphicControl, record.number);
}

bool OnlineFDev::handleCode35(const GraphicRecord& record) {
    return sendGraphicControl(*this, graphicChecksumRequest, record.number);
}

bool OnlineFDev::handleCode34(const GraphicRecord& record) {
    const std::optional<std::string> text = bmpToHexText(std::string(fieldText(record.path)));
    if (!text) {
        return false;
    }
    for (size_t offset = 0; offset < text->size(); offset += pieceLength) {
        if (!sendLogoHex(record.number, text->size(), offset, std::string_view(*text).substr(offset, pieceLength))) {
            return false;
        }
    }
    return true;
}

bool OnlineFDev::sendLogoHex(int32_t number, size_t totalLength, size_t offset, std::string_view piece) {
    return send(beginFrame(graphicPiece, emptyParameter)
                    .mnemonic("^F")
                    .numbers(0)
                    .sizes(totalLength, offset, piece.size())
                    .texts(unchanged(piece))
                    .numbers(number));
}

bool OnlineFDev::handleCode36(GraphicRecord& record) {
    return readAnswer("^f").skipFields(1).numbers(record.value).skipFields(2).texts(record.checksum).store();
}

bool OnlineFDev::handleCode37(GraphicRecord& record) {
    const std::optional<uint16_t> checksum = bmpLogoChecksum(std::string(fieldText(record.path)));
    const uint16_t value = checksum.value_or(checksumOfBadFile);
    const std::string lowByteFirst{static_cast<char>(value), static_cast<char>(value >> 8)};
    storeText(record.checksum, toHex(lowByteFirst, HexCase::Lower));
    return checksum.has_value();
}

bool OnlineFDev::handleCode38(const Code38Record& record) {
    return send(
        beginFrame(graphicText).mnemonic("^c").appendInt(record.number).appendCR().texts(openText(record.text)));
}

}  // namespace quorel
