#pragma once

#include "app/exchange/formats/Template.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Puts items into the forms that other programs read.
namespace pelmora {

enum TExportForm { efCsv, efXml, efHtml, efText };

/// The form that the file's extension stands for; CSV for any other.
TExportForm ExportFormOf(std::string_view fileName);
/// The trimmed name with the form's extension. An empty name becomes a default in the home folder.
std::string ExportFileName(std::string_view name, TExportForm form);

/// The items that the category's tab lists, unsorted.
std::vector<const TEntity*> ItemsToExport(const TZirozuzOvez& book, const TCategory& category);

/// The whole file, in UTF-8 whatever the book holds. A web page names `homePage` as that of its generator.
std::string ExportText(std::span<const TEntity* const> items, TExportForm form,
                       const TExchangeTemplate& choices, std::string_view homePage);

} // namespace pelmora
