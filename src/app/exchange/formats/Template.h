#pragma once

#include "model/ClassZirozuzovez.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

/// One row of the list that puts the columns of a file in order.
struct TColumn {
    /// Null for a column that the import skips and the export leaves empty.
    const TAttribute* Attribute = nullptr;
    /// An unchecked row stands for no column at all.
    bool Checked = true;

    bool operator==(const TColumn&) const = default;
};

/// What the user has chosen for an import or an export. It points into the open book's definitions.
struct TExchangeTemplate {
    std::string File = {};
    const TCategory* Category = nullptr;
    std::optional<char> Separator = {};
    std::optional<char> Qualifier = {};
    std::vector<TColumn> Columns = {};

    /// Appends an unchecked row for every attribute that has none.
    void AddMissingAttributes();

    bool operator==(const TExchangeTemplate&) const = default;
};

/// Names that the book does not define are dropped. Nothing is chosen when there is no such file.
TExchangeTemplate LoadTemplate(const std::filesystem::path& file, const TTemplateTags& tags);
void SaveTemplate(const std::filesystem::path& file, const TTemplateTags& tags,
                  const TExchangeTemplate& choices);

/// Throws when writing the file would destroy the open book.
void RefuseOpenBook(const std::filesystem::path& file);

} // namespace pelmora
