#include "kit/panels/pictures/Gradient.h"

#include <algorithm>

namespace pelmora::panels {

void DrawGradient(TCanvas& canvas, TColor from, TColor to, int steps, const TRect& rect, bool horizontal)
{
    if (rect.IsEmpty())
        return;
    steps = std::max(steps, 1);
    const int first = horizontal ? rect.Left : rect.Top;
    const int last = horizontal ? rect.Right : rect.Bottom;
    const double bandSize = 1.0 * (last - first) / steps;
    for (int band = 0; band < steps; ++band) {
        const int start = first + static_cast<std::uint16_t>(Round(band * bandSize));
        const int end = std::min(start + static_cast<int>(bandSize) + 1, last);
        canvas.FillRect(horizontal ? TRect{start, rect.Top, end, rect.Bottom}
                                   : TRect{rect.Left, start, rect.Right, end},
                        BandColor(from, to, band, steps));
    }
}

void DrawMirrorGradient(TCanvas& canvas, const TRect& rect, TColor from, TColor to, TColor mirrorFrom,
                        TColor mirrorTo, bool horizontal)
{
    constexpr int kSteps = 128;
    if (from == clNone)
        return;
    TRect first = rect;
    TRect second = rect;
    if (horizontal)
        first.Right = second.Left = rect.Left + rect.Width() / 2;
    else
        first.Bottom = second.Top = rect.Top + rect.Height() / 2;
    DrawGradient(canvas, from, to, kSteps, first, horizontal);
    DrawGradient(canvas, mirrorFrom, mirrorTo, kSteps, second, horizontal);
}

void DrawFill(TCanvas& canvas, TColor from, TColor to, int steps, const TRect& rect, bool horizontal)
{
    if (to == clNone)
        canvas.FillRect(rect, from);
    else
        DrawGradient(canvas, from, to, steps, rect, horizontal);
}

} // namespace pelmora::panels
