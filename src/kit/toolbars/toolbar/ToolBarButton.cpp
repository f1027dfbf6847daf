#include "kit/toolbars/toolbar/ToolBarButton.h"

#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarMenuBar.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"

#include <QEvent>

namespace pelmora::toolbars {

namespace {

constexpr int kArrowZone = 13;

QImage GreyGlyph(const QImage& glyph)
{
    QImage grey =
        glyph.convertToFormat(glyph.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = grey.pixel(x, y);
            const int level = Round((qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3.0) / 2 + 96;
            grey.setPixel(x, y, qRgba(level, level, level, qAlpha(pixel)));
        }
    }
    return grey;
}

} // namespace

TKitCustomToolBarButton::TKitCustomToolBarButton(QWidget* parent) : TKitCustomToolBarControl(parent)
{
    ClickEvents = false;
    SetFont(MakeFont(u"Tahoma"_qs, 8));
    SetBounds(0, 0, 23, 22);
    givenThickness_ = Height();
    connect(&Appearance_, &TPersistent::OnChange, this, &TControl::Invalidate);
    connect(&DrawPosition_, &TPersistent::OnChange, this, &TControl::Invalidate);
}

QString TKitCustomToolBarButton::Version() const
{
    return VersionText(kToolBarVersion);
}

void TKitCustomToolBarButton::WriteCaption(QString& field, const QString& value)
{
    UpdateSize(field, value);
    releaseShortcut(shortcutId_);
    shortcutId_ = grabShortcut(QKeySequence::mnemonic(value));
}

void TKitCustomToolBarButton::WriteGlyph(QImage& field, const QImage& value)
{
    if (GlyphDisabled_.isNull())
        GlyphDisabled_ = GreyGlyph(value);
    UpdateSize(field, value);
}

void TKitCustomToolBarButton::WriteStyle(TKitToolButtonStyle& field, TKitToolButtonStyle value)
{
    Update(field, value);
    SetDropDownButton(DropDownButton());
}

void TKitCustomToolBarButton::SetMenuItem(TMenuItem* item)
{
    menuItem_ = item;
    if (!item)
        return;
    SetAction(item->Action());
    SetCaption(item->Caption());
    SetDown(item->Checked());
    setEnabled(item->isEnabled());
    setToolTip(item->Hint);
    SetImageIndex(item->ImageIndex());
    setVisible(item->isVisible());
}

void TKitCustomToolBarButton::SetBounds(int left, int top, int width, int height)
{
    if (const int thickness = Axis().Thickness({width, height}); thickness != Axis().Thickness(size()))
        givenThickness_ = thickness;
    TKitCustomToolBarControl::SetBounds(left, top, width, height);
}

void TKitCustomToolBarButton::AdjustSize()
{
    if (!AutoSize() || !parentWidget())
        return;
    const QSize wanted = CalcButtonSize();
    TKitCustomToolBarControl::SetBounds(Left(), Top(), wanted.width(), wanted.height());
}

void TKitCustomToolBarButton::SetDown(bool value)
{
    if (Style() == tasButton && GroupIndex() == 0)
        value = false;
    else if (Style() == tasButton && down_ && !AllowAllUp())
        return;
    const bool changed = Store(down_, value);
    if (changed || Style() == tasCheck)
        Update(state_, RestingState());
    if (changed && down_ && Style() == tasButton)
        UpdateExclusive();
}

TKitCustomToolBarButton::TState TKitCustomToolBarButton::RestingState() const
{
    if (!down_)
        return stUp;
    return Style() == tasCheck ? stDown : stExclusive;
}

void TKitCustomToolBarButton::UpdateExclusive()
{
    if (GroupIndex() == 0 || !parentWidget())
        return;
    const QWidgetList neighbours =
        KitToolBar() ? QWidgetList(KitToolBar()->Items().All()) : ChildControls(*parentWidget());
    for (QWidget* neighbour : neighbours) {
        auto* button = qobject_cast<TKitCustomToolBarButton*>(neighbour);
        if (button && button != this && button->GroupIndex() == GroupIndex())
            button->GroupButtonPressed(*this);
    }
}

void TKitCustomToolBarButton::GroupButtonPressed(const TKitCustomToolBarButton& sender)
{
    AllowAllUp_ = sender.AllowAllUp();
    if (!down_ || !sender.down_)
        return;
    down_ = false;
    Update(state_, stUp);
    if (Action())
        Action()->setChecked(false);
}

void TKitCustomToolBarButton::SetToolBarHot(bool value)
{
    Update(toolBarHot_, value && state_ == stUp && KitToolBar());
    if (KitToolBar())
        KitToolBar()->MenuBar().MenuButtonSelected(*this);
}

void TKitCustomToolBarButton::ShowMenu()
{
    if (!HasMenu() || !KitToolBar())
        return;
    Update(state_, stMenuOpen);
    CheckMenuDropDown();
}

bool TKitCustomToolBarButton::CheckMenuDropDown()
{
    return HasMenu() && KitToolBar() && KitToolBar()->MenuBar().ShowMenuDropDown(*this);
}

void TKitCustomToolBarButton::ResetState()
{
    mouseDown_ = mouseInside_ = pressed_ = false;
    state_ = RestingState();
    update();
}

void TKitCustomToolBarButton::Click()
{
    const QPointer alive(this);
    const QPointer action(Action());
    if (KitToolBar())
        KitToolBar()->HideOptionPopup();
    TControl::Click();
    if (action)
        TriggerAction(*action);
    if (alive && KitToolBar())
        KitToolBar()->RestoreControl(this);
}

void TKitCustomToolBarButton::TriggerAction(TAction& action)
{
    // Running a checkable action toggles it, and would uncheck the action of a group's down button, which
    // cannot be raised. Such an action stays checked, as the checked action of an exclusive group does.
    const bool staysDown = down_ && Style() == tasButton && GroupIndex() != 0 && !AllowAllUp();
    if (staysDown && action.isCheckable() && action.isChecked() && action.isEnabled())
        Q_EMIT action.triggered(true);
    else
        action.trigger();
}

bool TKitCustomToolBarButton::IsInside(QPoint position) const
{
    return TRect{0, 0, Width(), Height() + 1}.Contains(position);
}

void TKitCustomToolBarButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    TControl::MouseDown(button, shift, position);
    if (!alive || button != Qt::LeftButton)
        return;
    update();
    if (HasMenu() && !DropDownButton())
        return ShowMenu();
    if (DropDownButton() && (!DropDownSplit() || Axis().Along(position) > Axis().Length(size()) - kArrowZone))
        return DoDropDown();
    mouseDown_ = pressed_ = true;
    if (!down_)
        state_ = stDown;
}

