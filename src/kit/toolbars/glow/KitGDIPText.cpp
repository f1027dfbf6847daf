#include "kit/toolbars/glow/KitGDIP.h"

#include "platform/ui/Strings.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace pelmora::glow {

namespace {

struct TLine {
    QString Text;
    /// Where the line starts in the whole text.
    qsizetype Start;
};

struct TTextBlock {
    std::vector<TLine> Lines;
    QFont Font;
    qreal Margin;
    qreal LineHeight;
};

QFont RenderedFont(const TFont& font, TAntiAlias rendering)
{
    QFont rendered = font.ToQFont();
    rendered.setStrikeOut(false);
    if (rendering == aaAntiAlias) {
        rendered.setStyleStrategy(QFont::NoSubpixelAntialias);
        rendered.setHintingPreference(QFont::PreferNoHinting);
    }
    return rendered;
}

std::vector<TLine> BreakLines(const QString& text, const QFont& font, qreal width, bool wordWrap)
{
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    std::vector<TLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = text.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && part.back().isSpace())
            part.chop(1);
        lines.push_back({part, line.textStart()});
    }
    layout.endLayout();
    return lines;
}

QString Trimmed(const QString& line, const QFontMetricsF& metrics, qreal width, StringTrimming trimming)
{
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    if (trimming == StringTrimmingEllipsisPath)
        return metrics.elidedText(line, Qt::ElideMiddle, width);

    const QString ending = trimming >= StringTrimmingEllipsisCharacter ? u"\u2026"_qs : QString();
    qsizetype length = line.size();
    while (length > 0 && (metrics.horizontalAdvance(line.left(length) + ending) > width ||
                          line[length - 1].isHighSurrogate()))
        --length;
    const bool byWord = trimming == StringTrimmingWord || trimming == StringTrimmingEllipsisWord;
    if (const qsizetype space = line.lastIndexOf(u' ', length); byWord && space > 0)
        length = space;
    return line.left(length) + ending;
}

TTextBlock LayOut(const QString& caption, const TFont& font, const QSizeF& room,
                  const TGPStringFormat& format)
{
    const QString text = StripHotkey(caption);
    const QFont rendered = RenderedFont(font, format.Rendering);
    const QFontMetricsF metrics(rendered);
    const qreal margin = rendered.pixelSize() / 6.0;
    const qreal width = room.width() - 2 * margin;
    std::vector<TLine> lines = BreakLines(text, rendered, width, format.WordWrap);

    // An untrimmed text shows a line of which only a part has room; a trimmed one ends before it.
    const bool trim = format.Trimming != StringTrimmingNone;
    const qreal fitting = room.height() / metrics.height();
    const auto shown =
        static_cast<std::size_t>(std::max(1.0, trim ? std::floor(fitting) : std::ceil(fitting)));
    if (lines.size() > shown) {
        lines.resize(shown);
        if (trim)
            lines.back().Text = text.mid(lines.back().Start).section(u'\n', 0, 0);
    }
    if (trim)
        for (TLine& line : lines)
            line.Text = Trimmed(line.Text, metrics, width, format.Trimming);
    return {lines, rendered, margin, metrics.height()};
}

/// Where a box of this size lies within the rectangle.
QRectF Aligned(const QSizeF& size, const QRectF& rect, Qt::Alignment alignment)
{
    const auto share = [=](Qt::AlignmentFlag middle, Qt::AlignmentFlag far) {
        return alignment.testFlag(middle) ? 0.5 : alignment.testFlag(far) ? 1.0 : 0.0;
    };
    const QSizeF spare = rect.size() - size;
    return {rect.topLeft() + QPointF(spare.width() * share(Qt::AlignHCenter, Qt::AlignRight),
                                     spare.height() * share(Qt::AlignVCenter, Qt::AlignBottom)),
            size};
}

QRectF BoxOf(const TTextBlock& block, const QRectF& layout, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(block.Font);
    qreal width = 0;
    for (const TLine& line : block.Lines)
        width = std::max(width, metrics.horizontalAdvance(line.Text));
    const QSizeF size(width + 2 * block.Margin, block.LineHeight * static_cast<qreal>(block.Lines.size()));
    return Aligned(size.boundedTo(layout.size()), layout, alignment);
}

/// The line with the mark of the caption's hot key put back, if that is still in it.
QString Marked(const TLine& line, const QString& caption)
{
    const int hotkey = HotkeyIndex(caption);
    const qsizetype at = hotkey - line.Start;
    if (hotkey < 0 || at < 0 || at >= line.Text.size() || line.Text[at] != StripHotkey(caption).at(hotkey))
        return EscapeHotkey(line.Text);
    return EscapeHotkey(line.Text.left(at)) + u'&' + EscapeHotkey(line.Text.mid(at));
}

} // namespace

QRectF MeasureString(const QString& text, const TFont& font, const QRectF& layout,
                     const TGPStringFormat& format)
{
    return BoxOf(LayOut(text, font, layout.size(), format), layout, format.Alignment);
}

void TGPGraphics::DrawString(const QString& text, const TFont& font, const QRectF& layout,
                             const TGPStringFormat& format)
{
    const TTextBlock block = LayOut(text, font, layout.size(), format);
    const auto flags = static_cast<int>(format.Alignment & Qt::AlignHorizontal_Mask) | Qt::TextShowMnemonic |
                       Qt::TextSingleLine | Qt::TextDontClip;
    painter_.save();
    painter_.setClipRect(layout, Qt::IntersectClip);
    painter_.setFont(block.Font);
    painter_.setPen(ToQColor(font.Color));
    qreal top = BoxOf(block, layout, format.Alignment).top();
    for (const TLine& line : block.Lines) {
        const QRectF row(layout.x() + block.Margin, top, layout.width() - 2 * block.Margin, block.LineHeight);
        painter_.drawText(row, flags, Marked(line, text));
        top += block.LineHeight;
    }
    painter_.restore();
}

} // namespace pelmora::glow
