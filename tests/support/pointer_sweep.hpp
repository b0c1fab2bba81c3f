// Calls an export with a null pointer, and with over-long texts, in each of its pointer arguments in turn. Every other
// argument is usual: a chosen number, "1" for a text, and roomy storage for an answer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace test::sweep {

enum class Fill { Usual, Null, Text5000, Text70000 };

/// More than any buffer that a header asks for.
inline constexpr size_t roomyBuffer = 131'073;

/// What a call gave: a number for a function that returns one, nothing for a text or no result.
using Result = std::optional<int64_t>;

/// What the result of an export is.
enum class Returns { Code, Flag, Other };

struct Case {
    std::string_view name;
    size_t argument;
    Fill fill;
    Returns returns;
    std::function<Result()> call;
};

/// Owns what the arguments of one call point to.
class Arena {
public:
    /// A text to be read takes no more room than its characters and NUL, so that the sanitizers catch a read past it.
    char* text(std::string_view characters) { return filled(characters, 0); }
    /// A text in a buffer to be written, which it ends; guard bytes follow.
    char* textWithGuard(std::string_view characters) { return filled(characters, guardLength); }
    /// Room for any answer, empty.
    char* answer() { return filled({}, roomyBuffer - 1); }
    /// Whether every guard byte is as it was.
    bool guardsIntact() const {
        return std::ranges::all_of(guarded_, [](const std::vector<char>* block) {
            return std::all_of(block->end() - guardLength, block->end(), [](char byte) { return byte == guard; });
        });
    }
    /// A record or a number, to be read or written. All its bits are set, so that a handle in it is no file.
    void* record() { return records_.emplace_back(roomyBuffer / sizeof(std::max_align_t), fullBits()).data(); }
    std::string& string(std::string text) { return strings_.emplace_back(std::move(text)); }

private:
    static constexpr size_t guardLength = 16;
    static constexpr char guard = '#';

    char* filled(std::string_view characters, size_t spare) {
        std::vector<char>& block = texts_.emplace_back(characters.size() + 1 + spare, '\0');
        std::ranges::copy(characters, block.begin());
        if (spare == guardLength) {
            std::fill(block.end() - guardLength, block.end(), guard);
            guarded_.push_back(&block);
        }
        return block.data();
    }
    static std::max_align_t fullBits() {
        std::max_align_t bits;
        std::memset(&bits, 0xFF, sizeof bits);
        return bits;
    }
    std::deque<std::vector<char>> texts_;
    std::vector<const std::vector<char>*> guarded_;
    std::deque<std::vector<std::max_align_t>> records_;
    std::deque<std::string> strings_;
};

template <typename T>
constexpr bool isText = std::is_same_v<std::remove_cvref_t<T>, std::string>;

template <typename T>
constexpr bool isCharacterPointer = std::is_pointer_v<T> &&
                                    (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char> ||
                                     std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, unsigned char>);

/// The fills that an argument of this type is swept with.
template <typename T>
std::vector<Fill> sweptFills() {
    if constexpr (isCharacterPointer<T>) {
        return {Fill::Null, Fill::Text5000, Fill::Text70000};
    } else if constexpr (std::is_pointer_v<T>) {
        return {Fill::Null};
    } else if constexpr (isText<T>) {
        return {Fill::Text5000, Fill::Text70000};
    } else {
        return {};
    }
}

/// The text of a fill: "1", or so many characters.
inline std::string textOf(Fill fill) {
    return fill == Fill::Text5000 ? std::string(5'000, 'A') : fill == Fill::Text70000 ? std::string(70'000, 'A') : "1";
}

template <typename T>
T argument(Arena& arena, Fill fill, int usualNumber) {
    if constexpr (std::is_pointer_v<T>) {
        if (fill == Fill::Null) {
            return nullptr;
        }
        if constexpr (isCharacterPointer<T>) {
            char* text = std::is_const_v<std::remove_pointer_t<T>> ? arena.text(textOf(fill))
                         : fill == Fill::Usual                     ? arena.answer()
                                                                   : arena.textWithGuard(textOf(fill));
            return reinterpret_cast<T>(text);
        } else {
            return static_cast<T>(arena.record());
        }
    } else if constexpr (isText<T>) {
        return arena.string(textOf(fill));
    } else if constexpr (std::is_same_v<T, char>) {
        return '1';
    } else {
        return static_cast<T>(usualNumber);
    }
}

/// One case for each swept fill of each argument. A number argument is `usualNumber`.
template <typename R, typename... Args>
std::vector<Case> casesOf(std::string_view name, R (*function)(Args...), int usualNumber = 1) {
    constexpr Returns returns = std::is_same_v<R, int32_t>                              ? Returns::Code
                                : std::is_same_v<R, bool> || std::is_same_v<R, uint8_t> ? Returns::Flag
                                                                                        : Returns::Other;
    std::vector<Case> cases;
    const std::vector<Fill> fills[] = {sweptFills<Args>()..., {}};
    for (size_t swept = 0; swept < sizeof...(Args); ++swept) {
        for (const Fill fill : fills[swept]) {
            cases.push_back({name, swept, fill, returns, [=]() -> Result {
                                 Arena arena;
                                 return [&]<size_t... Index>(std::index_sequence<Index...>)->Result {
                                     std::tuple<Args...> arguments{
                                         argument<Args>(arena, Index == swept ? fill : Fill::Usual, usualNumber)...};
                                     Result result;
                                     if constexpr (std::is_integral_v<R>) {
                                         result = static_cast<int64_t>(std::apply(function, arguments));
                                     } else {
                                         std::apply(function, arguments);
                                     }
                                     EXPECT_TRUE(arena.guardsIntact()) << "a write past the end of a long text";
                                     return result;
                                 }
                                 (std::index_sequence_for<Args...>{});
                             }});
        }
    }
    return cases;
}

inline std::string describe(const Case& sweepCase) {
    static constexpr const char* fillNames[] = {"a usual value", "null", "5000 characters", "70000 characters"};
    return std::string(sweepCase.name) + " with " + fillNames[static_cast<int>(sweepCase.fill)] + " in argument " +
           std::to_string(sweepCase.argument + 1);
}

}  // namespace test::sweep
