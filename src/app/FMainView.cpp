#include "app/FMain.h"

#include "app/AttributeBoxes.h"
#include "app/controls/ItemListBox.h"
#include "app/dialogs/FEdit.h"
#include "app/images/Images.h"
#include "kit/panels/pages/KitPageControl.h"
#include "kit/panels/pages/KitScrollBox.h"
#include "kit/toolbars/menus/KitMenus.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Strings.h"
#include "storage/ui/classMVSettingsStorageUtils.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QScopeGuard>

namespace pelmora {

void TFormMain::RebuildFromDocument()
{
    // The items in the list and in the boxes may be gone by now.
    listBox_->Clear();
    // Before the scroll box is disabled, which would have Qt note each box to be repainted, and then look
    // through all those notes for each box that goes.
    boxes_->DestroyAttributeControls();
    ShowEntityInEdits(nullptr);
    {
        // Tabs and menus are laid out once, after the last category; each time would take the square.
        pages::TKitPageControl& tabs = *chrome_.PageControl;
        tabs.BeginUpdate();
        chrome_.MainMenu->BeginUpdate();
        const auto updated = qScopeGuard([&] {
            chrome_.MainMenu->EndUpdate();
            tabs.EndUpdate();
        });
        ClearDynamicTabs();
        ClearCategoryMenuItems();
        UpdateCaption();

        bool first = true;
        for (TCategory& category : *Categories)
            category.TabSheet =
                category.Visible ? AddCategoryTab(category, std::exchange(first, false)) : nullptr;
    }
    boxes_->CreateAttributeControls(DisplayFont(), book_.Settings.LineHeight, book_.ReadOnly);
    ApplyFont(*listBox_, DisplayFont());
    ApplyImeMode(book_.ImeMode);
    PageControlChange();
}

void TFormMain::UpdateCaption()
{
    setWindowTitle(ToShownText(book_.Caption(), kLongestWindowTitle));
}

TFont TFormMain::DisplayFont() const
{
    TFont font;
    TMVSettingsStorageUtils::FontItemToFont(book_.Settings.DisplayFont, font);
    return font;
}

void TFormMain::ClearDynamicTabs()
{
    pages::TKitPageControl& tabs = *chrome_.PageControl;
    pages::TKitTabSheet& first = *tabs.Pages(0);
    ActivatePage(0);
    MoveListToActivePage();
    while (tabs.PageCount() > 1)
        delete tabs.Pages(tabs.PageCount() - 1);
    first.setObjectName(u"KitTabSheet1"_qs);
    first.SetCaption(u"No data available"_qs);
}

pages::TKitTabSheet* TFormMain::AddCategoryTab(const TCategory& category, bool first)
{
    pages::TKitTabSheet* sheet = first ? chrome_.PageControl->Pages(0) : AddTabSheet();
    sheet->setObjectName(u"DynTab_"_qs + ToQString(NormaliseName(category.Name)));
    sheet->SetCaption(EscapeHotkey(ToShownText(category.Caption)) + u' ');
    if (!category.SameName(kAllCategory) && !category.SameName(kSearchResultsCategory))
        AddCategoryMenuItems(category);
    return sheet;
}

pages::TKitTabSheet* TFormMain::AddTabSheet()
{
    auto* sheet = new pages::TKitTabSheet(chrome_.PageControl);
    sheet->SetImageIndex(imgCategory);
    sheet->SetPageControl(chrome_.PageControl);
    return sheet;
}

void TFormMain::ActivatePage(int index)
{
    chrome_.PageControl->SetActivePage(chrome_.PageControl->Pages(index));
}

TCategory* TFormMain::CurrentCategory() const
{
    for (TCategory& category : *Categories)
        if (category.TabSheet && category.TabSheet == chrome_.PageControl->ActivePage())
            return &category;
    return nullptr;
}

TEntity* TFormMain::SelectedEntity() const
{
    return listBox_->CurrentEntity();
}

void TFormMain::ActivateCategoryTab(const TCategory& category)
{
    if (category.IsSearchResults && !category.Visible)
        throw Exception("Can not display the search results.\r\rPlease make the category\r'Search Results' "
                        "visible\rusing the options screen.");
    if (!category.TabSheet)
        return;
    chrome_.PageControl->SetActivePage(category.TabSheet);
    PageControlChange();
}

bool TFormMain::PageControlChanging()
{
    const bool allowChange = !attributeBoxesDirty_;
    CommitEdits();
    return allowChange;
}

void TFormMain::PageControlChange()
{
    CommitEdits();
    MoveListToActivePage();
    FillItemList();
    ShowSelectedItem();
    listBox_->setFocus();
}

void TFormMain::MoveListToActivePage()
{
    listBox_->setParent(chrome_.PageControl->ActivePage());
    SetAlignOf(*listBox_, alClient);
    listBox_->show();
}

void TFormMain::FillItemList()
{
    std::vector<TItemLine> lines;
    if (const TCategory* category = CurrentCategory()) {
        const TEntities& items = category->IsSearchResults ? book_.ViewList : book_.Entities;
        const bool everyItem = category->IsSearchResults || !category->Selective;
        lines.reserve(items.Count());
        for (TEntity& item : items)
            if (everyItem || item.InCategory(category->Name))
                lines.push_back({item.DisplayName(), &item});
    }
    listBox_->Fill(std::move(lines));
    listBox_->SelectOnly(0);
}

void TFormMain::TimerListTimer()
{
    if (!attributeBoxesDirty_ && SelectedEntity() != shownEntity_)
        ShowSelectedItem();
}

void TFormMain::ShowSelectedItem()
{
    CommitEdits();
    ShowEntityInEdits(SelectedEntity());
}

void TFormMain::ShowEntityInEdits(TEntity* item)
{
    ClearAttributeBoxes();
    shownEntity_ = item;
    if (item)
        boxes_->ShowEntityInEdits(item);
    // Without an item, what is typed would have nowhere to go.
    scrollBox_->setEnabled(item);
}

void TFormMain::ClearAttributeBoxes()
{
    attributeBoxesDirty_ = false;
    boxes_->ShowEntityInEdits(nullptr);
}

void TFormMain::EditChange()
{
    attributeBoxesDirty_ = true;
    book_.SetModified();
}

void TFormMain::CommitEdits()
{
    QGuiApplication::inputMethod()->commit();
    if (!std::exchange(attributeBoxesDirty_, false) || !shownEntity_)
        return;
    boxes_->WriteEditsToEntity(*shownEntity_);
    if (const int line = listBox_->IndexOfEntityInList(shownEntity_); line >= 0) {
        listBox_->Rename(line, shownEntity_->DisplayName());
        listBox_->SelectOnly(line);
    }
}

void TFormMain::EditEnter()
{
    // Whoever is quicker than the poll must still type into the item they have just chosen.
    TimerListTimer();
    // In a box, this key selects the text.
    MenuItem("SelectAllitems1").setShortcut({});
}

void TFormMain::EditExit()
{
    MenuItem("SelectAllitems1").setShortcut(u"Ctrl+A"_qs);
}

void TFormMain::MemoDblClick(TMVMemo* memo)
{
    // It could not show the value either, and would not keep it.
    if (memo->Cut())
        return Beep();
    TFormEdit editor(book_.Settings.EditFormItem, DisplayFont(), this);
    editor.setWindowTitle(
        u"Edit field:  "_qs +
        ToShownText(NormaliseName(TAttributeBoxes::AttributeOf(*memo).Caption), kLongestWindowTitle));
    editor.SetLines(memo->Text());
    // A read-only book shows its value here too, and takes nothing back.
    editor.SetReadOnly(book_.ReadOnly);
    if (editor.ShowModal() == mrOk && !book_.ReadOnly)
        memo->SetText(editor.GetLines());
}

} // namespace pelmora
