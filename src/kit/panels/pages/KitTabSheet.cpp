#include "kit/panels/pages/KitTabSheet.h"

#include "kit/panels/pages/KitPageControl.h"
#include "platform/system/Exception.h"
#include "platform/ui/Guard.h"

#include <QEvent>

#include <algorithm>

namespace pelmora::pages {

namespace {

constexpr int kGradientSteps = 64;

} // namespace

TKitTabSheet::TKitTabSheet(QWidget* owner) : TControl(owner)
{
    hide();
    SetAlign(alClient);
}

TKitTabSheet::~TKitTabSheet()
{
    if (pageControl_)
        pageControl_->RemovePage(*this);
}

void TKitTabSheet::SetPageControl(TKitPageControl* control)
{
    if (control == pageControl_)
        return;
    if (pageControl_)
        pageControl_->RemovePage(*this);
    // Qt would search the parent's children for the page, to put it where it is already.
    if (parentWidget() != control || !control)
        setParent(control);
    hide();
    if (!control)
        return;
    if (textColor_ == clBlack)
        textColor_ = control->DefaultTextColor();
    if (tabColor_ == clNone)
        tabColor_ = control->DefaultTabColor();
    if (tabColorTo_ == clNone)
        tabColorTo_ = control->DefaultTabColorTo();
    control->InsertPage(*this);
}

int TKitTabSheet::PageIndex() const
{
    return pageControl_ ? pageControl_->IndexOfPage(this) : -1;
}

void TKitTabSheet::SetPageIndex(int value)
{
    if (!pageControl_)
        return;
    const int last = pageControl_->PageCount() - 1;
    if (value > last)
        throw Exception(std::to_string(value) +
                        " is an invalid PageIndex value.  PageIndex must be between 0 and " +
                        std::to_string(last));
    pageControl_->MovePage(PageIndex(), value);
}

int TKitTabSheet::TabIndex() const
{
    return pageControl_ ? pageControl_->IndexOfTab(this) : -1;
}

void TKitTabSheet::SetCaption(const QString& value)
{
    if (Store(caption_, value))
        UpdateTab();
}

QString TKitTabSheet::WidthText() const
{
    return showClose_ ? caption_ + u' ' : caption_.left(std::max<qsizetype>(0, caption_.size() - 2));
}

void TKitTabSheet::SetImageIndex(int value)
{
    if (Store(imageIndex_, std::max(value, -1)))
        UpdateTab();
}

void TKitTabSheet::SetShowClose(bool value)
{
    if (Store(showClose_, value))
        UpdateTab();
}

void TKitTabSheet::SetTabVisible(bool value)
{
    if (Store(tabVisible_, value) && pageControl_)
        value ? pageControl_->InsertTab(*this) : pageControl_->DeleteTab(*this);
}

void TKitTabSheet::SetTabEnable(bool value)
{
    if (value != tabEnable_ && pageControl_ && pageControl_->ActivePage() == this)
        throw Exception("Can not disable active tab.");
    UpdateLook(tabEnable_, value);
}

void TKitTabSheet::SetBorderWidth(int value)
{
    if (Store(borderWidth_, std::max(value, 0)))
        Realign();
}

void TKitTabSheet::SetColor(TColor value)
{
    TControl::SetColor(value);
    RepaintWithTab();
}

bool TKitTabSheet::CanClose() const
{
    bool canClose = true;
    if (OnCanClose)
        OnCanClose(canClose);
    return canClose;
}

void TKitTabSheet::SelectFirst()
{
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(this)) {
            next->setFocus();
            return;
        }
    }
    setFocus();
}

void TKitTabSheet::Paint(TCanvas& canvas)
{
    canvas.FillRect(ClientRect(), Color());
    if (colorTo_ != clNone)
        DrawGradient(canvas, Color(), colorTo_, kGradientSteps, ClientRect(), false);
}

void TKitTabSheet::AlignControls(TRect area)
{
    TControl::AlignControls(area.Inflated(-borderWidth_, -borderWidth_));
}

bool TKitTabSheet::event(QEvent* event)
{
    // Minimising the window and restoring it come as spontaneous events.
    if (event->type() == QEvent::Show && !event->spontaneous())
        Guard([this] { DoShow(); });
    else if (event->type() == QEvent::Hide && !event->spontaneous())
        Guard([this] { DoHide(); });
    else if (event->type() == QEvent::EnabledChange)
        RepaintWithTab();
    return TControl::event(event);
}

void TKitTabSheet::RepaintWithTab()
{
    Invalidate();
    if (pageControl_)
        pageControl_->Invalidate();
}

void TKitTabSheet::UpdateTab()
{
    if (pageControl_)
        pageControl_->UpdateTabText(*this);
}

} // namespace pelmora::pages
