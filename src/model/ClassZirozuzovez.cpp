#include "model/ClassZirozuzovez.h"

#include "platform/system/Files.h"
#include "platform/system/Registry.h"
#include "platform/system/Text.h"
#include "storage/ClassZTTextFile.h"
#include "storage/ZTStringUtil.h"
#include "storage/archive/ArchiveErrors.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace pelmora {

namespace {

/// Raises a flag for as long as it lives.
class TBusyFlag {
public:
    explicit TBusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~TBusyFlag() { flag_ = false; }
    TBusyFlag(const TBusyFlag&) = delete;
    TBusyFlag& operator=(const TBusyFlag&) = delete;

private:
    bool& flag_;
};

std::string_view FindHeaderTag(std::string_view line)
{
    return FindTag({kTagFileVersion, kTagFileTitle, kTagCountListAtt, kTagImeMode, kTagPasswordHash}, line);
}

bool HasBookLine(std::string_view text)
{
    constexpr std::array kMarkers{kBeginBook, kBeginCategories, kBeginAttributes, kBeginEntities, kEndBook};
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (std::ranges::count(kMarkers, line) > 0 ||
            (line.starts_with(kTagSeparator) && !FindHeaderTag(line).empty()))
            return true;
    }
    return false;
}

std::filesystem::path InProgramFolder(std::string_view name)
{
    return ProgramFolder().append(name);
}

} // namespace

/// All that a book file fills, with the values of an empty book.
struct TZirozuzOvez::TContents {
    TCategories Categories;
    TAttributes Attributes;
    TEntities ViewList{false};
    TEntities Entities{true, nullptr, &ViewList};
    std::string FileVersion = "[unknown]";
    std::string FileTitle = "[untitled]";
    int CountListAtt = 1;
    TZTPassword Password;
};

TZirozuzOvez::TZirozuzOvez() : previous_(ZirozuzOvez)
{
    Clear();
    PointGlobalsAt(this);
}

TZirozuzOvez::~TZirozuzOvez()
{
    PointGlobalsAt(previous_);
}

void TZirozuzOvez::PointGlobalsAt(TZirozuzOvez* document)
{
    ZirozuzOvez = document;
    Attributes = document ? &document->attributes_ : nullptr;
    Categories = document ? &document->categories_ : nullptr;
}

void TZirozuzOvez::SwapContents(TContents& other)
{
    categories_.Swap(other.Categories);
    attributes_.Swap(other.Attributes);
    ViewList.Swap(other.ViewList);
    Entities.Swap(other.Entities);
    std::swap(FileVersion, other.FileVersion);
    std::swap(FileTitle, other.FileTitle);
    std::swap(CountListAtt, other.CountListAtt);
    std::swap(Password, other.Password);
}

void TZirozuzOvez::Clear()
{
    TContents empty;
    SwapContents(empty);
    Saving = false;
    Loading = false;
    StartupFile.clear();
}

TZTTextFile TZirozuzOvez::OpenBook(const std::filesystem::path& name)
{
    // Whatever would otherwise open as an empty book is an error, for the next save would overwrite it.
    TZTTextFile file;
    file.KeySource = LockKey;
    file.Reset(name);
    if (file.NoLoad)
        throw EInvalidKey();
    const bool isEmptyFile = !file.Compressed && file.Eof();
    if (!isEmptyFile && !HasBookLine(file.Lines()))
        throw Exception("File is damaged or is not an address book: " + name.string());
    return file;
}

void TZirozuzOvez::LoadFromFile(const std::filesystem::path& name, bool readOnly)
{
    TZTTextFile file = OpenBook(name);
    LoadFromFile(file, readOnly);
}

void TZirozuzOvez::LoadFromFile(TZTTextFile& file, bool readOnly)
{
    readOnly = readOnly || HasReadOnlyAttribute(file.FileName());
    LoadBook(file);
    FileName = file.FileName();
    ReadOnly = readOnly;
    stampedName_ = FileName;
    stamped_ = {StateOf(FileName).File, file.Stamp()};
    ClearModified();
}

bool TZirozuzOvez::ReadPasswordHash(const std::filesystem::path& name, std::string& text)
{
    text.clear();
    if (!FileExists(name))
        throw Exception("File not found: " + name.string());
    return ReadPasswordHash(OpenBook(name), text);
}

