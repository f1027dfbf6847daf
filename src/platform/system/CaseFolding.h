#pragma once

#include <string>
#include <string_view>

/// Case in every alphabet, for searching what the user sees. Names in stored files keep to the ASCII folding
/// of Text.h, which those files rely on.
namespace pelmora {

/// Unicode's simple case folding: one character for one, so "Å" and "å" become the same.
char32_t FoldCase(char32_t code);

/// Whether a character beyond ASCII folds to this ASCII one, as the long s does to "s".
bool FoldsFromBeyondAscii(char c);

/// Replaces `folded` by the valid UTF-8 text with each character folded.
void FoldCase(std::string_view utf8, std::string& folded);

} // namespace pelmora
