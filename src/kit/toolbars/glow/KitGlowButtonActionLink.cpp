#include "kit/toolbars/glow/KitGlowButtonActionLink.h"

#include "kit/toolbars/glow/KitGlowButton.h"

namespace pelmora::glow {

TKitGlowButtonActionLink::TValues::TValues(const TAction& action)
    : Caption(action.text()), Hint(action.toolTip()), Enabled(action.isEnabled()),
      Visible(action.isVisible()), Checked(action.isChecked()), GroupIndex(action.GroupIndex()),
      ImageIndex(action.ImageIndex())
{
}

TKitGlowButtonActionLink::TKitGlowButtonActionLink(TKitCustomGlowButton& client, TAction& action)
    : client_(client), action_(&action), known_(action)
{
    client.SetCaption(known_.Caption);
    client.setToolTip(known_.Hint);
    client.setEnabled(known_.Enabled);
    if (client.Visible() != known_.Visible)
        client.setVisible(known_.Visible);
    if (client.GroupIndex() == 0)
        client.SetGroupIndex(known_.GroupIndex);
    client.SetImageIndex(known_.ImageIndex);
    connect(&action, &QAction::changed, this, &TKitGlowButtonActionLink::Follow);
}

void TKitGlowButtonActionLink::Follow()
{
    const TValues before = std::exchange(known_, TValues(*action_));
    const auto follow = [&](auto value, const auto& clientValue, auto setter) {
        if (known_.*value != before.*value && clientValue == before.*value)
            (client_.*setter)(known_.*value);
    };
    using TButton = TKitCustomGlowButton;
    if (known_.Checked != before.Checked)
        checkedLinked_ = client_.Down() == before.Checked;
    follow(&TValues::Caption, client_.Caption(), &TButton::SetCaption);
    follow(&TValues::Hint, client_.toolTip(), &TButton::setToolTip);
    follow(&TValues::Enabled, !client_.testAttribute(Qt::WA_ForceDisabled), &TButton::setEnabled);
    follow(&TValues::Visible, client_.Visible(), &TButton::setVisible);
    if (client_.GroupIndex() == 0)
        client_.SetGroupIndex(known_.GroupIndex);
    else
        follow(&TValues::GroupIndex, client_.GroupIndex(), &TButton::SetGroupIndex);
    follow(&TValues::Checked, client_.Down(), &TButton::SetDown);
    client_.SetImageIndex(known_.ImageIndex);
}

} // namespace pelmora::glow
