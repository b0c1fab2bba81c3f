#include "online_driver/transport/comm_log.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "online_driver/hex.hpp"
#include "online_driver/polish_letters.hpp"
#include "online_driver/version.hpp"
#include "platform/clock.hpp"
#include "platform/folders.hpp"
#include "platform/path_text.hpp"

namespace quorel {
namespace {

constexpr size_t longestLine = 3997;
constexpr std::string_view truncationMark = "  !!((log truncated))!!  ";

struct NamedByte {
    char byte;
    std::string_view name;
};

constexpr NamedByte namedBytes[] = {
    {'\x05', "<ENQ>"}, {'\n', "<LF>"}, {'\r', "<CR>"}, {'\x10', "<DLE>"}, {'\x1B', "<ESC>"},
};

void appendRendered(std::string& line, char byte) {
    if ((byte >= ' ' && byte <= '~') || polishLetters.find(byte) != std::string_view::npos) {
        line += byte;
    } else if (const auto* named = std::ranges::find(namedBytes, byte, &NamedByte::byte);
               named != std::end(namedBytes)) {
        line += named->name;
    } else {
        line += '<';
        appendHex(line, static_cast<uint8_t>(byte), HexCase::Upper);
        line += '>';
    }
}

std::string_view prefixOf(CommLog::Kind kind) {
    switch (kind) {
        case CommLog::Kind::Sent:
            return "PC -> ";
        case CommLog::Kind::Received:
            return "PC <- ";
        case CommLog::Kind::Message:
            break;
    }
    return "MSG ";
}

std::string timeStamp() {
    const platform::LocalTime now = platform::localTime();
    char text[96];
    std::snprintf(text, sizeof text, "[%d-%02d-%02d %02d:%02d:%02d:%03d]", now.year, now.month, now.day, now.hour,
                  now.minute, now.second, now.millisecond);
    return text;
}

std::string fileName() {
    const platform::LocalTime now = platform::localTime();
    char text[96];
    std::snprintf(text, sizeof text, "%d-%02d-%02d %02d`%02d`%02d.txt", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

// The first level is taken for the drive and is never created. A failure shows when the file is opened.
void createLevels(const std::filesystem::path& folder) {
    std::filesystem::path level;
    for (const std::filesystem::path& name : folder) {
        const bool isFirst = level.empty();
        level /= name;
        if (std::error_code ignored; !isFirst) {
            std::filesystem::create_directory(level, ignored);
        }
    }
}

void printDiagnostic(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

void CommLog::enable(std::string_view folder) {
    if (state_ == State::NeverOpened) {
        open(folder.empty() ? platform::pathToText(platform::quorelLogFolder()) : std::string(folder));
        writeLine(driverVersionText, Kind::Message);
        writeLine("WINDOWS", Kind::Message);
    }
    state_ = State::On;
}

void CommLog::disable() {
    if (isOn()) {
        state_ = State::Off;
    }
}

void CommLog::open(std::string folder) {
    std::ranges::replace(folder, '\\', '/');  // hosts write either, and every system takes the slash
    createLevels(platform::pathFromText(folder));
    const std::string path = folder + '/' + fileName();
    // Appended to, since a quick reconnection falls in the same second and so gets the same name.
    file_.reset(std::fopen(path.c_str(), "a"));
    if (const int error = errno; !file_) {
        printDiagnostic("Blad otwierania logu komunikacyjnego " + std::to_string(error) + "\n");
    }
}

bool CommLog::writeLine(std::string_view data, Kind kind) {
    if (data.empty() || !file_) {
        return false;
    }
    std::string line = timeStamp();
    line += prefixOf(kind);
    const size_t room = longestLine - line.size();
    for (const char byte : data.substr(0, room)) {
        appendRendered(line, byte);
    }
    if (data.size() > room) {
        line += truncationMark;
    }
    line += '\n';
    // One call for the whole line keeps the lines of two threads apart.
    return std::fwrite(line.data(), line.size(), 1, file_.get()) == 1 && std::fflush(file_.get()) == 0;
}

}  // namespace quorel
