#include "app/exchange/formats/classCSVLineImporter.h"

#include "platform/system/Text.h"

namespace pelmora {

void TCSVLineImporter::ParseLine(std::string_view line)
{
    Fields.clear();
    if (line.empty())
        return;
    const bool qualified = TextQualifier != kNoQualifier;
    bool inQuote = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (qualified && line[i] == TextQualifier)
            inQuote = !inQuote;
        if (line[i] == Separator && !inQuote) {
            Fields.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    Fields.emplace_back(line.substr(start));
    if (qualified)
        StripQualifiers();
}

void TCSVLineImporter::ReadLine(std::string_view& text)
{
    ParseLine(TakeLine(text));
}

bool TCSVLineImporter::GetField(int index, std::string_view& text) const
{
    text = IsValidIndex(index) ? std::string_view(Fields[index]) : std::string_view();
    return IsValidIndex(index);
}

std::string TCSVLineImporter::StripField(std::string_view field) const
{
    field = Trim(field);
    if (!field.starts_with(TextQualifier) || !field.ends_with(TextQualifier))
        return std::string(field);

    std::string text(field.substr(1, field.size() < 2 ? 0 : field.size() - 2));
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[length++] = text[i];
        if (text[i] == TextQualifier && text[i + 1] == TextQualifier)
            ++i;
    }
    text.resize(length);
    return text;
}

void TCSVLineImporter::StripQualifiers()
{
    for (std::string& field : Fields)
        field = StripField(field);
}

} // namespace pelmora