bool TZirozuzOvez::ReadPasswordHash(const TZTTextFile& file, std::string& text)
{
    text.clear();
    std::string_view rest = file.Lines();
    // Most books have no password, and one pass over the text is much cheaper than taking it apart.
    if (!ContainsCI(kTagPasswordHash, rest))
        return false;
    while (!rest.empty()) {
        const std::string_view line = TakeLine(rest);
        if (!FindTag({kTagPasswordHash}, line).empty()) {
            text = TagValue(line);
            return true;
        }
    }
    return false;
}

void TZirozuzOvez::LoadBook(TZTTextFile& file)
{
    const TBusyFlag busy(Loading);
    const std::uint8_t oldImeMode = ImeMode;
    TContents setAside;
    SwapContents(setAside);
    try {
        while (!file.Eof()) {
            const std::string_view line = file.ReadLine();
            if (line == kEndBook)
                break;
            ReadBookLine(line, file);
        }
        categories_.EnsureSearchResults();
    } catch (...) {
        SwapContents(setAside);
        ImeMode = oldImeMode;
        throw;
    }
    StartupFile.clear();
}

void TZirozuzOvez::ReadBookLine(std::string_view line, TZTTextFile& file)
{
    const std::string_view tag = FindHeaderTag(line);
    if (tag == kTagFileVersion)
        FileVersion = TagValue(line);
    else if (tag == kTagFileTitle)
        FileTitle = TagValue(line);
    else if (tag == kTagCountListAtt)
        CountListAtt = TagInt(line, 1);
    else if (tag == kTagImeMode)
        SetImeModeText(TagValue(line));
    else if (tag == kTagPasswordHash)
        SetPasswordHashText(TagValue(line));
    else if (line == kBeginAttributes)
        attributes_.ReadFromText(file);
    else if (line == kBeginEntities)
        Entities.ReadFromText(file);
    else if (line == kBeginCategories)
        categories_.LoadFromTextFile(file);
}

void TZirozuzOvez::SaveBook(TZTTextFile& file)
{
    const TBusyFlag busy(Saving);
    file.WriteLine(kBeginBook);
    file.WriteLine(kTagFileVersion, FileVersion);
    file.WriteLine(kTagImeMode, ImeModeText());
    if (HasPassword())
        file.WriteLine(kTagPasswordHash, Password.AsHex());
    file.WriteLine(kTagFileTitle, FileTitle);
    file.WriteLine(kTagCountListAtt, std::to_string(CountListAtt));
    // Categories come first, as an item that is read keeps only those that are already known.
    categories_.SaveToTextFile(file);
    attributes_.WriteToText(file);
    Entities.WriteToText(file);
    file.WriteLine(kEndBook);
}

void TZirozuzOvez::RefuseProgramFile(const std::filesystem::path& name) const
{
    // The program rewrites each of these by itself: the preferences at quit, the export window and the
    // import window when they close. A book there would be lost.
    const bool isOpenBook = !FileName.empty() && SameFile(name, FileName);
    std::vector<std::pair<std::filesystem::path, const char*>> programFiles = {
        {TZirozuzovezSettings::IniFileName(), "its settings"},
        {TRegistry::FileName(), "its settings"},
        {ExportSettingsFileName(), "the export settings"},
        {ChangeFileExt(name.string(), kImportTemplateExtension), "the import template of that book"}};
    if (!isOpenBook)
        programFiles.emplace_back(FirstFileName(), "the template of new books");
    if (!FileName.empty())
        programFiles.emplace_back(ConfigFileName(), "the import template of the open book");
    for (const auto& [programFile, content] : programFiles) {
        if (SameFile(name, programFile)) {
            throw Exception("Can not save to file: " + name.string() + ".\rThe program keeps " + content +
                            " in it. Please specify another file name.");
        }
    }
}

TFileState TZirozuzOvez::ExpectedAt(const std::filesystem::path& target) const
{
    // Under the name of the open book, the file it led to; a name that leads elsewhere by now is a change.
    const TFileState now = StateOf(target);
    if (target == stampedName_ || now.File == stamped_.File)
        return stamped_;
    // Under any other name no file is expected: whatever is there holds work that this window has not seen.
    return {now.File, std::nullopt};
}

