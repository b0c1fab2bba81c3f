// The entries of the configuration file, and the parser of its "key=value" lines.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morw::data {

/// Texts by key, ordered by the bytes of the keys.
class KeyValue {
public:
    using ptr = std::shared_ptr<KeyValue>;

    static ptr create() { return std::make_shared<KeyValue>(); }
    static ptr copy(const KeyValue& other) { return std::make_shared<KeyValue>(other); }

    std::optional<std::string> getText(std::string_view key) const;
    /// The integer at the start of the value, if there is one.
    std::optional<int32_t> getInt(std::string_view key) const;
    /// Whether that integer is not 0. Words such as "true" do not read.
    std::optional<bool> getBool(std::string_view key) const;

    bool contains(std::string_view key) const { return entries_.contains(key); }
    size_t size() const { return entries_.size(); }
    /// "key=value" and the separator for each entry, the last one included.
    std::string toText(char separator) const;

    /// The setters replace a held value. A null text, or a lack of memory, leaves the map as it was.
    void setText(std::string_view key, std::string_view text) noexcept;
    void setText(std::string_view key, const char* text) noexcept;
    void setInt(std::string_view key, int32_t value) { setText(key, std::to_string(value)); }
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

    /// The adders keep a held value.
    void addText(std::string_view key, std::string_view text);
    void addInt(std::string_view key, int32_t value) { addText(key, std::to_string(value)); }
    void addBool(std::string_view key, bool value) { addInt(key, value ? 1 : 0); }
    void insert(const KeyValue& other) { entries_.insert(other.entries_.begin(), other.entries_.end()); }

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace morw::data

namespace morw::alg {

/// There are no comments, sections or escapes. The first line of a key wins, and text after a second '=' is dropped.
class KeyValueParser {
public:
    static std::shared_ptr<KeyValueParser> create() { return std::make_shared<KeyValueParser>(); }

    /// The pieces between the '=' signs. The first two, key and value, are always there and are trimmed.
    static std::vector<std::string> parseLine(std::string_view line);
    static data::KeyValue::ptr parse(const std::vector<std::string>& lines);
    /// Parses the lines between the line feeds of `text`.
    static data::KeyValue::ptr parse(std::string_view text);
};

}  // namespace morw::alg
