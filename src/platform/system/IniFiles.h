#pragma once

#include "platform/system/Registry.h"

#include <memory>
#include <optional>

namespace pelmora {

/// Sections of named values, in which controls keep their layout. No name has a case, and any text comes back
/// as it was written.
///
/// Changes reach the disk together: at `UpdateFile`, which throws when it fails, or else silently when the
/// store dies.
class TCustomIniFile {
public:
    virtual ~TCustomIniFile() = default;

    std::string ReadString(std::string_view section, std::string_view name, std::string_view fallback) const;
    int ReadInteger(std::string_view section, std::string_view name, int fallback) const;
    /// Every integer but 0 is true.
    bool ReadBool(std::string_view section, std::string_view name, bool fallback) const;
    /// The names of the section's values, in no particular order or case.
    virtual std::vector<std::string> ValueNames(std::string_view section) const = 0;

    virtual void WriteString(std::string_view section, std::string_view name, std::string_view value) = 0;
    virtual void WriteInteger(std::string_view section, std::string_view name, int value);
    void WriteBool(std::string_view section, std::string_view name, bool value);

    /// Deletes every value of the section.
    virtual void EraseSection(std::string_view section) = 0;
    virtual void UpdateFile() = 0;

protected:
    virtual std::optional<std::string> Find(std::string_view section, std::string_view name) const = 0;
};

/// The store in an ini file, whose other lines and comments it leaves as they are.
class TIniFile final : public TCustomIniFile {
public:
    /// A name without a folder lies in the configuration folder. The file need not exist.
    explicit TIniFile(const std::filesystem::path& fileName);
    ~TIniFile() override;
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    void WriteString(std::string_view section, std::string_view name, std::string_view value) override;
    std::vector<std::string> ValueNames(std::string_view section) const override;
    void EraseSection(std::string_view section) override;
    void UpdateFile() override;

private:
    std::optional<std::string> Find(std::string_view section, std::string_view name) const override;

    std::filesystem::path file_;
    std::vector<std::string> lines_;
    bool changed_ = false;
};

/// The store in the registry: each section is a key below `key`.
class TRegistryIniFile final : public TCustomIniFile {
public:
    explicit TRegistryIniFile(std::string_view key) : key_(key) {}

    void WriteString(std::string_view section, std::string_view name, std::string_view value) override;
    void WriteInteger(std::string_view section, std::string_view name, int value) override;
    std::vector<std::string> ValueNames(std::string_view section) const override;
    void EraseSection(std::string_view section) override;
    void UpdateFile() override;

private:
    std::optional<std::string> Find(std::string_view section, std::string_view name) const override;
    std::string KeyOf(std::string_view section) const;

    std::string key_;
    TRegistry registry_;
};

/// The store below the registry key `key`, or in the ini file of that name.
std::unique_ptr<TCustomIniFile> OpenIniStore(bool inRegistry, std::string_view key);

} // namespace pelmora
