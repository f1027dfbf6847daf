#include "kit/panels/KitPanelGroup.h"

#include "platform/ui/Guard.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace pelmora::panels {

namespace {

constexpr int kScrollBarSize = 16;
constexpr int kSmallChange = 2;

} // namespace

TKitPanelGroup::TKitPanelGroup(QWidget* parent) : TKitPanel(parent), scrollBar_(new QScrollBar(this))
{
    scrollBar_->hide();
    scrollBar_->setSingleStep(kSmallChange);
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    Connect(scrollBar_, &QScrollBar::valueChanged, this, &TKitPanelGroup::Arrange);
    Connect(scrollBar_, &QScrollBar::actionTriggered, this, &TKitPanelGroup::StepByPage);
    UpdateScrollBar();
}

void TKitPanelGroup::SetColumns(int value)
{
    if (value < 1)
        return;
    columns_ = value;
    UpdateGroup();
}

void TKitPanelGroup::SetGroupStyle(TGroupStyle value)
{
    if (Store(groupStyle_, value))
        UpdateGroup();
}

void TKitPanelGroup::SetHorzPadding(int value)
{
    if (Store(horzPadding_, value))
        UpdateGroup();
}

void TKitPanelGroup::SetVertPadding(int value)
{
    if (Store(vertPadding_, value))
        UpdateGroup();
}

void TKitPanelGroup::Loaded()
{
    TKitPanel::Loaded();
    UpdateGroup();
}

void TKitPanelGroup::SetBounds(int left, int top, int width, int height)
{
    TKitPanel::SetBounds(left, top, width, height);
    Arrange();
}

void TKitPanelGroup::Resize()
{
    TKitPanel::Resize();
    UpdateGroup();
}

void TKitPanelGroup::AlignControls(TRect area)
{
    UpdateScrollBar();
    TKitPanel::AlignControls(area);
}

void TKitPanelGroup::wheelEvent(QWheelEvent* event)
{
    // A touch pad reports fractions of a notch.
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
    wheelAngle_ %= QWheelEvent::DefaultDeltasPerStep;
    scrollBar_->setValue(scrollBar_->value() - notches * 2 * kSmallChange);
    event->accept();
}

/// A click beside the thumb scrolls by a third of the page, while Qt would take the thumb's whole length.
void TKitPanelGroup::StepByPage(int action)
{
    const int step = scrollBar_->pageStep() / 3;
    if (action == QScrollBar::SliderPageStepAdd)
        scrollBar_->setSliderPosition(scrollBar_->value() + step);
    else if (action == QScrollBar::SliderPageStepSub)
        scrollBar_->setSliderPosition(scrollBar_->value() - step);
}

void TKitPanelGroup::UpdateGroup()
{
    UpdateScrollBar();
    Arrange();
}

void TKitPanelGroup::UpdatePanelList()
{
    panels_.removeIf([this](const auto& panel) { return !panel || panel->parentWidget() != this; });
    for (auto* panel : findChildren<TCustomKitPanel*>(Qt::FindDirectChildrenOnly))
        if (!panels_.contains(panel))
            panels_.append(panel);
}

TKitPanelGroup::TPanels TKitPanelGroup::PanelsBy(int (TControl::*position)() const)
{
    UpdatePanelList();
    TPanels sorted = panels_;
    std::ranges::stable_sort(sorted, {}, [=](const auto& panel) { return std::invoke(position, *panel); });
    return sorted;
}

int TKitPanelGroup::RowPitch(const TPanels& panels, qsizetype first) const
{
    int pitch = 0;
    for (const auto& panel : panels.mid(first, columns_))
        if (panel && panel->Visible())
            pitch = std::max(pitch, panel->Height() + vertPadding_);
    return pitch;
}

int TKitPanelGroup::FirstRowTop() const
{
    return vertPadding_ + (Caption()->Visible() ? Caption()->Height() : 0);
}

int TKitPanelGroup::TotalWidth()
{
    int total = horzPadding_;
    for (const auto& panel : PanelsBy(&TControl::Left))
        total += panel->Visible() ? panel->Width() + horzPadding_ : 0;
    return total;
}

int TKitPanelGroup::TotalHeight()
{
    const TPanels panels = PanelsBy(&TControl::Top);
    int total = FirstRowTop();
    for (qsizetype first = 0; first < panels.size(); first += columns_)
        total += RowPitch(panels, first);
    return total;
}

int TKitPanelGroup::ScrollOffset() const
{
    return scrollBar_->isHidden() ? 0 : scrollBar_->value();
}

int TKitPanelGroup::ScrollBarRoom() const
{
    return scrollBar_->isHidden() ? 0 : kScrollBarSize;
}

void TKitPanelGroup::UpdateScrollBar()
{
    if (arranging_)
        return;
    const bool vertical = groupStyle_ == gsVertical;
    if (const TAlign side = vertical ? alRight : alBottom; AlignOf(*scrollBar_) != side) {
        scrollBar_->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        scrollBar_->resize(kScrollBarSize, kScrollBarSize);
        SetAlignOf(*scrollBar_, side);
    }

    const int total = vertical ? TotalHeight() : TotalWidth();
    const int page = vertical ? Height() : Width();
    const bool needed = total > page && !(Collaps() && AutoHideChildren);
    if (needed) {
        scrollBar_->setPageStep(page);
        scrollBar_->setMaximum(total - page);
    }
    // Showing the bar narrows the panels, which only makes them taller, so the new arrangement keeps the bar.
    if (needed == scrollBar_->isHidden() && !showingBar_) {
        const QScopedValueRollback showing(showingBar_, true);
        scrollBar_->setVisible(needed);
        Realign();
        Arrange();
    }
}

void TKitPanelGroup::Arrange()
{
    if (arranging_)
        return;
    {
        const QScopedValueRollback arranging(arranging_, true);
        if (groupStyle_ == gsVertical)
            ArrangeColumns();
        else
            ArrangeRow();
    }
    // Panels that fit their text take another size with another width or height.
    UpdateScrollBar();
}

void TKitPanelGroup::ArrangeColumns()
{
    // A member's resize handler may destroy another member.
    const TPanels panels = PanelsBy(&TControl::Top);
    const auto allowDrawing = [&](bool allowed) {
        for (const auto& panel : panels)
            if (panel && ScrollSmooth)
                panel->setUpdatesEnabled(allowed);
    };
    const int room = Width() - ScrollBarRoom() - horzPadding_;
    int top = FirstRowTop() - ScrollOffset();

    allowDrawing(false);
    for (qsizetype first = 0; first < panels.size(); first += columns_) {
        int left = horzPadding_;
        for (const auto& panel : panels.mid(first, columns_)) {
            if (panel) {
                panel->SetBounds(left, top, panel->Width(), panel->Height());
                panel->SetWidth((room - horzPadding_) / columns_);
            }
            left += room / columns_;
        }
        top += RowPitch(panels, first);
    }
    allowDrawing(true);
    update();
}

void TKitPanelGroup::ArrangeRow()
{
    int left = horzPadding_ - ScrollOffset();
    for (const auto& panel : PanelsBy(&TControl::Left)) {
        if (!panel)
            continue;
        panel->SetBounds(left, vertPadding_, panel->Width(), panel->Height());
        panel->SetHeight(Height() - 2 * vertPadding_ - ScrollBarRoom());
        left += panel->Visible() ? panel->Width() + horzPadding_ : 0;
    }
}

} // namespace pelmora::panels
