#include "runtime/key_value.hpp"

#include <algorithm>

#include "runtime/numbers.hpp"
#include "runtime/text.hpp"

namespace morw::data {

std::optional<std::string> KeyValue::getText(std::string_view key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() ? std::optional(entry->second) : std::nullopt;
}

std::optional<int32_t> KeyValue::getInt(std::string_view key) const {
    return alg::leadingInteger(getText(key).value_or(""));
}

std::optional<bool> KeyValue::getBool(std::string_view key) const {
    const std::optional<int32_t> number = getInt(key);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::string KeyValue::toText(char separator) const {
    std::string text;
    for (const auto& [key, value] : entries_) {
        text.append(key).append("=").append(value).push_back(separator);
    }
    return text;
}

void KeyValue::setText(std::string_view key, std::string_view text) noexcept {
    try {
        entries_.insert_or_assign(std::string(key), std::string(text));
    } catch (const std::exception&) {
        // Both copies are made before the map changes, so it is as it was.
    }
}

void KeyValue::setText(std::string_view key, const char* text) noexcept {
    if (text != nullptr) {
        setText(key, std::string_view(text));
    }
}

void KeyValue::addText(std::string_view key, std::string_view text) {
    if (!contains(key)) {
        setText(key, text);
    }
}

}  // namespace morw::data

namespace morw::alg {

std::vector<std::string> KeyValueParser::parseLine(std::string_view line) {
    std::vector<std::string> pieces = split(line, '=');
    pieces.resize(std::max<size_t>(pieces.size(), 2));
    pieces[0] = trim(pieces[0]);
    pieces[1] = trim(pieces[1]);
    return pieces;
}

data::KeyValue::ptr KeyValueParser::parse(const std::vector<std::string>& lines) {
    auto entries = data::KeyValue::create();
    for (const std::string& line : lines) {
        if (!line.empty()) {
            const std::vector<std::string> pieces = parseLine(line);
            entries->addText(pieces[0], pieces[1]);
        }
    }
    return entries;
}

data::KeyValue::ptr KeyValueParser::parse(std::string_view text) {
    return parse(split(text, '\n'));
}

}  // namespace morw::alg
