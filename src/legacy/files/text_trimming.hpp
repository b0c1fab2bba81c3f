// Removing blanks and quotes from the ends of a text, in place. A blank is a space; TABs stay.
#pragma once

#include <string>

namespace morw::legacy {

void TrimLeft(std::string& text, char character);
void TrimRight(std::string& text, char character);
void TrimLeftBlanks(std::string& text);
void TrimRightBlanks(std::string& text);
void TrimBlanks(std::string& text);
void TrimBlanksInPlace(char* text);

/// Replaces a text that has something between single quotes, blanks around them aside, by that something.
bool StripSingleQuotes(std::string& text);
bool StripSingleQuotesInPlace(char* text);

}  // namespace morw::legacy
