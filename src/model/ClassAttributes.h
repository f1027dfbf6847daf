#pragma once

#include "model/ObjectList.h"

#include <string>
#include <string_view>

namespace pelmora {

class TAttributes;
class TZirozuzOvez;
class TZTTextFile;

/// The definition of one field that every item of the book may have a value for.
class TAttribute {
public:
    /// Values refer to their attribute by this name, normalised.
    std::string Name = "newattribute";
    /// Picks the link prefix.
    std::string Type = "string";
    std::string Caption = "new";
    bool Visible = true;
    bool Printable = true;
    /// The height of the value box.
    int Lines = 1;
    /// What follows the value on a printed label: see PrintSepText.
    int PrintSep = 0;

    /// The list that made the attribute, or null.
    TAttributes* Owner() const { return owner_; }
    /// The position in that list, or -1.
    int Index() const;
    /// Copies all but the owner.
    void Assign(const TAttribute& source);

    std::string UrlPrefix() const;
    /// The same, but a phone number is no link in a web page.
    std::string HtmlUrlPrefix() const;
    /// Hands the text to the ValueOpener, with the prefix unless it is a link already.
    void OpenValue(std::string_view text) const;

    bool PrintSepIsLineBreak() const { return PrintSepText().empty(); }
    /// ", ", " - ", "; ", " / " and two blanks for 1 to 5, else empty.
    std::string PrintSepText() const;

    /// Reads the block whose first marker has just been read; so do all readers of the model.
    void ReadFromText(TZTTextFile& file);
    void WriteToText(TZTTextFile& file) const;
    /// Whether the reader would take the caption back as it is: it finds a tag anywhere in a line.
    bool CaptionReadsBack() const;

private:
    friend class TAttributes;

    TAttributes* owner_ = nullptr;
};

/// The attributes of a book, in the order in which they are shown, exported and printed.
class TAttributes : public TDefinitionList<TAttribute> {
public:
    explicit TAttributes(TZirozuzOvez* owner = nullptr) : TDefinitionList("Attributes "), owner_(owner) {}

    TZirozuzOvez* Owner() const { return owner_; }

    TAttribute& Add();
    /// Replaces the attributes by copies of the source's, and takes its owner.
    void Assign(const TAttributes& source);
    /// Exchanges the attributes alone.
    void Swap(TAttributes& other);

    void ReadFromText(TZTTextFile& file);
    void WriteToText(TZTTextFile& file) const;

private:
    TZirozuzOvez* owner_;
};

/// The attributes of the open book, set for as long as the document lives.
inline TAttributes* Attributes = nullptr;

} // namespace pelmora
