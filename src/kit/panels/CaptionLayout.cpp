#include "kit/panels/CaptionLayout.h"

namespace pelmora::panels {

namespace {

int ButtonSize(const TPanelCaption& caption, bool themed, const QImage& minMaxGlyph)
{
    if (themed)
        return 16;
    if (!caption.MinGlyph.isNull() && !caption.MaxGlyph.isNull())
        return minMaxGlyph.width();
    return HasCloseGlyphs(caption) ? caption.CloseMinGlyph().width() : 12;
}

TRect ButtonArea(const TRect& rect, TAlign edge, int size)
{
    return Bounds(edge == alRight ? rect.Right - 2 - size : rect.Left + 2,
                  edge == alBottom ? rect.Bottom - 2 - size : rect.Top + 2, size, size);
}

TRect ClickArea(const TPanelCaption& caption, const TRect& rect)
{
    if (caption.Position() == cpTop)
        return {rect.Left, rect.Top, rect.Right - 2, rect.Top + caption.Height()};
    return {rect.Left, rect.Top, rect.Left + caption.Height(), rect.Bottom};
}

TRect MoveArea(const TPanelCaption& caption, const TRect& client, bool themed)
{
    const int buttons = caption.CloseButton() + caption.MinMaxButton();
    const TRect rect =
        CutEdge(client, ButtonEdge(caption), buttons * ButtonSize(caption, themed, caption.MinGlyph));
    if (caption.Position() == cpTop)
        return {rect.Left + 1, rect.Top, rect.Right, rect.Top + caption.Height()};
    return {rect.Left, rect.Top + 1, rect.Left + caption.Height(), rect.Bottom};
}

} // namespace

TAlign ButtonEdge(const TPanelCaption& caption)
{
    if (caption.Position() == cpTop)
        return caption.ButtonPosition == cbpRight ? alRight : alLeft;
    return caption.ButtonPosition == cbpRight ? alTop : alBottom;
}

TRect CutEdge(TRect rect, TAlign edge, int amount)
{
    switch (edge) {
    case alLeft: rect.Left += amount; break;
    case alTop: rect.Top += amount; break;
    case alRight: rect.Right -= amount; break;
    case alBottom: rect.Bottom -= amount; break;
    default: break;
    }
    return rect;
}

bool HasCloseGlyphs(const TPanelCaption& caption)
{
    return !caption.CloseMinGlyph().isNull() && !caption.CloseMaxGlyph().isNull();
}

TCaptionAreas CaptionAreas(const TPanelCaption& caption, const TRect& client, bool themed)
{
    if (!caption.Visible())
        return {};
    const TAlign edge = ButtonEdge(caption);
    const int size = ButtonSize(caption, themed, caption.MaxGlyph);
    const TRect rest = CutEdge(client, edge, caption.CloseButton() ? size : 0);
    return {.Close = caption.CloseButton() ? ButtonArea(client, edge, size) : TRect(),
            .MinMax = caption.MinMaxButton() ? ButtonArea(rest, edge, size) : TRect(),
            .Click = ClickArea(caption, rest),
            .DoubleClick = ClickArea(caption, client),
            .Move = MoveArea(caption, client, themed)};
}

} // namespace pelmora::panels
