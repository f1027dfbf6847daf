#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Types.h"
#include "print/MVPaperDimensions.h"

#include <QPageLayout>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace pelmora {

/// One entry of the display list of printing.
struct TMVPrintItem {
    enum TKind { pkPosition, pkText, pkFontSize, pkFontName, pkFontStyle, pkFontColor, pkNewPage };

    TKind Kind;
    /// Of a position, in millimetres from the top left corner of the paper.
    double X = 0;
    double Y = 0;
    /// Of a text or a font name.
    std::string Text = {};
    /// Of a font size, in points.
    int Size = 0;
    TFontStyles Style = {};
    TColor Color = clBlack;
};

/// The display list that a page layout writes and that the preview and the printer draw: positions, texts,
/// font changes and page breaks, in millimetres.
class TMVPrintItems {
public:
    /// Returns the index of the new item.
    int AddNewPage();
    void AddFontName(std::string_view name)
    {
        Append({.Kind = TMVPrintItem::pkFontName, .Text = std::string(name)});
    }
    /// Also becomes the size that `LineHeight` uses.
    void AddFontSize(int points);
    void AddFontStyle(TFontStyles style) { Append({.Kind = TMVPrintItem::pkFontStyle, .Style = style}); }
    void AddFontColor(TColor color) { Append({.Kind = TMVPrintItem::pkFontColor, .Color = color}); }
    void AddTextAt(std::string_view text, double x, double y);
    /// Throws unless the last item is a text.
    void AppendToLastText(std::string_view text);
    /// The run of texts at the end of the list, joined; empty when the list does not end in a text.
    std::string GetTrailingText() const;
    void Clear();

    int GetPageCount() const { return pages_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const TMVPrintItem& Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    /// In millimetres, for the last font size added. Throws before any.
    double LineHeight() const;

private:
    void Append(TMVPrintItem item) { items_.push_back(std::move(item)); }

    std::vector<TMVPrintItem> items_;
    int pages_ = 1;
    int fontSize_ = 0;
};

/// A document to print: the display list and the paper it is laid out on. It draws a range of its pages on
/// the preview's page image or on a printer.
class TMVPrintDocument {
public:
    /// Draws the pages `first` to `last`, counted from 0. On a printer, `painter` paints on `printer`, which
    /// starts each further page; for the preview `printer` is null and the page is framed.
    void RenderPages(bool toPreview, int first, QPainter& painter, int last,
                     QPagedPaintDevice* printer = nullptr) const;
    /// The chosen paper in the chosen orientation, over the whole sheet. Throws when there is no printer.
    QPageLayout SetupPrinter() const;
    /// Prints the pages `first` to `last`, counted from 0, on a printer of the system, or into a PDF file
    /// that is replaced whole or not at all. Throws when the printer cannot start or the file cannot be
    /// written.
    void Print(const QString& printer, const std::filesystem::path& pdfFile, int first, int last) const;

    TMVPrintItems Items;
    TMVPaperDimensions Paper;
};

/// The message of printing without a printer.
QString NoPrinterMessage();

} // namespace pelmora
