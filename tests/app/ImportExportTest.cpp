#include "app/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace pelmora::test {

namespace {

class ImportExport : public MainWindow {
protected:
    /// Plays the user who exchanges the names of all items with the file.
    static auto Exchange(const std::filesystem::path& file, const char* startButton)
    {
        return [=](QWidget& form) {
            form.findChild<QLineEdit*>()->setText(QString::fromStdString(file));
            Find<QComboBox>(form, "ComboCategories").setCurrentIndex(0);
            Find<QComboBox>(form, "ComboFieldSeparator").setCurrentIndex(0);
            Find<QListWidget>(form, "ListboxAttributes").item(0)->setCheckState(Qt::Checked);
            ClickButton(form, startButton);
            ClickButton(form, "Close");
        };
    }
};

TEST_F(ImportExport, ImportedItemsJoinTheBookOnlyWithConsent)
{
    StartWithSample();
    WriteBytes(home / "in.csv", "Bea\nEd\n");
    const auto import = [this](const char* answer) {
        user.Dialog(Exchange(home / "in.csv", "Start Import"))
            .Message("2 items")
            .Message("Add the imported", answer);
        Menu("MenuImport").Click();
    };

    import("No");
    EXPECT_EQ(book->Entities.Count(), 4);
    EXPECT_FALSE(book->Modified);
    import("Yes");
    EXPECT_EQ(Lines(), (Texts{"Ann", "Bea", "bob", "Cy", "Dee", "Ed"}));

    user.Message("Save changes before continuing with import?", "Cancel");
    Menu("MenuImport").Click();
}

TEST_F(ImportExport, TheExportHoldsWhatWasJustTyped)
{
    StartWithSample();
    ClickLine(0);
    Type(Name(), "a");
    user.Message("Save changes before continuing with export?", "Yes");
    user.Dialog(Exchange(home / "out.csv", "Start Export")).Message("4 items were exported.");
    QTest::mouseClick(&Find(*window, "ButtonExport"), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([this] { return user.Done(); }));
    EXPECT_EQ(ReadBytes(home / "out.csv"), "Anna\r\nbob\r\nCy\r\nDee\r\n");
}

} // namespace

} // namespace pelmora::test
