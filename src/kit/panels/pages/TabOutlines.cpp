#include "kit/panels/pages/TabOutlines.h"

namespace pelmora::pages {

namespace {

/// A tab that ends within this distance of the control's edge draws its last line inside itself.
constexpr int kEdgeZone = 5;

QPolygon Line(int x1, int y1, int x2, int y2)
{
    return {QPoint(x1, y1), QPoint(x2, y2)};
}

/// 1 where the tab's end lies at the control's edge, else 0.
int EdgeInset(TTabPosition position, const TRect& tab, QSize controlSize)
{
    return IsSideways(position) ? tab.Bottom > controlSize.height() - kEdgeZone
                                : tab.Right > controlSize.width() - kEdgeZone;
}

} // namespace

QRegion PageFrameBands(TTabPosition position, const TRect& body, bool sheet3D)
{
    const int bevel = sheet3D ? 1 : 0;
    TRect outer = body.Inflated(-1, -1);
    switch (position) {
    case tpTop: outer.Top = body.Top + bevel; break;
    case tpBottom: outer.Bottom = body.Bottom - bevel; break;
    case tpLeft: outer.Left = body.Left + bevel; break;
    case tpRight: outer.Right = body.Right - bevel; break;
    }
    return QRegion(outer.ToQRect()) - body.Inflated(-4, -4).ToQRect();
}

TLines PageBorder(TTabPosition position, const TRect& body)
{
    const auto [l, t, r, b] = body;
    const int right = position == tpLeft ? r - 2 : r - 1;
    const int bottom = IsSideways(position) ? b - 2 : b - 1;
    return {Line(l, t, l, b), Line(l, bottom, right, bottom), Line(right, t, right, b), Line(l, t, right, t)};
}

TLines PageBorderLining(TTabPosition position, const TRect& body, bool framed)
{
    const auto [l, t, r, b] = body;
    if (position == tpLeft)
        return {Line(l, b - 1, r - 1, b - 1), Line(r - 1, b - 1, r - 1, t - 1)};
    if (position == tpRight) {
        const QPolygon below = Line(l, b - 1, r, b - 1);
        return framed ? TLines{below} : TLines{below, Line(r - 2, b - 3, r - 2, t)};
    }
    return framed ? TLines() : TLines{Line(l + 1, b - 2, r - 1, b - 2), Line(r - 2, b - 2, r - 2, t)};
}

TLines SquareCorners(TTabPosition position, const TRect& body)
{
    const auto [l, t, r, b] = body;
    const QPolygon topLeft{{l, t + 3}, {l, t}, {l + 5, t}};
    switch (position) {
    case tpTop:
        return {{{l, b - 4}, {l, b - 1}, {l + 4, b - 1}}, {{r - 4, b - 1}, {r - 1, b - 1}, {r - 1, b - 5}}};
    case tpBottom: return {topLeft, {{r - 1, t + 3}, {r - 1, t}, {r - 5, t}}};
    case tpLeft:
        return {{{r - 5, b - 2}, {r - 2, b - 2}, {r - 2, b - 6}}, {{r - 2, t + 3}, {r - 2, t}, {r - 6, t}}};
    default: return {topLeft, {{l, b - 5}, {l, b - 2}, {l + 4, b - 2}}};
    }
}

TLines RoundCorners(TTabPosition position, const TRect& body)
{
    const auto [l, t, r, b] = body;
    const TLines topLeft{Line(l + 1, t + 3, l + 1, t + 1), Line(l + 2, t + 1, l + 5, t)};
    switch (position) {
    case tpTop:
        return {Line(l + 1, b - 4, l + 1, b - 2), Line(l + 2, b - 2, l + 4, b - 2),
                Line(r - 4, b - 2, r - 2, b - 2), Line(r - 2, b - 3, r - 2, b - 5)};
    case tpBottom:
        return topLeft + TLines{Line(r - 2, t + 3, r - 2, t + 1), Line(r - 3, t + 1, r - 5, t + 1)};
    case tpLeft:
        return {Line(r - 5, b - 3, r - 3, b - 3), Line(r - 3, b - 4, r - 3, b - 6),
                Line(r - 3, t + 3, r - 3, t + 1), Line(r - 4, t + 1, r - 6, t + 1)};
    default: return topLeft + TLines{Line(l + 1, b - 5, l + 1, b - 3), Line(l + 2, b - 3, l + 4, b - 3)};
    }
}

TLines ActiveTabOutline(TTabPosition position, TTabStyle style, const TRect& tab)
{
    const auto [l, t, r, b] = tab;
    if (style == tsHalden) {
        switch (position) {
        case tpTop: return {Line(l, b, l, t), Line(r, t, r, b)};
        case tpBottom: return {Line(l, t - 1, l, b), Line(r, b - 1, r, t - 1)};
        case tpLeft: return {Line(r, t, l, t), Line(l, b, r, b)};
        default: return {Line(l - 1, t, r - 1, t), Line(r - 1, b, l - 1, b)};
        }
    }
    // How far the line starts within the page's border.
    const int lead = style == tsDotNet ? 1 : 0;
    switch (position) {
    case tpTop: return {QPolygon{{l, b - 1 + lead}, {l, t}, {r, t}, {r, b}}};
    case tpBottom: return {QPolygon{{l, t - lead}, {l, b}, {r, b}, {r, t - 1}}};
    case tpLeft: return {QPolygon{{r - 1 + lead, t}, {l, t}, {l, b}, {r, b}}};
    default: return {QPolygon{{l - lead, t}, {r - 1, t}, {r - 1, b}, {l - 1, b}}};
    }
}

TRect ClassicTabBox(TTabPosition position, const TRect& tab, int extension, QSize controlSize)
{
    const auto [l, t, r, b] = tab;
    const int overlap = 1 - EdgeInset(position, tab, controlSize);
    switch (position) {
    case tpTop: return {l, t, r + overlap, b + extension};
    case tpBottom: return {l, t - extension, r + overlap, b};
    case tpLeft: return {l, t, r + extension, b + overlap};
    default: return {l - extension, t, r, b + overlap};
    }
}

TLines TabBaseLine(TTabPosition position, const TRect& tab)
{
    const auto [l, t, r, b] = tab;
    switch (position) {
    case tpTop: return {Line(l, b, r, b)};
    case tpBottom: return {Line(l, t - 1, r, t - 1)};
    case tpLeft: return {Line(r, t, r, b)};
    default: return {Line(l - 1, t, l - 1, b)};
    }
}

TLines TabSeparator(TTabPosition position, TTabStyle style, const TRect& tab)
{
    const auto [l, t, r, b] = tab;
    if (style == tsDotNet)
        return IsSideways(position)
                   ? TLines{Line(l + 2, b - 2, r - 2, b - 2), Line(l + 2, b - 3, r - 2, b - 3)}
                   : TLines{Line(r - 2, b - 3, r - 2, t + 2), Line(r - 3, b - 3, r - 3, t + 2)};
    switch (position) {
    case tpTop: return {Line(r - 2, b, r - 2, t)};
    case tpBottom: return {Line(r - 2, b - 1, r - 2, t - 1)};
    default: return {Line(l, b - 2, r, b - 2)};
    }
}

TLines HoverOutline(TTabPosition position, const TRect& tab, QSize controlSize)
{
    auto [l, t, r, b] = tab;
    (IsSideways(position) ? b : r) -= EdgeInset(position, tab, controlSize);
    switch (position) {
    case tpTop: return {QPolygon{{l, b - 2}, {l, t - 1}, {r, t - 1}, {r, b - 1}}};
    case tpBottom: return {QPolygon{{l, t + 1}, {l, b}, {r, b}, {r, t}}};
    case tpLeft: return {QPolygon{{r - 1, t}, {l - 1, t}, {l - 1, b}, {r, b}}};
    default: return {QPolygon{{l + 1, t}, {r, t}, {r, b}, {l, b}}};
    }
}

} // namespace pelmora::pages
