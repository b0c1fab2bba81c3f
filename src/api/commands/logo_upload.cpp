#include "api/commands/logo_upload.hpp"

#include <algorithm>
#include <utility>

#include "api/commands/esc_exchange.hpp"
#include "api/commands/logo_bitmap.hpp"
#include "api/commands/text_command.hpp"
#include "legacy/engine/number_text.hpp"
#include "platform/file_handle.hpp"

namespace morw::api {
namespace {

/// As many bytes as one frame carries, at two characters each.
constexpr size_t framePieceSize = 469;
constexpr int32_t bitmapKind = 2;
/// The upload closes with one request for each of eight places, of which only that of the logo is marked.
constexpr int32_t logoPlace = 1;
constexpr int32_t lastPlace = 8;

class LogoFile {
public:
    /// Fails with `code` when the file does not open.
    LogoFile(const char* path, int32_t code) : handle_(platform::file::open(path, platform::file::Access::Read)) {
        require(handle_ != platform::file::noHandle, code);
    }
    ~LogoFile() { platform::file::close(handle_); }
    LogoFile(const LogoFile&) = delete;
    LogoFile& operator=(const LogoFile&) = delete;

    /// Fewer bytes at the end of the file.
    std::string read(size_t count) {
        std::string bytes(count, '\0');
        bytes.resize(platform::file::read(handle_, bytes));
        return bytes;
    }

    /// The file's bytes up to the limit; none when its size cannot be told.
    std::string readAll() {
        const int64_t size = platform::file::length(handle_).value_or(0);
        return read(static_cast<size_t>(std::min<int64_t>(size, logoFileLimit)));
    }

private:
    int handle_;
};

LogoPieces readPieces(const char* path, std::optional<LogoPieces> (&cut)(std::string_view)) {
    std::optional<LogoPieces> pieces = cut(LogoFile(path, MORWICK_E_CANNOT_OPEN_FILE).readAll());
    require(pieces.has_value(), MORWICK_E_BAD_BITMAP);
    return std::move(*pieces);
}

std::string hexOf(std::string_view bytes) {
    std::string text;
    for (const uint8_t byte : asBytes(bytes)) {
        text += legacy::hexText(byte, 2);
    }
    return text;
}

}  // namespace

void writeLogoSTX(Morwick& facade, const char* path) {
    const auto exchange = [&](std::string_view mnemonic, Fields parameters) {
        TextCommand(mnemonic, parameters).exchange(facade, OnFailure::DeviceError);
    };
    require(readHostText(path).ends_with(".bmp"), MORWICK_E_PARAMETER);
    LogoFile file(path, MORWICK_E_PARAMETER);

    exchange("YBW", {field('X', bitmapKind), field('Z', logoPlace)});
    for (std::string piece = file.read(framePieceSize); !piece.empty(); piece = file.read(framePieceSize)) {
        exchange("YBW", {field('I', hexOf(piece))});
    }
    exchange("YBW", {});
    for (int32_t place = 1; place <= lastPlace; ++place) {
        exchange("YBW", {field('X', bitmapKind), field('Z', place), field('a', place == logoPlace ? "1" : "0"),
                         field('b', "0")});
    }
    exchange(stxCommandNames::writeHeader, {group('d', {field('D', "4")})});
}

void writeLogoEsc(const char* path) {
    int32_t number = 0;
    for (const std::string& block : readPieces(path, logoBlocks)) {
        runTransfer(esc::logoBlock, EscRequest().u16(number++).checked(block));
    }
}

void writeLogoRows(const char* path) {
    const LogoPieces rows = readPieces(path, logoRows);
    require(deviceIs(models::takeLogoAsRows), MORWICK_E_NOT_ON_THIS_MODEL);
    int32_t number = 0;
    for (const std::string& row : rows) {
        runTransfer(esc::logoRow, EscRequest().u8(number++).checked(row));
    }
}

}  // namespace morw::api
