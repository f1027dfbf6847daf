#include "kit/toolbars/glow/KitGlowButton.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"

#include <QKeyEvent>

namespace pelmora::glow {

namespace {

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

void TKitCustomGlowButton::MouseEnter()
{
    const bool wasHot = std::exchange(hot_, true);
    if (menuOpen_ || std::exchange(hover_, true))
        return;
    pressed_ = pressed_ || tracking_;
    if (!pressed_ && fade_.Mode != TGlowFade::fmPush)
        StartFade(TGlowFade::fmHover, TGlowFade::kIn);
    Invalidate();
    if (!wasHot)
        TControl::MouseEnter();
}

void TKitCustomGlowButton::MouseLeave()
{
    if (menuOpen_ || !std::exchange(hot_, false))
        return;
    if (std::exchange(hover_, false)) {
        if (!pressed_ || !mouseDown_)
            fade_.HoverStep = 100;
        StartFade(TGlowFade::fmHover, TGlowFade::kOut);
    }
    overDropDown_ = false;
    pressed_ = false;
    Invalidate();
    TControl::MouseLeave();
}

void TKitCustomGlowButton::TrackPointer(QPoint position)
{
    if (rect().contains(position))
        MouseEnter();
    else
        MouseLeave();
}

bool TKitCustomGlowButton::IsOverDropDown(QPoint position, int size) const
{
    return dropDownButton_ &&
           (dropDownPosition_ == dpRight ? position.x() > Width() - size : position.y() > Height() - size);
}

bool TKitCustomGlowButton::IsDropDownPress(QPoint position) const
{
    if (!dropDownButton_)
        return IsMenuButton();
    if (style_ == bsCheck || groupIndex_ > 0)
        return false;
    return !dropDownSplit_ || IsOverDropDown(position, kDropDownSize);
}

void TKitCustomGlowButton::DblClick()
{
    secondPress_ = true;
    TControl::DblClick();
}

void TKitCustomGlowButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    const bool secondPress = std::exchange(secondPress_, false);
    TControl::MouseDown(button, shift, position);
    if (!alive || button != Qt::LeftButton)
        return;
    if (TabStop())
        setFocus(Qt::MouseFocusReason);
    pressed_ = mouseDown_ = true;
    StartFade(TGlowFade::fmPush, TGlowFade::kIn);
    if (IsDropDownPress(position)) {
        clickOnRelease_ = !dropDownButton_;
        PressDropDown();
        return;
    }
    Press();
    // The second click of a double click counts as the button goes down.
    clickOnRelease_ = !secondPress;
    if (secondPress)
        Click();
}

void TKitCustomGlowButton::Press()
{
    if (style_ == bsCheck)
        SetDown(!down_);
    held_ = tracking_ = true;
}

void TKitCustomGlowButton::PressDropDown()
{
    const QPointer alive(this);
    Q_EMIT OnDropDown();
    if (!alive || !dropDownMenu_)
        return;
    // The release goes to the menu, so the press ends here.
    pressed_ = mouseDown_ = clickOnRelease_ = hover_ = false;
    hot_ = true;
    fade_ = {};
    fadeTimer_.stop();
    ShowDropDownMenu();
}

void TKitCustomGlowButton::ShowDropDownMenu()
{
    const QPointer alive(this);
    const QPoint corner =
        mapToGlobal(dropDownDirection_ == ddDown ? QPoint(0, Height()) : QPoint(Width(), 0));
    menuOpen_ = true;
    Invalidate();
    dropDownMenu_->Popup(corner.x(), corner.y());
    if (!alive)
        return;
    menuOpen_ = held_ = false;
    Invalidate();
    TrackPointer(mapFromGlobal(QCursor::pos()));
}

void TKitCustomGlowButton::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    TControl::MouseMove(buttons, shift, position);
    if (alive)
        TrackPointer(position);
    if (!alive)
        return;
    Update(overDropDown_, IsOverDropDown(position, kDropDownHighlightSize));
    if (tracking_)
        Update(held_, IsPressedAt(position));
}

bool TKitCustomGlowButton::IsPressedAt(QPoint position) const
{
    return TRect{0, 0, Width(), Height() + 1}.Contains(position);
}

