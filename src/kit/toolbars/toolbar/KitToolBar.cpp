#include "kit/toolbars/toolbar/KitToolBar.h"

#include "kit/toolbars/glow/KitGlowButton.h"
#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/MdiButtons.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"
#include "kit/toolbars/toolbar/ToolBarFloater.h"
#include "kit/toolbars/toolbar/ToolBarMenuBar.h"
#include "kit/toolbars/toolbar/ToolBarMouse.h"
#include "kit/toolbars/toolbar/ToolBarOptions.h"
#include "kit/toolbars/toolbar/ToolBarPainter.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/StyleTarget.h"

#include <QDropEvent>

namespace pelmora::toolbars {

TKitCustomToolBar::TKitCustomToolBar(QWidget* parent)
    : TControl(parent), styler_(*this, [this] { ChooseStyler(); }), images_([this] { ImagesLost(); }),
      disabledImages_([this] { LayoutChanged(); }), items_(std::make_unique<TToolBarItems>(*this)),
      floater_(std::make_unique<TToolBarFloater>(*this)), options_(std::make_unique<TToolBarOptions>(*this)),
      menuBar_(std::make_unique<TToolBarMenuBar>(*this)), mouse_(std::make_unique<TToolBarMouse>(*this))
{
    Persistence().SetSection(u"UnDockedKitToolBars"_qs);
    SetShowHint(true);
    setAcceptDrops(true);
    for (const TPersistent* picture : {&CompactPicture_, &OptionDisabledPicture_, &OptionPicture_})
        connect(picture, &TPersistent::OnChange, this, &TControl::Invalidate);
    connect(this, &TControl::OnEnter, this, &TControl::Invalidate);
    connect(this, &TControl::OnExit, this, &TControl::Invalidate);
    SetBounds(0, 0, kMinToolBarLength, kMinThickness);
    if (parent)
        ParentChanged();
}

TKitCustomToolBar::~TKitCustomToolBar()
{
    SaveAtDestruction([this] { floater_->SaveFloatingState(); });
    positioning_ = reparenting_ = true;
    menuBar_->Abandon();
    options_->Abandon();
    if (DockPanel())
        DockPanel()->RemoveToolBar(*this);
    FollowDock(nullptr);
    floater_->ReleaseWindow();
}

void TKitCustomToolBar::Loaded()
{
    if (std::exchange(loaded_, true))
        return;
    items_->OrderByPositions();
    items_->ResetPriority();
    ChooseStyler();
    floater_->LoadFloatingState();
    // Written before `FullSize` or `Menu`, the switch takes effect now.
    const bool mdiButtons = mdiButtonsWritten_;
    SetAutoMDIButtons(false);
    SetAutoMDIButtons(mdiButtons);
    if (customizer_)
        customizer_->ToolBarLoaded();
}

QString TKitCustomToolBar::Version() const
{
    return VersionText(kToolBarVersion);
}

void TKitCustomToolBar::SetImages(TImageList* value)
{
    if (images_.Set(value))
        LayoutChanged();
}

void TKitCustomToolBar::ImagesLost()
{
    for (TKitCustomToolBarButton* button : items_->OfType<TKitCustomToolBarButton>())
        button->SetImageIndex(-1);
}

void TKitCustomToolBar::SetDisabledImages(TImageList* value)
{
    if (disabledImages_.Set(value))
        LayoutChanged();
}

TMainMenu* TKitCustomToolBar::Menu() const
{
    return menuBar_->Buttons().Menu();
}

void TKitCustomToolBar::SetMenu(TMainMenu* value)
{
    menuBar_->SetMenu(value);
}

void TKitCustomToolBar::MergeMenu(TMainMenu* menu)
{
    menuBar_->Buttons().MergeMenu(menu);
}

void TKitCustomToolBar::SetAutoMDIButtons(bool value)
{
    mdiButtonsWritten_ = value;
    if (value == AutoMDIButtons())
        return;
    mdiButtons_ = value && FullSize() && Menu() ? std::make_unique<TMdiButtons>(*this) : nullptr;
    update();
}

void TKitCustomToolBar::SetToolBarStyler(TCustomKitToolBarStyler* value)
{
    if (value && value == assignedStyler_)
        return;
    assignedStyler_ = value;
    ChooseStyler();
}

void TKitCustomToolBar::WriteParentStyler(bool& field, bool value)
{
    if (Store(field, value) || value)
        SetToolBarStyler(nullptr);
}

void TKitCustomToolBar::ChooseStyler()
{
    styler_.Use(ParentStyler() && lastDock_ ? &lastDock_->CurrentStyler() : assignedStyler_.data());
    LayoutChanged();
    StylerChanged(scColors);
}

void TKitCustomToolBar::StylerChanged(TStylerChange code)
{
    SetColor(CurrentStyler().Color().Color());
    if (code == scColors || code == scGlowButtons)
        ApplyStylerToChildren();
    else if (code == scDragGrip || code == scMenuStyler)
        LayoutChanged();
    update();
}

void TKitCustomToolBar::ApplyStylerToChildren()
{
    for (QWidget* control : QWidgetList(items_->All()))
        ApplyStylerTo(*control);
}

void TKitCustomToolBar::ApplyStylerTo(QWidget& control) const
{
    if (auto* button = qobject_cast<glow::TKitCustomGlowButton*>(&control))
        button->SetAppearance(CurrentStyler().GlowButtonAppearance());
    auto* target = dynamic_cast<IKitStyleTarget*>(&control);
    if (target && CurrentStyler().StyleCode() != bsCustom)
        target->ApplyStyleCode(CurrentStyler().StyleCode());
}

void TKitCustomToolBar::AddControl(QWidget& control)
{
    Reparent(control, this);
    items_->AdoptChildren();
}

void TKitCustomToolBar::MoveItem(int from, int to)
{
    if (!GetItem(from) || !GetItem(to) || from == to)
        return;
    items_->Move(from, to);
    ControlsChanged();
}

void TKitCustomToolBar::HideOptionPopup()
{
    options_->Hide();
}

void TKitCustomToolBar::Paint(TCanvas& canvas)
{
    TToolBarPainter(*this, canvas).Paint();
}

QString TKitCustomToolBar::HintAt(QPoint position)
{
    QString hint;
    switch (mouse_->PartAt(position)) {
    case tbpClose: hint = HintCloseButton(); break;
    case tbpOption: hint = HintOptionButton(); break;
    case tbpHandle:
        hint = ShowOptionIndicator() && state_ == tsDocked ? HintOptionButton() : QString();
        break;
    default: break;
    }
    return hint.isEmpty() ? toolTip() : hint;
}

void TKitCustomToolBar::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    TControl::MouseDown(button, shift, position);
    if (alive)
        mouse_->Press(button, position);
}

