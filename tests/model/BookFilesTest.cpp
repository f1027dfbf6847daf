#include "SampleBook.h"

#include "platform/system/Files.h"
#include "support/DiskFault.h"
#include "support/HeldReplace.h"

#include <atomic>
#include <functional>
#include <numeric>
#include <optional>
#include <thread>

namespace pelmora::test {

using testing::HasSubstr;
using testing::Not;

class BookFiles : public SampleBook {
protected:
    BookFiles()
    {
        SetProgramFolder(folder.Path());
        AddItem({{"last", "Smith"}});
    }
    ~BookFiles() override { SetProgramFolder({}); }

    void SaveLocked()
    {
        book.Password.SetPassword("secret");
        book.SaveAs(path);
    }

    /// Both ways to open a file must give the same error.
    std::string OpeningError()
    {
        std::string hash;
        const std::string error = ErrorOf([&] { book.LoadFromFile(path); });
        EXPECT_EQ(ErrorOf([&] { book.ReadPasswordHash(path, hash); }), error);
        return error;
    }
};

TEST_F(BookFiles, APasswordLocksTheBook)
{
    SaveLocked();
    EXPECT_THAT(ReadBytes(path), Not(HasSubstr("Smith")));
    std::string hash;
    EXPECT_TRUE(book.ReadPasswordHash(path, hash));
    EXPECT_EQ(hash, book.Password.AsHex());
    {
        const ScopedEnvironment otherKey("PELMORA_LOCK_KEY", "F00DF00D");
        EXPECT_EQ(OpeningError(), "File locked -- valid key required");
    }

    book.Clear();
    book.LoadFromFile(path);
    EXPECT_TRUE(book.Password.Verify("secret"));
    book.Password.RemovePassword();
    book.Save();
    EXPECT_THAT(ReadBytes(path), HasSubstr("%value%Smith"));
}

TEST_F(BookFiles, AMalformedKeySettingStopsOnlyLockedBooks)
{
    const std::string malformed = "The lock key setting PELMORA_LOCK_KEY is malformed: it must be a "
                                  "hexadecimal number of 1 to 8 digits";
    SaveLocked();
    const std::filesystem::path plain = folder / "plain.dat";
    {
        const ScopedEnvironment badKey("PELMORA_LOCK_KEY", "not hex");
        EXPECT_EQ(OpeningError(), malformed);
        book.Password.RemovePassword();
        book.SaveAs(plain);
        std::string hash;
        EXPECT_FALSE(book.ReadPasswordHash(plain, hash));
        book.LoadFromFile(plain);
        EXPECT_EQ(Names(book.Entities), std::vector<std::string>{"Smith"});
        book.Password.SetPassword("secret");
        EXPECT_EQ(ErrorOf([&] { book.Save(); }), malformed);
        EXPECT_THAT(ReadBytes(plain), HasSubstr("%value%Smith"));
    }
    book.LoadFromFile(path);
    EXPECT_TRUE(book.Password.Verify("secret"));
}

TEST_F(BookFiles, WhatIsNoBookDoesNotOpen)
{
    std::string hash;
    EXPECT_EQ(ErrorOf([&] { book.ReadPasswordHash(path, hash); }), "File not found: " + path.string());
    WriteBytes(path, "Dear Sir,\n100% of this is a letter.\n");
    EXPECT_EQ(OpeningError(), "File is damaged or is not an address book: " + path.string());
}

TEST_F(BookFiles, ALoadStartsAfresh)
{
    book.SaveAs(path);
    book.Entities.Filter("smith", "", "", false, false);
    book.SetModified();
    book.StartupFile = path;
    book.LoadFromFile(book.StartupFile);
    EXPECT_EQ(book.FileName, path);
    EXPECT_TRUE(book.StartupFile.empty());
    EXPECT_EQ(book.ViewList.Count(), 0);
    EXPECT_FALSE(book.Modified || book.ReadOnly);

    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    book.LoadFromFile(path);
    book.SetModified();
    EXPECT_FALSE(book.NeedsSave());
}

TEST_F(BookFiles, AFailedLoadLeavesTheDocumentAsItWas)
{
    book.SaveAs(folder / "open.dat");
    book.SetModified();
    book.Entities.Filter("smith", "", "", false, false);
    const std::string before = BookText();
    const TEntity* item = &book.Entities.GetItems(0);
    const TAttribute* attribute = &Attributes->GetItems(1);

    EXPECT_EQ(ErrorOf([&] {
                  LoadBytes(
                      "%imemode%9\n%ayr%12\n%filetitle%Other\n%begin list attributes%\n%begin attribute%\n"
                      "%visible%perhaps\n%end attribute%\n");
              }),
              "Invalid Boolean string: perhaps");
    EXPECT_EQ(BookText(), before);
    EXPECT_EQ(book.FileName, folder / "open.dat");
    EXPECT_TRUE(book.Modified && !book.Loading);
    EXPECT_EQ(&book.ViewList.GetItems(0), item);
    EXPECT_EQ(attribute->Owner(), Attributes);
}

TEST_F(BookFiles, AFailedSaveLeavesTheOldBookOrTheNew)
{
    for (const std::int32_t hash : {0, 1234}) {
        book.Password.Hash = hash;
        book.SaveCopy(path);
        const std::string newBook = ReadBytes(path);
        int step = 1;
        int unconfirmed = 0;
        for (;; ++step) {
            WriteBytes(path, "the old book");
            book.FileName = "old.dat";
            book.SetModified();
            const DiskFault fault(step, 100);
            const std::string error = ErrorOf([&] { book.SaveAs(path); });
            const std::string onDisk = ReadBytes(path);
            ASSERT_THAT(onDisk, testing::AnyOf("the old book", newBook)) << step;
            if (!fault.Struck())
                break;
            EXPECT_TRUE(book.Modified && !book.Saving) << step;
            if (onDisk == "the old book") {
                EXPECT_NE(error, "no error") << step;
                EXPECT_EQ(book.FileName, "old.dat") << step;
                continue;
            }
            // Only the folder's sync comes after the rename. The book is the one written here, and the next
            // save takes it for its own, with no question.
            ++unconfirmed;
            EXPECT_THAT(error, HasSubstr("was written, but the disk did not confirm it. Input/output error"));
            EXPECT_EQ(book.FileName, path);
            EXPECT_EQ(ErrorOf([&] { book.Save(); }), "no error");
        }
        EXPECT_GT(step, 5);
        EXPECT_EQ(unconfirmed, 1);
        EXPECT_EQ(ReadBytes(path), newBook);
        EXPECT_TRUE(book.FileName == path && !book.Modified);
    }
}

TEST_F(BookFiles, ACaptionThatWouldBeReadAsATagIsNotSaved)
{
    // Taking the tag out of this odd line leaves a caption that is a tag itself.
    LoadBytes("%begin list attributes%\n%begin attribute%\n%visi%caption%ble%true\n%end attribute%\n"
              "%end list attributes%\n");
    ASSERT_EQ(Attributes->GetItems(0).Caption, "%visible%true");
    const std::string old = ReadBytes(path);
    book.SetModified();
    EXPECT_EQ(ErrorOf([&] { book.SaveAs(path); }),
              "%visible%true is not a valid caption:\rit would be taken for a tag of the address book file.");
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(book.Modified);
}

TEST_F(BookFiles, ALockedBookThatIsCutShortIsAnError)
{
    SaveLocked();
    const std::string whole = ReadBytes(path);
    for (std::size_t size = 1; size < whole.size(); ++size) {
        WriteBytes(path, whole.substr(0, size));
        ASSERT_THAT(OpeningError(), HasSubstr("File is damaged")) << size;
    }
}

TEST_F(BookFiles, ALockedBookWithAChangedByteIsAnErrorOrPassesTheChecksum)
{
    const auto storedText = [&] {
        TZTTextFile file;
        file.Key = kDefaultLockKey;
        file.Reset(path);
        return std::pair(file.Lines().size(), std::accumulate(file.Lines().begin(), file.Lines().end(), 0));
    };
    SaveLocked();
    const std::string whole = ReadBytes(path);
    const auto sizeAndSum = storedText();
    for (std::size_t offset = 0; offset < whole.size(); ++offset) {
        for (const int flipped : {0x01, 0x80, 0xFF, int{whole[offset]}}) {
            std::string damaged = whole;
            damaged[offset] = static_cast<char>(damaged[offset] ^ flipped);
            if (ErrorOf([&] { LoadBytes(damaged); }) == "no error") {
                ASSERT_EQ(storedText(), sizeAndSum) << offset;
            }
        }
    }
}

TEST_F(BookFiles, TheTemplateIsSavedAsTheDefaultBookWhileThereIsNone)
{
    for (const char* savedAs : {"address.dat", "first.dat"}) {
        book.FileName = book.FirstFileName();
        book.Save();
        EXPECT_EQ(book.FileName, folder / savedAs);
        EXPECT_EQ(ReadBytes(folder / savedAs), BookText());
    }
    EXPECT_EQ(ErrorOf([&] { book.SaveAs(folder / "FIRST.DAT"); }),
              "Can not save to file: first.dat.\rPlease specify another file name using file/save as.");
}

TEST_F(BookFiles, ABackupLeavesTheOpenFileAlone)
{
    book.SaveAs(path);
    book.SetModified();
    book.SaveCopy(folder / "book.000.dat");
    EXPECT_EQ(ReadBytes(folder / "book.000.dat"), ReadBytes(path));
    EXPECT_EQ(book.Settings.BackupDirectory, folder.Path());
    EXPECT_EQ(book.ConfigFileName(), folder / "book.cfg");
    EXPECT_TRUE(book.NeedsSave());
}

TEST_F(BookFiles, ASaveAsksBeforeItReplacesWhatChangedSinceTheBookWasReadOrWritten)
{
    using namespace std::chrono_literals;
    int questions = 0;
    bool replace = false;
    book.OnReplaceChangedFile = [&](const std::filesystem::path& file) {
        EXPECT_EQ(file, path);
        ++questions;
        return replace;
    };
    const auto saveModified = [&] {
        book.SetModified();
        return ErrorOf([&] { book.Save(); });
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"replaced", [&] { ReplaceFile(path, "another book"); }},
        {"written in place", [&] { WriteBytes(path, "another book"); }},
        {"touched", [&] { last_write_time(path, last_write_time(path) + 1s); }},
    };

