// The bounded ways to the texts and arrays of a host's record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>

namespace quorel {

/// The text of a fixed-width field: up to its NUL, or the whole field when it has none.
inline std::string_view fieldText(std::span<const char> field) {
    return {field.begin(), std::ranges::find(field, '\0')};
}

/// The text of a record's open last field. Only its NUL ends it, whatever room the record declares.
inline std::string_view openText(const char* field) {
    return field;
}

/// Writes `text`, cut to fit, and a NUL. The rest of the field stays as it is.
inline void storeText(std::span<char> field, std::string_view text) {
    field[text.copy(field.data(), field.size() - 1)] = '\0';
}

/// The room of a record's open last field: up to the `size` that the host states, or as declared when that size does
/// not reach the field.
template <typename Record>
std::span<char> openRoom(Record& record, std::span<char> field, int size) {
    const std::ptrdiff_t offset = field.data() - reinterpret_cast<char*>(&record);
    return size > offset ? std::span(field.data(), static_cast<size_t>(size - offset)) : field;
}

/// The first `count` entries of an array: none for a negative count, all for one above its capacity.
template <typename Entry, size_t capacity>
std::span<Entry> firstOf(Entry (&entries)[capacity], int32_t count) {
    return {entries, static_cast<size_t>(std::clamp<int32_t>(count, 0, capacity))};
}

/// Applies `action` to a single field, or to each entry of an array of fields. A text is a single field.
template <typename Fields, typename Action>
void forEachField(Fields&& fields, Action action) {
    using Bare = std::remove_cvref_t<Fields>;
    if constexpr (!std::ranges::range<Bare>) {
        action(fields);
    } else if constexpr (std::is_same_v<std::ranges::range_value_t<Bare>, char>) {
        action(fields);
    } else {
        for (auto& field : fields) {
            action(field);
        }
    }
}

}  // namespace quorel
