#include "kit/toolbars/toolbar/ToolBarControl.h"

#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/Support.h"

#include <QEvent>

namespace pelmora::toolbars {

namespace {

constexpr int kSeparatorLength = 10;
constexpr int kSeparatorInset = 3;

} // namespace

TKitCustomToolBarControl::~TKitCustomToolBarControl()
{
    if (toolBar_)
        toolBar_->Items().Remove(this);
}

void TKitCustomToolBarControl::SetKitToolBar(TKitCustomToolBar* value)
{
    if (value == toolBar_)
        return;
    Reparent(*this, value);
    JoinParent();
    if (value && !toolBar_)
        throw Exception("KitToolBar not set");
}

int TKitCustomToolBarControl::IndexInToolBar() const
{
    return toolBar_ ? toolBar_->IndexOfItem(this) : -1;
}

void TKitCustomToolBarControl::SetBounds(int left, int top, int width, int height)
{
    const QRect before = geometry();
    TControl::SetBounds(left, top, width, height);
    // Qt tells of new bounds only once the control shows.
    if (toolBar_ && geometry() != before)
        toolBar_->ControlsChanged();
}

void TKitCustomToolBarControl::JoinParent()
{
    if (auto* toolBar = qobject_cast<TKitCustomToolBar*>(parentWidget()))
        toolBar->Items().AdoptChildren();
}

bool TKitCustomToolBarControl::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        JoinParent();
    return TControl::event(event);
}

TKitToolBarSeparator::TKitToolBarSeparator(QWidget* parent) : TKitCustomToolBarControl(parent)
{
    SetBounds(0, 0, kSeparatorLength, 22);
    JoinParent();
}

void TKitToolBarSeparator::Assign(const QObject& source)
{
    const auto& other = AssignSource<TKitToolBarSeparator>(source, *this);
    SetSeparatorStyle(other.SeparatorStyle());
    SetLineColor(other.LineColor());
}

void TKitToolBarSeparator::AdjustSize()
{
    if (!AutoSize())
        return;
    const int thickness = KitToolBar() ? KitToolBar()->RoomAcross() : Axis().Thickness(size());
    const QSize wanted = Axis().Size(kSeparatorLength, thickness);
    SetBounds(Left(), Top(), wanted.width(), wanted.height());
}

void TKitToolBarSeparator::Paint(TCanvas& canvas)
{
    if (SeparatorStyle() == ssBlank)
        return;
    const int middle = Axis().Length(size()) / 2;
    const TRect line =
        Axis().Turn({middle, kSeparatorInset, middle + 1, Axis().Thickness(size()) - kSeparatorInset});
    canvas.FillRect(line, LineColor());
    canvas.FillRect(line.Offset(1, 1), clWhite);
}

} // namespace pelmora::toolbars
