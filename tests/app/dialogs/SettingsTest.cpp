#include "app/dialogs/SettingsCommand.h"

#include "model/ClassZirozuzovez.h"
#include "platform/ui/Strings.h"
#include "support/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace pelmora {
namespace {

using namespace test;
using testing::ElementsAre;

template <class Definitions>
std::vector<std::string> NamesOf(const Definitions& definitions)
{
    std::vector<std::string> names;
    for (const auto& definition : definitions)
        names.push_back(definition.Name);
    return names;
}

class SettingsDialog : public testing::Test {
protected:
    SettingsDialog()
    {
        for (const char* name : {"name", "web", "phone", "notes"})
            Attributes->Add().Name = name;
        for (const char* name : {"all", "family", "work", "club"})
            Categories->Add().Name = name;
        Categories->GetItems(0).Fixed = true;
    }

    /// Runs the steps in the dialog, then presses the key. Tells whether the window is to be rebuilt.
    bool Visit(TSettingsPage page, const std::function<void()>& steps,
               QKeyCombination last = Qt::ALT | Qt::Key_O)
    {
        script.Dialog([&](QWidget& shown) {
            dialog = &shown;
            steps();
            ShowActive(shown);
            QTest::keyClick(shown.focusWidget(), last.key(), last.keyboardModifiers());
            if (shown.isVisible())
                throw std::runtime_error("The dialog stayed open");
        });
        return EditSettings(nullptr, document, page);
    }

    void Type(const char* edit, const char* text)
    {
        auto& control = Find(*dialog, edit);
        control.setFocus();
        QTest::keyClick(&control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&control, ToQString(text));
    }

    void Add(const char* typed)
    {
        script.Dialog([=](QWidget& prompt) {
            QTest::keyClicks(prompt.focusWidget(), ToQString(typed));
            QTest::keyClick(prompt.focusWidget(), Qt::Key_Return);
        });
    }

    void Delete(QListWidget& list, int row, const char* message, const char* answer = "OK")
    {
        list.setCurrentRow(row);
        script.Message(message, answer);
        ClickButton(*dialog, "Delete");
    }

    QListWidget& AttributeList() { return Find<QListWidget>(*dialog, "ListBoxAttributes"); }
    QListWidget& CategoryList() { return Find<QListWidget>(*dialog, "ListBoxCategories"); }
    QTabWidget& Pages() { return Find<QTabWidget>(*dialog, "PageControl"); }

