#include "services/DesktopWindows.h"

#include <QWidget>

namespace pelmora {

void ForceForeground(QWidget& window)
{
    window.raise();
    // A window that is not on the screen yet gets the keyboard as the window manager maps it. Asked for now,
    // the activation would wait for the map, and then take the keyboard from any dialog opened in between.
    if (window.testAttribute(Qt::WA_Mapped))
        window.activateWindow();
}

} // namespace pelmora
