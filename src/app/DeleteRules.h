#pragma once

#include "app/controls/ItemLine.h"

#include <string>
#include <vector>

/// What deleting does to the items selected in a category's tab. Without a category it acts as in "all".
namespace pelmora {

class TCategory;

/// Whether the item leaves the book, and not just the category.
bool WouldVanish(const TEntity& item, const TCategory* category);

/// What to ask before the selected lines, in ascending order, are deleted, in UTF-8. Empty when no item would
/// vanish.
std::string DeleteQuestion(const std::vector<TItemLine>& lines, const std::vector<int>& selected,
                           const TCategory* category);

} // namespace pelmora
