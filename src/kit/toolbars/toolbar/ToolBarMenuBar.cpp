#include "kit/toolbars/toolbar/ToolBarMenuBar.h"

#include "kit/toolbars/toolbar/KitToolBar.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace pelmora::toolbars {

namespace {

/// With Alt held, a key event need not carry its text.
QChar CharOf(const QKeyEvent& event)
{
    return event.key() > Qt::Key_Space && event.key() <= 0xFFFF ? QChar(event.key()) : QChar();
}

bool IsOverOpenMenu(QPoint screenPoint)
{
    return std::ranges::any_of(QApplication::topLevelWidgets(), [=](const QWidget* window) {
        return qobject_cast<const QMenu*>(window) && window->isVisible() &&
               window->geometry().contains(screenPoint);
    });
}

} // namespace

TToolBarMenuBar::TToolBarMenuBar(TKitCustomToolBar& toolBar)
    : toolBar_(toolBar), buttons_(toolBar, [this] { Abandon(); }),
      dropDown_(toolBar, [this](TKitCustomToolBarButton* button) { MenuClosed(button); })
{
}

void TToolBarMenuBar::SetMenu(TMainMenu* menu)
{
    if (menu == buttons_.Menu())
        return;
    Abandon();
    buttons_.SetMenu(menu);
    UpdateHook();
}

void TToolBarMenuBar::Abandon()
{
    dropDown_.Close();
    ExitMenuMode();
}

void TToolBarMenuBar::UpdateHook()
{
    if (buttons_.Menu() || menuMode_ || OpenMenu())
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TToolBarMenuBar::ShowMenuDropDown(TKitCustomToolBarButton& button)
{
    const QPointer alive(this);
    const QPointer opener(&button);
    if (TMenuItem* item = button.MenuItem(); item && !button.DropDownMenu()) {
        // An item without sub-items is a command, which gets the keyboard back first.
        if (item->Count() == 0)
            ExitMenuMode();
        Guard([item] { item->Click(); });
        if (!alive || !opener)
            return false;
    }
    SelectMenuButtonIndex(-1);
    escaping_ = false;
    lastMouse_ = QCursor::pos();
    const bool shown = dropDown_.Open(button);
    if (!shown)
        MenuClosed(&button);
    if (alive)
        UpdateHook();
    return shown;
}

void TToolBarMenuBar::MenuClosed(TKitCustomToolBarButton* button)
{
    if (button)
        button->ResetState();
    if (switching_)
        return;
    if (menuMode_ && escaping_)
        SelectMenuButton(button);
    else
        ExitMenuMode();
    toolBar_.RestoreControl(button);
}

void TToolBarMenuBar::SwitchMenu(TKitCustomToolBarButton* button, bool fromMouse)
{
    if (!button || button == dropDown_.Button())
        return;
    {
        const QScopedValueRollback switching(switching_, true);
        dropDown_.Close();
    }
    // Merely passing a button must not run its command.
    if ((button->MenuItem() && button->MenuItem()->Count() > 0) || (fromMouse && button->DropDownMenu()))
        return button->ShowMenu();
    EnterMenuLoop(nullptr);
    SelectMenuButton(button);
}

bool TToolBarMenuBar::EnterMenuLoop(TKitCustomToolBarButton* button)
{
    if (!menuMode_) {
        InitMenuLoop(button);
        return enterPressed_;
    }
    if (!button)
        return false;
    OpenMenu() ? SwitchMenu(button, false) : button->ShowMenu();
    return true;
}

void TToolBarMenuBar::InitMenuLoop(TKitCustomToolBarButton* button)
{
    menuMode_ = true;
    UpdateHook();
    // A menu that the mouse opened moves to the button.
    if (button && OpenMenu())
        SwitchMenu(button, false);
    else if (button)
        button->ShowMenu();
    else
        SelectMenuButtonIndex(0);
}

void TToolBarMenuBar::ExitMenuMode()
{
    menuMode_ = false;
    SelectMenuButtonIndex(-1);
    UpdateHook();
}

void TToolBarMenuBar::SelectMenuButton(TKitCustomToolBarButton* button)
{
    if (button)
        button->SetToolBarHot(true);
    else if (selected_)
        selected_->SetToolBarHot(false);
}

bool TToolBarMenuBar::SelectMenuButtonIndex(int index)
{
    if (index < 0) {
        SelectMenuButton(nullptr);
        return true;
    }
    for (TKitCustomToolBarButton* button : toolBar_.Items().OfType<TKitCustomToolBarButton>())
        if (IsEligible(button) && index-- == 0) {
            SelectMenuButton(button);
            return true;
        }
    return false;
}

void TToolBarMenuBar::MenuButtonSelected(TKitCustomToolBarButton& button)
{
    if (!button.ToolBarHot()) {
        if (selected_ == &button)
            selected_ = nullptr;
    } else if (const auto former = std::exchange(selected_, &button); former && former != &button) {
        former->SetToolBarHot(false);
    }
}

TKitCustomToolBarButton* TToolBarMenuBar::FindAccelButton(QChar key) const
{
    for (TKitCustomToolBarButton* button : toolBar_.Items().OfType<TKitCustomToolBarButton>())
        if (button->Visible() && button->isEnabled() && IsAccel(key, button->Caption()))
            return button;
    return nullptr;
}

bool TToolBarMenuBar::IsEligible(const TKitCustomToolBarButton* button) const
{
    return button && button->IsMenuButton() && button->Visible() && button->isEnabled() &&
           !toolBar_.IsControlHidden(button);
}

TKitCustomToolBarButton* TToolBarMenuBar::FindNextMenuButton(const TKitCustomToolBarButton* from,
                                                             bool forward) const
{
    const int count = toolBar_.GetItemCount();
    const int start = from ? toolBar_.IndexOfItem(from) : forward ? -1 : 0;
    for (int step = 1; step <= count; ++step) {
        const int index = (start + count + (forward ? step : count - step)) % count;
        if (auto* button = qobject_cast<TKitCustomToolBarButton*>(toolBar_.GetItem(index));
            IsEligible(button))
            return button;
    }
    return nullptr;
}

TKitCustomToolBarButton* TToolBarMenuBar::MenuButtonAt(QPoint screenPoint) const
{
    auto* button =
        qobject_cast<TKitCustomToolBarButton*>(toolBar_.childAt(toolBar_.mapFromGlobal(screenPoint)));
    return IsEligible(button) ? button : nullptr;
}

bool TToolBarMenuBar::DialogChar(QChar key)
{
    TKitCustomToolBarButton* button = toolBar_.isVisible() ? FindAccelButton(key) : nullptr;
    if (!button)
        return false;
    if (!button->HasMenu()) {
        ExitMenuMode();
        button->Click();
    } else if (buttons_.Menu()) {
        EnterMenuLoop(button);
    } else {
        button->ShowMenu();
    }
    return true;
}

bool TToolBarMenuBar::IsShortCut(const QKeySequence& keys) const
{
    return buttons_.Menu() && buttons_.Menu()->IsShortCut(keys);
}

bool TToolBarMenuBar::eventFilter(QObject* target, QEvent* event)
{
    if (!target->isWidgetType())
        return false;
    bool used = false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        Guard([&] { used = FilterKey(*static_cast<QWidget*>(target), *static_cast<QKeyEvent*>(event)); });
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: Guard([&] { used = FilterMouse(*static_cast<QMouseEvent*>(event)); }); break;
    case QEvent::WindowDeactivate:
        altAlone_ = false;
        if (menuMode_ && !OpenMenu() && (target == toolBar_.OwnerForm() || target == toolBar_.window()))
            ExitMenuMode();
        break;
    case QEvent::Hide:
        if (target == &toolBar_ && !event->spontaneous())
            Abandon();
        break;
    default: break;
    }
    return used;
}

