#include "platform/system/IniFiles.h"

#include "platform/system/Files.h"
#include "platform/system/IniText.h"
#include "platform/system/Text.h"

#include <algorithm>
#include <ranges>

namespace pelmora {

namespace {

/// The section's heading and the lines up to the next one; empty when there is no such section.
auto FindSection(auto& lines, std::string_view section)
{
    const auto heading = std::ranges::find_if(lines, [&](const std::string& line) {
        const auto name = ParseSectionLine(line);
        return name && SameText(*name, section);
    });
    const auto next =
        std::find_if(heading == lines.end() ? heading : heading + 1, lines.end(),
                     [](const std::string& line) { return ParseSectionLine(line).has_value(); });
    return std::ranges::subrange(heading, next);
}

auto FindEntry(const auto& lines, std::string_view name)
{
    return std::ranges::find_if(lines, [&](const std::string& line) {
        const auto entry = ParseEntryLine(line);
        return entry && SameText(entry->first, name);
    });
}

} // namespace

std::string TCustomIniFile::ReadString(std::string_view section, std::string_view name,
                                       std::string_view fallback) const
{
    return Find(section, name).value_or(std::string(fallback));
}

int TCustomIniFile::ReadInteger(std::string_view section, std::string_view name, int fallback) const
{
    return StrToIntDef(ReadString(section, name, ""), fallback);
}

bool TCustomIniFile::ReadBool(std::string_view section, std::string_view name, bool fallback) const
{
    return ReadInteger(section, name, fallback) != 0;
}

void TCustomIniFile::WriteInteger(std::string_view section, std::string_view name, int value)
{
    WriteString(section, name, std::to_string(value));
}

void TCustomIniFile::WriteBool(std::string_view section, std::string_view name, bool value)
{
    WriteInteger(section, name, value);
}

TIniFile::TIniFile(const std::filesystem::path& fileName)
    : file_(fileName.has_parent_path() ? fileName : ConfigFolder() / fileName)
{
    if (FileExists(file_))
        lines_ = SplitLines(ReadFile(file_));
}

TIniFile::~TIniFile()
{
    try {
        UpdateFile();
    } catch (const std::exception&) {
        // Whoever needs to know has called UpdateFile.
    }
}

void TIniFile::WriteString(std::string_view section, std::string_view name, std::string_view value)
{
    if (FindSection(lines_, section).empty())
        lines_.push_back(SectionLine(section));
    const auto lines = FindSection(lines_, section);
    auto place = FindEntry(lines, name);
    if (place == lines.end()) {
        while (Trim(place[-1]).empty())
            --place;
        place = lines_.emplace(place);
    }
    *place = EntryLine(name, value);
    changed_ = true;
}

std::vector<std::string> TIniFile::ValueNames(std::string_view section) const
{
    std::vector<std::string> names;
    for (const std::string& line : FindSection(lines_, section))
        if (const auto entry = ParseEntryLine(line))
            names.push_back(entry->first);
    return names;
}

void TIniFile::EraseSection(std::string_view section)
{
    if (const auto lines = FindSection(lines_, section)) {
        lines_.erase(lines.begin() + 1, lines.end());
        changed_ = true;
    }
}

void TIniFile::UpdateFile()
{
    if (!std::exchange(changed_, false))
        return;
    std::error_code reportedByTheWrite;
    if (file_.parent_path() == ConfigFolder())
        std::filesystem::create_directories(ConfigFolder(), reportedByTheWrite);
    ReplaceFile(file_, JoinLines(lines_));
}

std::optional<std::string> TIniFile::Find(std::string_view section, std::string_view name) const
{
    const auto lines = FindSection(lines_, section);
    const auto entry = FindEntry(lines, name);
    if (entry == lines.end())
        return std::nullopt;
    return ParseEntryLine(*entry)->second;
}

void TRegistryIniFile::WriteString(std::string_view section, std::string_view name, std::string_view value)
{
    registry_.Write(KeyOf(section), name, std::string(value));
}

void TRegistryIniFile::WriteInteger(std::string_view section, std::string_view name, int value)
{
    registry_.Write(KeyOf(section), name, value);
}

std::vector<std::string> TRegistryIniFile::ValueNames(std::string_view section) const
{
    return registry_.ValueNames(KeyOf(section));
}

void TRegistryIniFile::EraseSection(std::string_view section)
{
    registry_.DeleteKey(KeyOf(section));
}

void TRegistryIniFile::UpdateFile()
{
    registry_.Flush();
}

std::optional<std::string> TRegistryIniFile::Find(std::string_view section, std::string_view name) const
{
    const TRegistry::TValue* value = registry_.Find(KeyOf(section), name);
    if (const auto* text = std::get_if<std::string>(value))
        return *text;
    if (const auto* number = std::get_if<int>(value))
        return std::to_string(*number);
    return std::nullopt;
}

std::string TRegistryIniFile::KeyOf(std::string_view section) const
{
    return key_ + '\\' + std::string(section);
}

std::unique_ptr<TCustomIniFile> OpenIniStore(bool inRegistry, std::string_view key)
{
    if (inRegistry)
        return std::make_unique<TRegistryIniFile>(key);
    return std::make_unique<TIniFile>(key);
}

} // namespace pelmora
