#include "app/exchange/formats/classCSVLineImporter.h"

#include "platform/system/Text.h"

#include <algorithm>

namespace pelmora {

std::size_t TCSVLineImporter::SplitRecord(std::string_view text, bool byLine)
{
    std::size_t count = 0;
    // Strings of the last record are written over, which spares allocating most of them again.
    const auto addField = [&](std::string_view field) {
        if (count < Fields.size())
            Fields[count].assign(field);
        else
            Fields.emplace_back(field);
        ++count;
    };
    const bool qualified = TextQualifier != kNoQualifier;
    bool fieldStart = true;
    bool quoted = false;
    std::size_t start = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == TextQualifier && i + 1 < text.size() && text[i + 1] == TextQualifier)
                ++i;
            else if (c == TextQualifier)
                quoted = false;
            else if (byLine && (c == '\r' || c == '\n'))
                break;
        } else if (c == '\r' || c == '\n') {
            break;
        } else if (c == Separator) {
            addField(text.substr(start, i - start));
            start = i + 1;
            fieldStart = true;
        } else if (fieldStart && qualified && c == TextQualifier) {
            quoted = true;
            fieldStart = false;
        } else if (static_cast<unsigned char>(c) > ' ') {
            // Blanks before the qualifier are trimmed off the field, so they leave it at its start.
            fieldStart = false;
        }
    }
    if (i > 0)
        addField(text.substr(start, i - start));
    Fields.resize(count);
    return quoted && !byLine ? std::string_view::npos : i;
}

std::size_t TCSVLineImporter::ParseRecord(std::string_view text, bool& byLine)
{
    std::size_t length = byLine ? std::string_view::npos : SplitRecord(text, false);
    if (length == std::string_view::npos) {
        byLine = true;
        length = SplitRecord(text, true);
    }
    if (TextQualifier != kNoQualifier)
        StripQualifiers();
    return length;
}

void TCSVLineImporter::ParseLine(std::string_view line)
{
    bool byLine = false;
    ParseRecord(line, byLine);
}

void TCSVLineImporter::ReadLine(std::string_view& text)
{
    const char* end = text.data() + text.size();
    // Once a field ran open to the end, each later scan would either end with its line or run open to the
    // end as well, so the lines after it read as lines without scanning to the end for each.
    bool byLine = end == linesUntil_;
    const std::size_t length = ParseRecord(text, byLine);
    text.remove_prefix(length);
    TakeLine(text);
    linesUntil_ = byLine && !text.empty() ? end : nullptr;
}

bool TCSVLineImporter::GetField(int index, std::string_view& text) const
{
    text = IsValidIndex(index) ? std::string_view(Fields[index]) : std::string_view();
    return IsValidIndex(index);
}

std::string TCSVLineImporter::StripField(std::string_view field) const
{
    std::string text(field);
    StripInPlace(text);
    return text;
}

void TCSVLineImporter::StripInPlace(std::string& field) const
{
    const std::string_view kept = Trim(field);
    std::size_t from = static_cast<std::size_t>(kept.data() - field.data());
    std::size_t to = from + kept.size();
    const bool enclosed = kept.starts_with(TextQualifier) && kept.ends_with(TextQualifier);
    if (enclosed) {
        ++from;
        to = std::max(from, to - 1);
    }
    // Each character moves left or stays, so the field is rewritten in its own buffer.
    std::size_t length = 0;
    for (std::size_t i = from; i < to; ++i) {
        field[length++] = field[i];
        if (enclosed && field[i] == TextQualifier && i + 1 < to && field[i + 1] == TextQualifier)
            ++i;
    }
    field.resize(length);
}

void TCSVLineImporter::StripQualifiers()
{
    for (std::string& field : Fields)
        StripInPlace(field);
}

} // namespace pelmora
