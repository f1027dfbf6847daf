#include "kit/toolbars/toolbar/ToolBarFloater.h"

#include "kit/toolbars/toolbar/FloatingWindow.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/Support.h"
#include "platform/system/Text.h"
#include "platform/ui/Strings.h"

#include <QEvent>

namespace pelmora::toolbars {

namespace {

/// Nearer to the monitor's right or bottom edge, a stored window could not be got hold of.
constexpr int kLeastReach = 20;

} // namespace

TToolBarFloater::TToolBarFloater(TKitCustomToolBar& toolBar) : toolBar_(toolBar) {}

void TToolBarFloater::Float(QPoint screenPosition)
{
    const TCustomKitToolBarStyler& styler = toolBar_.CurrentStyler();
    form_ = toolBar_.OwnerForm();
    window_ = new TFloatingWindow(form_);
    window_->setWindowTitle(StripHotkey(toolBar_.Caption()));
    window_->SetBorderWidth(styler.FloatingWindowBorderWidth());
    window_->SetBorderColor(styler.FloatingWindowBorderColor());
    window_->SetColor(styler.Color().ColorTo() == clNone ? styler.Color().Color() : styler.Color().ColorTo());
    window_->move(screenPosition);
    // Or it would inherit the cursor of the window's edges.
    toolBar_.setCursor(toolBar_.cursor());
    toolBar_.SetParent(window_);
    if (form_)
        form_->installEventFilter(this);
    ShowOrHideWindow();
}

void TToolBarFloater::ReleaseWindow()
{
    if (form_)
        form_->removeEventFilter(this);
    if (TFloatingWindow* window = std::exchange(window_, nullptr)) {
        window->hide();
        window->deleteLater();
    }
}

void TToolBarFloater::ShowOrHideWindow()
{
    if (window_)
        window_->setVisible(toolBar_.Visible() && (!form_ || (form_->isVisible() && !form_->isMinimized())));
}

bool TToolBarFloater::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShowToParent || type == QEvent::Hide || type == QEvent::WindowStateChange)
        ShowOrHideWindow();
    return false;
}

void TToolBarFloater::LoadFloatingState()
{
    const auto store = OpenStore(toolBar_.Persistence());
    if (!store)
        return;
    const std::string section = ToBytes(toolBar_.Persistence().Section());
    const std::string name = ToBytes(toolBar_.objectName());
    const auto read = [&](const char* key, int fallback) {
        return store->ReadInteger(section, name + key, fallback);
    };

    if (!name.empty() && SameText(store->ReadString(section, name + ".Name", ""), name) &&
        read(".State", tsDocked) == tsFloating) {
        const QPoint stored(std::clamp(read(".Left", toolBar_.Left()), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                            std::clamp(read(".Top", toolBar_.Top()), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        const TRect area = WorkAreaAt(stored);
        toolBar_.FloatToolBar({std::clamp(stored.x(), area.Left, area.Right - kLeastReach),
                               std::clamp(stored.y(), area.Top, area.Bottom - kLeastReach)});
        toolBar_.SetFloatingRows(std::max(toolBar_.FloatingRows(), read(".FloatingRows", 1)));
        toolBar_.setVisible(read(".Visible", toolBar_.Visible()) != 0);
    }
    for (QWidget* control : QWidgetList(toolBar_.Items().All())) {
        if (!control->objectName().isEmpty())
            control->setVisible(store->ReadBool(section, name + "." + ToBytes(control->objectName()),
                                                IsShownWithParent(*control)));
    }
}

void TToolBarFloater::SaveFloatingState() const
{
    const auto store = OpenStore(toolBar_.Persistence());
    if (!store)
        return;
    const std::string section = ToBytes(toolBar_.Persistence().Section());
    const std::string name = ToBytes(toolBar_.objectName());
    const auto write = [&](const std::string& key, int value) {
        store->WriteInteger(section, name + key, value);
    };

    if (toolBar_.State() == tsFloating) {
        store->WriteString(section, name + ".Name", name);
        write(".State", tsFloating);
        write(".FloatingRows", toolBar_.FloatingRows());
        write(".Left", toolBar_.parentWidget()->x());
        write(".Top", toolBar_.parentWidget()->y());
        write(".Width", toolBar_.Width());
        write(".Height", toolBar_.Height());
        write(".Visible", toolBar_.Visible());
    } else if (SameText(store->ReadString(section, name + ".Name", ""), name) &&
               store->ReadInteger(section, name + ".State", tsDocked) == tsFloating) {
        write(".State", toolBar_.State());
    }
    for (const QWidget* control : toolBar_.Items().All())
        if (!control->objectName().isEmpty())
            write("." + ToBytes(control->objectName()), IsShownWithParent(*control));
    store->UpdateFile();
}

} // namespace pelmora::toolbars
