#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/Support.h"
#include "platform/ui/Strings.h"

#include <map>

namespace pelmora::toolbars {

namespace {

/// No window is longer; a stored position beyond it would only overflow the arithmetic.
constexpr int kFarthest = 32767;

std::string NameKey(int number)
{
    return "Name" + std::to_string(number);
}

} // namespace

void TKitDockPanel::SaveDockLayout() const
{
    const auto store = OpenStore(Persistence());
    if (!store)
        return;
    QList<TKitCustomToolBar*> ordered;
    for (int row = 0; row < rows_.Count(); ++row)
        ordered << rows_.Items(row).ToolBars;
    for (TKitCustomToolBar* toolBar : toolBars_)
        if (!ordered.contains(toolBar))
            ordered << toolBar;

    const std::string section = ToBytes(Persistence().Section());
    store->WriteInteger(section, "ToolBarCount", static_cast<int>(ordered.size()));
    store->WriteInteger(section, "RowCount", rows_.Count());
    for (int number = 1; const TKitCustomToolBar* toolBar : ordered) {
        const std::string name = ToBytes(toolBar->objectName());
        store->WriteString(section, NameKey(number++), name);
        store->WriteInteger(section, name + ".Row", toolBar->RowIndex());
        store->WriteInteger(section, name + ".Left", toolBar->Left());
        store->WriteInteger(section, name + ".Top", toolBar->Top());
        store->WriteInteger(section, name + ".Width", toolBar->Width());
        store->WriteInteger(section, name + ".Height", toolBar->Height());
        store->WriteBool(section, name + ".Visible", toolBar->Visible());
    }
    store->UpdateFile();
}

TKitCustomToolBar* TKitDockPanel::FindToolBar(const QString& name) const
{
    QList<TKitCustomToolBar*> candidates = toolBars_;
    for (const TKitDockPanel* panel : window()->findChildren<TKitDockPanel*>())
        candidates << panel->toolBars_;
    for (TKitCustomToolBar* toolBar : candidates)
        if (!name.isEmpty() && toolBar->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return toolBar;
    return nullptr;
}

void TKitDockPanel::LoadDockLayout()
{
    const auto store = OpenStore(Persistence());
    const std::string section = ToBytes(Persistence().Section());
    const int count = store ? store->ReadInteger(section, "ToolBarCount", 0) : 0;
    if (count <= 0)
        return;
    const int rowCount = store->ReadInteger(section, "RowCount", rows_.Count());

    std::vector<std::pair<std::string, TKitCustomToolBar*>> named;
    // A number without a name is passed over like a name that matches no toolbar.
    for (const int number : StoredNumbers(*store, section, "Name", "", 1, count)) {
        const std::string name = store->ReadString(section, NameKey(number), "");
        if (TKitCustomToolBar* toolBar = FindToolBar(ToQString(name))) {
            toolBar->SetParent(this);
            toolBar->setVisible(store->ReadBool(section, name + ".Visible", toolBar->Visible()));
            named.emplace_back(name, toolBar);
        }
    }

    std::map<int, TRowCollectionItem> storedRows;
    QList<TKitCustomToolBar*> unplaced = toolBars_;
    unplaced.removeIf([](const TKitCustomToolBar* toolBar) { return !toolBar->Visible(); });
    for (const auto& [name, toolBar] : named) {
        const auto read = [&, &name = name](const char* key, int fallback) {
            return std::clamp(store->ReadInteger(section, name + key, fallback), -1, kFarthest);
        };
        const int row = read(".Row", toolBar->RowIndex());
        if (row < 0 || row >= rowCount || !unplaced.contains(toolBar) ||
            !storedRows[row].CanAddToRow(*toolBar))
            continue;
        unplaced.removeOne(toolBar);
        storedRows[row].ToolBars << toolBar;
        // The thickness is that of the controls that the toolbar has now.
        const QSize stored(read(".Width", toolBar->Width()), read(".Height", toolBar->Height()));
        const QSize size = Axis().Size(toolBar->LengthLimits().Clamp(Axis().Length(stored)),
                                       Axis().Thickness(toolBar->size()));
        toolBar->PlaceInRow(FromQRect({{read(".Left", toolBar->Left()), read(".Top", toolBar->Top())}, size}),
                            toolBar->LengthLimits());
    }

    std::vector<TRowCollectionItem> rows;
    for (auto& [index, row] : storedRows)
        rows.push_back(std::move(row));
    rows_.Assign(std::move(rows));
    for (TKitCustomToolBar* toolBar : unplaced)
        rows_.MoveToolBarToNewRow(*toolBar, rows_.Count());
}

} // namespace pelmora::toolbars
