#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Types.h"
#include "print/MVPaperDimensions.h"

#include <QPageLayout>

#include <cstdint>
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
    /// Of a font size, in points.
    int Size = 0;
    /// Of a position, in millimetres from the top left corner of the paper.
    double X = 0;
    double Y = 0;
    /// Of a text or a font name.
    std::string Text = {};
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
    int Count() const { return static_cast<int>(entries_.size()); }
    /// A copy of the item. Throws when the index is out of range.
    TMVPrintItem Items(int index) const;
    /// In millimetres, for the last font size added. Throws before any.
    double LineHeight() const;

private:
    /// A list that grows in blocks: what it holds never moves, and it never needs twice its memory as a
    /// single growing array does.
    template <class T>
    class TBlocks {
    public:
        void Add(const T& value)
        {
            if (blocks_.empty() || blocks_.back().size() == kBlockSize) {
                blocks_.emplace_back();
                blocks_.back().reserve(kBlockSize);
            }
            blocks_.back().push_back(value);
        }
        const T& operator[](std::size_t index) const
        {
            return blocks_[index / kBlockSize][index % kBlockSize];
        }
        T& Last() { return blocks_.back().back(); }
        std::size_t size() const
        {
            return blocks_.empty() ? 0 : (blocks_.size() - 1) * kBlockSize + blocks_.back().size();
        }
        void Clear() { blocks_.clear(); }

    private:
        static constexpr std::size_t kBlockSize = 8192;
        std::vector<std::vector<T>> blocks_;
    };

    /// An item as it is kept: its kind and either its value or the index of its position or text.
    struct TEntry {
        std::uint8_t Kind;
        std::uint8_t Style;
        std::uint32_t Value;
    };
    /// Where a text's characters lie in the text blocks.
    struct TTextSpan {
        std::uint32_t Block;
        std::uint32_t Offset;
        std::uint32_t Length;
    };

    void Append(const TMVPrintItem& item);
    std::uint32_t AddText(std::string_view text);
    std::string_view Text(const TTextSpan& span) const;
    /// Room for at least so many more characters, in the last text block.
    void ReserveText(std::size_t length);

    // A book of many thousands of items makes millions of items, so each is kept in a few bytes.
    TBlocks<TEntry> entries_;
    TBlocks<std::pair<double, double>> positions_;
    TBlocks<TTextSpan> texts_;
    std::vector<std::string> textBlocks_;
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
