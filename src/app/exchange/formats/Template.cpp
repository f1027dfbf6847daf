#include "app/exchange/formats/Template.h"

#include "platform/system/Files.h"
#include "storage/ClassZTTextFile.h"
#include "storage/ZTStringUtil.h"

namespace pelmora {

namespace {

constexpr std::string_view kTemplateName = "default";
constexpr char kNothingChosen = ' ';

bool IsOpenBook(const std::filesystem::path& file)
{
    return !ZirozuzOvez->FileName.empty() && SameFile(file, ZirozuzOvez->FileName);
}

void ReadTemplateLine(std::string_view line, const TTemplateTags& tags, TExchangeTemplate& choices)
{
    std::string value;
    const auto has = [&](std::string_view tag) {
        value = RemoveSubstring(tag, line);
        return StartsWithCI(tag, line);
    };
    const auto character = [&] { return value.empty() ? std::nullopt : std::optional(value.front()); };
    const auto addAttribute = [&](bool checked) {
        if (const TAttribute* attribute = Attributes->FindByName(value))
            choices.Columns.push_back({attribute, checked});
    };

    if (has(tags.File))
        choices.File = value;
    else if (has(tags.Category))
        choices.Category = Categories->FindByName(value);
    else if (has(tags.FieldSeparator))
        choices.Separator = character();
    else if (has(tags.TextQualifier))
        choices.Qualifier = character();
    else if (has(tags.CheckedAttribute))
        addAttribute(true);
    else if (has(tags.UncheckedAttribute))
        addAttribute(false);
    else if (has(tags.CheckedDummy))
        choices.Columns.push_back({nullptr, true});
    else if (has(tags.UncheckedDummy))
        choices.Columns.push_back({nullptr, false});
}

} // namespace

void TExchangeTemplate::AddMissingAttributes()
{
    for (const TAttribute& attribute : *Attributes) {
        if (std::ranges::find(Columns, &attribute, &TColumn::Attribute) == Columns.end())
            Columns.push_back({&attribute, false});
    }
}

TExchangeTemplate LoadTemplate(const std::filesystem::path& file, const TTemplateTags& tags)
{
    TExchangeTemplate choices;
    if (!FileExists(file) || IsOpenBook(file))
        return choices;
    TZTTextFile text;
    text.Reset(file);
    for (std::string_view line; text.ReadBlockLine(tags.End, line) && !StartsWithCI(tags.End, line);)
        ReadTemplateLine(line, tags, choices);
    return choices;
}

void SaveTemplate(const std::filesystem::path& file, const TTemplateTags& tags,
                  const TExchangeTemplate& choices)
{
    RefuseOpenBook(file);
    TZTTextFile text;
    text.Rewrite(file);
    text.WriteLine(tags.Begin, kTemplateName);
    text.WriteLine(tags.File, choices.File);
    text.WriteLine(tags.Category, choices.Category ? NormaliseName(choices.Category->Name) : "");
    text.WriteLine(tags.FieldSeparator, std::string(1, choices.Separator.value_or(kNothingChosen)));
    text.WriteLine(tags.TextQualifier, std::string(1, choices.Qualifier.value_or(kNothingChosen)));
    for (const auto& [attribute, checked] : choices.Columns) {
        if (attribute)
            text.WriteLine(checked ? tags.CheckedAttribute : tags.UncheckedAttribute,
                           NormaliseName(attribute->Name));
        else
            text.WriteLine(checked ? tags.CheckedDummy : tags.UncheckedDummy);
    }
    text.WriteLine(tags.End);
    text.Close();
}

void RefuseOpenBook(const std::filesystem::path& file)
{
    if (IsOpenBook(file))
        throw Exception("Cannot write over the open address book: " + file.string());
}

} // namespace pelmora
