#include "kit/panels/pages/KitPageControl.h"

#include "platform/ui/Guard.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QToolButton>

namespace pelmora::pages {

namespace {

constexpr int kCloseButtonInset = 2;
/// A tab's outline and background reach this far beyond its rectangle.
constexpr int kTabOverhang = 2;

QRect RepaintArea(const TRect& tab)
{
    return tab.IsEmpty() ? QRect() : tab.Inflated(kTabOverhang, kTabOverhang).ToQRect();
}

} // namespace

void TKitPageControl::CreateKeysAndArrows()
{
    for (const bool forward : {false, true}) {
        // As short cuts these keys come before the lists and memos on the page, which would use them up.
        auto* key = new QShortcut(QKeySequence(forward ? u"Ctrl+Tab"_qs : u"Ctrl+Shift+Tab"_qs), this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        Connect(key, &QShortcut::activated, this, [this, forward] { SelectNextPage(forward); });

        auto* arrow = arrows_[forward] = new QToolButton(this);
        arrow->setObjectName(forward ? u"ScrollForward"_qs : u"ScrollBack"_qs);
        arrow->setArrowType(forward ? Qt::RightArrow : Qt::LeftArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        Connect(arrow, &QToolButton::clicked, this, [this, forward] { ScrollTabs(forward ? 1 : -1); });
    }
}

void TKitPageControl::SelectNextPage(bool forward)
{
    SelectPage(FindNextPage(activePage_, forward, true));
}

void TKitPageControl::SelectPage(TKitTabSheet* page)
{
    // A veto's handler may free the page.
    const QPointer target(page);
    if (!page || page == activePage_ || !CanChange(*page) || !target)
        return;
    SetActivePage(page);
    if (activePage_ == page)
        Change();
}

bool TKitPageControl::CanChange(const TKitTabSheet& target)
{
    bool allowChange = true;
    if (OnCanChange)
        OnCanChange(ActivePageIndex(), target.PageIndex(), allowChange);
    if (allowChange && OnChanging)
        OnChanging(allowChange);
    return allowChange;
}

void TKitPageControl::Change()
{
    Invalidate();
    Q_EMIT OnChange();
}

TRect TKitPageControl::CloseBox(const TRect& tab) const
{
    QPoint corner(tab.Left + tabMargin_->LeftMargin() + kCloseButtonInset,
                  tab.Top + tabMargin_->TopMargin() + kCloseButtonInset);
    if (TabPosition() == tpLeft) {
        corner.setY(tab.Bottom - tabMargin_->TopMargin() - kCloseButtonInset - kCloseButtonSize.height());
        if (!TabBackGroundActive().isNull())
            corner.ry() += tabOverlap_;
    }
    return FromQRect({corner, kCloseButtonSize});
}

bool TKitPageControl::IsOnCloseButton(QPoint point) const
{
    if (TabBorder3D() || TabIndex() < 0 || !activePage_->ShowClose())
        return false;
    const int shift = TabPosition() == tpLeft && !TabBackGroundActive().isNull() ? kCloseButtonInset : 0;
    return CloseBox(TabRectOf(activePage_)).Offset(shift, 0).Contains(point);
}

TCloseButtonState TKitPageControl::CloseButtonState() const
{
    return closePressed_ ? cbsPressed : closeHot_ ? cbsHot : cbsNormal;
}

void TKitPageControl::CloseActivePage()
{
    // Each of the three events may free the page.
    const QPointer page(activePage_);
    if (!page->CanClose() || !page)
        return;
    page->DoClose();
    if (page)
        SetActivePage(NextEnabledPage(*page));
    Change();
    if (FreeOnClose) {
        delete page;
    } else if (page && page->PageControl() == this) {
        closedPages_.push_back({page->objectName(), page});
        RemovePage(*page);
        page->hide();
    }
}

void TKitPageControl::SetHoverPage(TKitTabSheet* page)
{
    if (page == hoverPage_)
        return;
    update(RepaintArea(TabRectOf(std::exchange(hoverPage_, page))));
    update(RepaintArea(TabRectOf(page)));
}

void TKitPageControl::SetCloseHot(bool hot)
{
    if (Store(closeHot_, hot))
        update(RepaintArea(TabRectOf(activePage_)));
}

void TKitPageControl::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    // The page changes before `OnMouseDown` hears of the press; only the button of the page that was active
    // at the press takes it.
    const QPointer alive(this);
    const bool onCloseButton = button == Qt::LeftButton && IsOnCloseButton(position);
    if (button == Qt::LeftButton && !onCloseButton) {
        TKitTabSheet* page = PageOfTab(layout_.IndexOfTabAt(position));
        if (page && page == activePage_)
            setFocus(Qt::MouseFocusReason);
        else
            SelectPage(page);
    }
    if (!alive)
        return;
    TControl::MouseDown(button, shift, position);
    if (onCloseButton && alive)
        Update(closePressed_, true);
}

void TKitPageControl::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position)
{
    TControl::MouseMove(buttons, shift, position);
    const bool tracking = TabBorder3D() ? HotTrack : TabHoverColor() != clNone;
    const bool hovers = tracking && (TabBorder3D() || TabBackGround().isNull());
    SetHoverPage(hovers ? PageOfTab(layout_.IndexOfTabAt(position)) : nullptr);
    SetCloseHot(tracking && IsOnCloseButton(position));
}

void TKitPageControl::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    TControl::MouseUp(button, shift, position);
    if (button != Qt::LeftButton || !closePressed_)
        return;
    Update(closePressed_, false);
    if (IsOnCloseButton(position))
        CloseActivePage();
}

void TKitPageControl::MouseLeave()
{
    SetHoverPage(nullptr);
    SetCloseHot(false);
    TControl::MouseLeave();
}

void TKitPageControl::keyPressEvent(QKeyEvent* event)
{
    const bool sideways = IsSideways(TabPosition());
    const bool back = event->key() == (sideways ? Qt::Key_Up : Qt::Key_Left);
    const bool forward = event->key() == (sideways ? Qt::Key_Down : Qt::Key_Right);
    if (hasFocus() && (back || forward))
        Guard([&] { SelectPage(PageOfTab(TabIndex() + (forward ? 1 : -1))); });
    else
        TControl::keyPressEvent(event);
}

bool TKitPageControl::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto tab =
            std::ranges::find(tabs_, static_cast<QShortcutEvent*>(event)->shortcutId(), &TTab::Shortcut);
        if (tab != tabs_.end() && tab->Page->isEnabled())
            Guard([&] { SelectPage(tab->Page); });
        return true;
    }
    // Moving onto the page is no leaving for Qt, since the page is a child.
    if (event->type() == QEvent::HoverMove &&
        childAt(static_cast<QHoverEvent*>(event)->position().toPoint())) {
        SetHoverPage(nullptr);
        SetCloseHot(false);
    }
    return TControl::event(event);
}

} // namespace pelmora::pages
