#pragma once

#include "platform/ui/MenuItem.h"

#include <QMdiArea>

namespace pelmora::menus {

class TKitMainMenu;

/// Keeps the documents of a multiple-document window as numbered radio items at the end of a menu.
class TWindowList : public QObject {
public:
    TWindowList(TKitMainMenu& menu, TMenuItem& windowMenu);

    /// Starts to follow the document area of the menu's window, once there is one.
    void Attach();

private:
    void Rebuild();
    void AddEntry(int number, QMdiSubWindow& child);

    TKitMainMenu& menu_;
    QPointer<TMenuItem> windowMenu_;
    QPointer<QMdiArea> area_;
    /// The separator after which the list stands.
    QPointer<TMenuItem> marker_;
};

} // namespace pelmora::menus
