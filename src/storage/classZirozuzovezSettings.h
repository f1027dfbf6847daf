#pragma once

#include "storage/classMVSettingsStorageBase.h"
#include "storage/classPrintLayout.h"

#include <cstddef>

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
    /// The width of the widest screen's work area: no window can show more.
    static inline int ScreenWidth = 1920;

    bool operator==(const TZirozuzovezSettings&) const = default;

    static constexpr int kDefaultSplitLeft = 240;
    static constexpr int kMinSplitLeft = 100;
    /// What the item list leaves beside it for the labels and the boxes.
    static constexpr int kLeastValueAreaWidth = 200;
    /// The ranges that the dialogs offer; a stored value beyond them is not a choice of the user's.
    static constexpr int kMinLineHeight = 10;
    static constexpr int kMaxLineHeight = 100;
    static constexpr int kMinFontSize = 6;
    static constexpr int kMaxFontSize = 128;
    static constexpr int kMostLabelColumns = 10;
    static constexpr int kMostLabelRows = 20;
    /// A length of the print layout beyond the longest side of the largest paper, in 1/100 mm.
    static constexpr int kLongestPrintLength = 118900;
    /// The reopen menu must stay a menu, and the start-up's search for a book short.
    static constexpr std::size_t kMostRecentFiles = 30;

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

private:
    void BoundStoredSizes();
};

} // namespace pelmora
