#pragma once

#include "kit/toolbars/stylers/Types.h"
#include "platform/ui/Color.h"

#include <array>
#include <optional>

namespace pelmora::toolbars {

/// In a scheme: the property stays as it is.
inline constexpr TColor kKeep = 0x2FFFFFFF;

template <std::size_t N>
using TColors = std::array<TColor, N>;

template <std::size_t N>
constexpr TColors<N> KeepAll()
{
    TColors<N> colors;
    colors.fill(kKeep);
    return colors;
}

struct TSchemeGradient {
    TColor Color;
    TColor ColorTo;
    TGradientDirection Direction;
    std::optional<int> Steps;
};

/// The colours of groups, tabs and pages. A face is a gradient and its mirror gradient.
struct TGroupScheme {
    TColor Text;
    /// These four are a face and a border.
    TColors<5> Group;
    TColors<5> GroupPage;
    TColors<5> Page;
    TColors<5> PagerCaption;
    /// The gradient and the border, at rest and then hot.
    TColors<6> GroupToolBar;
    /// The gradient at rest and hot.
    TColors<4> GroupCaption;
    /// These three are faces.
    TColors<4> HotTab;
    TColors<4> SelectedGroupTab;
    TColors<4> SelectedTab;
    TColor SelectedGroupTabBorder;
    /// At rest and hot.
    TColors<2> SelectedTabBorder;
    TColors<2> TabBackGround;
    TColors<4> DisabledTab = {clWhite, clSilver, clWhite, clSilver};
    TColor DisabledTabText = clGray;
};

/// The values that one style gives to a styler.
struct TScheme {
    TSchemeGradient Color;
    TSchemeGradient DockColor;
    TColor FontColor = kKeep;
    /// Gradients: at rest, hot, down.
    TColors<6> RightHandle;
    /// The gradient, the border and the text; then the hot gradient and the hot text.
    TColors<4> Caption = KeepAll<4>();
    TColors<3> CaptionHot = KeepAll<3>();
    /// Gradients, borders and texts, each at rest, hot, down and checked.
    TColors<8> Button = KeepAll<8>();
    TColors<4> ButtonBorder = KeepAll<4>();
    TColors<4> ButtonText = KeepAll<4>();
    TColor FloatingBorder = kKeep;
    /// At rest and hot.
    TColors<2> Border = KeepAll<2>();
    TColors<2> ColorHot = KeepAll<2>();
    TDragGripStyle DragGrip = dsDots;
    bool RoundedCorners = true;
    bool RaisedBevel = false;
    /// The style whose colours the glow buttons take.
    TToolBarStyle Glow = bsCustom;
    /// Compact glow buttons light up more softly than the others.
    bool SoftCompactGlow = false;
    std::optional<TGroupScheme> Groups = {};
};

/// Nothing for the styles that leave the colours to the user.
std::optional<TScheme> SchemeOf(TToolBarStyle style);
std::optional<TScheme> SchemeOf(TToolBarFantasyStyle style);

} // namespace pelmora::toolbars
