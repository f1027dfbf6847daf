#pragma once

#include "storage/classMVColor.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

/// A group of settings that is stored and read as one.
struct TMVSettingsStorageItem {
    /// The group holds stored or captured values, not just its defaults.
    bool Valid = false;

    bool operator==(const TMVSettingsStorageItem&) const = default;
};

/// A font as it is stored.
struct TMVSettingsStorageFont : TMVSettingsStorageItem {
    std::string Name = "Arial";
    TMVColor Color{.Assigned = true};
    int Charset = 0;
    int Size = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const TMVSettingsStorageFont&) const = default;
};

/// The placement of a window as it is stored.
struct TMVSettingsStorageForm : TMVSettingsStorageItem {
    int Left = 20;
    int Top = 20;
    int Width = 600;
    int Height = 400;
    bool StayOnTop = false;
    bool MDIChild = false;
    bool MDIForm = false;
    bool Maximized = false;
    bool Minimized = false;

    bool operator==(const TMVSettingsStorageForm&) const = default;
};

/// A store of settings addressed by section and key below a root path. Each read returns whether it found the
/// value; what it leaves in the caller's variable otherwise is up to the store.
class TMVSettingsStorageBase {
public:
    using TList = std::vector<std::string>;

    virtual ~TMVSettingsStorageBase() = default;

    virtual bool OpenWrite(std::string_view section);
    virtual bool OpenRead(std::string_view section);

    virtual void WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;
    /// The text comes back in lower case unless `keepCase` is set.
    virtual bool ReadString(std::string_view section, std::string_view key, bool keepCase,
                            std::string& value) = 0;
    virtual void WriteInteger(std::string_view section, std::string_view key, int value) = 0;
    virtual bool ReadInteger(std::string_view section, std::string_view key, int& value) = 0;
    virtual bool ReadBool(std::string_view section, std::string_view key, bool& value) = 0;
    virtual void WriteFloat(std::string_view section, std::string_view key, double value) = 0;
    virtual bool ReadFloat(std::string_view section, std::string_view key, double& value) = 0;

    /// Booleans are stored as 1 and 0, characters as their codes. A code above a byte reads as a blank.
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteChar(std::string_view section, std::string_view key, char value);
    bool ReadChar(std::string_view section, std::string_view key, char& value);

    /// A list takes a whole section.
    virtual bool ReadList(std::string_view section, TList& list) = 0;
    /// Fills the entries that the list has and keeps its length.
    virtual bool ReadListFixed(std::string_view section, TList& list) = 0;
    virtual void WriteList(std::string_view section, const TList& list) = 0;

    /// A colour that is not assigned and a group that is not valid are not written.
    void WriteColor(std::string_view section, const TMVColor& color);
    bool ReadColor(std::string_view section, TMVColor& color);
    void WriteColorValue(std::string_view section, std::string_view key, const TMVColor& color);
    bool ReadColorValue(std::string_view section, std::string_view key, TMVColor& color);
    void WriteFont(std::string_view section, const TMVSettingsStorageFont& font);
    void WriteForm(std::string_view section, const TMVSettingsStorageForm& form);
    /// These two return whether the section exists; `Valid` tells whether the group was complete.
    bool ReadFont(std::string_view section, TMVSettingsStorageFont& font);
    bool ReadForm(std::string_view section, TMVSettingsStorageForm& form);

    virtual bool EraseSection(std::string_view section) = 0;
    virtual bool DeleteValue(std::string_view section, std::string_view key) = 0;
    virtual bool SectionExists(std::string_view section) = 0;
    virtual bool ValueExists(std::string_view section, std::string_view key) = 0;
    virtual bool ValueExistsInOpenSection(std::string_view key);

    /// "i000", "i001" and so on.
    static std::string ListItemKey(int index);
    std::string SectionPath(std::string_view section) const;

    std::string RootPath;
    std::string CurrentSection;
    bool OpenedForWrite = false;
    bool OpenedForRead = false;
};

} // namespace pelmora
