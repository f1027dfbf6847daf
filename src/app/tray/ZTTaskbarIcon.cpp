#include "app/tray/ZTTaskbarIcon.h"

#include "platform/ui/X11Windows.h"

#include <QApplication>
#include <QWidget>

namespace pelmora {

namespace {

constexpr char kButtonHidden[] = "taskbarButtonHidden";

} // namespace

void SetTaskbarButtonVisible(QWidget& window, bool visible)
{
    window.setProperty(kButtonHidden, !visible);
    // Qt's only means is to make it a tool window, which flickers and stops the program from ending with it.
    if (window.isVisible())
        SkipTaskbar(static_cast<TWindowHandle>(window.winId()), !visible);
}

bool TaskbarButtonVisible(const QWidget& window)
{
    return !window.property(kButtonHidden).toBool();
}

void TZTTaskbarIcon::SetVisible(bool visible)
{
    for (QWidget* window : application_.topLevelWidgets()) {
        if (window->windowType() == Qt::Window && !window->parentWidget())
            SetTaskbarButtonVisible(*window, visible);
    }
}

} // namespace pelmora
