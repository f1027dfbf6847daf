#include "kit/toolbars/toolbar/ToolBarOptions.h"

#include "kit/toolbars/toolbar/ControlSelectorPanel.h"
#include "kit/toolbars/toolbar/KitToolBar.h"

#include <QScopedValueRollback>

namespace pelmora::toolbars {

TToolBarOptions::~TToolBarOptions()
{
    delete window_;
}

QPoint TToolBarOptions::ClickPoint() const
{
    const TRect bounds = toolBar_.BoundsRect();
    if (toolBar_.State() != tsFloating)
        return {bounds.Right - 12, bounds.Bottom + 1};
    return {bounds.Right - (toolBar_.ShowClose() ? 40 : 20), bounds.Top + toolBar_.CaptionHeight() - 2};
}

QPoint TToolBarOptions::ScreenClickPoint() const
{
    return toolBar_.mapToGlobal(ClickPoint() - (toolBar_.State() == tsFloating ? QPoint() : toolBar_.pos()));
}

void TToolBarOptions::FireOptionClick() const
{
    Q_EMIT toolBar_.OnOptionClick(ClickPoint(), ScreenClickPoint());
}

void TToolBarOptions::OptionClick()
{
    const QPointer alive(&toolBar_);
    FireOptionClick();
    if (alive)
        ShowOptionPopup();
}

void TToolBarOptions::ShowOptionSelector()
{
    if (!window_) {
        window_ = new TOptionSelectorWindow(toolBar_);
        panel_ = new TControlSelectorPanel(toolBar_, window_);
        // The handle looks pressed for as long as the popup shows.
        hidden_ = QObject::connect(window_, &TOptionSelectorWindow::OnHide, &toolBar_, [this] {
            toolBar_.ReflowControls();
            toolBar_.update();
        });
    }
    Fill();
}

void TToolBarOptions::ShowOptionPopup()
{
    ShowOptionSelector();
    if (panel_->IsEmpty())
        return;
    window_->move(Place(window_->size()));
    window_->show();
    toolBar_.update();
}

QPoint TToolBarOptions::Place(QSize popup) const
{
    QPoint point = ScreenClickPoint();
    const TRect area = WorkAreaAt(point);
    point.setY(std::min(point.y(), area.Bottom - popup.height() - 2));
    if (point.x() + popup.width() > area.Right)
        point.setX((toolBar_.DockAlign() == daRight ? toolBar_.mapToGlobal(QPoint()).x() : area.Right) -
                   popup.width());
    return point;
}

void TToolBarOptions::Fill()
{
    const QScopedValueRollback filling(filling_, true);
    panel_->Fill();
    window_->FitToPanel();
}

bool TToolBarOptions::IsShowing() const
{
    return window_ && window_->isVisible();
}

void TToolBarOptions::Refresh()
{
    if (!IsShowing() || filling_)
        return;
    Fill();
    if (panel_->IsEmpty())
        Hide();
}

void TToolBarOptions::Hide()
{
    if (IsShowing())
        window_->hide();
}

void TToolBarOptions::Abandon()
{
    QObject::disconnect(hidden_);
    Hide();
}

} // namespace pelmora::toolbars
