#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace pelmora {

/// Rounds halves to the even neighbour.
inline int Round(double value)
{
    return static_cast<int>(std::lrint(value));
}

/// A rectangle whose right and bottom edges lie outside it, unlike those of `QRect`.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr QSize Size() const { return {Width(), Height()}; }
    constexpr QPoint TopLeft() const { return {Left, Top}; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(QPoint p) const
    {
        return p.x() >= Left && p.x() < Right && p.y() >= Top && p.y() < Bottom;
    }
    constexpr TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    constexpr TRect Inflated(int dx, int dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
    constexpr QRect ToQRect() const { return {Left, Top, Width(), Height()}; }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Bounds(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

constexpr TRect FromQRect(const QRect& rect)
{
    return Bounds(rect.x(), rect.y(), rect.width(), rect.height());
}

/// A box of the given size in the middle of `outer`; an odd pixel of room goes to the right and the bottom.
constexpr TRect CenterRect(const TRect& outer, int width, int height)
{
    const int right = (outer.Left + outer.Right + width) / 2;
    const int bottom = (outer.Top + outer.Bottom + height) / 2;
    return {right - width, bottom - height, right, bottom};
}

} // namespace pelmora
