#pragma once

#include "platform/ui/Color.h"

#include <QStringList>

/// The colour themes of the main window. A theme is known by the code that the preferences keep.
namespace pelmora {

namespace menus {
class TKitMainMenu;
class TKitMenuFantasyStyler;
class TKitMenuOfficeStyler;
} // namespace menus
namespace pages {
class TKitPageControl;
}
namespace panels {
class TKitPanel;
class TKitPanelStyler;
} // namespace panels
namespace toolbars {
class TKitDockPanel;
class TKitToolBarFantasyStyler;
class TKitToolBarOfficeStyler;
} // namespace toolbars

/// What a theme recolours. None of it is owned.
struct TThemedControls {
    menus::TKitMainMenu* MainMenu = nullptr;
    menus::TKitMenuOfficeStyler* MenuOfficeStyler = nullptr;
    menus::TKitMenuFantasyStyler* MenuFantasyStyler = nullptr;
    toolbars::TKitDockPanel* DockPanel = nullptr;
    toolbars::TKitToolBarOfficeStyler* ToolBarOfficeStyler = nullptr;
    toolbars::TKitToolBarFantasyStyler* ToolBarFantasyStyler = nullptr;
    panels::TKitPanel* PanelMain = nullptr;
    panels::TKitPanelStyler* PanelStyler = nullptr;
    pages::TKitPageControl* PageControl = nullptr;
};

struct TAppliedTheme {
    /// The default theme's, when the one asked for does not exist.
    int Code;
    TColor NormalBorder;
    TColor HotBorder;
};

/// What a theme does not set stays as the one before left it.
TAppliedTheme ApplyThemeTo(const TThemedControls& controls, int code);

/// The entries of the theme box, and the way between their positions and the codes; -1 for no entry.
QStringList ThemeNames();
int ThemeCodeAt(int index);
int ThemeIndexOf(int code);

} // namespace pelmora
