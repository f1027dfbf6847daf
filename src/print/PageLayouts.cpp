#include "print/PageLayouts.h"

#include "model/ClassAttributeInstance.h"
#include "model/ClassAttributes.h"
#include "model/ClassEntities.h"
#include "platform/system/Text.h"
#include "print/MVPrintDocument.h"
#include "storage/classMVSettingsStorageBase.h"
#include "storage/classPrintLayout.h"

#include <string>
#include <vector>

namespace pelmora {

namespace {

double Millimetres(int hundredths)
{
    return hundredths / 100.0;
}

/// Appends the lines of the item's value as they are stored, with their leading blanks and empty last lines;
/// none for an empty value. The views last until the item changes. Returns whether the value's box shows it
/// as Windows-1252, which its lines must follow.
bool AppendValueLines(const TEntity& entity, const TAttribute& attribute,
                      std::vector<std::string_view>& lines)
{
    const TAttributeInstance* value = entity.FindInstance(attribute.Name);
    if (!value || value->IsEmpty())
        return false;
    for (std::string_view text = value->StoredLines(); !text.empty();)
        lines.push_back(TakeLine(text));
    return !IsValidUtf8(value->StoredLines());
}

} // namespace

void TPageLayouts::BuildPrintDocument(std::span<const TEntity* const> entities,
                                      const TMVSettingsStorageFont& font, double pageHeight)
{
    items_.Clear();
    items_.AddFontName(font.Name);
    items_.AddFontSize(font.Size);
    items_.AddFontColor(static_cast<std::uint32_t>(font.Color.GetAsInteger()));
    if (layout_.PrintLabels)
        LayoutItemLabels(entities);
    else
        LayoutItemList(entities, pageHeight);
}

void TPageLayouts::ReadRows(const TEntity& entity)
{
    rows_.clear();
    lines_.clear();
    for (const TAttribute& attribute : attributes_) {
        if (!attribute.Printable)
            continue;
        const std::size_t first = lines_.size();
        const bool windows1252 = AppendValueLines(entity, attribute, lines_);
        if (lines_.size() == first && !layout_.PrintEmptyItems)
            continue;
        // An empty value still takes its row, so that its name does not print over the next one.
        if (lines_.size() == first)
            lines_.emplace_back();
        rows_.push_back({&attribute, first, lines_.size(), windows1252});
    }
}

void TPageLayouts::LayoutRows(double& x, bool measureOnly, double& y)
{
    const double x0 = x;
    for (const TRow& row : rows_) {
        x = x0;
        if (layout_.PrintItemNames) {
            if (!measureOnly) {
                items_.AddFontStyle(fsBold);
                items_.AddTextAt(ViewAsUtf8(row.Attribute->Caption, shown_), x, y);
                items_.AddFontStyle({});
            }
            x += Millimetres(layout_.WidthAttrNames);
        }
        for (std::size_t line = row.First; line < row.End; ++line) {
            if (!measureOnly)
                items_.AddTextAt(Shown(lines_[line], row.Windows1252), x, y);
            y += items_.LineHeight();
        }
    }
}

void TPageLayouts::LayoutItem(const TEntity& entity, double& x, bool measureOnly, double& y)
{
    ReadRows(entity);
    LayoutRows(x, measureOnly, y);
}

double TPageLayouts::ItemHeight(const TEntity& entity)
{
    double x = 0;
    double y = 0;
    LayoutItem(entity, x, true, y);
    return y;
}

void TPageLayouts::LayoutItemList(std::span<const TEntity* const> entities, double pageHeight)
{
    const double left = Millimetres(layout_.LeftMargin);
    const double top = Millimetres(layout_.TopMargin);
    const double bottom = Millimetres(layout_.BottomMargin);
    double x = left;
    double y = top;
    int onThisPage = 0;
    for (const TEntity* entity : entities) {
        // The values are read once, both to measure the item and to lay it out: a book may hold many
        // thousands.
        ReadRows(*entity);
        double height = 0;
        LayoutRows(x, true, height);
        if (onThisPage > 0 && (layout_.ItemNewPage || y + height > pageHeight - bottom - top)) {
            items_.AddNewPage();
            y = top;
            onThisPage = 0;
        }
        x = left;
        LayoutRows(x, false, y);
        ++onThisPage;
        y += 2 * items_.LineHeight();
        x = left;
    }
}

void TPageLayouts::LayoutItemLabels(std::span<const TEntity* const> entities)
{
    const double left = Millimetres(layout_.LeftMargin);
    const double top = Millimetres(layout_.TopMargin);
    int row = 0;
    int column = 0;
    for (const TEntity* entity : entities) {
        if (column >= layout_.Cols) {
            column = 0;
            ++row;
            if (row >= layout_.Rows) {
                row = 0;
                items_.AddNewPage();
            }
        }
        double x = left + column * Millimetres(layout_.ColDistance);
        double y = top + row * Millimetres(layout_.RowDistance);
        LayoutLabelCell(*entity, x, y);
        ++column;
    }
}

void TPageLayouts::LayoutLabelCell(const TEntity& entity, double& x, double& y)
{
    const double x0 = x;
    bool newRow = true;
    std::string separator;
    for (const TAttribute& attribute : attributes_) {
        if (!attribute.Printable)
            continue;
        x = x0;
        lines_.clear();
        const bool windows1252 = AppendValueLines(entity, attribute, lines_);
        const std::string_view firstLine =
            lines_.empty() ? std::string_view() : Shown(lines_.front(), windows1252);
        if (newRow)
            items_.AddTextAt(firstLine, x, y);
        else
            AppendToRow(firstLine, separator);
        for (std::size_t line = 1; line < lines_.size(); ++line) {
            y += items_.LineHeight();
            items_.AddTextAt(Shown(lines_[line], windows1252), x, y);
        }
        if (attribute.PrintSepIsLineBreak()) {
            y += items_.LineHeight();
            newRow = true;
            separator.clear();
        } else {
            newRow = false;
            separator = attribute.PrintSepText();
        }
    }
}

std::string_view TPageLayouts::Shown(std::string_view line, bool windows1252)
{
    if (!windows1252)
        return line;
    shown_.clear();
    AppendWindows1252(shown_, line);
    return shown_;
}

void TPageLayouts::AppendToRow(std::string_view text, std::string_view separator)
{
    if (text.empty())
        return;
    if (!items_.GetTrailingText().empty())
        items_.AppendToLastText(separator);
    items_.AppendToLastText(text);
}

} // namespace pelmora