void TKitCustomToolBar::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position)
{
    mouse_->Move(buttons, position);
    TControl::MouseMove(buttons, shift, position);
}

void TKitCustomToolBar::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPointer alive(this);
    TControl::MouseUp(button, shift, position);
    if (alive)
        mouse_->Release(position);
}

void TKitCustomToolBar::MouseLeave()
{
    mouse_->Leave();
    TControl::MouseLeave();
}

void TKitCustomToolBar::PassFocusOn()
{
    if (qobject_cast<TKitCustomToolBarControl*>(GetItem(0)))
        return;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) && !qobject_cast<TKitCustomToolBar*>(next))
            return next->setFocus();
    }
}

void TKitCustomToolBar::HandleKey(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease)
        return Q_EMIT OnKeyUp(event.key(), event.modifiers());
    const QPointer alive(this);
    Q_EMIT OnKeyDown(event.key(), event.modifiers());
    if (alive && !event.text().isEmpty())
        Q_EMIT OnKeyPress(event.text().front());
}

void TKitCustomToolBar::HandleDrop(QDropEvent& event)
{
    // A drag that is refused on entering would never be asked about again.
    event.setAccepted(OnDragOver && (event.type() == QEvent::DragEnter || OnDragOver(event)));
    if (event.isAccepted() && event.type() == QEvent::Drop)
        Q_EMIT OnDragDrop(event.mimeData(), event.position().toPoint());
}

bool TKitCustomToolBar::event(QEvent* event)
{
    const QPointer alive(this);
    switch (event->type()) {
    case QEvent::ParentChange:
        if (!reparenting_)
            Guard([this] { ParentChanged(); });
        break;
    case QEvent::ChildAdded:
        // The child is still under construction, and cannot yet tell what it is.
        if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
            QMetaObject::invokeMethod(
                items_.get(), [this] { items_->AdoptChildren(); }, Qt::QueuedConnection);
        break;
    case QEvent::Show: items_->AdoptChildren(); break;
    case QEvent::FocusIn: PassFocusOn(); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (hasFocus())
            Guard([&] { HandleKey(*static_cast<QKeyEvent*>(event)); });
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: Guard([&] { HandleDrop(*static_cast<QDropEvent*>(event)); }); return true;
    default: break;
    }
    return !alive || TControl::event(event);
}

} // namespace pelmora::toolbars
