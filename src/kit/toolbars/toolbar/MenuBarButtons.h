#pragma once

#include "kit/toolbars/toolbar/Watched.h"
#include "platform/ui/Menus.h"

namespace pelmora::toolbars {

class TKitCustomToolBar;
class TKitToolBarMenuButton;

/// The buttons that a toolbar makes for the top-level items of its menu, and of a menu merged into it.
class TMenuBarButtons {
public:
    /// `menuLost` runs when the toolbar's own menu has died and its buttons are gone.
    TMenuBarButtons(TKitCustomToolBar& toolBar, std::function<void()> menuLost);

    TMainMenu* Menu() const { return menu_.Get(); }
    void SetMenu(TMainMenu* menu);
    /// An item takes over the button whose item has its `GroupIndex`, unless that is 0; else it gets a new
    /// one.
    void MergeMenu(TMainMenu* menu);

private:
    using TButtons = QList<QPointer<TKitToolBarMenuButton>>;

    TKitToolBarMenuButton* MakeButton(TMenuItem& item);
    void Rebuild();
    void UnmergeMenu();

    TKitCustomToolBar& toolBar_;
    TWatched<TMainMenu> menu_;
    TWatched<TMainMenu> mergedMenu_;
    /// A button that has been taken over is in both lists.
    TButtons created_;
    TButtons merged_;
};

} // namespace pelmora::toolbars
