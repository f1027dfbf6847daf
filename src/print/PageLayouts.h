#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

class TAttribute;
class TAttributes;
class TEntity;
class TMVPrintItems;
class TPrintLayout;
struct TMVSettingsStorageFont;

/// Lays items out as a list (blocks of attribute rows, optionally with the attributes' names) or as labels (a
/// grid of cells per page), writing texts in millimetres into a display list. The texts are in UTF-8, each
/// value and caption read as its box or label shows it, so that a row that joins values of both encodings
/// reads right. Plain arithmetic: values in, display list out.
class TPageLayouts {
public:
    /// All must outlive the object.
    TPageLayouts(TMVPrintItems& items, const TAttributes& attributes, const TPrintLayout& layout)
        : items_(items), attributes_(attributes), layout_(layout)
    {
    }

    /// Clears the list, sets the font and lays the items out as the layout says, on paper of this height.
    void BuildPrintDocument(std::span<const TEntity* const> entities, const TMVSettingsStorageFont& font,
                            double pageHeight);
    /// A list of blocks; an item that does not fit starts the next page, unless it is the first of its page.
    void LayoutItemList(std::span<const TEntity* const> entities, double pageHeight);
    /// A grid of cells, filled row by row.
    void LayoutItemLabels(std::span<const TEntity* const> entities);

    /// The item's printable values from (x, y) down; y ends below them. When measuring, nothing is added.
    void LayoutItem(const TEntity& entity, double& x, bool measureOnly, double& y);
    double ItemHeight(const TEntity& entity);
    /// Values run on in one row, joined by their attributes' separators, until a separator is a line break.
    void LayoutLabelCell(const TEntity& entity, double& x, double& y);

private:
    /// One printable value of an item: its lines are `lines_[First]` up to, not including, `lines_[End]`.
    struct TRow {
        const TAttribute* Attribute;
        std::size_t First;
        std::size_t End;
        /// The value's box shows it as Windows-1252, and so must each of its lines be.
        bool Windows1252;
    };
    /// Fills the rows with the item's printable values, which they view: the item must not change meanwhile.
    void ReadRows(const TEntity& entity);
    /// Lays out the rows that were read last.
    void LayoutRows(double& x, bool measureOnly, double& y);

    /// A line of a value in UTF-8, as the value's box shows it: the line itself, or a view of `shown_`.
    std::string_view Shown(std::string_view line, bool windows1252);
    /// Adds the text to the row, after the pending separator when the row holds text already.
    void AppendToRow(std::string_view text, std::string_view separator);

    TMVPrintItems& items_;
    const TAttributes& attributes_;
    const TPrintLayout& layout_;
    // Kept from item to item, so that laying out many thousands allocates nothing for them.
    std::vector<TRow> rows_;
    std::vector<std::string_view> lines_;
    std::string shown_;
};

} // namespace pelmora
