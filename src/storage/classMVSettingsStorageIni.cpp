#include "storage/classMVSettingsStorageIni.h"

#include "platform/system/Files.h"
#include "platform/system/Text.h"
#include "storage/classMVSafeStringList.h"
#include "storage/classZTStringUtil.h"

#include <algorithm>

namespace pelmora {

namespace {

using TSection = TMVSettingsStorageIniSection;
using TEntry = TSection::TEntry;

constexpr char kHeaderSection[] = "mvsystem";
constexpr char kTypeKey[] = "initype";
constexpr char kRootPathKey[] = "appkey";

bool SameName(std::string_view a, std::string_view b)
{
    return SameText(Trim(a), Trim(b));
}

auto FindEntry(TSection& section, std::string_view key)
{
    return std::ranges::find_if(section.Entries,
                                [&](const TEntry& entry) { return SameName(entry.Key, key); });
}

bool IsListKey(std::string_view key)
{
    key = Trim(key);
    return StartsText("i", key) && StrToIntDef(key.substr(1), -1) >= 0;
}

TEntry SplitEntry(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return {std::string(line), ""};
    return {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))};
}

void AppendSection(std::vector<std::string>& lines, const TSection& section)
{
    lines.push_back('[' + section.Name + ']');
    for (const TEntry& entry : section.Entries)
        lines.push_back(entry.Key + '=' + entry.Value);
    lines.emplace_back();
}

} // namespace

void TMVSettingsStorageIni::SaveToFile(const std::filesystem::path& fileName) const
{
    std::vector<std::string> lines;
    if (!Trim(RootPath).empty())
        AppendSection(lines, {kHeaderSection, {{kTypeKey, InitType}, {kRootPathKey, RootPath}}});
    for (const TSection& section : sections_)
        AppendSection(lines, section);
    ReplaceFile(fileName, JoinLines(lines));
}

bool TMVSettingsStorageIni::LoadFromFile(const std::filesystem::path& fileName)
{
    FileFound = FileExists(fileName);
    if (!FileFound)
        return false;
    const TMVSafeStringList text(ReadFile(fileName));
    sections_.clear();
    HeaderFound = TypeMatches = RootPathMatches = false;

    for (TLines lines = text; !lines.empty();) {
        const std::string_view line = Trim(lines.front());
        lines = lines.subspan(1);
        if (!line.starts_with('['))
            continue;
        const std::string_view name = line.substr(1, line.size() - 2);
        if (TypeMatches)
            ReadSection(name, lines);
        else if (SameName(name, kHeaderSection))
            ReadHeader(lines);
        if (!TypeMatches)
            break;
    }
    return TypeMatches;
}

void TMVSettingsStorageIni::ReadHeader(TLines& lines)
{
    HeaderFound = true;
    for (; !lines.empty() && lines.front().find('=') != std::string::npos; lines = lines.subspan(1)) {
        const TEntry entry = SplitEntry(lines.front());
        TypeMatches |= SameName(entry.Key, kTypeKey) && SameName(entry.Value, InitType);
        RootPathMatches |= SameName(entry.Key, kRootPathKey) && SameName(entry.Value, RootPath);
    }
}

void TMVSettingsStorageIni::ReadSection(std::string_view name, TLines& lines)
{
    TSection& section = FindOrAddSection(name);
    section = {std::string(name), {}};
    for (; !lines.empty(); lines = lines.subspan(1)) {
        const std::string_view line = Trim(lines.front());
        if (line.empty() || line.starts_with('['))
            break;
        section.Entries.push_back(SplitEntry(line));
    }
}

void TMVSettingsStorageIni::WriteString(std::string_view section, std::string_view key,
                                        std::string_view value)
{
    if (std::string* stored = FindValue(section, key))
        *stored = value;
    else
        FindOrAddSection(section).Entries.push_back({LowerCase(key), std::string(value)});
}

bool TMVSettingsStorageIni::ReadString(std::string_view section, std::string_view key, bool keepCase,
                                       std::string& value)
{
    const std::string* stored = FindValue(section, key);
    if (stored)
        value = keepCase ? *stored : LowerCase(*stored);
    else if (SectionExists(section))
        value.clear();
    return stored != nullptr;
}

void TMVSettingsStorageIni::WriteInteger(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

bool TMVSettingsStorageIni::ReadInteger(std::string_view section, std::string_view key, int& value)
{
    const std::string* stored = FindValue(section, key);
    if (SectionExists(section))
        value = stored ? StrToIntDef(*stored, 0) : 0;
    return stored != nullptr;
}

bool TMVSettingsStorageIni::ReadBool(std::string_view section, std::string_view key, bool& value)
{
    const std::string* stored = FindValue(section, key);
    if (stored)
        value = StrToIntDef(*stored, 0) != 0;
    return stored != nullptr;
}

void TMVSettingsStorageIni::WriteFloat(std::string_view section, std::string_view key, double value)
{
    WriteString(section, key, TZTStringUtil::FloatToStrSep(value, '.'));
}

bool TMVSettingsStorageIni::ReadFloat(std::string_view section, std::string_view key, double& value)
{
    const std::string* stored = FindValue(section, key);
    if (stored)
        value = TZTStringUtil::ParseFloatSafe(*stored, value);
    return stored != nullptr;
}

bool TMVSettingsStorageIni::ReadList(std::string_view section, TList& list)
{
    const TSection* found = FindSection(section);
    if (!found)
        return false;
    list.clear();
    for (const TEntry& entry : found->Entries) {
        if (IsListKey(entry.Key))
            list.push_back(entry.Value);
    }
    return true;
}

bool TMVSettingsStorageIni::ReadListFixed(std::string_view section, TList& list)
{
    const TSection* found = FindSection(section);
    if (!found)
        return false;
    for (std::size_t i = 0; i < std::min(list.size(), found->Entries.size()); ++i)
        list[i] = IsListKey(found->Entries[i].Key) ? found->Entries[i].Value : "";
    return true;
}

void TMVSettingsStorageIni::WriteList(std::string_view section, const TList& list)
{
    std::vector<TEntry>& entries = FindOrAddSection(section).Entries;
    entries.clear();
    for (int i = 0; i < std::ssize(list); ++i)
        entries.push_back({ListItemKey(i), list[i]});
}

bool TMVSettingsStorageIni::EraseSection(std::string_view)
{
    return false;
}

bool TMVSettingsStorageIni::DeleteValue(std::string_view section, std::string_view key)
{
    if (!ValueExists(section, key))
        return false;
    TSection& found = *FindSection(section);
    found.Entries.erase(FindEntry(found, key));
    return true;
}

bool TMVSettingsStorageIni::SectionExists(std::string_view section)
{
    return FindSection(section) != nullptr;
}

bool TMVSettingsStorageIni::ValueExists(std::string_view section, std::string_view key)
{
    return FindValue(section, key) != nullptr;
}

TSection* TMVSettingsStorageIni::FindSection(std::string_view name)
{
    const auto found = std::ranges::find_if(
        sections_, [&](const TSection& section) { return SameName(section.Name, name); });
    return found == sections_.end() ? nullptr : &*found;
}

TSection& TMVSettingsStorageIni::FindOrAddSection(std::string_view name)
{
    TSection* found = FindSection(name);
    return found ? *found : sections_.emplace_back(TSection{std::string(name), {}});
}

std::string* TMVSettingsStorageIni::FindValue(std::string_view section, std::string_view key)
{
    TSection* found = FindSection(section);
    if (!found)
        return nullptr;
    const auto entry = FindEntry(*found, key);
    return entry == found->Entries.end() ? nullptr : &entry->Value;
}

} // namespace pelmora
