// The installation's configuration file and the typed settings read from it.
#pragma once

#include "runtime/file.hpp"
#include "runtime/key_value.hpp"
#include "runtime/logger.hpp"
#include "runtime/printout_method.hpp"

namespace morw::env {

/// The keys that the driver interprets. Any other key is held as text and written back.
struct ConfigKey {
    static constexpr std::string_view displayNo = "DisplayNo";
    static constexpr std::string_view receiptPrintout = "ReceiptPrintout";
    static constexpr std::string_view dailyReportPrintout = "DailyReportPrintout";
    static constexpr std::string_view nonFiscalPrintout = "NonFiscalPrintout";
    static constexpr std::string_view logToConsole = "LogToConsole";
    static constexpr std::string_view logToFile = "LogToFile";
    static constexpr std::string_view logLevel = "LogLevel";
    static constexpr std::string_view deleteLogsOlderThanDays = "DeleteLogsOlderThanDays";
    static constexpr std::string_view forceProtocol = "ForceProtocol";
};

/// The values of the "ForceProtocol" setting.
struct ForcedProtocol {
    static constexpr int32_t detect = 0;
    static constexpr int32_t esc = 1;
    static constexpr int32_t stx = 2;
};

/// The typed settings, with their defaults.
struct Settings {
    std::optional<int32_t> displayNo;
    int32_t receiptPrintout = alg::PrintoutCode::viaDeviceSettings;
    int32_t dailyReportPrintout = alg::PrintoutCode::viaDeviceSettings;
    int32_t nonFiscalPrintout = alg::PrintoutCode::viaDeviceSettings;
    int32_t forceProtocol = ForcedProtocol::detect;
    bool logToConsole = false;
    bool logToFile = true;
    int32_t logLevel = LogLevel::frames;
    int32_t deleteLogsOlderThanDays = out::defaultRetentionDays;
};

class Config {
public:
    enum class SetResult {
        Saved,
        NotSaved,  ///< The value holds in memory, but the file is as it was.
        Refused,   ///< The key or the value holds CR, LF or '=', which the file cannot carry. Nothing has changed.
    };

    explicit Config(std::string name) : name_(std::move(name)) {}

    void load(File configFile, std::filesystem::path logDirectory);
    /// Takes in the keys that are new in the file; held keys keep their values. A missing file counts as empty.
    void reload();
    /// Takes in the entries whose keys are new, without writing the file.
    void merge(const data::KeyValue& entries);
    /// Writes the held entries, never the defaults. On failure the old file stays.
    bool save() const;

    std::optional<std::string> value(std::string_view key) const { return keyValues_->getText(key); }
    std::string toText() const { return keyValues_->toText('\n'); }

    /// Sets an entry and its typed setting, if it has one, and saves. A null text sets nothing.
    SetResult setValue(std::string_view key, const char* text);
    SetResult setReceiptPrintout(int32_t code) { return setNumber(ConfigKey::receiptPrintout, code); }
    SetResult setDailyReportPrintout(int32_t code) { return setNumber(ConfigKey::dailyReportPrintout, code); }
    SetResult setNonFiscalPrintout(int32_t code) { return setNumber(ConfigKey::nonFiscalPrintout, code); }
    /// For this load only: the entries and the file keep what they hold.
    void setForceProtocol(int32_t protocol) { settings_.forceProtocol = protocol; }

    std::optional<int32_t> displayNo() const { return settings_.displayNo; }
    int32_t receiptPrintout() const { return settings_.receiptPrintout; }
    int32_t dailyReportPrintout() const { return settings_.dailyReportPrintout; }
    int32_t nonFiscalPrintout() const { return settings_.nonFiscalPrintout; }
    int32_t forceProtocol() const { return settings_.forceProtocol; }
    bool logToConsole() const { return settings_.logToConsole; }
    bool logToFile() const { return settings_.logToFile; }
    int32_t logLevel() const { return settings_.logLevel; }
    int32_t deleteLogsOlderThanDays() const { return settings_.deleteLogsOlderThanDays; }

    std::string name() const { return name_; }
    File file() const { return configFile_; }
    std::filesystem::path logDirectory() const { return logDirectory_; }

private:
    SetResult setNumber(std::string_view key, int32_t number) { return setValue(key, std::to_string(number).c_str()); }

    std::string name_;
    File configFile_;
    std::filesystem::path logDirectory_;
    data::KeyValue::ptr keyValues_ = data::KeyValue::create();
    Settings settings_;
};

}  // namespace morw::env
