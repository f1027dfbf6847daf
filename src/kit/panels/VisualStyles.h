#pragma once

#include "platform/ui/Theme.h"

#include <functional>

namespace pelmora::panels {

/// The desktop's visual style, bound once for the whole kit so that the kit works where the desktop has none.
///
/// It stands on the theme interface and binds the entries that the kit draws with. An entry that is missing
/// counts as no style in force and draws nothing; it is never called and never an error.
struct TVisualStyles {
    /// Whether a theme interface was there to bind.
    bool Loaded = false;
    std::function<bool()> IsThemeActive;
    std::function<void(TCanvas&, TThemePart, TThemePartState, const TRect&)> DrawThemeBackground;

    /// False unless the library is loaded and says that a style is in force.
    bool ThemeActive() const;
    void DrawPart(TCanvas& canvas, TThemePart part, TThemePartState state, const TRect& rect) const;
};

/// Binds the entries to the theme interface. Without one nothing is bound.
TVisualStyles LoadThemeLibrary(bool hasTheme);

/// The binding of the running program, made at the first use.
const TVisualStyles& VisualStyles();

} // namespace pelmora::panels
