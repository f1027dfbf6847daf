#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// The qualifier of a file that has none.
inline constexpr char kNoQualifier = ' ';

/// Splits a line of delimited text into its fields.
class TCSVLineImporter {
public:
    /// Of the line parsed last.
    std::vector<std::string> Fields;
    char Separator = ',';
    char TextQualifier = kNoQualifier;

    /// An empty line has no fields. Without a qualifier the fields stay untrimmed.
    void ParseLine(std::string_view line);
    /// Takes the first record off the text and parses it. A record is a line; with a qualifier, a field that
    /// opens with it runs on across line ends to its closing qualifier, and keeps those line breaks.
    /// Throws when such a field is still open at the end of the text.
    void ReadLine(std::string_view& text);

    int FieldCount() const { return static_cast<int>(Fields.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < FieldCount(); }
    /// False, and an empty text, when the line has no such field. The view lasts until the next line.
    bool GetField(int index, std::string_view& text) const;

    /// The trimmed field. When qualifiers enclose it they go, and each doubled one inside becomes single.
    std::string StripField(std::string_view field) const;
    void StripQualifiers();
};

} // namespace pelmora
