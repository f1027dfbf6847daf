#pragma once

#include "platform/ui/X11Windows.h"

class QWidget;

/// The windows of all programs on the desktop, and the foreground for our own.
namespace pelmora {

/// Asks for the foreground for a window of our own. The answer comes through the event loop, so nothing waits
/// for it. A window that is not on the screen yet is activated when it comes, unless a dialog opened
/// meanwhile stands before it.
void ForceForeground(QWidget& window);

} // namespace pelmora
