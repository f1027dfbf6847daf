#include "app/exchange/formats/Importer.h"

#include "app/exchange/formats/classCSVLineImporter.h"
#include "platform/system/Files.h"

namespace pelmora {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void FillItem(TEntity& item, const TCSVLineImporter& line, const std::vector<TColumn>& columns)
{
    int index = 0;
    for (const auto& [attribute, checked] : columns) {
        if (!checked)
            continue;
        std::string_view field;
        line.GetField(index++, field);
        if (attribute) {
            TAttributeInstance& value = item.AddInstance();
            value.SetAttributeName(attribute->Name);
            value.SetText(field);
        }
    }
}

} // namespace

void ImportFile(const TExchangeTemplate& choices, TEntities& items)
{
    const std::string bytes = ReadFile(choices.File);
    std::string_view text = bytes;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    TCSVLineImporter line;
    line.Separator = choices.Separator.value();
    line.TextQualifier = choices.Qualifier.value_or(kNoQualifier);
    TEntities imported(true);
    while (!text.empty()) {
        line.ReadLine(text);
        TEntity& item = imported.Add();
        item.AddCategory(choices.Category->Name);
        FillItem(item, line, choices.Columns);
    }
    items.AddAllFrom(imported);
}

} // namespace pelmora