bool TToolBarMenuBar::FilterKey(QWidget& target, QKeyEvent& event)
{
    const bool press = event.type() == QEvent::KeyPress;
    if (OpenMenu()) {
        const auto* menu = qobject_cast<const QMenu*>(QApplication::activePopupWidget());
        return press && menu && KeyInMenu(*menu, event);
    }
    if (!menuMode_)
        return KeyOnForm(target, event);
    // In menu mode the bar has every key, also those that are short cuts.
    event.accept();
    if (press)
        KeyOnBar(event);
    return true;
}

bool TToolBarMenuBar::KeyOnForm(const QWidget& target, QKeyEvent& event)
{
    const bool ours = target.window() == toolBar_.OwnerForm() || target.window() == toolBar_.window();
    if (!ours || !toolBar_.isVisible() || !toolBar_.isEnabled() || QWidget::mouseGrabber())
        return false;
    const bool alt = event.key() == Qt::Key_Alt;
    if (event.type() == QEvent::KeyRelease) {
        if (!std::exchange(altAlone_, false) || !alt)
            return false;
        EnterMenuLoop(nullptr);
        return true;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    altAlone_ = alt && !(modifiers & ~Qt::AltModifier);

    const bool press = event.type() == QEvent::KeyPress;
    if (modifiers == Qt::AltModifier && event.key() != Qt::Key_Minus && FindAccelButton(CharOf(event))) {
        event.accept();
        return !press || DialogChar(CharOf(event));
    }
    // A menu that shows itself looks after its own short cuts.
    return press && buttons_.Menu() && !buttons_.Menu()->isVisible() &&
           IsShortCut(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
}

void TToolBarMenuBar::KeyOnBar(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: SelectMenuButton(FindNextMenuButton(selected_, event.key() == Qt::Key_Right)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (selected_)
            selected_->ShowMenu();
        break;
    case Qt::Key_Alt:
    case Qt::Key_Escape: ExitMenuMode(); break;
    default: DialogChar(CharOf(event));
    }
}

bool TToolBarMenuBar::KeyInMenu(const QMenu& menu, const QKeyEvent& event)
{
    const bool top = &menu == OpenMenu();
    escaping_ = top && event.key() == Qt::Key_Escape;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        enterPressed_ = true;
    if (event.key() == Qt::Key_Alt) {
        Abandon();
        return true;
    }
    if (event.key() != Qt::Key_Left && event.key() != Qt::Key_Right)
        return false;
    const bool forward = (event.key() == Qt::Key_Right) != menu.isRightToLeft();
    const QAction* current = menu.activeAction();
    if (forward ? current && current->isEnabled() && current->menu() : !top)
        return false;
    SwitchMenu(FindNextMenuButton(dropDown_.Button(), forward), false);
    return true;
}

bool TToolBarMenuBar::FilterMouse(const QMouseEvent& event)
{
    const QPoint point = event.globalPosition().toPoint();
    const bool press = event.type() != QEvent::MouseMove;
    if (press)
        altAlone_ = false;
    if (!OpenMenu()) {
        if (press && menuMode_ && !MenuButtonAt(point))
            ExitMenuMode();
        return false;
    }

    TKitCustomToolBarButton* button = MenuButtonAt(point);
    const bool moved = Store(lastMouse_, point);
    if (!button || IsOverOpenMenu(point))
        return false;
    if (press && button == dropDown_.Button())
        Abandon();
    else if (press || moved)
        SwitchMenu(button, true);
    return true;
}

} // namespace pelmora::toolbars
