#include "storage/classZirozuzovezSettings.h"

#include "platform/system/Files.h"
#include "platform/system/Text.h"
#include "storage/classMVSettingsStorageIni.h"
#include "storage/classMVSettingsStorageWin.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace pelmora {

namespace {

constexpr std::string_view kRootPath = "\\software\\mervalto\\zirozuzovez";
constexpr std::string_view kIniType = "pelmorasettings";

constexpr std::string_view kPrint = "\\print";
constexpr std::string_view kDisplay = "\\displayattribute";
constexpr std::string_view kMainForm = "\\formmain";

struct TFontDefaults {
    std::string_view name;
    int size;
};
constexpr TFontDefaults kDisplayFont = {"MS Sans Serif", 8};
constexpr TFontDefaults kPrintFont = {"Arial", 9};

/// Hands every stored field to the reader or the writer, in the order of the ini file.
void VisitFields(auto& settings, auto visitor)
{
    auto& layout = settings.PrintLayout;
    visitor.List("\\formmain\\recentfiles", settings.RecentFiles);
    visitor.Font(kPrint, settings.PrintFont, kPrintFont);
    visitor.Bool(kPrint, "itemnewpage", layout.ItemNewPage);
    visitor.Name(kPrint, "namepapersize", settings.PaperName);
    visitor.Bool(kPrint, "orientationlandscape", settings.Landscape);
    visitor.Bool(kPrint, "printemptyitems", layout.PrintEmptyItems);
    visitor.Bool(kPrint, "printitemnames", layout.PrintItemNames);
    visitor.Font(kDisplay, settings.DisplayFont, kDisplayFont);
    visitor.Integer(kDisplay, "lineheight", settings.LineHeight);
    visitor.Bool("\\clipboard", "copyattrnames", settings.CopyAttrNames);
    visitor.Bool(kPrint, "units_mm", layout.UnitsMM);
    visitor.WrittenOnly(kPrint, "units_inch", !layout.UnitsMM);
    visitor.Integer(kPrint, "width_attrnames", layout.WidthAttrNames);
    visitor.Integer(kPrint, "leftmargin", layout.LeftMargin);
    visitor.Integer(kPrint, "topmargin", layout.TopMargin);
    visitor.Integer(kPrint, "bottommargin", layout.BottomMargin);
    visitor.Integer(kPrint, "coldistance", layout.ColDistance);
    visitor.Integer(kPrint, "rowdistance", layout.RowDistance);
    visitor.Integer(kPrint, "colscount", layout.Cols);
    visitor.Integer(kPrint, "rowscount", layout.Rows);
    visitor.Bool(kPrint, "printlabels", layout.PrintLabels);
    visitor.Integer("\\phone", "phonetype", settings.PhoneType);
    // Stored preferences have these two in a section named like the root path, below the root path.
    visitor.Integer(kRootPath, "plmtheme", settings.Theme);
    visitor.Folder(kRootPath, "BackupDirectory", settings.BackupDirectory);
    visitor.Integer(kMainForm, "splitleft", settings.SplitLeft);
    visitor.Form("\\formedit", settings.EditFormItem);
    visitor.Form(kMainForm, settings.MainFormItem);
}

using TName = std::string_view;

struct TWriter {
    void List(TName section, const std::vector<std::string>& list) { store.WriteList(section, list); }
    void Font(TName section, const TMVSettingsStorageFont& font, TFontDefaults)
    {
        store.WriteFont(section, font);
    }
    void Form(TName section, const TMVSettingsStorageForm& form) { store.WriteForm(section, form); }
    void Bool(TName section, TName key, bool value) { store.WriteBool(section, key, value); }
    void WrittenOnly(TName section, TName key, bool value) { store.WriteBool(section, key, value); }
    void Integer(TName section, TName key, int value) { store.WriteInteger(section, key, value); }
    void Name(TName section, TName key, const std::string& value) { store.WriteString(section, key, value); }
    void Folder(TName section, TName key, const std::string& value)
    {
        store.WriteString(section, key, value);
    }

    TMVSettingsStorageBase& store;
};

struct TReader {
    void List(TName section, std::vector<std::string>& list) { store.ReadList(section, list); }
    void Form(TName section, TMVSettingsStorageForm& form) { store.ReadForm(section, form); }
    void Bool(TName section, TName key, bool& value) { store.ReadBool(section, key, value); }
    void WrittenOnly(TName, TName, bool) {}

    void Font(TName section, TMVSettingsStorageFont& font, TFontDefaults defaults)
    {
        store.ReadFont(section, font);
        if (font.Size < TZirozuzovezSettings::kMinFontSize || font.Size > TZirozuzovezSettings::kMaxFontSize)
            font.Size = defaults.size;
        if (font.Name.empty())
            font.Name = defaults.name;
    }

    // The ini store clears the variable when only the key is missing, so these two read into a copy.
    void Integer(TName section, TName key, int& value)
    {
        if (int stored = 0; store.ReadInteger(section, key, stored))
            value = stored;
    }

    void Name(TName section, TName key, std::string& value)
    {
        if (std::string stored = value; store.ReadString(section, key, false, stored))
            value = stored;
        else if (stored.empty())
            value = LowerCase(value);
    }

