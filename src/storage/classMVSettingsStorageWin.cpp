#include "storage/classMVSettingsStorageWin.h"

#include "platform/system/Text.h"

#include <cstring>

namespace pelmora {

bool TMVSettingsStorageWin::OpenWrite(std::string_view section)
{
    registry_.CreateKey(SectionPath(section));
    return TMVSettingsStorageBase::OpenWrite(section);
}

bool TMVSettingsStorageWin::OpenRead(std::string_view section)
{
    return TMVSettingsStorageBase::OpenRead(section) && SectionExists(section);
}

void TMVSettingsStorageWin::WriteString(std::string_view section, std::string_view key,
                                        std::string_view value)
{
    Write(section, key, std::string(value));
}

bool TMVSettingsStorageWin::ReadString(std::string_view section, std::string_view key, bool keepCase,
                                       std::string& value)
{
    const TRegistry::TValue* stored = Read(section, key);
    if (const auto* text = std::get_if<std::string>(stored))
        value = keepCase ? *text : LowerCase(*text);
    else if (const auto* number = std::get_if<int>(stored))
        value = std::to_string(*number);
    else
        return false;
    return true;
}

void TMVSettingsStorageWin::WriteInteger(std::string_view section, std::string_view key, int value)
{
    Write(section, key, value);
}

bool TMVSettingsStorageWin::ReadInteger(std::string_view section, std::string_view key, int& value)
{
    const TRegistry::TValue* stored = Read(section, key);
    if (const auto* number = std::get_if<int>(stored))
        value = *number;
    else if (const auto* text = std::get_if<std::string>(stored); text && StrToIntDef(*text, -1) >= 0)
        value = StrToInt(*text);
    else
        return false;
    return true;
}

bool TMVSettingsStorageWin::ReadBool(std::string_view section, std::string_view key, bool& value)
{
    const auto* number = std::get_if<int>(Read(section, key));
    if (number)
        value = *number != 0;
    return number != nullptr;
}

void TMVSettingsStorageWin::WriteFloat(std::string_view section, std::string_view key, double value)
{
    TRegistry::TBytes bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    Write(section, key, std::move(bytes));
}

bool TMVSettingsStorageWin::ReadFloat(std::string_view section, std::string_view key, double& value)
{
    const auto* bytes = std::get_if<TRegistry::TBytes>(Read(section, key));
    if (!bytes || bytes->size() != sizeof value)
        return false;
    std::memcpy(&value, bytes->data(), sizeof value);
    return true;
}

bool TMVSettingsStorageWin::ReadList(std::string_view section, TList& list)
{
    if (!OpenRead(section))
        return false;
    list.clear();
    for (std::string entry; ReadString(section, ListItemKey(static_cast<int>(list.size())), true, entry);)
        list.push_back(entry);
    return true;
}

bool TMVSettingsStorageWin::ReadListFixed(std::string_view section, TList& list)
{
    if (!OpenRead(section))
        return false;
    for (int i = 0; i < std::ssize(list); ++i) {
        if (!ReadString(section, ListItemKey(i), true, list[i]))
            list[i].clear();
    }
    return true;
}

void TMVSettingsStorageWin::WriteList(std::string_view section, const TList& list)
{
    EraseSection(section);
    OpenWrite(section);
    for (int i = 0; i < std::ssize(list); ++i)
        WriteString(section, ListItemKey(i), list[i]);
}

bool TMVSettingsStorageWin::EraseSection(std::string_view section)
{
    return registry_.DeleteKey(SectionPath(section));
}

bool TMVSettingsStorageWin::DeleteValue(std::string_view section, std::string_view key)
{
    return OpenRead(section) && registry_.DeleteValue(SectionPath(section), key);
}

bool TMVSettingsStorageWin::SectionExists(std::string_view section)
{
    return registry_.KeyExists(SectionPath(section));
}

bool TMVSettingsStorageWin::ValueExists(std::string_view section, std::string_view key)
{
    return Read(section, key) != nullptr;
}

void TMVSettingsStorageWin::Write(std::string_view section, std::string_view key, TRegistry::TValue value)
{
    OpenWrite(section);
    registry_.Write(SectionPath(section), key, std::move(value));
}

const TRegistry::TValue* TMVSettingsStorageWin::Read(std::string_view section, std::string_view key)
{
    return OpenRead(section) ? registry_.Find(SectionPath(section), key) : nullptr;
}

} // namespace pelmora
