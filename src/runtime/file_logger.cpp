#include "runtime/file_logger.hpp"

#include <cstdio>
#include <limits>
#include <utility>

#include "runtime/exceptions.hpp"

namespace morw::out {
namespace {

namespace fs = std::filesystem;

constexpr int32_t everyLevel = std::numeric_limits<int32_t>::min();
constexpr size_t lineWidth = 120;
constexpr size_t columnsPerByte = 3;
// File names sort by age only while the cut-off year has four digits.
constexpr int32_t longestRetentionDays = 200'000;

// The C streams, unlike std::cout, are ready however early in the load the first record comes.
void print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

Logger::Logger(fs::path directory, std::string prefix, int32_t level, bool toConsole, bool toFile,
               int32_t retentionDays)
    : directory_(std::move(directory)),
      prefix_(std::move(prefix)),
      fileName_(nameOfLogStartedAt(DateTime())),
      level_(level),
      toConsole_(toConsole),
      toFile_(toFile),
      retentionDays_(retentionDays != 0 ? retentionDays : defaultRetentionDays),
      enabled_(!directory_.empty()) {
    open();
}

Logger::~Logger() {
    if (enabled_) {
        flush();
    }
}

void Logger::open() {
    std::error_code unknown;
    if (!toFile_ || !fs::exists(directory_, unknown)) {
        level_ = LogLevel::errorsOnly;
        return;
    }
    purgeOldLogs(retentionDays_);

    // Another load in the same second has the same file name, hence the appending.
    const File path(directory_, fileName_);
    file_.open(path.native(), std::ios::app | std::ios::binary);
    if (!file_) {
        print(stderr, "Błąd otwarcia pliku dla logowania : " + path.path() + '\n');
    }
}

std::string Logger::nameOfLogStartedAt(const DateTime& time) const {
    return prefix_ + '-' + time.fileStamp() + ".txt";
}

void Logger::purgeOldLogs(int32_t days) {
    if (!enabled_ || days <= 0 || days > longestRetentionDays) {
        return;
    }
    DateTime cutOff;
    cutOff.subtractDays(static_cast<uint32_t>(days));
    const fs::path oldestKept = File::fromText(nameOfLogStartedAt(cutOff));
    const fs::path stem = File::fromText(prefix_);

    std::error_code listing;
    for (fs::directory_iterator entry(directory_, listing), end; !listing && entry != end; entry.increment(listing)) {
        const fs::path name = entry->path().filename();
        if (name.native().starts_with(stem.native()) && name.native() < oldestKept.native()) {
            std::error_code leftForTheNextLoad;
            fs::remove(entry->path(), leftForTheNextLoad);
        }
    }
}

void Logger::setLevel(int32_t level) {
    if (level == LogLevel::errorsOnly || file_.good()) {
        level_ = level;
    }
}

void Logger::error(const DateTime& time, const ex::Generic& exception) {
    if (beginRecord(everyLevel, time, "|ERROR | ")) {
        line_.append(exception.describe()).append("\n");
        flush();
    }
}

void Logger::errorLine(const DateTime& time, Text message, Text className, Text method) {
    writeMessage(everyLevel, time, "|ERROR ", message, className, method);
}

void Logger::debug(const DateTime& time, Text message, Text className, Text method) {
    writeMessage(LogLevel::debug, time, "|DEBUG ", message, className, method);
}

void Logger::trace(const DateTime& time, Text message, Text className, Text method) {
    writeMessage(LogLevel::trace, time, "|TRACE ", message, className, method);
}

void Logger::dump(const DateTime& time, Text bytes, Text className, Text method) {
    if (beginRecord(LogLevel::trace, time, {})) {
        appendOrigin(className, method);
        finishWithRows(bytes);
    }
}

void Logger::frameIn(const DateTime& time, Text bytes, Text name, int32_t number) {
    writeFrame(time, "|PC<-FP", bytes, name, number);
}

void Logger::frameOut(const DateTime& time, Text bytes, Text name, int32_t number) {
    writeFrame(time, "|PC->FP", bytes, name, number);
}

void Logger::time(const DateTime& time, uint64_t milliseconds, Text name) {
    if (beginRecord(LogLevel::timing, time, "|TIME  | ")) {
        line_.append(name).append(" : ").append(std::to_string(milliseconds)).append(" [ms]\n");
        flush();
    }
}

bool Logger::beginRecord(int32_t gate, const DateTime& time, Text tag) {
    if (!enabled_ || level_ < gate || !(toFile_ || toConsole_)) {
        return false;
    }
    time.appendLogStamp(line_);
    line_ += tag;
    return true;
}

void Logger::writeMessage(int32_t gate, const DateTime& time, Text tag, Text message, Text className, Text method) {
    if (!beginRecord(gate, time, tag)) {
        return;
    }
    appendOrigin(className, method);
    if (!message.empty()) {
        line_.append(message.size() > lineWidth ? "\n" : "| ").append(message);
    }
    line_ += '\n';
    flush();
}

void Logger::writeFrame(const DateTime& time, Text tag, Text bytes, Text name, int32_t number) {
    if (!beginRecord(LogLevel::frames, time, tag)) {
        return;
    }
    if (number != 0) {
        line_.append("| ").append(name).append("::").append(std::to_string(number));
    }
    finishWithRows(bytes);
}

void Logger::appendOrigin(Text className, Text method) {
    if (className.empty()) {
        return;
    }
    line_.append("| ").append(className);
    if (!method.empty()) {
        line_.append("::").append(method);
    }
}

void Logger::finishWithRows(Text bytes) {
    line_ += '\n';
    formatHex(bytes);
    formatPrintable(bytes);
    flush();
}

char* Logger::appendBlankRow(size_t byteCount) {
    const size_t start = line_.size();
    line_.append(byteCount * columnsPerByte, ' ').push_back('\n');
    return line_.data() + start;
}

void Logger::formatHex(Text bytes) {
    constexpr Text digits = "0123456789ABCDEF";
    char* column = appendBlankRow(bytes.size());
    for (const uint8_t byte : asBytes(bytes)) {
        column[0] = digits[byte / digits.size()];
        column[1] = digits[byte % digits.size()];
        column += columnsPerByte;
    }
}

void Logger::formatPrintable(Text bytes) {
    char* column = appendBlankRow(bytes.size());
    for (const char character : bytes) {
        if (character >= ' ' && character <= '~') {
            *column = character;
        }
        column += columnsPerByte;
    }
}

void Logger::flush() {
    if (toConsole_) {
        print(stdout, Text(line_).substr(1));
    }
    if (toFile_) {
        // One write for the whole record. On a file that was never opened it fails, which `setLevel` then sees.
        file_.write(line_.data(), std::ssize(line_)).flush();
    }
    line_.resize(1);
}

}  // namespace morw::out
