#include "kit/toolbars/menus/Painting.h"

#include "kit/toolbars/menus/KitMenuUtil.h"

namespace pelmora::menus {

namespace {

constexpr int kCaptionInset = 6;

TColor ColorAlong(TColor from, TColor to, int position, int length)
{
    const auto channel = [=](int a, int b) { return a + (b - a) * position / length; };
    return Rgb(channel(RedOf(from), RedOf(to)), channel(GreenOf(from), GreenOf(to)),
               channel(BlueOf(from), BlueOf(to)));
}

int Start(const TRect& rect, TGradientDirection direction)
{
    return direction == gdVertical ? rect.Top : rect.Left;
}

int Length(const TRect& rect, TGradientDirection direction)
{
    return direction == gdVertical ? rect.Height() : rect.Width();
}

/// The stretch of the rectangle between two distances from its start.
TRect Span(const TRect& rect, TGradientDirection direction, int begin, int end)
{
    if (direction == gdVertical)
        return {rect.Left, rect.Top + begin, rect.Right, rect.Top + end};
    return {rect.Left + begin, rect.Top, rect.Left + end, rect.Bottom};
}

void DrawPicture(TCanvas& canvas, const TRect& rect, const TBackground& background)
{
    const QImage& picture = background.Image();
    const TRect size = GraphicRect(picture);
    if (size.IsEmpty())
        return;
    switch (background.Position()) {
    case bpTiled:
        for (int y = rect.Top; y < rect.Bottom; y += size.Height()) {
            for (int x = rect.Left; x < rect.Right; x += size.Width())
                canvas.Draw(x, y, picture);
        }
        break;
    case bpStretched: canvas.StretchDraw(rect, picture); break;
    case bpXY: canvas.Draw(rect.Left + background.OffsetX(), rect.Top + background.OffsetY(), picture); break;
    default:
        const QPoint corner = BackgroundImagePos(background, rect);
        canvas.Draw(corner.x(), corner.y(), picture);
    }
}

void DrawLayers(TCanvas& canvas, const TRect& rect, const TBackground& background, bool paintColour)
{
    canvas.Painter().save();
    canvas.Painter().setClipRect(rect.ToQRect(), Qt::IntersectClip);
    if (paintColour)
        DrawGradient(canvas, rect, background.Color(), background.ColorTo(), background.GradientDirection());
    DrawPicture(canvas, rect, background);
    canvas.Painter().restore();
}

/// How far down the bar the lower end of the caption lies.
int CaptionFoot(const TSideBar& bar, int barHeight, int textWidth)
{
    if (bar.Alignment() == taCenter)
        return Round((barHeight + textWidth) / 2.0 - 0.5);
    if ((bar.Alignment() == taRightJustify) == (bar.Direction() == dDownToUp))
        return kCaptionInset + textWidth;
    const TBackgroundPosition position = bar.Image().Position();
    const bool pictureBelow = position == bpBottomLeft || position == bpBottomRight;
    return barHeight - kCaptionInset - (pictureBelow ? GraphicRect(bar.Image().Image()).Height() : 0);
}

void DrawSideBarCaption(TCanvas& canvas, const TRect& rect, const TSideBar& bar)
{
    const int width = TextWidth(bar.Font(), bar.Caption());
    const int height = TextHeight(bar.Font());
    const bool upwards = bar.Direction() == dDownToUp;
    const int x = rect.Left + Round((bar.Size() - height) / 2.0 - 0.5) + (upwards ? 0 : height + 1);
    const int y = rect.Top + CaptionFoot(bar, rect.Height(), width) - (upwards ? 0 : width);
    const auto write = [&](TColor color, int depth) {
        canvas.Font = bar.Font().WithColor(color);
        canvas.TextOut(x + depth, y - depth, bar.Caption(), upwards ? 90 : -90);
    };

    canvas.Painter().save();
    canvas.Painter().setClipRect(rect.ToQRect().adjusted(0, 0, 0, 1), Qt::IntersectClip);
    if (bar.ShadowColor() != clNone)
        write(bar.ShadowColor(), bar.Depth());
    write(bar.Font().Color, 0);
    canvas.Painter().restore();
}

} // namespace

void DrawGradient(TCanvas& canvas, const TRect& rect, TColor from, TColor to, TGradientDirection direction)
{
    if (to == clNone || to == from) {
        canvas.FillRect(rect, from);
        return;
    }
    const int length = Length(rect, direction);
    for (int i = 0; i < length; ++i)
        canvas.FillRect(Span(rect, direction, i, i + 1), ColorAlong(from, to, i, length));
}

void DrawClippedGradient(TCanvas& canvas, const TRect& full, const TRect& clip, TColor from, TColor to,
                         TGradientDirection direction)
{
    if (full.IsEmpty() || clip.IsEmpty())
        return;
    const TRect part = FromQRect(full.ToQRect() & clip.ToQRect());
    if (to == clNone) {
        canvas.FillRect(part, from);
        return;
    }
    const int begin = Start(part, direction) - Start(full, direction);
    const int length = Length(full, direction);
    DrawGradient(canvas, part, ColorAlong(from, to, begin, length),
                 ColorAlong(from, to, begin + Length(part, direction), length), direction);
}

void DrawGradientBox(TCanvas& canvas, const TRect& rect, TColor from, TColor to, TGradientDirection direction,
                     TColor border, bool fill)
{
    DrawMirrorGradient(canvas, rect, from, to, clNone, clNone, direction, border, fill);
}

void DrawMirrorGradient(TCanvas& canvas, const TRect& rect, TColor from, TColor to, TColor mirror,
                        TColor mirrorTo, TGradientDirection direction, TColor border, bool fill)
{
    if (fill && from != clNone) {
        const int split = mirror == clNone ? rect.Bottom : rect.Top + rect.Height() / 2;
        DrawGradient(canvas, {rect.Left, rect.Top, rect.Right, split}, from, to, direction);
        DrawGradient(canvas, {rect.Left, split, rect.Right, rect.Bottom}, mirror, mirrorTo, direction);
    }
    canvas.FrameRect(rect, border);
}

void DrawGradientLine(TCanvas& canvas, TRect rect, TColor color, TColor colorTo, TGradientDirection direction,
                      TGradientType type, int gradientWidth, int margin)
{
    rect = Span(rect, direction, margin, Length(rect, direction) - margin);
    const int length = Length(rect, direction);
    const bool vertical = direction == gdVertical;
    const int fade =
        std::max(0, std::min(length, vertical && type == gtBoth ? 2 * gradientWidth : gradientWidth));
    const TColor other = colorTo == clNone ? color : colorTo;
    const auto draw = [&](int begin, int end, TColor from, TColor to) {
        DrawGradient(canvas, Span(rect, direction, begin, end), from, to, direction);
    };

    if (type == gtBoth) {
        if (fade < length)
            draw(fade / 2, length - fade / 2, color, color);
        draw(0, fade / 2, other, color);
        draw(length - fade / 2, length, color, other);
    } else if ((type == gtLeft) != vertical) {
        draw(0, fade, color, other);
        draw(fade, length, other, other);
    } else {
        draw(0, length - fade, other, other);
        draw(length - fade, length, other, color);
    }
}

void PaintBackground(TCanvas& canvas, const TRect& rect, const TBackground& background, bool paintColour)
{
    const TRect area = rect.Inflated(-background.MarginX(), -background.MarginY());
    if (area.IsEmpty())
        return;
    if (!background.Transparent) {
        DrawLayers(canvas, area, background, paintColour);
        return;
    }
    const qreal scale = canvas.Painter().device()->devicePixelRatio();
    QImage work(area.Size() * scale, QImage::Format_RGB32);
    work.setDevicePixelRatio(scale);
    work.fill(Qt::white);
    {
        TCanvas workCanvas(work);
        DrawLayers(workCanvas, GraphicRect(work), background, paintColour);
    }
    canvas.StretchDraw(area, TransparentImage(work));
}

QPoint BackgroundImagePos(const TBackground& background, const TRect& rect)
{
    if (background.Image().isNull())
        return rect.TopLeft();
    const QSize room = rect.Size() - GraphicRect(background.Image()).Size();
    const QPoint corner = rect.TopLeft() + QPoint(background.OffsetX(), background.OffsetY());
    switch (background.Position()) {
    case bpTopLeft: return corner;
    case bpTopCenter: return corner + QPoint(room.width() / 2, 0);
    case bpTopRight: return corner + QPoint(room.width(), 0);
    case bpCenter: return corner + QPoint(room.width() / 2, room.height() / 2);
    case bpBottomLeft: return corner + QPoint(0, room.height());
    case bpBottomCenter: return corner + QPoint(room.width() / 2, room.height());
    case bpBottomRight: return corner + QPoint(room.width(), room.height());
    default: return rect.TopLeft();
    }
}

void DrawSideBar(TCanvas& canvas, const TRect& rect, const TSideBar& bar)
{
    PaintBackground(canvas, rect, bar.Background(), true);
    if (bar.Image().Color() != clNone)
        PaintBackground(canvas, rect, bar.Image(), true);
    DrawSideBarCaption(canvas, rect, bar);
    const int splitter = rect.Right - bar.SplitterWidth();
    canvas.FrameRect({rect.Left, rect.Top, splitter, rect.Bottom}, bar.BorderColor());
    if (bar.SplitterColor() != clNone) {
        DrawGradientLine(canvas, {splitter, rect.Top, rect.Right, rect.Bottom}, bar.SplitterColor(),
                         bar.SplitterColorTo(), gdVertical, bar.SplitterGradientType(),
                         bar.SplitterGradientWidth(), bar.SplitterMargin());
    }
}

void PaintPopupFrame(const TCustomKitMenuStyler& styler, TCanvas& canvas, const TRect& rect,
                     const TRect& barItem)
{
    // The fill is the inner frame, and what shows below a short column.
    const TColor body = styler.Background().Color();
    canvas.FillRect(rect.Inflated(-1, -1), body);
    canvas.FrameRect(rect, styler.MenuBorderColor());
    canvas.FillRect({barItem.Left + 1, rect.Top, barItem.Right - 1, rect.Top + 1}, body);
}

} // namespace pelmora::menus
