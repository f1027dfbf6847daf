#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace pelmora::toolbars {

/// One entry of the customizer dialog's copy of a toolbar's items: an item of the toolbar, or one that the
/// user has added in the dialog.
struct TATBItemProp {
    /// Null for an entry added in the dialog.
    QPointer<QWidget> Control;
    bool Added = false;
    bool NewSeparator = false;
    bool NewButton = false;
    int ImageIndex = -1;
    /// The button's caption; for an added separator, the name that it will have.
    QString Caption;
    bool ShowCaption = false;
    QString Hint;
    bool Visible = true;
    /// The command that an added button is made from.
    int CommandIndex = -1;
    /// The image was chosen by the user.
    bool ForceImageIndex = false;

    void SetNewSeparator() { Added = NewSeparator = true; }
    void SetNewButton() { Added = NewButton = true; }
};

} // namespace pelmora::toolbars
