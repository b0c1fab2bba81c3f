// The upload of a file, and frames of the host's own making.

#include <algorithm>
#include <fstream>
#include <string>

#include "online_driver/hex.hpp"
#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

constexpr uint64_t pieceSize = 1024;

enum class RawFrameEnd : int32_t { WithoutChecksum = 0, WithChecksum = 1 };

}  // namespace

bool OnlineFDev::handleCode28(const RawFrameRecord& record) {
    CommandFrame& frame = beginFrame().appendText({fieldText(record.request), HostText::Keep::Everything});
    switch (RawFrameEnd{record.checksumMode}) {
        case RawFrameEnd::WithoutChecksum:
            return sendWithoutChecksum(frame);
        case RawFrameEnd::WithChecksum:
            return send(frame);
    }
    return sendCommand(frame.bytes());
}

bool OnlineFDev::handleCode29(RawFrameRecord& record) {
    Answer answer = readAnswer();
    const std::string_view text = reply().text();
    return answer.set(record.replyText, text.substr(0, text.rfind('\\'))).store();
}

bool OnlineFDev::uploadFile(const FileUploadRecord& record) {
    std::ifstream file(std::string(openText(record.path)), std::ios::binary | std::ios::ate);
    const std::streamoff end = file.tellg();
    if (end < 0 || !file.seekg(0)) {
        return false;
    }
    const auto size = static_cast<uint64_t>(end);
    std::string piece;
    for (uint64_t offset = 0; offset < size; offset += pieceSize) {
        piece.resize(static_cast<size_t>(std::min(pieceSize, size - offset)));
        if (!file.read(piece.data(), std::ssize(piece)) ||
            !sendFileChunk(record.fileName, offset > 0 ? 1 : 0, size, toHex(piece, HexCase::Lower)) ||
            !confirmLastCommand()) {
            return false;
        }
    }
    return true;
}

bool OnlineFDev::handleCode40(const FileUploadRecord& record) {
    return sendFileChunk(record.fileName, record.continuation, 0, "");
}

bool OnlineFDev::sendFileChunk(HostText fileName, int32_t continuation, uint64_t totalSize, std::string_view hexText) {
    return send(beginFrame(continuation, 0)
                    .mnemonic("@A")
                    .sizes(totalSize, hexText.size())
                    .texts(unchanged(fileName), unchanged(hexText)));
}

}  // namespace quorel
