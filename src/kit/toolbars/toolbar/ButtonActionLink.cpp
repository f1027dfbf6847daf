#include "kit/toolbars/toolbar/ButtonActionLink.h"

#include "kit/toolbars/toolbar/ToolBarButton.h"

namespace pelmora::toolbars {

void TKitToolBarButtonActionLink::SetAction(TAction* action)
{
    if (action == action_)
        return;
    if (action_)
        action_->disconnect(this);
    action_ = action;
    if (!action)
        return;
    connect(action, &QAction::changed, this, &TKitToolBarButtonActionLink::ActionChange);
    // A new action replaces all but a group that the button is in already.
    linked_ = ButtonValues();
    linked_.GroupIndex = 0;
    ActionChange();
}

TKitToolBarButtonActionLink::TValues TKitToolBarButtonActionLink::ButtonValues() const
{
    return {button_.Caption(), button_.toolTip(),    !button_.testAttribute(Qt::WA_ForceDisabled),
            button_.Visible(), button_.GroupIndex(), button_.Down()};
}

void TKitToolBarButtonActionLink::ActionChange()
{
    const TValues own = ButtonValues();
    const TValues now{action_->text(),      action_->toolTip(),    action_->isEnabled(),
                      action_->isVisible(), action_->GroupIndex(), action_->isChecked()};
    const TValues before = std::exchange(linked_, now);
    const auto follows = [&](auto field) { return own.*field == before.*field && own.*field != now.*field; };
    if (follows(&TValues::Caption))
        button_.SetCaption(now.Caption);
    if (follows(&TValues::Hint))
        button_.setToolTip(now.Hint);
    if (follows(&TValues::Enabled))
        button_.setEnabled(now.Enabled);
    if (follows(&TValues::Visible))
        button_.setVisible(now.Visible);
    if (follows(&TValues::GroupIndex))
        button_.SetGroupIndex(now.GroupIndex);
    if (follows(&TValues::Checked))
        button_.SetDown(now.Checked);
    if (!button_.ForceImageIndex())
        button_.SetImageIndex(action_->ImageIndex());
}

} // namespace pelmora::toolbars
