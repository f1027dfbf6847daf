#pragma once

#include "platform/ui/Action.h"

#include <QPointer>

namespace pelmora::toolbars {

class TKitCustomToolBarButton;

/// Makes a button follow an action. A property that the button has been given a value of its own for is left
/// alone; the image always follows, unless the user has chosen one.
class TKitToolBarButtonActionLink : public QObject {
public:
    explicit TKitToolBarButtonActionLink(TKitCustomToolBarButton& button) : button_(button) {}

    TAction* Action() const { return action_; }
    void SetAction(TAction* action);

private:
    struct TValues {
        QString Caption;
        QString Hint;
        bool Enabled = true;
        bool Visible = true;
        int GroupIndex = 0;
        bool Checked = false;
    };

    TValues ButtonValues() const;
    void ActionChange();

    TKitCustomToolBarButton& button_;
    QPointer<TAction> action_;
    /// What the action had at its last change.
    TValues linked_;
};

} // namespace pelmora::toolbars
