#include "app/exchange/Exporter.h"

#include "platform/system/Files.h"
#include "platform/ui/NameOrder.h"

namespace pelmora {

namespace {

std::vector<const TEntity*> SortedByDisplayName(const std::vector<const TEntity*>& items)
{
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const TEntity* item : items)
        names.push_back(item->DisplayName());
    const std::vector<std::string_view> views(names.begin(), names.end());

    std::vector<const TEntity*> sorted;
    sorted.reserve(items.size());
    for (const std::size_t index : TNameOrder::SortOnce(views))
        sorted.push_back(items[index]);
    return sorted;
}

} // namespace

int ExportFile(const TZirozuzOvez& book, const TExchangeTemplate& choices, TExportForm form,
               std::string_view homePage)
{
    RefuseOpenBook(choices.File);
    const std::vector<const TEntity*> items = SortedByDisplayName(ItemsToExport(book, *choices.Category));
    ReplaceFile(choices.File, ExportText(items, form, choices, homePage));
    return static_cast<int>(items.size());
}

} // namespace pelmora
