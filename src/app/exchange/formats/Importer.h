#pragma once

#include "app/exchange/formats/Template.h"

namespace pelmora {

/// Appends an item for every line of the chosen file, or none at all when it throws.
/// A category and a separator must be chosen.
void ImportFile(const TExchangeTemplate& choices, TEntities& items);

} // namespace pelmora