void TKitCustomToolBarButton::DoDropDown()
{
    const QPointer alive(this);
    ResetState();
    Q_EMIT OnDropDown();
    if (!alive || !dropDownMenu_)
        return;
    SetDown(false);
    if (KitToolBar())
        dropDownMenu_->SetMenuStyler(&KitToolBar()->CurrentStyler().CurrentMenuStyler());
    Update(menuShowing_, true);
    const QPoint corner = mapToGlobal(QPoint(0, Height()));
    dropDownMenu_->Popup(corner.x(), corner.y());
    if (!alive)
        return;
    Update(menuShowing_, false);
    ForgetMouse();
}

void TKitCustomToolBarButton::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift,
                                        QPoint position)
{
    const QPointer alive(this);
    TControl::MouseMove(buttons, shift, position);
    if (!alive)
        return;
    if (pressed_)
        Update(state_, !down_ && IsInside(position) ? stDown : RestingState());
    else if (!mouseInside_ && rect().contains(position))
        MouseEnter();
}

void TKitCustomToolBarButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    TControl::MouseUp(button, shift, position);
    if (!alive || button != Qt::LeftButton)
        return;
    Update(mouseDown_, false);
    if (!std::exchange(pressed_, false))
        return;
    // A press that is let go outside is cancelled, also on a check button.
    const bool inside = IsInside(position);
    if (inside && (GroupIndex() != 0 || Style() == tasCheck))
        SetDown(!down_);
    Update(state_, RestingState());
    if (!inside)
        return MouseLeave();
    SetToolBarHot(mouseInside_);
    Click();
}

void TKitCustomToolBarButton::MouseEnter()
{
    Update(mouseInside_, true);
    if (isEnabled())
        SetToolBarHot(true);
    if (!std::exchange(hovering_, true))
        TControl::MouseEnter();
}

void TKitCustomToolBarButton::MouseLeave()
{
    ForgetMouse();
    if (std::exchange(hovering_, false))
        TControl::MouseLeave();
}

void TKitCustomToolBarButton::ForgetMouse()
{
    Update(mouseInside_, false);
    if (!KitToolBar() || !KitToolBar()->MenuBar().MenuMode())
        SetToolBarHot(false);
}

bool TKitCustomToolBarButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        if (const int key = HotkeyIndex(Caption()); KitToolBar() && key >= 0)
            Guard([&] { KitToolBar()->MenuBar().DialogChar(StripHotkey(Caption()).at(key)); });
        return true;
    case QEvent::EnabledChange:
        if (state_ != stMenuOpen)
            ResetState();
        break;
    // Qt sends no leave event to a widget that is taken from under the mouse.
    case QEvent::Hide: ForgetMouse(); break;
    default: break;
    }
    return TKitCustomToolBarControl::event(event);
}

} // namespace pelmora::toolbars
