#include "app/DeleteRules.h"

#include "model/ClassCategories.h"
#include "model/ClassEntities.h"
#include "platform/system/Text.h"

namespace pelmora {

namespace {

/// The list of names is cut short at the first further item that stands this far down.
constexpr int kFirstUnnamedLine = 10;

bool DeletesCompletely(const TCategory* category)
{
    return !category || category->SameName(kAllCategory) || category->SameName(kSearchResultsCategory);
}

} // namespace

bool WouldVanish(const TEntity& item, const TCategory* category)
{
    return DeletesCompletely(category) || item.CategoryCount() == 0 ||
           (item.CategoryCount() == 1 && item.IndexOfCategory(category->Name) == 0);
}

std::string DeleteQuestion(const std::vector<TItemLine>& lines, const std::vector<int>& selected,
                           const TCategory* category)
{
    if (DeletesCompletely(category))
        return "Delete selected item(s) completely from database?\r\rContinue?";

    int vanishing = 0;
    std::string names;
    for (const int index : selected) {
        const TEntity& item = *lines[index].Entity;
        if (!WouldVanish(item, category))
            continue;
        if (++vanishing == 1) {
            names = item.DisplayName();
        } else if (index < kFirstUnnamedLine) {
            names += ", " + item.DisplayName();
        } else {
            names += ", .....";
            break;
        }
    }

    if (vanishing == 0)
        return {};
    if (vanishing == 1)
        return "Item: " + names + "\rbelongs ONLY to one category: " + ToUtf8(category->Caption) +
               ".\rIt will be completely deleted.\r\rContinue?";
    return "Items: " + names +
           "\rbelong ONLY to one category.\rThey will be completely deleted.\r\rContinue?";
}

} // namespace pelmora