void TKitCustomGlowButton::Release(QPoint position)
{
    mouseDown_ = held_ = false;
    StartFade(TGlowFade::fmPush, TGlowFade::kOut);
    const bool actionDecides = actionLink_ && actionLink_->IsCheckedLinked();
    // A check button has changed at the press already.
    if (std::exchange(tracking_, false) && groupIndex_ != 0 && !actionDecides && IsPressedAt(position)) {
        if (style_ != bsCheck)
            SetDown(!down_);
        else if (down_)
            TellGroup();
    }
    TrackPointer(position);
}

void TKitCustomGlowButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    if (button == Qt::LeftButton && mouseDown_) {
        const bool click = std::exchange(clickOnRelease_, false) && rect().contains(position);
        Release(position);
        if (alive && click)
            Click();
    }
    if (alive)
        TControl::MouseUp(button, shift, position);
}

bool TKitCustomGlowButton::KeyDown(const QKeyEvent& event)
{
    const QPointer alive(this);
    int key = event.key();
    Q_EMIT OnKeyDown(key, event.modifiers());
    const bool presses = IsEnter(key) || key == Qt::Key_Space;
    if (alive && presses) {
        pressed_ = held_ = true;
        Invalidate();
    }
    if (alive && OnInternalKeyDown)
        OnInternalKeyDown(key, event.modifiers());
    if (alive && !event.text().isEmpty())
        Q_EMIT OnKeyPress(event.text().front());
    if (alive && presses)
        Click();
    else if (alive && IsArrow(key) && !OnInternalKeyDown)
        focusNextPrevChild(key == Qt::Key_Right || key == Qt::Key_Down);
    return !alive || presses || IsArrow(key) || key == 0;
}

void TKitCustomGlowButton::LetGo()
{
    pressed_ = held_ = false;
    Invalidate();
}

bool TKitCustomGlowButton::DialogKey(const QKeyEvent& event)
{
    if (!isVisible() || !isEnabled() || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const auto* focused = qobject_cast<TKitCustomGlowButton*>(window()->focusWidget());
    const bool active = focused ? focused == this : Default();
    const bool answers = IsEnter(event.key()) ? active : event.key() == Qt::Key_Escape && Cancel();
    if (answers && !event.modifiers().testFlag(Qt::ShiftModifier)) {
        Click();
        return true;
    }
    if (event.text().isEmpty() || !IsAccel(event.text().front(), caption_))
        return false;
    Accelerate();
    return true;
}

void TKitCustomGlowButton::Accelerate()
{
    if (!IsMenuButton() || !dropDownMenu_) {
        Click();
        return;
    }
    const QPointer alive(this);
    Q_EMIT OnDropDown();
    if (alive && dropDownMenu_) {
        held_ = true;
        ShowDropDownMenu();
    }
}

void TKitCustomGlowButton::Shown()
{
    // The first size takes in what was set silently after `AutoSize`.
    if (!dialog_)
        Refresh();
    else
        dialog_->removeEventFilter(this);
    dialog_ = window();
    if (dialog_ != this)
        dialog_->installEventFilter(this);
}

bool TKitCustomGlowButton::HandleEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress: return KeyDown(static_cast<QKeyEvent&>(event));
    case QEvent::KeyRelease:
        if (const auto& key = static_cast<QKeyEvent&>(event); !key.isAutoRepeat()) {
            LetGo();
            Q_EMIT OnKeyUp(key.key(), key.modifiers());
        }
        return true;
    case QEvent::Shortcut:
        if (static_cast<QShortcutEvent&>(event).shortcutId() != acceleratorId_)
            return false;
        Accelerate();
        return true;
    case QEvent::FocusOut:
        if (!menuOpen_)
            LetGo();
        return false;
    case QEvent::EnabledChange:
        // A disabled button gets no release.
        mouseDown_ = tracking_ = false;
        LetGo();
        return false;
    case QEvent::Show: Shown(); return false;
    default: return false;
    }
}

bool TKitCustomGlowButton::event(QEvent* event)
{
    bool handled = true;
    Guard([&] { handled = HandleEvent(*event); });
    return handled || TControl::event(event);
}

bool TKitCustomGlowButton::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches the window only when the focused control has no use for it.
    if (watched != window() || event->type() != QEvent::KeyPress)
        return false;
    bool handled = true;
    Guard([&] { handled = DialogKey(static_cast<QKeyEvent&>(*event)); });
    return handled;
}

} // namespace pelmora::glow
