#pragma once

#include <QString>

#include <cstdint>
#include <vector>

/// The few requests to an X11 window manager that Qt does not make. Without an X connection, as on the
/// off-screen platform, each finds nothing and does nothing.
namespace pelmora {

using TWindowHandle = std::uint32_t;

/// The windows of all programs on the desktop, as the window manager lists them; empty where it does not
/// tell.
std::vector<TWindowHandle> TopLevelWindows();
/// At most 99 characters; empty for a window without a title, and for one that is gone.
QString GetWindowTitle(TWindowHandle window);
/// Asks the window manager to restore the window and bring it to the front.
void RestoreToForeground(TWindowHandle window);
/// Asks the window manager to leave a shown window out of the taskbar, or to list it again.
void SkipTaskbar(TWindowHandle window, bool skip);
/// Asks the window manager to give a window of our own a border and a title bar only: no buttons and no
/// window menu, and only to be moved. Qt names the functions of a window but leaves its decorations to the
/// window manager.
void ShowTitleBarOnly(TWindowHandle window);

} // namespace pelmora
