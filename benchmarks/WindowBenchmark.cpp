#include "app/FMain.h"
#include "app/controls/ItemListBox.h"
#include "app/controls/MVEdit.h"
#include "app/tray/ZTTaskbarIcon.h"
#include "harness/GeneratedBook.h"
#include "harness/Measure.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/Application.h"
#include "platform/ui/MenuItem.h"
#include "print/MVPrintPreview.h"
#include "support/TempFolder.h"
#include "support/ui/Ui.h"

#include <QApplication>
#include <QDialog>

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

    /// Gives the item of the list's first line a memo of one line of that many characters, and shows it.
    void ShowLongMemoLine(int characters)
    {
        window_.SelectedEntity()->FindOrCreateInstance("notes").SetText(std::string(characters, 'L'));
        OpenTab("all");
    }

    /// Selects the line, and enters the boxes, which show its item at once.
    void SelectAndEnter(int line)
    {
        auto& list = test::Find<TItemListBox>(window_, "ListBox");
        list.setFocus();
        list.SelectOnly(line);
        test::Find<TMVEdit>(window_, "edit_name").setFocus();
        Settle();
    }

    /// Opens the print window on the list of the tab and stops the clock once its preview shows the first
    /// page; the window is closed untimed.
    void PreviewFirstPage(const Action& stop)
    {
        // Runs in the print window's own event loop, which exceptions must not cross.
        const char* fault = "The print window did not open";
        QTimer::singleShot(0, &window_, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* preview = dialog ? dialog->findChild<TMVPrintPreview*>() : nullptr;
            if (preview) {
                Settle();
                fault = preview->PageImage().isNull() ? "The preview shows no page" : nullptr;
                stop();
            }
            if (dialog)
                dialog->reject();
        });
        Run("MenuPrint2");
        if (fault)
            throw std::logic_error(fault);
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

/// Ten times as many categories or attributes take at most about ten times as long: the window's start on
/// a book of the large shape, as a multiple of its start on one of the small shape.
void RegisterTenfold(const char* name, TBookShape small, TBookShape large,
                     std::function<void(Session&)> action = {})
{
    const auto seconds = [action](const std::filesystem::path& file) {
        std::optional<Session> session;
        if (!action)
            return BestSeconds([&] { session.emplace(file); }, [&] { session.reset(); });
        return BestSeconds([&] { action(*session); }, [&] { session.emplace(file).OpenTab("all"); });
    };
    Register(name, [=](benchmark::State& state) {
        const GeneratedBook smallBook(kShapedBookItems, small);
        const GeneratedBook largeBook(kShapedBookItems, large);
        const double largeSeconds = seconds(largeBook.File());
        state.SetIterationTime(largeSeconds);
        state.counters["times"] = largeSeconds / seconds(smallBook.File());
        state.counters["target"] = 13;
    });
}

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
    // Leaving an item whose memo holds a long line, and coming back to it.
    for (const int characters : {100'000, 300'000, 1'000'000}) {
        const auto longMemo = [file, characters](const char* name, double target, int from, int to) {
            RegisterAgainstBaseline(name + std::to_string(characters), file, target, [=] {
                std::optional<Session> session;
                return BestSeconds([&] { session->SelectAndEnter(to); },
                                   [&] {
                                       session.emplace(file).OpenTab("all");
                                       session->ShowLongMemoLine(characters);
                                       session->SelectAndEnter(from);
                                   });
            });
        };
        longMemo("LeaveLongMemoLine/", 0.25, 0, 1);
        longMemo("EnterLongMemoLine/", 1.0, 1, 0);
    }
    RegisterAgainstBaseline("PrintPreviewFirstPage", file, 1.0, [file] {
        std::optional<Session> session;
        return BestSecondsUntil([&](const Action& stop) { session->PreviewFirstPage(stop); },
                                [&] { session.emplace(file).OpenTab("all"); });
    });
    // The window's peak, from its start to an edit, and once more with the print preview of every item.
    const auto registerPeak = [file](const char* name, bool preview) {
        Register(name, [file, preview](benchmark::State& state) {
            std::optional<Session> session;
            // A first window loads what every later one shares (fonts, icons, styles), which is no cost of
            // the book.
            session.emplace(file);
            session.reset();
            const double peak = PeakMemoryGrowth([&] {
                session.emplace(file).OpenTab("all");
                session->SelectAndEdit(kLargeBookItems / 2);
                if (preview)
                    session->PreviewFirstPage([] {});
            });
            const auto fileSize = static_cast<double>(std::filesystem::file_size(file));
            state.SetIterationTime(0);
            state.counters["file_bytes"] = fileSize;
            state.counters["peak_bytes"] = peak;
            state.counters["files"] = peak / fileSize;
            state.counters["target"] = 7;
        });
    };
    registerPeak("PeakMemory", false);
    registerPeak("PeakMemoryWithPrintPreview", true);
    add("DeleteAll", 0.5, [onAll](Session& session) {
        test::DialogScript user;
        user.Message("completely from database?", "Yes");
        onAll("MenuDeleteItems")(session);
    });

    RegisterTenfold("TenfoldCategories/Start", {.ExtraCategories = 1'000}, {.ExtraCategories = 10'000});
    RegisterTenfold("TenfoldCategories/MoveAll", {.ExtraCategories = 1'000}, {.ExtraCategories = 10'000},
                    onAll("DynMenuItemMove_group1"));
    RegisterTenfold("TenfoldAttributes/Start", {.ExtraAttributes = 1'000}, {.ExtraAttributes = 10'000});
    RegisterTenfold("TenfoldAttributes/SelectAndCommit", {.ExtraAttributes = 1'000},
                    {.ExtraAttributes = 10'000},
                    [](Session& session) { session.SelectAndEdit(kShapedBookItems / 2); });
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
