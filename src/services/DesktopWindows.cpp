#include "services/DesktopWindows.h"

#include <QWidget>

namespace pelmora {

void ForceForeground(QWidget& window)
{
    window.raise();
    window.activateWindow();
}

} // namespace pelmora
