// The logger that writes one file for each load of the library and, when asked, the same records to standard output.
#pragma once

#include <filesystem>
#include <fstream>

#include "runtime/file.hpp"
#include "runtime/logger.hpp"

namespace morw::out {

/// Each record is on its way to the disk when its writer returns, so that the log survives a crash of the host.
class Logger final : public LoggerInterface {
public:
    /// Opens "<prefix>-<start time>.txt" in `directory` and deletes the logs older than `retentionDays` (0 means 7).
    /// The folder is never created: without it, or without `toFile`, there is no file and the level drops to 0.
    /// With an empty `directory` no record is written anywhere.
    Logger(std::filesystem::path directory, std::string prefix, int32_t level, bool toConsole, bool toFile,
           int32_t retentionDays);
    ~Logger() override;

    using LoggerInterface::dump;
    using LoggerInterface::frameIn;
    using LoggerInterface::frameOut;
    using LoggerInterface::trace;

    void setRetentionDays(int32_t days) override { retentionDays_ = days; }
    void purgeOldLogs(int32_t days) override;

    void error(const DateTime& time, const ex::Generic& exception) override;
    void errorLine(const DateTime& time, Text message, Text className, Text method) override;
    void debug(const DateTime& time, Text message, Text className, Text method) override;
    void trace(const DateTime& time, Text message, Text className, Text method) override;
    void dump(const DateTime& time, Text bytes, Text className, Text method) override;
    void frameIn(const DateTime& time, Text bytes, Text name, int32_t number) override;
    void frameOut(const DateTime& time, Text bytes, Text name, int32_t number) override;
    void time(const DateTime& time, uint64_t milliseconds, Text name) override;

    void setLevel(int32_t level) override;
    std::string fileName() const override { return fileName_; }
    void setLogToConsole(bool on) override { toConsole_ = on; }
    void setLogToFile(bool on) override { toFile_ = on; }
    int32_t level() const override { return level_; }
    bool logToFile() const override { return toFile_; }
    bool logToConsole() const override { return toConsole_; }

private:
    void open();
    std::string nameOfLogStartedAt(const DateTime& time) const;

    /// Starts a record in `line_`, unless nobody would see it.
    bool beginRecord(int32_t gate, const DateTime& time, Text tag);
    void writeMessage(int32_t gate, const DateTime& time, Text tag, Text message, Text className, Text method);
    void writeFrame(const DateTime& time, Text tag, Text bytes, Text name, int32_t number);
    void appendOrigin(Text className, Text method);
    void finishWithRows(Text bytes);
    char* appendBlankRow(size_t byteCount);
    void formatHex(Text bytes);
    void formatPrintable(Text bytes);
    void flush();

    std::filesystem::path directory_;
    std::string prefix_;
    std::string fileName_;
    /// The record under construction, after the line feed that parts it from the previous one in the file.
    std::string line_ = "\n";
    std::ofstream file_;
    int32_t level_;
    bool toConsole_;
    bool toFile_;
    int32_t retentionDays_;
    bool enabled_;
};

}  // namespace morw::out