void TZirozuzOvez::WriteFile(const std::filesystem::path& name, TFileState expected, bool becomesOpenFile)
{
    RefuseProgramFile(name);
    // A file that is gone holds nobody's work, and the save brings the book back.
    const auto expects = [&expected](const TFileState& found) {
        return found.File == expected.File && (!found.Stamp || found.Stamp == expected.Stamp);
    };
    for (;;) {
        TZTTextFile file;
        file.KeySource = LockKey;
        file.Compressed = HasPassword();
        file.Check = expects;
        file.Rewrite(name);
        SaveBook(file);
        try {
            file.Close();
            Wrote(name, {expected.File, file.Stamp()}, becomesOpenFile);
            return;
        } catch (const EUnconfirmedWrite&) {
            // The new book is in place; only the disk's promise is missing, and the next save must not take
            // this window's own write for another program's.
            Wrote(name, {expected.File, file.Stamp()}, becomesOpenFile);
            throw;
        } catch (const EFileChanged& changed) {
            // No lock is held while the user thinks. A yes stands for the file as it was found, and the next
            // try replaces it only when it is still so. A name that led elsewhere for a moment asks nothing.
            if (!expects(changed.Found) &&
                (!OnReplaceChangedFile || !OnReplaceChangedFile(changed.Found.File)))
                throw EAbort();
            expected = changed.Found;
        }
    }
}

void TZirozuzOvez::Wrote(const std::filesystem::path& name, const TFileState& written, bool becomesOpenFile)
{
    if (becomesOpenFile) {
        FileName = stampedName_ = name;
        stamped_ = written;
        // What this user has just written, they may change.
        ReadOnly = false;
    } else if (written.File == stamped_.File) {
        // A backup over the open file is a save of this book, after which no question is due.
        stamped_.Stamp = written.Stamp;
    }
}

void TZirozuzOvez::SaveToFile(const std::filesystem::path& name)
{
    WriteFile(name, StateOf(name), true);
}

void TZirozuzOvez::Save()
{
    const std::filesystem::path target =
        IsFirstFile() && !FileExists(AddressFileName()) ? AddressFileName() : FileName;
    WriteFile(target, ExpectedAt(target), true);
    ClearModified();
}

void TZirozuzOvez::SaveAs(const std::filesystem::path& name)
{
    if (SameText(name.filename().string(), kFirstFile)) {
        throw Exception("Can not save to file: " + std::string(kFirstFile) +
                        ".\rPlease specify another file name using file/save as.");
    }
    SaveToFile(name);
    ClearModified();
}

void TZirozuzOvez::SaveCopy(const std::filesystem::path& name)
{
    Settings.BackupDirectory = ExtractFileDir(name.string());
    WriteFile(name, StateOf(name), false);
}

void TZirozuzOvez::SetImeModeText(std::string_view text)
{
    ImeMode = static_cast<std::uint8_t>(StrToIntDef(text, kDefaultImeMode));
}

std::string TZirozuzOvez::Caption() const
{
    std::string caption = ToUtf8(FileTitle);
    caption += " (";
    AppendAsUtf8(caption, FileName.filename().native());
    return caption += ')';
}

bool TZirozuzOvez::IsFirstFile() const
{
    return FileName.filename() == kFirstFile;
}

std::filesystem::path TZirozuzOvez::ConfigFileName() const
{
    return ChangeFileExt(FileName.string(), kImportTemplateExtension);
}

std::filesystem::path TZirozuzOvez::AddressFileName()
{
    return InProgramFolder(kAddressFile);
}

std::filesystem::path TZirozuzOvez::FirstFileName()
{
    return InProgramFolder(kFirstFile);
}

std::filesystem::path TZirozuzOvez::HelpFileName()
{
    return InProgramFolder("help.txt");
}

std::filesystem::path TZirozuzOvez::ReadmeFileName()
{
    return InProgramFolder("readme.txt");
}

std::filesystem::path TZirozuzOvez::ManualFileName()
{
    return InProgramFolder("manual.html");
}

std::filesystem::path TZirozuzOvez::ExportSettingsFileName()
{
    return InProgramFolder(kExportSettingsFile);
}

} // namespace pelmora
