#include "app/FMain.h"
#include "app/controls/ItemListBox.h"
#include "app/controls/MVEdit.h"
#include "app/tray/ZTTaskbarIcon.h"
#include "harness/GeneratedBook.h"
#include "harness/Measure.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/Application.h"
#include "platform/ui/MenuItem.h"
#include "support/TempFolder.h"
#include "support/ui/Ui.h"

namespace pelmora::bench {

namespace {

/// The real main window on a book. Every action returns once its result is painted.
class Session {
public:
    explicit Session(const std::filesystem::path& file)
    {
        book_.StartupFile = file;
        window_.show();
        Settle();
    }

    void OpenTab(const char* category)
    {
        window_.ActivateCategoryTab(*Categories->FindByName(category));
        Settle();
    }

    void Run(const char* command)
    {
        test::Find<TMenuItem>(window_, command).Click();
        Settle();
    }

    void SelectAndEdit(int line)
    {
        auto& list = test::Find<TItemListBox>(window_, "ListBox");
        auto& name = test::Find<TMVEdit>(window_, "edit_name");
        list.SelectOnly(line);
        name.setFocus();
        name.insert(u"Edited"_qs);
        list.setFocus();
        Settle();
    }

private:
    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    TZirozuzOvez book_;
    TZTTaskbarIcon taskbar_{*qApp};
    TFormMain window_{book_, taskbar_};
};

void RegisterAll(const std::filesystem::path& file)
{
    // Each run has a session of its own, since most actions change the book.
    const auto add = [file](const char* name, double target, std::function<void(Session&)> action,
                            const char* firstTab = "all") {
        RegisterAgainstBaseline(name, file, target, [=] {
            std::optional<Session> session;
            return BestSeconds([&] { action(*session); }, [&] { session.emplace(file).OpenTab(firstTab); });
        });
    };
    const auto onAll = [](const char* command) {
        return [command](Session& session) {
            session.Run("SelectAllitems1");
            session.Run(command);
        };
    };

    RegisterAgainstBaseline("Start", file, 1.75, [file] {
        std::optional<Session> session;
        return BestSeconds([&] { session.emplace(file); }, [&] { session.reset(); });
    });
    add(
        "SwitchToAllItems", 0.25, [](Session& session) { session.OpenTab("all"); }, "friends");
    add("SelectAndCommit", 0.02, [](Session& session) { session.SelectAndEdit(kLargeBookItems / 2); });
    add("MoveAll", 0.5, onAll("DynMenuItemMove_work"));
    add("CopyAll", 0.5, onAll("DynMenuItemCopy_work"));
    add("DeleteAll", 0.5, [onAll](Session& session) {
        test::DialogScript user;
        user.Message("completely from database?", "Yes");
        onAll("MenuDeleteItems")(session);
    });
}

} // namespace

} // namespace pelmora::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    const pelmora::test::TempHome home;
    qputenv("XDG_RUNTIME_DIR", home.Path().c_str());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const pelmora::TApplication application(argc, argv);
    const pelmora::bench::GeneratedBook book;
    pelmora::bench::RegisterAll(book.File());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
