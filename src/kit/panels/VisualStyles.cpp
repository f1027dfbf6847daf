#include "kit/panels/VisualStyles.h"

#include <QCoreApplication>

namespace pelmora::panels {

bool TVisualStyles::ThemeActive() const
{
    return Loaded && IsThemeActive && IsThemeActive();
}

void TVisualStyles::DrawPart(TCanvas& canvas, TThemePart part, TThemePartState state, const TRect& rect) const
{
    if (Loaded && DrawThemeBackground)
        DrawThemeBackground(canvas, part, state, rect);
}

TVisualStyles LoadThemeLibrary(bool hasTheme)
{
    if (!hasTheme)
        return {};
    // Each call asks the theme of the moment, which outlives no application object.
    return {.Loaded = true,
            .IsThemeActive = [] { return TTheme::Current().IsThemeActive(); },
            .DrawThemeBackground =
                [](TCanvas& canvas, TThemePart part, TThemePartState state, const TRect& rect) {
                    TTheme::Current().DrawPart(canvas, part, state, rect);
                }};
}

const TVisualStyles& VisualStyles()
{
    // The theme interface draws with the application's style, so there is none before the application.
    static const TVisualStyles bound = LoadThemeLibrary(QCoreApplication::instance() != nullptr);
    return bound;
}

} // namespace pelmora::panels
