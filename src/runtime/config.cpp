/*
 * Keeps two views of the configuration in step: the entries as text in `keyValues_` and the typed
 * values in `settings_`. Loading merges the file's entries into the first and reads every known
 * key from there into the second. `setValue` changes one entry, reads that key again and writes
 * the whole text back to the file.
 */
#include "runtime/config.hpp"

#include <algorithm>
#include <utility>

#include "runtime/host_buffer.hpp"
#include "runtime/text.hpp"
#include "runtime/text_file.hpp"

namespace morw::env {
namespace {

using data::KeyValue;

template <int32_t Settings::*Setting>
void readNumber(const KeyValue& entries, std::string_view key, Settings& settings) {
    // Without a usable number the setting keeps its present value, which need not be the default.
    settings.*Setting = entries.getInt(key).value_or(settings.*Setting);
}

template <bool Settings::*Setting>
void readSwitch(const KeyValue& entries, std::string_view key, Settings& settings) {
    settings.*Setting = entries.getBool(key).value_or(settings.*Setting);
}

void readDisplayNo(const KeyValue& entries, std::string_view key, Settings& settings) {
    // Unlike the other settings, this one is emptied when the entry gives no number.
    settings.displayNo = entries.getInt(key);
}

void readRetention(const KeyValue& entries, std::string_view key, Settings& settings) {
    if (const auto days = entries.getInt(key)) {
        // An entry of 0 selects the default retention; without a number the present one stays.
        settings.deleteLogsOlderThanDays = *days != 0 ? *days : out::defaultRetentionDays;
    }
}

void readProtocol(const KeyValue& entries, std::string_view key, Settings& settings) {
    const std::optional<int32_t> number = entries.getInt(key);
    // Names match in any case, so "stx" selects `stx`. An unknown number goes back to detection,
    // while text that is neither number nor known name changes nothing.
    const std::string name = alg::toUpper(entries.getText(key).value_or(""));
    if (number == ForcedProtocol::esc || name == "ESC") {
        settings.forceProtocol = ForcedProtocol::esc;
    } else if (number == ForcedProtocol::stx || name == "STX") {
        settings.forceProtocol = ForcedProtocol::stx;
    } else if (number) {
        settings.forceProtocol = ForcedProtocol::detect;
    }
}

struct KnownKey {
    std::string_view key;
    void (*read)(const KeyValue& entries, std::string_view key, Settings& settings);
};

// Keys not listed here stay in `keyValues_` without touching `settings_`.
constexpr KnownKey knownKeys[] = {
    {ConfigKey::displayNo, readDisplayNo},
    {ConfigKey::receiptPrintout, readNumber<&Settings::receiptPrintout>},
    {ConfigKey::dailyReportPrintout, readNumber<&Settings::dailyReportPrintout>},
    {ConfigKey::nonFiscalPrintout, readNumber<&Settings::nonFiscalPrintout>},
    {ConfigKey::logToConsole, readSwitch<&Settings::logToConsole>},
    {ConfigKey::logToFile, readSwitch<&Settings::logToFile>},
    {ConfigKey::logLevel, readNumber<&Settings::logLevel>},
    {ConfigKey::deleteLogsOlderThanDays, readRetention},
    {ConfigKey::forceProtocol, readProtocol},
};

// Line breaks would split an entry in the file, which is read by lines; the equals sign is refused
// in key and value alike.
bool fitsInEntry(std::string_view text) {
    return text.find_first_of("\r\n=") == std::string_view::npos;
}

}  // namespace

void Config::load(File configFile, std::filesystem::path logDirectory) {
    configFile_ = std::move(configFile);
    logDirectory_ = std::move(logDirectory);
    reload();
}

void Config::reload() {
    const std::vector<std::string> lines = readLines(configFile_.native());
    // A file that yields no lines leaves the entries and settings as they are.
    if (!lines.empty()) {
        merge(*alg::KeyValueParser::parse(lines));
    }
}

void Config::merge(const KeyValue& entries) {
    keyValues_->insert(entries);
    for (const KnownKey& known : knownKeys) {
        // Reads from the merged entries, not from the new ones alone, so a known key that
        // `entries` lacks is still read from what was stored before.
        known.read(*keyValues_, known.key, settings_);
    }
}

bool Config::save() const {
    return replaceText(configFile_.native(), toText());
}

Config::SetResult Config::setValue(std::string_view key, const char* text) {
    if (!fitsInEntry(key) || !fitsInEntry(readHostText(text))) {
        return SetResult::Refused;
    }
    keyValues_->setText(key, text);
    // Only this key is read again: the "ForceProtocol" entry must not undo `setForceProtocol`.
    const auto* known = std::ranges::find(knownKeys, key, &KnownKey::key);
    // With a null `text` the typed setting keeps its value.
    if (text != nullptr && known != std::end(knownKeys)) {
        known->read(*keyValues_, key, settings_);
    }
    // If saving fails, the new value still holds in memory.
    return save() ? SetResult::Saved : SetResult::NotSaved;
}

}  // namespace morw::env
