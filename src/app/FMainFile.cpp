#include "app/FMain.h"

#include "app/AttributeBoxes.h"
#include "app/controls/ItemListBox.h"
#include "app/controls/StatusBar.h"
#include "app/dialogs/FPasswordVerify.h"
#include "model/ClassZirozuzovez.h"
#include "platform/system/Files.h"
#include "platform/system/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/Strings.h"
#include "services/ZTFileAndShellUtil.h"

#include <algorithm>
#include <thread>

namespace pelmora {

namespace {

constexpr int kLoginTries = 4;
constexpr std::chrono::milliseconds kLoginPause{300};

TFileDialogOptions BookDialog(const QString& title, const std::filesystem::path& folder,
                              const std::string& fileName = {})
{
    return {.Title = title,
            .Filter = u"Zirozuzovez data files|*.dat"_qs,
            .DefaultExt = u"dat"_qs,
            .InitialDir = ToQString(folder.native()),
            .FileName = ToQString(fileName)};
}

/// Shows the hourglass, and says in the status bar what takes the time.
class TActivity {
public:
    TActivity(TStatusBar& bar, int panel, const QString& text) : bar_(bar), panel_(panel)
    {
        bar.SetPanelText(panel, text);
        bar.repaint();
    }
    ~TActivity() { bar_.SetPanelText(panel_, {}); }
    Q_DISABLE_COPY_MOVE(TActivity)

private:
    TWaitCursor cursor_;
    TStatusBar& bar_;
    int panel_;
};

} // namespace

void TFormMain::OpenStartupFile()
{
    const std::filesystem::path named = book_.StartupFile;
    if (!named.empty() && !FileExists(named))
        ShowMessage(ToQString("File not found: \r" + named.string()));
    else if (!named.empty() && !IsOrdinaryFile(named))
        ShowMessage(ToQString("Not an ordinary file: \r" + named.string()));

    // A pipe or a device is passed over like a missing file: reading it might never end.
    const std::filesystem::path choices[] = {named, book_.Settings.FirstExistingRecentFile(),
                                             book_.AddressFileName(), book_.FirstFileName()};
    const auto found = std::ranges::find_if(choices, IsOrdinaryFile);
    OpenFile(found == std::end(choices) ? std::filesystem::path() : *found);
}

bool TFormMain::OpenFile(std::filesystem::path name)
{
    CommitEdits();
    if (book_.NeedsSave()) {
        const TModalResult answer = MessageDlg(u"Save changes?"_qs, mtConfirmation, {mrYes, mrNo});
        if (answer == mrCancel)
            return false;
        if (answer == mrYes)
            SaveFile();
    }
    if (name.empty()) {
        const auto chosen = ChooseFileToOpen(this, BookDialog(u"Open"_qs, book_.FileName.parent_path()));
        if (!chosen)
            return false;
        name = ToBytes(*chosen);
    }
    // The reopen list must lead to the file from any working folder.
    name = std::filesystem::absolute(name);
    if (!FileExists(name)) {
        RemoveFromReopenList(name);
        throw Exception("File: " + name.string() + " not found");
    }
    // The password is checked against the very text that is loaded, read and expanded once.
    TZTTextFile file = TZirozuzOvez::OpenBook(name);
    if (bool cancelled = false; !LoginToFile(file, cancelled))
        throw Exception(cancelled ? "Login terminated by user"
                                  : "Access denied to: " + name.filename().string());
    LoadFile(file);
    return true;
}

void TFormMain::LoadFile(TZTTextFile& file)
{
    const TWaitCursor cursor;
    const std::string previous = book_.FileName;
    book_.LoadFromFile(file);
    RebuildFromDocument();
    EnableDocumentCommands(true);
    AddToReopenList(previous);
    RemoveFromReopenList(book_.FileName);
    TimerTimer();
}

bool TFormMain::LoginToFile(const TZTTextFile& file, bool& cancelled)
{
    cancelled = false;
    std::string hash;
    if (!TZirozuzOvez::ReadPasswordHash(file, hash))
        return true;
    TZTPassword password;
    password.SetFromHex(hash);

    TFormPasswordVerify prompt(this);
    for (int tries = 1; tries <= kLoginTries; ++tries) {
        cancelled = prompt.Execute(u"Pelmora login"_qs, ToQString(file.FileName().native())) != mrOk;
        if (cancelled)
            break;
        std::this_thread::sleep_for(kLoginPause);
        if (password.CheckPassword(ToBytes(prompt.GetPassword())))
            return true;
        if (tries < kLoginTries - 1)
            ShowMessage(u"Password is not correct."_qs);
        else if (tries < kLoginTries)
            ShowMessage(u"Password is not correct, last attempt."_qs);
    }
    return false;
}

void TFormMain::MenuOpenClick()
{
    OpenFile({});
}

void TFormMain::MenuFileNewClick()
{
    if (OpenFile(book_.FirstFileName()))
        SaveUnderNewName(u"Save new address book as"_qs);
}

void TFormMain::SaveFile()
{
    CommitEdits();
    const TActivity activity(*statusBar_, stActivity, u"Saving file"_qs);
    book_.Save();
    // The book may have gone to a file that it can change.
    boxes_->SetReadOnly(book_.ReadOnly);
    UpdateCaption();
}

void TFormMain::MenuSaveAsClick()
{
    SaveUnderNewName(u"Save address book as"_qs);
}

void TFormMain::SaveUnderNewName(const QString& title)
{
    CommitEdits();
    const auto chosen = ChooseFileToSave(this, BookDialog(title, book_.FileName.parent_path()));
    if (!chosen)
        return;
    const TWaitCursor cursor;
    book_.SaveAs(ToBytes(*chosen));
    boxes_->SetReadOnly(book_.ReadOnly);
    UpdateCaption();
    RemoveFromReopenList(book_.FileName);
}

bool TFormMain::AskReplaceChangedFile(const std::filesystem::path& file)
{
    // No is the default: a Return pressed out of habit must not wipe the other program's work.
    return MessageDlg(
               ToQString("The file " + file.string() +
                         "\rhas been changed by another program, or is not the file that was opened or "
                         "saved here.\r\rReplace it with this book?"),
               mtConfirmation, {mrYes, mrNo}, mrNo) == mrYes;
}

bool TFormMain::AskSaveChanges(const QString& prompt)
{
    CommitEdits();
    if (!book_.NeedsSave())
        return true;
    const TModalResult answer = MessageDlg(prompt + u"\r\ryes = save changes;\rno = lose changes;"_qs,
                                           mtConfirmation, {mrYes, mrNo, mrCancel});
    if (answer == mrYes)
        SaveFile();
    return answer != mrCancel;
}

void TFormMain::MenuBackupClick()
{
    CommitEdits();
    const std::string folder = WithTrailingBackslash(book_.Settings.BackupDirectory);
    const std::string base = book_.FileName.filename();
    int number = 0;
    while (FileExists(folder + NumberedFileName(base, number)))
        ++number;
    const auto chosen = ChooseFileToSave(
        this, BookDialog(u"Backup Zirozuzovez file to..."_qs, folder, NumberedFileName(base, number)));
    if (!chosen)
        return;
    const TActivity activity(*statusBar_, stActivity, u"Backing up file"_qs);
    book_.SaveCopy(ToBytes(*chosen));
}

void TFormMain::MenuFilePropertiesClick()
{
    CommitEdits();
    const QString title = ToShownText(book_.FileTitle);
    ShowMessage(u"File properties\r\rDatabase title: %1\rFile name: %2\rNumber of items in database: %3\r"
                "Number of items in current category: %4\rTotal size of database in bytes: %5\r"
                "(uncompressed)"_qs.arg(
                    title, ToQString(book_.FileName.native()), QString::number(book_.Entities.Count()),
                    QString::number(listBox_->Count()), QString::number(book_.Entities.TextSize())));
}

void TFormMain::AddToReopenList(const std::string& name)
{
    if (Trim(name).empty() || IndexOfReopenFile(name) >= 0)
        return;
    reopenFiles_.insert(reopenFiles_.begin(), name);
    if (reopenFiles_.size() > TZirozuzovezSettings::kMostRecentFiles)
        reopenFiles_.resize(TZirozuzovezSettings::kMostRecentFiles);
    RebuildReopenMenu();
}

void TFormMain::RemoveFromReopenList(const std::string& name)
{
    std::erase(reopenFiles_, name);
    RebuildReopenMenu();
}

int TFormMain::IndexOfReopenFile(const std::string& name) const
{
    // Exact: on this system, names that differ in case are different files.
    const auto found = std::ranges::find(reopenFiles_, name);
    return found == reopenFiles_.end() ? -1 : static_cast<int>(found - reopenFiles_.begin());
}

void TFormMain::ReopenListToSettings(std::vector<std::string>& list) const
{
    list = reopenFiles_;
}

void TFormMain::ReopenListFromSettings(const std::vector<std::string>& list)
{
    reopenFiles_ = list;
    RebuildReopenMenu();
}

void TFormMain::RebuildReopenMenu()
{
    TMenuItem& menu = MenuItem("MenuReopen");
    menu.Clear();
    for (const std::string& name : reopenFiles_)
        Connect(&menu.Add(EscapeHotkey(ToQString(name))), &TMenuItem::OnClick, this,
                [this, name] { OpenFile(name); });
}

} // namespace pelmora
