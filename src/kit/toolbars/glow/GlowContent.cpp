#include "kit/toolbars/glow/GlowContent.h"

#include <QFontDatabase>

#include <algorithm>

namespace pelmora::glow {

namespace {

constexpr QSize kUnlimitedArea(4096, 4096);
constexpr int kEdge = 2;

enum TImageSource { isNone, isGlyph, isPicture, isList };

TImageSource SourceOf(const TGlowContent& content)
{
    if (content.Glyph.width() >= 2 && content.Glyph.height() >= 2)
        return isGlyph;
    if (content.Picture && !content.Picture->Empty())
        return isPicture;
    return content.Images && content.ImageIndex >= 0 ? isList : isNone;
}

QSize ImageSize(const TGlowContent& content)
{
    switch (SourceOf(content)) {
    case isGlyph: return content.Glyph.deviceIndependentSize().toSize();
    case isPicture:
        content.Picture->MeasureImage();
        return {content.Picture->Width(), content.Picture->Height()};
    case isList: return {content.Images->Width(), content.Images->Height()};
    default: return {0, 0};
    }
}

QSize SpacedImageSize(const TGlowContent& content)
{
    const QSize size = ImageSize(content);
    return size.width() > 0 ? size + QSize(content.Spacing, 0) : size;
}

void DrawImage(TCanvas& canvas, const TGlowContent& content, QPoint at)
{
    switch (SourceOf(content)) {
    case isGlyph: canvas.Draw(at.x(), at.y(), content.Glyph); break;
    case isPicture: content.Picture->Draw(canvas, at.x(), at.y()); break;
    case isList:
        content.Images->Draw(canvas, at.x(), at.y(), content.ImageIndex, content.ImageEnabled);
        break;
    case isNone: break;
    }
}

bool IsAntiAliased(const TGlowContent& content)
{
    const QString family = content.Font.ToQFont().family();
    return content.AntiAlias != aaNone && QFontDatabase::hasFamily(family) &&
           QFontDatabase::isSmoothlyScalable(family);
}

Qt::Alignment AlignmentFor(TButtonLayout layout)
{
    switch (layout) {
    case blGlyphLeftAdjusted: return Qt::AlignLeft | Qt::AlignVCenter;
    case blGlyphRightAdjusted: return Qt::AlignRight | Qt::AlignVCenter;
    case blGlyphTopAdjusted: return Qt::AlignHCenter | Qt::AlignTop;
    case blGlyphBottomAdjusted: return Qt::AlignHCenter | Qt::AlignBottom;
    default: return Qt::AlignCenter;
    }
}

TGPStringFormat FormatOf(const TGlowContent& content)
{
    return {AlignmentFor(content.Layout), content.WordWrap, content.Trimming, content.AntiAlias};
}

constexpr int kPlainText = Qt::TextSingleLine | Qt::TextShowMnemonic;

QRectF TextBox(const TGlowContent& content, QSize area)
{
    if (IsAntiAliased(content))
        return MeasureString(content.Caption, content.Font, {{}, QSizeF(area)}, FormatOf(content));
    const QSize size = MeasureText(content.Font, content.Caption, kPlainText);
    const int spare = area.width() - size.width() - SpacedImageSize(content).width();
    return QRect({content.Layout == blGlyphLeft ? spare / 2 : 0, 0}, size);
}

void DrawCaption(TCanvas& canvas, const TGlowContent& content, TRect rect)
{
    const TFont font = content.Enabled ? content.Font : content.Font.WithColor(clGray);
    if (IsAntiAliased(content)) {
        TGPGraphics(canvas).DrawString(content.Caption, font, rect.ToQRect(), FormatOf(content));
        return;
    }
    if (content.Layout == blGlyphLeftAdjusted)
        rect.Left += kEdge;
    const auto alignment = AlignmentFor(content.Layout == blGlyphLeft ? blGlyphLeftAdjusted : content.Layout);
    canvas.Font = font;
    canvas.DrawText(rect, content.Caption, static_cast<int>(alignment) | kPlainText);
}

bool IsStacked(TButtonLayout layout)
{
    return layout == blGlyphTop || layout == blGlyphTopAdjusted || layout == blGlyphBottom ||
           layout == blGlyphBottomAdjusted;
}

int Centred(int room, int size)
{
    return std::max(0, (room - size) / 2);
}

/// An image that would cross the far edge moves back to just inside it.
int KeptInside(int position, int room, int size)
{
    return room - size < position ? room - size - kEdge : position;
}

TContentPlaces PlaceSideBySide(TButtonLayout layout, QSize area, QSize image, const QRectF& box,
                               bool antiAliased)
{
    const int width = area.width();
    const int y = Centred(area.height(), image.height());
    if (layout == blGlyphLeft || layout == blGlyphLeftAdjusted) {
        // Plain text is not centred when it is drawn, so its box already stands where the pair begins.
        const bool preplaced = layout == blGlyphLeft && !antiAliased;
        const int left = image.width() + (preplaced ? Round(box.x()) : kEdge);
        const int x = Round(box.x() - (preplaced ? 0 : image.width() / 2));
        return {Bounds(left, 0, width - kEdge - image.width(), area.height()), {std::max(kEdge, x), y}};
    }
    const TRect text = Bounds(kEdge, 0, width - 2 * kEdge - image.width(), area.height());
    if (layout == blGlyphRightAdjusted)
        return {text, {width - image.width() - kEdge, y}};
    const int afterText = std::max(0, Round(text.Width() - box.width()) / 2) + Round(box.width()) + 2 * kEdge;
    return {text, {KeptInside(afterText, width, image.width()), y}};
}

TContentPlaces PlaceStacked(TButtonLayout layout, QSize area, QSize image, const QRectF& box,
                            bool antiAliased)
{
    const int height = area.height();
    const int x = Centred(area.width(), image.width());
    const bool imageAbove = layout == blGlyphTop || layout == blGlyphTopAdjusted;
    TRect text =
        Bounds(0, imageAbove ? image.height() : kEdge, area.width(), height - kEdge - image.height());
    const int aboveText = std::max(0, Round(text.Height() - box.height()) / 2);
    if (layout == blGlyphTop)
        return {text, {x, std::max(kEdge, aboveText - (antiAliased ? 0 : 4))}};
    if (layout == blGlyphTopAdjusted)
        return {text, {x, kEdge}};
    if (layout == blGlyphBottom)
        return {
            text,
            {x, KeptInside(aboveText + Round(box.height() + (antiAliased ? 2 : 5)), height, image.height())}};
    if (antiAliased)
        return {text,
                {x, KeptInside(std::max(0, height / 2) + Round(box.height() + 2), height, image.height())}};
    text.Bottom -= kEdge;
    return {text, {x, height - image.height() - kEdge}};
}

} // namespace

TContentPlaces PlaceContent(TButtonLayout layout, QSize area, QSize image, const QRectF& textBox,
                            bool antiAliased)
{
    return (IsStacked(layout) ? PlaceStacked : PlaceSideBySide)(layout, area, image, textBox, antiAliased);
}

QSize MeasureContent(const TGlowContent& content)
{
    const QSize image = SpacedImageSize(content);
    if (content.Caption.isEmpty())
        return image;
    const QRectF box = TextBox(content, kUnlimitedArea);
    const int text = Round(box.height());
    const int height = IsStacked(content.Layout) ? image.height() + text : std::max(image.height(), text);
    return {Round(box.width()) + image.width() + content.Spacing, height + content.Spacing};
}

void DrawContent(TCanvas& canvas, const TGlowContent& content, const TRect& area, const TRect& imageArea)
{
    QPoint imageAt;
    if (content.Caption.isEmpty()) {
        const QSize size = SourceOf(content) == isList ? ImageSize(content) : SpacedImageSize(content);
        imageAt = imageArea.TopLeft() + QPoint(Centred(imageArea.Width(), size.width()),
                                               Centred(imageArea.Height(), size.height()));
    } else {
        const auto places = PlaceContent(content.Layout, area.Size(), SpacedImageSize(content),
                                         TextBox(content, area.Size()), IsAntiAliased(content));
        imageAt = area.TopLeft() + places.Image;
        if (content.WholeRect && content.DrawImage && SourceOf(content) == isGlyph)
            DrawImage(canvas, content, imageAt);
        if (content.DrawCaption)
            DrawCaption(canvas, content, content.WholeRect ? area : places.Text.Offset(area.Left, area.Top));
    }
    if (content.DrawImage && !content.WholeRect)
        DrawImage(canvas, content, imageAt);
}

} // namespace pelmora::glow