    for (const std::int32_t hash : {0, 1234}) {
        book.Password.Hash = hash;
        book.SaveAs(path);
        book.SaveCopy(path);
        EXPECT_EQ(saveModified(), "no error");
        // A book that is gone holds nobody's work.
        std::filesystem::remove(path);
        EXPECT_EQ(saveModified(), "no error");
        EXPECT_EQ(questions, 0);
        const std::string ours = ReadBytes(path);

        for (const auto& [change, make] : changes) {
            book.LoadFromFile(path);
            make();
            const std::string theirs = ReadBytes(path);
            replace = false;
            EXPECT_EQ(saveModified(), "Operation aborted") << change;
            EXPECT_EQ(ReadBytes(path), theirs) << change;
            EXPECT_TRUE(book.Modified) << change;
            replace = true;
            EXPECT_EQ(saveModified(), "no error") << change;
            EXPECT_EQ(ReadBytes(path), ours) << change;
        }
        EXPECT_EQ(std::exchange(questions, 0), 6);
    }

    book.OnReplaceChangedFile = nullptr;
    ReplaceFile(path, "another book");
    EXPECT_EQ(saveModified(), "Operation aborted");
    EXPECT_EQ(ReadBytes(path), "another book");
}

TEST_F(BookFiles, ASaveAsksBeforeItWritesThroughANameThatLeadsToAnotherFileNow)
{
    namespace fs = std::filesystem;
    const fs::path victim = folder / "victim.txt";
    const fs::path held = folder / "held.dat";
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a link to a missing file", [&] { fs::create_symlink(victim, held); }},
        {"a link to a file", [&] { WriteBytes(victim, "theirs"), fs::create_symlink(victim, held); }},
        {"another file", [&] { WriteBytes(held, BookText()); }},
    };
    for (const auto& [change, make] : changes) {
        fs::remove(victim);
        book.SaveAs(held);
        fs::remove(held);
        make();
        const fs::path written = fs::exists(victim) || fs::is_symlink(held) ? victim : held;
        const auto contents = [&] { return fs::exists(written) ? ReadBytes(written) : "[none]"; };
        const std::string theirs = contents();
        std::vector<fs::path> asked;
        bool replace = false;
        book.OnReplaceChangedFile = [&](const fs::path& file) {
            asked.push_back(file);
            return replace;
        };
        book.SetModified();
        EXPECT_EQ(ErrorOf([&] { book.Save(); }), "Operation aborted") << change;
        EXPECT_EQ(contents(), theirs) << change;
        EXPECT_TRUE(book.Modified) << change;
        replace = true;
        EXPECT_EQ(ErrorOf([&] { book.Save(); }), "no error") << change;
        EXPECT_EQ(contents(), BookText()) << change;
        // Each question names the file that would be written.
        EXPECT_THAT(asked, testing::ElementsAre(fs::canonical(written), fs::canonical(written))) << change;
        // What was agreed to and written is this window's own now.
        book.OnReplaceChangedFile = nullptr;
        book.SetModified();
        EXPECT_EQ(ErrorOf([&] { book.Save(); }), "no error") << change;
        fs::remove(held);
    }
}

