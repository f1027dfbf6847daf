#include "app/FMain.h"

#include "model/ClassZirozuzovez.h"
#include "platform/system/Exception.h"
#include "platform/system/Files.h"
#include "services/ZTFileAndShellUtil.h"

#include <QApplication>
#include <QScopeGuard>

#include <cstdio>
#include <utility>

namespace pelmora {

using namespace std::chrono_literals;

namespace {

/// How long a dialog that was told to close gets before the next look, and how many looks there are
/// before the session ends in spite of a dialog that stays.
constexpr auto kClosePatience = 10ms;
constexpr int kCloseTries = 200;

/// Nobody may be there to read a message: the standard error goes to the session's log or the terminal.
template <class Step>
bool Attempt(const char* what, Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pelmora: %s: %s\n", what, error.what());
        return false;
    }
}

/// The window that must close before the book can be saved as at rest: a menu, else a modal dialog.
QWidget* OpenWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

} // namespace

void TFormMain::EndSession(bool quit)
{
    endQuits_ = endQuits_ || quit;
    if (ended_ || std::exchange(endPending_, true))
        return;
    endTries_ = 0;
    ContinueEndSession();
}

void TFormMain::ContinueEndSession()
{
    // A command waits in the dialog's loop, in the middle of its work; closing the dialog as Escape does lets
    // it finish as the user could have, and the book is saved when it has.
    if (QWidget* open = OpenWindow(); open && ++endTries_ < kCloseTries) {
        open->close();
        QTimer::singleShot(kClosePatience, this, [this] { ContinueEndSession(); });
        return;
    }
    endPending_ = false;
    sessionEndedCleanly_ = SaveUnattended();
    if (std::exchange(endQuits_, false)) {
        ended_ = true;
        Q_EMIT OnClose();
    }
}

void TFormMain::EndWithoutAsking()
{
    // A save or a load that is cut short by the end of the program leaves the old file; a second one on
    // top of it would be worse.
    if (ended_ || book_.Saving || book_.Loading)
        return;
    ended_ = true;
    sessionEndedCleanly_ = SaveUnattended();
}

bool TFormMain::SaveUnattended()
{
    const bool saved = Attempt("the book could not be saved", [this] {
        CommitEdits();
        if (book_.NeedsSave())
            SaveKeepingChangedFile();
    });
    return Attempt("the preferences could not be written", [this] { FormClose(); }) && saved;
}

void TFormMain::SaveKeepingChangedFile()
{
    // Nobody can say whether another program's change of the file may go: it stays, and the book goes to
    // a numbered copy beside it, which the next start opens.
    bool changedElsewhere = false;
    const auto restore = qScopeGuard(
        [this,
         ask = std::exchange(book_.OnReplaceChangedFile, [&changedElsewhere](const std::filesystem::path&) {
             changedElsewhere = true;
             return false;
         })]() mutable { book_.OnReplaceChangedFile = std::move(ask); });
    try {
        book_.Save();
        return;
    } catch (const EAbort&) {
        if (!changedElsewhere)
            throw;
    }
    const std::filesystem::path original = book_.FileName;
    std::filesystem::path copy;
    for (int number = 0; copy.empty() || FileExists(copy); ++number)
        copy = original.parent_path() / NumberedFileName(original.filename().string(), number);
    // A copy is no backup: the folder of the backups stays.
    const std::string backups = book_.Settings.BackupDirectory;
    book_.SaveCopy(copy);
    book_.Settings.BackupDirectory = backups;
    AddToReopenList(original);
    AddToReopenList(copy);
}

} // namespace pelmora
