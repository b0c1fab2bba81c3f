// Taking a line of a data-exchange or configuration file apart.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morw::legacy {

inline constexpr char fieldSeparator = '\t';

/// Field `number`, counted from 1; empty when the text has no such field.
std::string_view fieldOf(std::string_view text, size_t number, char separator = fieldSeparator);

/// `fieldOf` for a field that must not be empty. `field` may be the text itself.
bool GetTabSeparatedField(std::string_view text, size_t number, char separator, std::string& field);
bool GetColonSeparatedField(std::string_view text, size_t number, std::string& field);

/// Cuts off a comment, trims blanks and TABs and turns the rest to lower case.
/// A line of one character stays as it is, unless that opens a comment.
void NormalizeConfigLine(std::string& line);

}  // namespace morw::legacy
