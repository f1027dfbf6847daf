#pragma once

#include "storage/classMVSettingsStorageBase.h"

#include <filesystem>
#include <span>

namespace pelmora {

/// One section of the ini store: its keys with their values, in the order of the file.
struct TMVSettingsStorageIniSection {
    struct TEntry {
        std::string Key;
        std::string Value;
    };

    std::string Name;
    std::vector<TEntry> Entries;
};

/// The settings store in an ini file whose header section names its type. It is loaded and saved whole.
///
/// Reading a text, an integer or a character that an existing section lacks clears the caller's variable.
/// `EraseSection` does nothing.
class TMVSettingsStorageIni final : public TMVSettingsStorageBase {
public:
    void SaveToFile(const std::filesystem::path& fileName) const;
    /// Whether the file is of the type `InitType`; nothing is taken from any other.
    bool LoadFromFile(const std::filesystem::path& fileName);

    void WriteString(std::string_view section, std::string_view key, std::string_view value) override;
    bool ReadString(std::string_view section, std::string_view key, bool keepCase,
                    std::string& value) override;
    void WriteInteger(std::string_view section, std::string_view key, int value) override;
    bool ReadInteger(std::string_view section, std::string_view key, int& value) override;
    bool ReadBool(std::string_view section, std::string_view key, bool& value) override;
    void WriteFloat(std::string_view section, std::string_view key, double value) override;
    bool ReadFloat(std::string_view section, std::string_view key, double& value) override;
    bool ReadList(std::string_view section, TList& list) override;
    bool ReadListFixed(std::string_view section, TList& list) override;
    void WriteList(std::string_view section, const TList& list) override;
    bool EraseSection(std::string_view section) override;
    bool DeleteValue(std::string_view section, std::string_view key) override;
    bool SectionExists(std::string_view section) override;
    bool ValueExists(std::string_view section, std::string_view key) override;

    std::string InitType;

    /// What the last load found.
    bool FileFound = false;
    bool HeaderFound = false;
    bool TypeMatches = false;
    bool RootPathMatches = false;

private:
    using TLines = std::span<const std::string>;

    void ReadHeader(TLines& lines);
    void ReadSection(std::string_view name, TLines& lines);
    TMVSettingsStorageIniSection* FindSection(std::string_view name);
    TMVSettingsStorageIniSection& FindOrAddSection(std::string_view name);
    std::string* FindValue(std::string_view section, std::string_view key);

    std::vector<TMVSettingsStorageIniSection> sections_;
};

} // namespace pelmora
