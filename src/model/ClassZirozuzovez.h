#pragma once

#include "model/ClassAttributes.h"
#include "model/ClassCategories.h"
#include "model/ClassEntities.h"
#include "storage/ClassZTTextFile.h"
#include "storage/classZTPassword.h"
#include "storage/classZirozuzovezSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pelmora {

/// The open address book, with its file and the program's preferences.
/// While it lives, the globals ZirozuzOvez, Attributes and Categories point at it and its lists.
/// A second document, as in a test, stands in for the first and must die before it.
class TZirozuzOvez {
public:
    /// Leaves the choice of the input method to the system.
    static constexpr std::uint8_t kDefaultImeMode = 3;

    TZirozuzOvez();
    ~TZirozuzOvez();

    TZirozuzovezSettings Settings;
    TZTPassword Password;
    /// The hits of the last search.
    TEntities ViewList{false, this};
    /// Every item of the book.
    TEntities Entities{true, this, &ViewList};

    std::string FileVersion;
    std::string FileTitle;
    /// How many visible attributes make up a display name.
    int CountListAtt = 1;
    std::uint8_t ImeMode = kDefaultImeMode;

    std::filesystem::path FileName;
    /// The book named on the command line; Clear and every load forget it.
    std::filesystem::path StartupFile;
    bool Modified = false;
    bool ReadOnly = false;
    bool Loading = false;
    bool Saving = false;

    /// Asked, with the file that would be written, before a save replaces a file that is not as this document
    /// last read or wrote it: the open file changed by another program, a file that has come to be under a
    /// new name that a save goes to, or a name that now leads to another file. The answer stands for the file
    /// as it was when asked; without an answer of true the save ends with EAbort.
    std::function<bool(const std::filesystem::path& file)> OnReplaceChangedFile;

    /// Empties the book. FileName, Modified, ReadOnly and ImeMode stay.
    void Clear();

    /// Reads and expands a book file once, for its password hash and its load.
    /// Throws for a file that cannot be read, is locked with another key, damaged or no book.
    static TZTTextFile OpenBook(const std::filesystem::path& name);
    /// The password is not asked for here: see ReadPasswordHash. When it throws, the document is as it was,
    /// down to the addresses of its items, attributes and categories.
    void LoadFromFile(const std::filesystem::path& name, bool readOnly = false);
    /// Loads a book that OpenBook has read; the file is not read again.
    void LoadFromFile(TZTTextFile& file, bool readOnly = false);
    /// Whether the file has a password hash, and its text. Throws as OpenBook does, and for a missing file.
    static bool ReadPasswordHash(const std::filesystem::path& name, std::string& text);
    /// The same, of a book that OpenBook has read. The file's next line stays the same.
    static bool ReadPasswordHash(const TZTTextFile& file, std::string& text);

    /// Saves under FileName; but the template goes to the default book while there is none.
    /// When any of the ways to save throws, the old file, FileName and Modified stay; but when the disk does
    /// not confirm a book that is already in place (EUnconfirmedWrite), that file is remembered as written.
    /// None of them writes over the files that the program rewrites by itself, the open book aside.
    /// The last look at the file and its replacement are one step (see ReplaceFile).
    void Save();
    /// Refuses the name of the template. The file there now is replaced without a question, as the user has
    /// just chosen it; only a change after that is asked about.
    void SaveAs(const std::filesystem::path& name);
    /// Makes it the open file, which is then not read-only, and leaves Modified alone. Replaces the file as
    /// SaveAs does.
    void SaveToFile(const std::filesystem::path& name);
    /// Writes a backup as SaveAs writes, and remembers its folder in the preferences.
    void SaveCopy(const std::filesystem::path& name);

    /// Replaces the book by the one in the text, whole or not at all.
    void LoadBook(TZTTextFile& file);
    void SaveBook(TZTTextFile& file);

    void SetModified() { Modified = true; }
    void ClearModified() { Modified = false; }
    bool NeedsSave() const { return Modified && !ReadOnly; }
    bool HasPassword() const { return Password.HasPassword(); }
    void SetPasswordHashText(std::string_view text) { Password.SetFromHex(text); }
    std::string ImeModeText() const { return std::to_string(ImeMode); }
    void SetImeModeText(std::string_view text);

    const std::filesystem::path& GetFileName() const { return FileName; }
    /// The title of the main window, in UTF-8: the title and the file's name each read as shown alone.
    std::string Caption() const;
    bool IsFirstFile() const;
    /// The book's import template.
    std::filesystem::path ConfigFileName() const;

    /// The default book. This and the following lie in the program's folder.
    static std::filesystem::path AddressFileName();
    /// The template of new books.
    static std::filesystem::path FirstFileName();
    static std::filesystem::path HelpFileName();
    static std::filesystem::path ReadmeFileName();
    static std::filesystem::path ManualFileName();
    static std::filesystem::path ExportSettingsFileName();

private:
    struct TContents;

    static void PointGlobalsAt(TZirozuzOvez* document);
    void SwapContents(TContents& other);
    void ReadBookLine(std::string_view line, TZTTextFile& file);
    void RefuseProgramFile(const std::filesystem::path& name) const;
    TFileState ExpectedAt(const std::filesystem::path& target) const;
    void WriteFile(const std::filesystem::path& name, TFileState expected, bool becomesOpenFile);
    void Wrote(const std::filesystem::path& name, const TFileState& written, bool becomesOpenFile);

    TCategories categories_;
    TAttributes attributes_{this};
    /// The book file as this document last read or wrote it: the name, and the file it led to.
    std::filesystem::path stampedName_;
    TFileState stamped_;
    TZirozuzOvez* previous_;
};

inline TZirozuzOvez* ZirozuzOvez = nullptr;

} // namespace pelmora
