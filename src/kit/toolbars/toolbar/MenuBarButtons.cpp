#include "kit/toolbars/toolbar/MenuBarButtons.h"

#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"

namespace pelmora::toolbars {

TMenuBarButtons::TMenuBarButtons(TKitCustomToolBar& toolBar, std::function<void()> menuLost)
    : toolBar_(toolBar), menu_([this, menuLost = std::move(menuLost)] {
          Rebuild();
          menuLost();
      }),
      mergedMenu_([this] { UnmergeMenu(); })
{
}

void TMenuBarButtons::SetMenu(TMainMenu* menu)
{
    if (!menu_.Set(menu))
        return;
    if (menu)
        toolBar_.SetImages(menu->Images());
    Rebuild();
}

TKitToolBarMenuButton* TMenuBarButtons::MakeButton(TMenuItem& item)
{
    auto* button = new TKitToolBarMenuButton(&toolBar_);
    button->SetShowCaption(true);
    button->SetMenuItem(&item);
    return button;
}

void TMenuBarButtons::Rebuild()
{
    for (const auto& button : std::exchange(created_, {}))
        delete button.data();
    if (!Menu())
        return;
    for (TMenuItem* item : Menu()->Items().Children())
        created_ << MakeButton(*item);
}

void TMenuBarButtons::MergeMenu(TMainMenu* menu)
{
    if (menu && menu == Menu())
        return;
    if (!mergedMenu_.Set(Menu() ? menu : nullptr))
        return;
    UnmergeMenu();
    if (!mergedMenu_.Get())
        return;
    for (TMenuItem* item : menu->Items().Children()) {
        const auto own = std::ranges::find_if(created_, [&](const auto& button) {
            return button && button->MenuItem() && !merged_.contains(button) && item->GroupIndex() != 0 &&
                   button->MenuItem()->GroupIndex() == item->GroupIndex();
        });
        if (own != created_.end())
            (*own)->SetMenuItem(item);
        merged_ << (own != created_.end() ? own->data() : MakeButton(*item));
    }
}

void TMenuBarButtons::UnmergeMenu()
{
    for (const auto& button : std::exchange(merged_, {}))
        delete button.data();
    if (!Menu())
        return;
    for (TMenuItem* item : Menu()->Items().Children()) {
        const auto own = std::ranges::find_if(
            created_, [=](const auto& button) { return button && button->MenuItem() == item; });
        if (own == created_.end())
            return Rebuild();
        (*own)->SetMenuItem(item);
    }
}

} // namespace pelmora::toolbars
