#include "app/dialogs/FSearch.h"

#include "model/ClassZirozuzovez.h"
#include "platform/ui/Strings.h"
#include "support/ui/Ui.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace pelmora::test {
namespace {

TEST(FindWindow, ClipboardCommandsActOnTheSelectionOrOnEverything)
{
    const TZirozuzOvez book;
    TFormSearch form;
    ShowActive(form);
    auto& edit = Find<QLineEdit>(form, "EditInputString");
    form.SetSearchText(u"one two"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"one two"_qs);

    edit.setSelection(0, 4);
    for (const char* button : {"Copy", "Clear", "Paste", "Paste"})
        ClickButton(form, button);
    EXPECT_EQ(form.GetSearchText(), u"one one two"_qs);
    ClickButton(form, "Clear");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form.result(), mrCancel);
}

TEST(FindWindow, AChoiceLastsWhileTheBookHasThatPosition)
{
    const TZirozuzOvez book;
    Attributes->Add().Name = "Town";
    TFormSearch form;
    const auto reopen = [&] {
        form.hide();
        form.show();
        return form.GetAttributeName();
    };
    EXPECT_EQ(reopen(), "");
    Find<QComboBox>(form, "ComboAttributes").setCurrentIndex(1);
    EXPECT_EQ(reopen(), "town");
    Attributes->Clear();
    EXPECT_EQ(reopen(), "");
}

TEST(FindWindow, CaptionsOfAnyLengthShowShortAndFindByTheirNames)
{
    const TZirozuzOvez book;
    const std::string huge(2'000'000, 'c');
    Categories->Add() = {.Name = "pals", .Caption = huge};
    TAttribute& town = Attributes->Add();
    town.Name = "town";
    town.Caption = huge;
    TFormSearch form;
    ShowActive(form);
    for (const char* name : {"ComboCategories", "ComboAttributes"}) {
        auto& combo = Find<QComboBox>(form, name);
        ASSERT_EQ(combo.count(), 2);
        EXPECT_LE(combo.itemText(1).size(), kLongestCaption);
        combo.setCurrentIndex(1);
    }
    EXPECT_EQ(form.GetCategoryName(), "pals");
    EXPECT_EQ(form.GetAttributeName(), "town");
    // Nor do the boxes of the options widen the window.
    const int narrow = form.width();
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(Find(form, "PanelOptions").isVisible());
    EXPECT_LT(form.width(), narrow + 100);
}

} // namespace
} // namespace pelmora::test
