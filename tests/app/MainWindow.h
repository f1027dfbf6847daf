#pragma once

#include "app/FMain.h"
#include "app/controls/ItemListBox.h"
#include "app/controls/MVEdit.h"
#include "app/tray/ZTTaskbarIcon.h"
#include "model/ClassZirozuzovez.h"
#include "platform/ui/MenuItem.h"
#include "support/TempFolder.h"
#include "support/ui/Ui.h"

#include <QApplication>

namespace pelmora::test {

using Texts = std::vector<std::string>;

/// Drives the real main window, in a home and a program folder of its own.
class MainWindow : public testing::Test {
protected:
    /// Writes a book with the tabs all, friends and work, the boxes name, web and notes, and these items: Ann
    /// (friends), bob (friends, work), Cy (work) and Dee (none). `change` may alter it first.
    std::filesystem::path WriteBook(const std::string& name,
                                    const std::function<void(TZirozuzOvez&)>& change = {}) const;
    /// Starts the program anew, and returns when it has dealt with its start-up book.
    void Start(const std::filesystem::path& argument = {});
    void StartWithSample() { Start(WriteBook("book.dat")); }
    /// A value as the file has it.
    static std::string Stored(const std::filesystem::path& file, int item, const char* attribute);

    TMenuItem& Menu(const char* name) const { return Find<TMenuItem>(*window, name); }
    TItemListBox& List() const { return Find<TItemListBox>(*window, "ListBox"); }
    TMVEdit& Name() const { return Find<TMVEdit>(*window, "edit_name"); }
    TMVMemo& Notes() const { return Find<TMVMemo>(*window, "memo_notes"); }
    std::string Value(int item, const char* attribute) const;
    Texts Lines() const;
    Texts Tabs() const;
    static Texts Captions(const TMenuItem& menu);
    static std::string Focused();

    /// Keys go to the control that has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    /// Appends to the text of a box.
    void Type(QWidget& box, const char* text) const;
    void ClickLine(int line, Qt::KeyboardModifiers modifiers = {}) const;
    void ClickTab(int index) const;
    void Activate() const;

    TempHome home;
    TempProgramFolder program;
    TZTTaskbarIcon taskbar{*qApp};
    DialogScript user;
    std::unique_ptr<TZirozuzOvez> book;
    std::unique_ptr<TFormMain> window;
};

} // namespace pelmora::test
