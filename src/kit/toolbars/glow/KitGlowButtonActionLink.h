#pragma once

#include "platform/ui/Action.h"

#include <QPointer>

namespace pelmora::glow {

class TKitCustomGlowButton;

/// Makes a glow button follow an action. A property follows only as long as the button has the action's value
/// for it, but for two: the image always follows, and a button outside any group joins the action's.
class TKitGlowButtonActionLink : public QObject {
public:
    /// Gives the button the action's caption, hint, image and state, and its group unless it has one.
    TKitGlowButtonActionLink(TKitCustomGlowButton& client, TAction& action);

    TAction* Action() const { return action_; }
    /// Whether the button followed the action's last change of `checked`, and so leaves `Down` to the action.
    bool IsCheckedLinked() const { return action_ && checkedLinked_; }

private:
    struct TValues {
        explicit TValues(const TAction& action);

        QString Caption;
        QString Hint;
        bool Enabled;
        bool Visible;
        bool Checked;
        int GroupIndex;
        int ImageIndex;
    };

    void Follow();

    TKitCustomGlowButton& client_;
    QPointer<TAction> action_;
    TValues known_;
    bool checkedLinked_ = false;
};

} // namespace pelmora::glow