TEST_F(BookFiles, AChangeWhileTheSaveRunsIsAskedAboutAtTheMomentOfTheReplace)
{
    namespace fs = std::filesystem;
    const fs::path address = folder / "address.dat";
    struct Case {
        const char* name;
        fs::path open;
        fs::path written;
    };
    // Another window saves the book, or, both on the template, the default book, while this one saves.
    for (const Case& test :
         {Case{"the book", path, path}, Case{"the default book", folder / "first.dat", address}}) {
        fs::remove(address);
        WriteBytes(test.open, BookText());
        book.LoadFromFile(test.open);
        // The other window is about to replace the file.
        HeldReplace other(test.written);
        std::atomic<int> questions = 0;
        book.OnReplaceChangedFile = [&](const fs::path& file) {
            EXPECT_EQ(file, test.written);
            ++questions;
            return false;
        };
        book.SetModified();
        std::string error;
        std::atomic<bool> done = false;
        std::thread save([&] {
            error = ErrorOf([&] { book.Save(); });
            done = true;
        });
        other.AwaitWriting(done);
        WriteBytes(test.written, "another book");
        other.Release();
        save.join();

        EXPECT_EQ(error, "Operation aborted") << test.name;
        EXPECT_EQ(questions, 1) << test.name;
        EXPECT_EQ(ReadBytes(test.written), "another book") << test.name;
        book.OnReplaceChangedFile = nullptr;
    }
}

