#pragma once

#include "app/exchange/formats/Writers.h"

namespace pelmora {

/// Writes the items of the chosen category to the chosen file, in the order of their display names, and tells
/// how many they are. When it throws, the old file stays.
int ExportFile(const TZirozuzOvez& book, const TExchangeTemplate& choices, TExportForm form,
               std::string_view homePage);

} // namespace pelmora
