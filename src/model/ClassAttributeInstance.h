#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class TAttribute;
class TZTTextFile;

/// The text of a search, prepared once for the many values that it tests. It is compared with each value
/// as the windows show it, and without a match of case it ignores case in every alphabet.
class TSearchText {
public:
    TSearchText(std::string_view text, bool caseSensitive, bool fromStart);

    /// Whether the value's bytes hold the text, or begin with it. An empty text is found nowhere.
    bool FoundIn(std::string_view value) const;

private:
    std::string needle_;
    bool needleIsAscii_;
    /// The needle holds a letter that a character beyond ASCII folds to, so that a value may hide it.
    bool foldsFromBeyondAscii_;
    bool caseSensitive_;
    bool fromStart_;
    // Spare a fresh buffer for every value beyond ASCII.
    mutable std::string converted_;
    mutable std::string folded_;
};

/// One value of one item: the lines typed for one attribute.
/// It knows the attribute only by name, so it outlives the definition and is still saved.
class TAttributeInstance {
public:
    /// Always normalised.
    const std::string& AttributeName() const { return attributeName_; }
    void SetAttributeName(std::string_view name);

    /// The lines joined by CR LF, and trimmed.
    std::string GetText() const { return std::string(TextView()); }
    /// The same without a copy; the view lasts until the value changes.
    std::string_view TextView() const;
    /// Splits at CR LF, CR or LF. An empty text is stored as one blank.
    void SetText(std::string_view text);
    /// The lines as they are stored, not trimmed.
    std::vector<std::string> Lines() const;
    /// The same without a copy, each line followed by CR LF; the view lasts until the value changes.
    std::string_view StoredLines() const { return lines_; }
    std::string_view FirstLine() const;
    bool IsEmpty() const { return TextView().empty(); }

    void Clear() { *this = {}; }
    void Assign(const TAttributeInstance& source) { *this = source; }

    /// The attribute in the open book, or null when it is no longer defined.
    TAttribute* Definition() const;
    /// The definition's caption, else the attribute's name.
    std::string Caption() const;

    /// An empty text never matches.
    bool Match(std::string_view text, bool caseSensitive, bool fromStart) const;
    bool Match(const TSearchText& text) const { return text.FoundIn(TextView()); }
    /// The escaped text, in an anchor when it is a link or its attribute makes it one.
    std::string AsHtml() const;
    /// The same, added to the end of a markup text.
    void AppendHtml(std::string& markup) const;

    void ReadFromText(TZTTextFile& file);
    /// An empty value writes nothing.
    void WriteToText(TZTTextFile& file) const;

private:
    void AppendLine(std::string_view line);

    std::string attributeName_ = "default";
    /// Each line is followed by CR LF. A book may hold a million values, so there is no list of lines.
    std::string lines_;
};

} // namespace pelmora