    TZirozuzOvez document;
    DialogScript script;
    QWidget* dialog = nullptr;
};

TEST_F(SettingsDialog, OpensAtThePageAskedForOrTheLastOneButNeverAtMisc)
{
    std::vector<std::pair<int, bool>> opened;
    const auto note = [&] {
        opened.emplace_back(Pages().currentIndex(), Find(*dialog, "ButtonDefault").isVisible());
    };
    Visit(spDisplay, note);
    Visit(spLastUsed, note);
    Visit(spCategories, [&] {
        note();
        Pages().setCurrentIndex(4);
    });
    Visit(spLastUsed, note);
    EXPECT_THAT(opened, ElementsAre(std::pair(3, true), std::pair(3, true), std::pair(1, false),
                                    std::pair(0, false)));
}

TEST_F(SettingsDialog, LookingAroundChangesNothing)
{
    EXPECT_FALSE(Visit(spAttributes, [&] {
        for (int row = 0; row < 4; ++row) {
            AttributeList().setCurrentRow(row);
            CategoryList().setCurrentRow(row);
        }
    }));
    EXPECT_FALSE(document.Modified);
}

TEST_F(SettingsDialog, OkByKeyboardTakesWhatIsBeingTypedAndCancelDropsIt)
{
    const auto edit = [&] {
        Find<QRadioButton>(*dialog, "RadioIniFile").click();
        Find<QRadioButton>(*dialog, "RadioPhoneCallto").click();
        Find<QCheckBox>(*dialog, "CheckCopyAttributeNamesToClipboard").click();
        Find<QLineEdit>(*dialog, "EditFileTitle").setText(u"Two\r\nlines"_qs);
        Type("SpinNumberOfAttributesInListbox", "3");
        Type("EditAttributeCaption", "Much too long a caption");
        Type("EditCategoryCaption", "Everyone");
    };
    const TZirozuzovezSettings before = document.Settings;
    for (const QKeyCombination cancel : {QKeyCombination(Qt::Key_Escape), Qt::ALT | Qt::Key_C})
        EXPECT_FALSE(Visit(spCategories, edit, cancel));
    EXPECT_TRUE(document.Settings == before);
    EXPECT_EQ(Categories->GetItems(0).Caption, "New");

    EXPECT_TRUE(Visit(spCategories, edit, Qt::Key_Return));
    EXPECT_EQ(document.FileTitle, "Two lines");
    EXPECT_EQ(document.CountListAtt, 3);
    EXPECT_EQ(Attributes->GetItems(0).Caption, "Much too long a");
    EXPECT_EQ(Categories->GetItems(0).Caption, "Everyone");
    EXPECT_TRUE(document.Modified);
    EXPECT_TRUE(document.Settings.UseIniFile && document.Settings.UseCallto() &&
                document.Settings.CopyAttrNames);
}

TEST_F(SettingsDialog, TextsLongerThanTheirBoxesAreShownCutAndKeptWhole)
{
    document.FileTitle.assign(3 << 20, 'T');
    document.FileTitle.append("end");
    const std::string huge = std::string(2'000'000, 'c') + "end";
    Categories->GetItems(1).Name = Categories->GetItems(1).Caption = huge;
    Attributes->GetItems(1).Name = Attributes->GetItems(1).Caption = huge;
    EXPECT_FALSE(Visit(spCategories, [&] {
        const auto& title = Find<QLineEdit>(*dialog, "EditFileTitle");
        EXPECT_TRUE(title.isReadOnly());
        EXPECT_EQ(title.text().size(), title.maxLength());
        EXPECT_TRUE(title.text().endsWith(QChar(0x2026)));

        CategoryList().setCurrentRow(1);
        AttributeList().setCurrentRow(1);
        for (const char* caption : {"EditCategoryCaption", "EditAttributeCaption"}) {
            const auto& edit = Find<QLineEdit>(*dialog, caption);
            EXPECT_TRUE(edit.isReadOnly()) << caption;
            EXPECT_TRUE(edit.text().endsWith(u"cend"_qs)) << caption;
        }
        for (const QString& shown : {Find<QLineEdit>(*dialog, "EditCategoryCaption").text(),
                                     Find<QLineEdit>(*dialog, "EditCategoryName").text(),
                                     Find<QLineEdit>(*dialog, "EditAttributeName").text(),
                                     CategoryList().item(1)->text(), AttributeList().item(1)->text()})
            EXPECT_LE(shown.size(), kLongestCaption);
    }));
    EXPECT_EQ(document.FileTitle.size(), (3u << 20) + 3);
    EXPECT_TRUE(document.FileTitle.ends_with("end"));
    EXPECT_TRUE(Categories->GetItems(1).Caption == huge && Attributes->GetItems(1).Caption == huge);
}

TEST_F(SettingsDialog, EditingOneDetailLeavesTheOthersAsTheyAreStored)
{
    TAttribute& web = Attributes->GetItems(1);
    web.Type = "www";
    web.Caption = "Caf\xE9 with a long name";
    web.Lines = 40;
    EXPECT_TRUE(Visit(spAttributes, [&] {
        auto& type = Find<QComboBox>(*dialog, "ComboAttributeType");
        EXPECT_EQ(type.currentText(), u"string"_qs);
        QTest::keyClicks(&type, u"f"_qs);
        QTest::keyClick(&type, Qt::Key_End);
        EXPECT_EQ(type.currentText(), u"string"_qs);
        QTest::keyClick(&type, Qt::Key_Down);
        EXPECT_EQ(type.currentText(), u"text"_qs);
        type.setCurrentText(u"mail"_qs);
        Find<QComboBox>(*dialog, "ComboPrintSeparator").setCurrentIndex(3);
        AttributeList().setCurrentRow(1);
        EXPECT_EQ(type.currentText(), u"WWW"_qs);
        QTest::mouseClick(&Find(*dialog, "LabelAttributePrint"), Qt::LeftButton);
        EXPECT_FALSE(Find(*dialog, "ComboPrintSeparator").isVisible());
    }));
    EXPECT_EQ(Attributes->GetItems(0).Type, "mail");
    EXPECT_EQ(Attributes->GetItems(0).PrintSep, 3);
    const TAttribute& edited = Attributes->GetItems(1);
    EXPECT_EQ(std::tie(edited.Printable, edited.Type, edited.Caption, edited.Lines),
              std::tuple(false, "www", "Caf\xE9 with a long name", 40));
}

TEST_F(SettingsDialog, RefusesACaptionThatTheBookCouldNotReadBack)
{
    Visit(spAttributes, [&] {
        AttributeList().setCurrentRow(2);
        for (const char* caption : {"%name%", "Type% of it", "a %VISIBLE% b", "%lines%"}) {
            Type("EditAttributeCaption", caption);
            AttributeList().setCurrentRow(0);
            Pages().setCurrentIndex(0);
            script.Message(std::string(caption) + " is not a valid caption");
            ClickButton(*dialog, "OK");
            ASSERT_TRUE(dialog->isVisible());
        }
        Type("EditAttributeCaption", "100% name");
    });
    EXPECT_EQ(Attributes->GetItems(2).Caption, "100% name");
}

TEST_F(SettingsDialog, AddsOnlyNewAndValidNames)
{
    Visit(spCategories, [&] {
        Add("My-Pals 2");
        ClickButton(*dialog, "Add");
        EXPECT_EQ(CategoryList().currentRow(), 4);
        Add("MYPALS2");
        script.Message("Can not add mypals2\nbecause the category already exists.");
        ClickButton(*dialog, "Add");
        Add("");
        ClickButton(*dialog, "Add");

        Pages().setCurrentIndex(2);
        script.Dialog([](QWidget& prompt) {
            for (const QString& pasted : {u"A-b"_qs, u" Fax_2"_qs}) {
                Find<QLineEdit>(prompt, "Edit").setText(pasted);
                ClickButton(prompt, "OK");
            }
        });
        script.Message("a-b is not a valid name.");
        ClickButton(*dialog, "Add");
    });
    EXPECT_THAT(NamesOf(*Categories), ElementsAre("all", "family", "work", "club", "mypals2"));
    EXPECT_EQ(Categories->GetItems(4).Caption, "mypals2");
    EXPECT_EQ(Attributes->GetItems(4).Name, "fax_2");
    EXPECT_EQ(Attributes->GetItems(4).Caption, "new");
}

TEST_F(SettingsDialog, DeletesOnlyWhatCanBeSpared)
{
    TEntity& item = document.Entities.Add();
    item.AddCategory("family");
    Visit(spCategories, [&] {
        Delete(CategoryList(), 0, "This category is fixed\nand can not be removed.");
        Delete(CategoryList(), 1, "Can not remove this category since it contains items.");
        item.ClearCategories();
        Delete(CategoryList(), 2, "Delete category work?", "No");
        Delete(CategoryList(), 3, "Delete category club?", "Yes");
        Delete(CategoryList(), 1, "Delete category family?", "Yes");
        Delete(CategoryList(), 1, "not enough categories left.");
        Pages().setCurrentIndex(2);
        Delete(AttributeList(), 1, "Delete attribute web?", "Yes");
        Delete(AttributeList(), 1, "Not enough attributes left.");
    });
    EXPECT_THAT(NamesOf(*Categories), ElementsAre("all", "work"));
    EXPECT_THAT(NamesOf(*Attributes), ElementsAre("name", "phone", "notes"));
}

TEST_F(SettingsDialog, DraggingALineOntoAnotherMovesIt)
{
    Visit(spAttributes, [&] {
        QListWidget& list = AttributeList();
        const auto line = [&](int row) { return list.visualItemRect(list.item(row)).center(); };
        const auto drag = [&](QPoint from, QPoint to) {
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
            MoveMouse(*list.viewport(), to, Qt::LeftButton);
            QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, to);
        };
        drag(line(3), line(1));
        drag(line(0), line(3) + QPoint(0, 50));
    });
    EXPECT_THAT(NamesOf(*Attributes), ElementsAre("name", "notes", "web", "phone"));
}

