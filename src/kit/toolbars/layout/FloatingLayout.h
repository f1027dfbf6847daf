#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace pelmora::toolbars {

/// The distance of a toolbar's controls from its edges.
inline constexpr int kControlMargin = 2;
/// The shortest that a toolbar gets when it has to give up room.
inline constexpr int kMinToolBarLength = 60;

struct TWrappedPlace {
    int Left = 0;
    int Row = 0;
};

struct TWrappedSize {
    int Width = 0;
    int Rows = 1;

    friend bool operator==(const TWrappedSize&, const TWrappedSize&) = default;
};

/// Where controls of these widths stand on a floating toolbar that is `width` wide.
std::vector<TWrappedPlace> WrapControls(const std::vector<int>& widths, int width);
/// How many rows the controls fill on the narrowest floating toolbar.
int MaxWrappedRows(const std::vector<int>& widths);
/// A narrow toolbar that holds the controls in no more than `rows` rows.
TWrappedSize FitIntoRows(const std::vector<int>& widths, int rows);

/// One pull at an edge of a floating window, which changes the number of rows step by step.
class TEdgeResize {
public:
    /// The toolbar's size along the pull with so many rows; none when it cannot have them.
    using TExtentForRows = std::function<std::optional<int>(int rows)>;

    /// `sideways` is a pull at the left or the right edge.
    TEdgeResize(bool sideways, int borderWidth) : sideways_(sideways), borderWidth_(borderWidth) {}

    /// The rows to have now. `reach` is the mouse's distance from the opposite edge, `extent` the window's
    /// size in that direction.
    int Step(int rows, int reach, int extent, const TExtentForRows& extentForRows);

private:
    enum TPhase { phStart, phGrown, phShrunk };

    bool sideways_;
    int borderWidth_;
    TPhase phase_ = phStart;
};

} // namespace pelmora::toolbars