    void Folder(TName section, TName key, std::string& value)
    {
        if (!store.ReadString(section, key, true, value))
            value = ProgramFolder();
    }

    TMVSettingsStorageBase& store;
};

} // namespace

TZirozuzovezSettings::TZirozuzovezSettings()
{
    DisplayFont.Name = kDisplayFont.name;
    DisplayFont.Size = kDisplayFont.size;
    PrintFont.Name = kPrintFont.name;
    PrintFont.Size = kPrintFont.size;
}

void TZirozuzovezSettings::LoadSettings()
{
    UseIniFile = IniFileExists();
    if (UseIniFile)
        ReadFromIni();
    else
        ReadFromRegistry();
}

void TZirozuzovezSettings::SaveSettings() const
{
    if (UseIniFile) {
        WriteToIni();
        DeleteRegistrySettings();
    } else {
        WriteToRegistry();
        DeleteIniFile();
    }
}

void TZirozuzovezSettings::ReadSettings(TMVSettingsStorageBase& store)
{
    store.RootPath = kRootPath;
    SplitLeft = kDefaultSplitLeft;
    VisitFields(*this, TReader{store});
    BoundStoredSizes();
}

void TZirozuzovezSettings::BoundStoredSizes()
{
    // A hand-edited or damaged store must not make every later start unusable, nor be written back so.
    const TPrintLayout defaults;
    TPrintLayout& layout = PrintLayout;
    const struct {
        int& field;
        int least;
        int most;
        int fallback;
    } sizes[] = {
        {LineHeight, kMinLineHeight, kMaxLineHeight, DefaultLineHeight()},
        {layout.Cols, 1, kMostLabelColumns, defaults.Cols},
        {layout.Rows, 1, kMostLabelRows, defaults.Rows},
        {layout.WidthAttrNames, 0, kLongestPrintLength, defaults.WidthAttrNames},
        {layout.LeftMargin, 0, kLongestPrintLength, defaults.LeftMargin},
        {layout.TopMargin, 0, kLongestPrintLength, defaults.TopMargin},
        {layout.BottomMargin, 0, kLongestPrintLength, defaults.BottomMargin},
        {layout.ColDistance, 0, kLongestPrintLength, defaults.ColDistance},
        {layout.RowDistance, 0, kLongestPrintLength, defaults.RowDistance},
    };
    for (const auto& [field, least, most, fallback] : sizes)
        if (field < least || field > most)
            field = fallback;
    // A list dragged wide on a wider screen is still the user's choice: it only gets as narrow as needed.
    if (SplitLeft < kMinSplitLeft)
        SplitLeft = kDefaultSplitLeft;
    SplitLeft = std::min(SplitLeft, std::max(kMinSplitLeft, ScreenWidth - kLeastValueAreaWidth));
    // A name that cannot be a path is no recent file.
    std::erase_if(RecentFiles,
                  [](const std::string& name) { return name.empty() || name.size() >= PATH_MAX; });
    if (RecentFiles.size() > kMostRecentFiles)
        RecentFiles.resize(kMostRecentFiles);
}

void TZirozuzovezSettings::WriteSettings(TMVSettingsStorageBase& store) const
{
    store.RootPath = kRootPath;
    VisitFields(*this, TWriter{store});
}

void TZirozuzovezSettings::ReadFromRegistry()
{
    TMVSettingsStorageWin store;
    ReadSettings(store);
}

void TZirozuzovezSettings::WriteToRegistry() const
{
    TMVSettingsStorageWin store;
    WriteSettings(store);
    store.Flush();
}

void TZirozuzovezSettings::ReadFromIni()
{
    TMVSettingsStorageIni store;
    store.InitType = kIniType;
    store.LoadFromFile(IniFileName());
    ReadSettings(store);
}

void TZirozuzovezSettings::WriteToIni() const
{
    TMVSettingsStorageIni store;
    store.InitType = kIniType;
    WriteSettings(store);
    store.SaveToFile(IniFileName());
}

void TZirozuzovezSettings::DeleteRegistrySettings()
{
    try {
        TMVSettingsStorageWin store;
        store.RootPath = kRootPath;
        store.EraseSection("");
    } catch (const std::exception&) {
        // Settings that stay behind do no harm.
    }
}

void TZirozuzovezSettings::DeleteIniFile()
{
    DeleteFile(IniFileName());
}

bool TZirozuzovezSettings::IniFileExists()
{
    return FileExists(IniFileName());
}

std::string TZirozuzovezSettings::IniFileName()
{
    return ProgramFolder() + "plm.ini";
}

std::string TZirozuzovezSettings::FirstExistingRecentFile() const
{
    const auto file = std::ranges::find_if(RecentFiles, IsOrdinaryFile);
    return file == RecentFiles.end() ? "" : *file;
}

int TZirozuzovezSettings::ScaleByDPI(int points)
{
    constexpr double kLineSpacing = 1.5;
    constexpr int kPointsPerInch = 72;
    return static_cast<int>(std::lrint(points * kLineSpacing * ScreenPixelsPerInch / kPointsPerInch));
}

} // namespace pelmora