TEST_F(SettingsDialog, DisplayOptionsRebuildTheWindowWithoutModifyingTheBook)
{
    const TZirozuzovezSettings& settings = document.Settings;
    const auto shown = [&] {
        const TMVSettingsStorageFont& font = settings.DisplayFont;
        return std::tuple(font.Name, font.Size, font.Color.GetAsInteger(), settings.LineHeight);
    };
    EXPECT_TRUE(Visit(spDisplay, [&] { Type("SpinAttributeFontSize", "12"); }));
    EXPECT_TRUE(Visit(spDisplay, [&] {
        script.Dialog([](QWidget& fonts) {
            Find<QComboBox>(fonts, "ComboFontColor").setCurrentText(u"Red"_qs);
            ClickButton(fonts, "OK");
        });
        ClickButton(*dialog, "Edit Font");
    }));
    EXPECT_EQ(shown(), std::tuple("MS Sans Serif", 12, 0x0000FF, 24));
    EXPECT_TRUE(settings.DisplayFont.Valid);

    EXPECT_TRUE(Visit(spDisplay, [&] {
        script.Message("Set the display options to their default values?", "Yes");
        ClickButton(*dialog, "Default");
    }));
    EXPECT_EQ(shown(), std::tuple("MS Sans Serif", 8, 0, 16));
    EXPECT_FALSE(document.Modified);
}

TEST_F(SettingsDialog, TabGoesThroughAPageInReadingOrder)
{
    QStringList visited;
    Visit(spAttributes, [&] {
        AttributeList().setFocus();
        for (int step = 0; step < 10; ++step) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            visited << dialog->focusWidget()->objectName();
        }
    });
    EXPECT_EQ(ToBytes(visited.join(u' ')),
              "ButtonAddAttribute ButtonDeleteAttribute ComboAttributeType EditAttributeCaption "
              "CheckAttributeVisible SpinEditAttributeLines CheckAttributePrint ComboPrintSeparator "
              "ButtonCancel ButtonOK");
}

} // namespace
} // namespace pelmora
