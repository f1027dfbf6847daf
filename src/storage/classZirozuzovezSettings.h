#pragma once

#include "storage/classMVSettingsStorageBase.h"
#include "storage/classPrintLayout.h"

namespace pelmora {

/// The user's preferences, kept in the registry or in "plm.ini" beside the program.
class TZirozuzovezSettings {
public:
    TZirozuzovezSettings();

    /// From the ini file when it exists, else from the registry.
    void LoadSettings();
    /// To the store that `UseIniFile` names. Only when that has succeeded is the other store deleted.
    void SaveSettings() const;

    /// A missing key leaves its field as it is; a value that cannot be used gives the default.
    void ReadSettings(TMVSettingsStorageBase& store);
    void WriteSettings(TMVSettingsStorageBase& store) const;
    void ReadFromRegistry();
    void WriteToRegistry() const;
    void ReadFromIni();
    void WriteToIni() const;

    /// These two ignore every error.
    static void DeleteRegistrySettings();
    static void DeleteIniFile();
    static bool IniFileExists();
    static std::string IniFileName();

    /// The first recent file that is a regular file. Empty when there is none.
    std::string FirstExistingRecentFile() const;

    bool GetUnitsMM() const { return PrintLayout.UnitsMM; }
    void SetUnitsMM(bool millimetres) { PrintLayout.UnitsMM = millimetres; }
    void SetPhoneType(bool useCallto) { PhoneType = useCallto ? 1 : 0; }
    bool UseCallto() const { return PhoneType == 1; }

    /// The height in pixels of a line of text of so many points.
    static int ScaleByDPI(int points);
    static int DefaultLineHeight() { return ScaleByDPI(8); }
    /// Set at start-up by whoever knows the screen.
    static inline int ScreenPixelsPerInch = 96;

    bool operator==(const TZirozuzovezSettings&) const = default;

    static constexpr int kDefaultSplitLeft = 240;

    /// The most recent book comes first.
    std::vector<std::string> RecentFiles;
    int PhoneType = 0;
    std::string BackupDirectory;
    TMVSettingsStorageFont DisplayFont;
    TMVSettingsStorageFont PrintFont;
    TMVSettingsStorageForm MainFormItem;
    TMVSettingsStorageForm EditFormItem;
    bool UseIniFile = false;
    std::string PaperName = "Letter";
    bool Landscape = false;
    TPrintLayout PrintLayout;
    bool CopyAttrNames = false;
    /// -1 is the default colour scheme.
    int Theme = -1;
    int LineHeight = DefaultLineHeight();
    int SplitLeft = kDefaultSplitLeft;
};

} // namespace pelmora
