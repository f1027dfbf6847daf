#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// The qualifier of a file that has none.
inline constexpr char kNoQualifier = ' ';

/// Splits delimited text into records and their fields. One scan decides both, so that where a record ends
/// and where its fields part can never disagree.
class TCSVLineImporter {
public:
    /// Of the record read last.
    std::vector<std::string> Fields;
    char Separator = ',';
    char TextQualifier = kNoQualifier;

    /// Parses the record that begins the line, as `ReadLine` reads it; what follows it is left out.
    void ParseLine(std::string_view line);
    /// Takes the first record off the text and parses it; each call goes on with the text the last one left.
    /// A record is a line, and an empty line has no fields. A qualifier opens a field only at its start,
    /// after blanks; within a word it is a letter. Such a field runs on across line ends to its closing
    /// qualifier and keeps those line breaks; doubled, the qualifier stands for itself and leaves the field
    /// open. When a field is still open at the end of the text, its record and every one after it is a line,
    /// and an open field ends with its line.
    void ReadLine(std::string_view& text);

    int FieldCount() const { return static_cast<int>(Fields.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < FieldCount(); }
    /// False, and an empty text, when the line has no such field. The view lasts until the next line.
    bool GetField(int index, std::string_view& text) const;

    /// The trimmed field. When qualifiers enclose it they go, and each doubled one inside becomes single.
    std::string StripField(std::string_view field) const;
    void StripQualifiers();

private:
    /// Fills `Fields` with the record that begins the text, each field as it stands, and returns its length.
    /// A line end outside a qualified field ends the record; within one it ends it only when `byLine`.
    /// `npos` when the text ends inside a qualified field that line ends do not end.
    std::size_t SplitRecord(std::string_view text, bool byLine);
    /// Parses the record that begins the text and returns its length. `byLine` becomes true when a field
    /// ran open to the end, so that the record is a line.
    std::size_t ParseRecord(std::string_view text, bool& byLine);
    void StripInPlace(std::string& field) const;

    /// The end of the text whose records are lines from here on, once a field ran open to it.
    const char* linesUntil_ = nullptr;
};

} // namespace pelmora
