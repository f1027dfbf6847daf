#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small routines on the byte strings of the program's files. Only ASCII letters have a case here.
namespace pelmora {

/// Throws for a character that is no hex digit.
int HexDigitValue(char digit);

/// Reads up to eight hex digits as a bit pattern; an empty text is 0. Throws for anything else.
std::int32_t HexToInt(std::string_view text);

/// "true" or "false".
std::string BoolToStr(bool value);

/// Throws unless the normalised text is "true" or "false".
bool StrToBool(std::string_view text);

/// The text without the first occurrence of the part.
std::string RemoveSubstring(std::string_view part, std::string_view text);

/// Both sides are trimmed first. An empty prefix never matches.
bool StartsWithCI(std::string_view prefix, std::string_view text);

/// Nothing is trimmed. An empty part never matches.
bool Contains(std::string_view part, std::string_view text);
bool ContainsCI(std::string_view part, std::string_view text);

/// Overwrites every character, even when the string is about to die.
void FillString(std::string& text, char filler);
void WipeString(std::string& text);

} // namespace pelmora
