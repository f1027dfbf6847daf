#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

/// The windows of all programs on the desktop, as an X11 window manager lists them.
namespace pelmora {

using TWindowHandle = std::uint32_t;

/// Empty where the desktop does not tell.
std::vector<TWindowHandle> TopLevelWindows();
/// At most 99 characters; empty for a window without a title, and for one that is gone.
QString GetWindowTitle(TWindowHandle window);
/// Asks the window manager to restore the window and bring it to the front.
void RestoreToForeground(TWindowHandle window);

/// Asks the window manager to give a window of our own a border and a title bar only: no buttons and no
/// window menu. Qt names the functions of a window but leaves its decorations to the window manager.
void ShowTitleBarOnly(QWidget& window);

/// Asks for the foreground for a window of our own. The answer comes through the event loop, so nothing waits
/// for it.
void ForceForeground(QWidget& window);

} // namespace pelmora
