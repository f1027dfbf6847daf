#pragma once

#include "platform/ui/Color.h"

#include <QString>

#include <optional>

namespace pelmora::panels {

/// Replaces the entities that cannot be taken for markup, and turns line ends into tags. "&amp;" becomes
/// "&&", since a single "&" marks a hot key.
QString PrepareMarkup(QString text);
/// Replaces the remaining entities, in a text from which the tags are gone.
QString DecodeRun(QString run);

/// "#RRGGBB" or a name such as "clRed". Black when it is neither.
TColor ParseHtmlColor(QStringView value);

enum THtmlTagKind {
    htUnknown,
    htAnchor,
    htBold,
    htBlink,
    htBody,
    htBreak,
    htError,
    htFont,
    htHighlight,
    htRule,
    htItalic,
    htImage,
    htIndent,
    htListItem,
    htOffset,
    htParagraph,
    htRotate,
    htStrikeOut,
    htShadow,
    htSubscript,
    htSuperscript,
    htUnderline,
    htList,
    htHidden
};

/// One tag, known by as few of its first letters as tell it from the others.
class THtmlTag {
public:
    /// What stands between the angle brackets. It must outlive the tag.
    explicit THtmlTag(QStringView text);

    THtmlTagKind Kind() const { return kind_; }
    bool Closing() const { return closing_; }

    /// The text in double quotes after the name, which has no case; empty when the attribute has no such
    /// text.
    std::optional<QStringView> Value(QStringView name) const;
    QStringView FirstValue() const;
    bool HasValue(QStringView name, QStringView value) const;
    /// 0 for a value that is no number; limited to what a coordinate can be.
    std::optional<int> Number(QStringView name) const;
    /// Nothing for an empty value too.
    std::optional<TColor> Color(QStringView name) const;

private:
    QStringView text_;
    bool closing_;
    THtmlTagKind kind_ = htUnknown;
};

} // namespace pelmora::panels
