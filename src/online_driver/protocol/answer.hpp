// The way from an answer's fields into a host's record: all of them or none.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "online_driver/protocol/reply_reader.hpp"
#include "online_driver/record_fields.hpp"

namespace quorel {

/// Reads the fields of an answer in a chain that names where each belongs. Nothing is written until `store`, and then
/// only if the answer came whole and every step succeeded.
///
/// The operations with plural names take any mix of single fields and arrays of fields. Texts are cut to their field.
class Answer {
public:
    explicit Answer(ReplyReader& reply) : reply_(reply), valid_(reply.isComplete()) {}

    /// Fails the answer unless `condition` holds.
    Answer& require(bool condition);
    /// Moves past `mnemonic`, which must be there.
    Answer& after(std::string_view mnemonic);

    /// 32-bit numbers, widened for a wider field.
    Answer& numbers(auto&&... fields) {
        (forEachField(fields, [this](auto& field) { set(field, nextInt()); }), ...);
        return *this;
    }

    /// Amounts in hundredths, cut to their low bits for a narrower field.
    Answer& amounts(auto&&... fields) {
        (forEachField(fields, [this](auto& field) { set(field, checked(reply_.nextAmount())); }), ...);
        return *this;
    }

    /// Texts that end at CR, a slash or a semicolon.
    Answer& texts(auto&&... fields) {
        (set(fields, reply_.nextField()), ...);
        return *this;
    }

    /// A text that ends at CR or with the answer.
    Answer& line(std::span<char> field) { return set(field, reply_.nextLine()); }
    /// A text that ends at `marker`; empty when no marker follows.
    Answer& textUpTo(char marker, std::span<char> field) { return set(field, reply_.textUpTo({&marker, 1})); }

    Answer& skipFields(int count);
    /// Passes over a field that must still be a number.
    Answer& skipNumber();
    /// The next number, for a reader whose later fields depend on it.
    int32_t nextInt() { return checked(reply_.nextInt()); }

    Answer& set(std::span<char> field, std::string_view text);

    template <std::integral Number>
    Answer& set(Number& field, int64_t value) {
        const auto number = static_cast<Number>(value);
        writes_.push_back({&field, std::string(reinterpret_cast<const char*>(&number), sizeof number)});
        return *this;
    }

    /// The number that was read; its absence fails the answer.
    template <typename Number>
    Number checked(std::optional<Number> number) {
        require(number.has_value());
        return number.value_or(ReplyReader::missingNumber);
    }

    /// Writes the fields that were named, and no other byte. False, with nothing written, when the answer failed.
    [[nodiscard]] bool store() const;

private:
    struct Write {
        void* field;
        std::string bytes;
    };

    ReplyReader& reply_;
    bool valid_;
    std::vector<Write> writes_;
};

}  // namespace quorel