TEST_F(BookFiles, NoSaveGoesOntoTheProgramsOwnFiles)
{
    namespace fs = std::filesystem;
    WriteBytes(folder / "first.dat", BookText());
    fs::create_symlink(folder / "first.dat", folder / "template.dat");
    // A link to a file that is not there yet leads to it all the same.
    fs::create_symlink(folder / "plm.ini", folder / "notes.dat");
    fs::create_directories(ConfigFolder());
    fs::create_symlink(ConfigFolder() / "registry", folder / "reg.dat");
    book.SaveAs(path);
    // The import window rewrites the template of a book: of the open one, and of one named like its template.
    for (const fs::path& name :
         {folder / "plm.ini", folder / "expsettings.cfg", folder / "template.dat", folder / "notes.dat",
          folder / "reg.dat", ConfigFolder() / "registry", folder / "book.cfg", folder / "other.cfg"}) {
        const auto refused = HasSubstr("Can not save to file: " + name.string() + ".");
        EXPECT_THAT(ErrorOf([&] { book.SaveAs(name); }), refused);
        EXPECT_THAT(ErrorOf([&] { book.SaveCopy(name); }), refused);
        EXPECT_EQ(book.FileName, path);
    }
    EXPECT_FALSE(fs::exists(folder / "plm.ini") || fs::exists(folder / "expsettings.cfg") ||
                 fs::exists(ConfigFolder() / "registry") || fs::exists(folder / "other.cfg"));
    EXPECT_EQ(ReadBytes(folder / "first.dat"), BookText());

    // The open template is a book like any other.
    book.LoadFromFile(folder / "first.dat");
    AddItem({{"last", "Jones"}});
    book.SaveCopy(folder / "template.dat");
    EXPECT_THAT(ReadBytes(folder / "first.dat"), HasSubstr("Jones"));
}

} // namespace pelmora::test
