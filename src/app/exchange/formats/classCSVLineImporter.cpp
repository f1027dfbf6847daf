#include "app/exchange/formats/classCSVLineImporter.h"

#include "platform/system/Exception.h"
#include "platform/system/Text.h"

namespace pelmora {

namespace {

/// Where the record that begins the text ends: at the first line end outside a qualified field.
/// A qualifier counts as an opening one only at the start of a field, after blanks, so that a stray one
/// inside a field, as in O'Neill, cannot swallow the lines after it.
std::size_t RecordLength(std::string_view text, char separator, char qualifier)
{
    bool fieldStart = true;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == qualifier && i + 1 < text.size() && text[i + 1] == qualifier)
                ++i;
            else if (c == qualifier)
                quoted = false;
        } else if (c == '\r' || c == '\n') {
            return i;
        } else if (c == separator) {
            fieldStart = true;
        } else if (fieldStart && c == qualifier) {
            quoted = true;
            fieldStart = false;
        } else if (c != ' ' && c != '\t') {
            fieldStart = false;
        }
    }
    if (quoted)
        throw Exception("The file ends inside a field that begins with the text qualifier.");
    return text.size();
}

} // namespace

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
    if (TextQualifier == kNoQualifier) {
        ParseLine(TakeLine(text));
        return;
    }
    const std::size_t length = RecordLength(text, Separator, TextQualifier);
    std::string_view rest = text.substr(length);
    TakeLine(rest);
    ParseLine(text.substr(0, length));
    text = rest;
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
