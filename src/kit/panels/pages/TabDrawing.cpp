#include "kit/panels/pages/TabDrawing.h"

#include "platform/ui/ImageList.h"

#include <algorithm>

namespace pelmora::pages {

namespace {

void DrawTabBitmap(const QImage& bitmap, TCanvas& canvas, QPoint corner, int span, bool horizontal)
{
    const QImage image = TransparentImage(bitmap);
    const auto slice = [&](int start, int length) {
        return horizontal ? QRect(start, 0, length, image.height()) : QRect(0, start, image.width(), length);
    };
    const auto draw = [&](const QRect& target, const QRect& source) {
        if (!target.isEmpty())
            canvas.Painter().drawImage(target.translated(corner), image, source);
    };
    const int whole = horizontal ? image.width() : image.height();
    const int half = whole / 2;
    draw(slice(0, half), slice(0, half));
    draw(slice(half, span - whole), slice(half - 1, 2));
    draw(slice(half + span - whole, whole - half), slice(half, whole - half));
}

} // namespace

void DrawGradient(TCanvas& canvas, TColor from, TColor to, int steps, const TRect& rect, bool horizontal)
{
    steps = std::max(steps, 1);
    const double bandSize = static_cast<double>(horizontal ? rect.Width() : rect.Height()) / steps;
    const int thickness = Round(bandSize) + 1;
    for (int band = 0; band < steps; ++band) {
        const int offset = Round(band * bandSize);
        canvas.FillRect(horizontal ? Bounds(rect.Left + offset, rect.Top, thickness, rect.Height())
                                   : Bounds(rect.Left, rect.Top + offset, rect.Width(), thickness),
                        BandColor(from, to, band, steps));
    }
}

void DrawTabBitmapHorizontal(const QImage& bitmap, TCanvas& canvas, int x, int y, int width)
{
    DrawTabBitmap(bitmap, canvas, {x, y}, width, true);
}

void DrawTabBitmapVertical(const QImage& bitmap, TCanvas& canvas, int x, int y, int height)
{
    DrawTabBitmap(bitmap, canvas, {x, y}, height, false);
}

void DrawCloseButton(TCanvas& canvas, QPoint corner, TCloseButtonState state)
{
    const int x = corner.x();
    const int y = corner.y();
    canvas.Brush = {state == cbsPressed ? clSilver : clWhite};
    canvas.Pen = {state == cbsNormal ? clGray : clBlack};
    canvas.Rectangle(FromQRect({corner, kCloseButtonSize}));
    canvas.Pen = {state == cbsHot ? clGray : clBlack};
    canvas.Line(x + 3, y + 7, x + 9, y + 2);
    canvas.Line(x + 4, y + 7, x + 8, y + 2);
    canvas.Line(x + 3, y + 3, x + 9, y + 8);
    canvas.Line(x + 4, y + 3, x + 8, y + 8);
}

void DrawCloseGlyph(TCanvas& canvas, QPoint corner, const QImage& glyph)
{
    const QRect shown({0, 0}, glyph.size().boundedTo(kCloseButtonSize));
    canvas.Painter().drawImage(corner, TransparentImage(glyph), shown);
}

} // namespace pelmora::pages
