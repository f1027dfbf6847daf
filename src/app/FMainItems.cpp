#include "app/FMain.h"

#include "app/AttributeBoxes.h"
#include "app/DeleteRules.h"
#include "app/controls/ItemListBox.h"
#include "app/dialogs/FSearch.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/Strings.h"

#include <QClipboard>
#include <QGuiApplication>

#include <ranges>

namespace pelmora {

void TFormMain::NewItem()
{
    if (book_.ReadOnly)
        return;
    CommitEdits();
    listBox_->SelectOnly(listBox_->Add({"new item", &AddItemToCurrentCategory()}));
    book_.SetModified();
    ShowSelectedItem();
    boxes_->FocusFirstField();
}

TEntity& TFormMain::AddItemToCurrentCategory()
{
    TEntity& item = book_.Entities.Add();
    // The search results have no members of their own, and their name must not reach the file.
    if (const TCategory* category = CurrentCategory(); category && !category->IsSearchResults)
        item.AddCategory(NormaliseName(category->Name));
    return item;
}

void TFormMain::DeleteSelectedItems()
{
    CommitEdits();
    if (book_.ReadOnly)
        return;
    const std::vector<int> selected = listBox_->SelectedLines();
    if (selected.empty()) {
        Beep();
        return ShowMessage(u"Nothing is selected"_qs);
    }
    const TCategory* category = CurrentCategory();
    const std::string question = DeleteQuestion(listBox_->Lines(), selected, category);
    if (!question.empty() &&
        MessageDlg(ToQString(question), mtConfirmation, {mrYes, mrNo, mrCancel}) != mrYes)
        return;

    std::vector<int> lines;
    std::vector<TEntity*> vanishing;
    for (const int line : selected) {
        TEntity* item = listBox_->Lines()[line].Entity;
        if (WouldVanish(*item, category)) {
            lines.push_back(line);
            vanishing.push_back(item);
        } else {
            item->RemoveCategory(category->Name);
        }
    }
    listBox_->Remove(lines);
    listBox_->SetItemIndex(0);
    ShowSelectedItem();
    book_.Entities.DeleteItems(vanishing);
    book_.SetModified();
}

std::vector<TEntity*> TFormMain::SelectionOrComplaint()
{
    CommitEdits();
    std::vector<TEntity*> items = listBox_->SelectedEntities();
    if (items.empty()) {
        Beep();
        ShowMessage(u"Can't perform this action: \rno items are selected in the list on the left"_qs);
    }
    return items;
}

void TFormMain::MoveCopySelectedItems(std::string_view category, bool copy, bool duplicate)
{
    // A read-only book takes no change that it could not keep, as with new items and deletions.
    if (book_.ReadOnly)
        return;
    const std::vector<TEntity*> items = SelectionOrComplaint();
    if (items.empty())
        return;
    const TCategory* source = copy ? nullptr : CurrentCategory();
    for (TEntity* item : items | std::views::reverse) {
        if (duplicate) {
            book_.Entities.AddCopy(*item);
            continue;
        }
        if (source)
            item->RemoveCategory(source->Name);
        item->AddCategory(category);
    }
    book_.SetModified();
    PageControlChange();
}

void TFormMain::MenuDuplicateClick()
{
    CommitEdits();
    if (book_.ReadOnly)
        return;
    if (MessageDlg(u"Are you sure you want to duplicate ALL the selected entries?"_qs, mtConfirmation,
                   {mrYes, mrNo}) == mrYes)
        MoveCopySelectedItems({}, false, true);
}

void TFormMain::SelectAllitems1Click()
{
    CommitEdits();
    listBox_->selectAll();
}

void TFormMain::MenuSearchClick()
{
    CommitEdits();
    if (formSearch_->ShowModal() != mrOk)
        return;
    const QString text = formSearch_->GetSearchText();
    const bool found =
        book_.Entities.Filter(ToBytes(text), formSearch_->GetCategoryName(), formSearch_->GetAttributeName(),
                              formSearch_->GetMatchCase(), formSearch_->GetFindAtStart());
    ActivateCategoryTab(Categories->SearchResults());
    if (!found)
        ShowMessage(text + u" not found"_qs);
}

void TFormMain::CopyItemsToClipboard(bool replace)
{
    const std::vector<TEntity*> items = SelectionOrComplaint();
    if (items.empty())
        return;
    QClipboard& clipboard = *QGuiApplication::clipboard();
    QStringList texts;
    if (!replace)
        texts << clipboard.text();
    for (const TEntity* item : items)
        texts << ToQString(item->AsText(book_.Settings.CopyAttrNames));
    clipboard.setText(texts.join(u"\r\n\r\n"));
}

void TFormMain::MenuItemPropertiesClick()
{
    CommitEdits();
    const TEntity* item = SelectedEntity();
    if (!item)
        throw Exception("Please first select an item");
    QStringList categories;
    for (int index = 0; index < item->CategoryCount(); ++index)
        categories << ToQString(item->GetCategoryFromIndex(index));
    ShowMessage(
        u"Data: \r%1\r\rCategories: \r%2"_qs.arg(ToQString(item->AsText(false)), categories.join(u'\r')));
}

void TFormMain::Inserttestitems1Click()
{
    constexpr int kTestItems = 301;
    CommitEdits();
    if (book_.ReadOnly)
        return;
    int line = -1;
    for (int number = 1; number <= kTestItems; ++number) {
        const std::string name = "new entity" + std::to_string(number);
        TEntity& item = AddItemToCurrentCategory();
        item.FindOrCreateInstance("name").SetText(name);
        line = listBox_->Add({name, &item});
    }
    listBox_->SelectOnly(line);
}

} // namespace pelmora
