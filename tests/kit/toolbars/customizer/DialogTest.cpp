#include "Program.h"
#include "support/TempFolder.h"

#include "kit/toolbars/glow/KitGlowButton.h"

#include <QGroupBox>
#include <QPushButton>

namespace pelmora::test {
namespace {

class CustomizerDialog : public testing::Test {
protected:
    Program::TSetup Setup() const { return {.Store = (folder_ / "bars.ini").string()}; }

    const TempFolder folder_;
};

void Send(QWidget& widget, QEvent::Type type, QPoint position, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, widget.mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
    QApplication::sendEvent(&widget, &event);
}

/// Drags a line of one list to a point of the other's lines, or of its own.
void Drag(QListWidget& source, int row, QListWidget& target, QPoint to)
{
    QWidget& viewport = *source.viewport();
    const QPoint start = source.visualItemRect(source.item(row)).center();
    const QPoint end = viewport.mapFromGlobal(target.viewport()->mapToGlobal(to));
    Send(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
    Send(viewport, QEvent::MouseMove, start + QPoint(6, 0), Qt::LeftButton);
    Send(viewport, QEvent::MouseMove, end, Qt::LeftButton);
    Send(viewport, QEvent::MouseButtonRelease, end, {});
}

QPoint LineCentre(QListWidget& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

TEST_F(CustomizerDialog, ListsAndControlsAreFilledFromTheToolBar)
{
    auto setup = Setup();
    setup.BeforeLoad = [](Program& program) {
        auto* glowing = new glow::TKitGlowButton(program.bar);
        glowing->setObjectName(u"g"_qs);
        glowing->SetCaption(u"Glow"_qs);
        program.bar->SetCaption(u"Tools"_qs);
        program.Button(0).SetGlyphPosition(gpBottom);
    };
    Program program(setup);
    Customize(program, [&](TCustomizerForm& dialog) {
        EXPECT_EQ(Entries(dialog), "a b c Separator d Glow");
        EXPECT_EQ(ItemList(dialog).currentRow(), 0);
        EXPECT_EQ(CommandList(dialog).count(), 3);
        EXPECT_EQ(CommandList(dialog).currentRow(), 0);
        const auto& icon = Find<QComboBox>(dialog, "CmBxIcon");
        EXPECT_EQ(icon.count(), 3);
        EXPECT_EQ(icon.itemText(2), u"None"_qs);
        EXPECT_EQ(icon.currentIndex(), 1);
        EXPECT_EQ(Find<QLineEdit>(dialog, "EdtCaption").text(), u"Tools"_qs);
        EXPECT_EQ(Find<QComboBox>(dialog, "CmBxGlphPos").currentIndex(), gpBottom);
        EXPECT_FALSE(Find<QCheckBox>(dialog, "ChkLargeIcon").isChecked());
        EXPECT_EQ(dialog.windowTitle(), u"Customize Toolbar"_qs);
        EXPECT_FALSE(dialog.Modified());
    });

    auto bare = Setup();
    bare.BeforeLoad = [](Program& program) {
        program.customizer->Commands.clear();
        program.bar->SetImages(nullptr);
        program.customizer->Images = nullptr;
    };
    Program plain(bare);
    Customize(plain, [](TCustomizerForm& dialog) {
        EXPECT_EQ(CommandList(dialog).count(), 0);
        EXPECT_FALSE(Find<QToolButton>(dialog, "AddButton").isEnabled());
        const auto& icon = Find<QComboBox>(dialog, "CmBxIcon");
        EXPECT_FALSE(icon.isVisible());
        EXPECT_EQ(icon.count(), 1);
        EXPECT_EQ(icon.itemText(0), u"None"_qs);
    });
}

TEST_F(CustomizerDialog, EntriesMoveAndGoAsTheButtonsSay)
{
    Program program(Setup());
    Customize(
        program,
        [](TCustomizerForm& dialog) {
            QListWidget& list = ItemList(dialog);
            list.setCurrentRow(4);
            Press(dialog, "DownButton");
            Press(dialog, "BottomButton");
            EXPECT_FALSE(dialog.Modified());
            Press(dialog, "TopButton");
            EXPECT_TRUE(dialog.Modified());
            Press(dialog, "DownButton");
            EXPECT_EQ(Entries(dialog), "a d b c Separator");
            EXPECT_EQ(list.currentRow(), 1);

            list.setCurrentRow(4);
            Press(dialog, "DeleteButton");
            EXPECT_EQ(list.currentRow(), 3);
            list.setCurrentRow(1);
            Press(dialog, "DeleteButton");
            EXPECT_EQ(Entries(dialog), "a b c");
            EXPECT_EQ(list.currentRow(), 1);
        },
        "Cancel");
    EXPECT_EQ(program.Items(), "abc|d");
}

TEST_F(CustomizerDialog, DeletingTheOnlyEntryLeavesNothingSelected)
{
    auto setup = Setup();
    setup.Design = "a";
    Program program(setup);
    Customize(
        program,
        [](TCustomizerForm& dialog) {
            Press(dialog, "DeleteButton");
            EXPECT_EQ(ItemList(dialog).count(), 0);
            EXPECT_EQ(ItemList(dialog).currentRow(), -1);
            for (const char* name : {"DeleteButton", "ClearButton", "UpButton", "DownButton", "BtnEdit"})
                EXPECT_FALSE(Find<QToolButton>(dialog, name).isEnabled()) << name;
        },
        "Cancel");
}

TEST_F(CustomizerDialog, ClearingAsksFirst)
{
    Program program(Setup());
    DialogScript script;
    script
        .Dialog(InCustomizer(
            [](TCustomizerForm& dialog) {
                Press(dialog, "ClearButton");
                EXPECT_EQ(Entries(dialog), "a b c Separator d");
                EXPECT_FALSE(dialog.Modified());
                Press(dialog, "ClearButton");
                EXPECT_EQ(ItemList(dialog).count(), 0);
                EXPECT_TRUE(dialog.Modified());
            },
            "Cancel"))
        .Message("Are you sure that you want to clear ToolBar?", "No")
        .Message("Are you sure that you want to clear ToolBar?", "Yes");
    program.customizer->ShowCustomizer();
    EXPECT_TRUE(script.Done());
}

TEST_F(CustomizerDialog, LinesAreDraggedWithinTheListAndCommandsOntoIt)
{
    Program program(Setup());
    Customize(program, [](TCustomizerForm& dialog) {
        QListWidget& list = ItemList(dialog);
        Drag(list, 0, list, {20, list.viewport()->height() - 3});
        EXPECT_EQ(Entries(dialog), "a b c Separator d");
        EXPECT_FALSE(dialog.Modified());
        Drag(list, 0, list, LineCentre(list, 2));
        EXPECT_EQ(Entries(dialog), "b c a Separator d");
        EXPECT_TRUE(dialog.Modified());
        CommandList(dialog).setCurrentRow(2);
        Drag(CommandList(dialog), 2, list, LineCentre(list, 4));
        EXPECT_EQ(Entries(dialog), "b c a Dial Separator d");
        Drag(CommandList(dialog), 1, CommandList(dialog), LineCentre(CommandList(dialog), 0));
        EXPECT_EQ(list.count(), 6);
    });
    EXPECT_EQ(program.Items(), "bca[KitToolBarButton1]|d");
}

TEST_F(CustomizerDialog, AnOperationTheOptionsForbidStaysDisabled)
{
    const struct {
        const char* Button;
        bool TKitToolBarCustomizer::TOperationOptions::*Option;
    } cases[] = {
        {"AddButton", &TKitToolBarCustomizer::TOperationOptions::Add},
        {"DeleteButton", &TKitToolBarCustomizer::TOperationOptions::Delete},
        {"ClearButton", &TKitToolBarCustomizer::TOperationOptions::Clear},
        {"SeparatorButton", &TKitToolBarCustomizer::TOperationOptions::Separator},
        {"DownButton", &TKitToolBarCustomizer::TOperationOptions::Move},
        {"UpButton", &TKitToolBarCustomizer::TOperationOptions::Move},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        Program program(Setup());
        program.customizer->OperationOptions.*c.Option = false;
        Customize(
            program,
            [&](TCustomizerForm& dialog) {
                QListWidget& list = ItemList(dialog);
                list.setCurrentRow(2);
                CommandList(dialog).setCurrentRow(1);
                EXPECT_FALSE(Find<QToolButton>(dialog, c.Button).isEnabled());
                Press(dialog, c.Button);
                Drag(list, 2, list, LineCentre(list, 0));
                Drag(CommandList(dialog), 1, list, LineCentre(list, 0));
                const bool moves = c.Option == &TKitToolBarCustomizer::TOperationOptions::Move;
                const bool adds = c.Option == &TKitToolBarCustomizer::TOperationOptions::Add;
                // Without moving, pressing a line and leaving it only selects another.
                EXPECT_EQ(Entries(dialog), moves  ? "a Mail b c Separator d"
                                           : adds ? "c a b Separator d"
                                                  : "c Mail a b Separator d");
            },
            "Cancel");
    }
}

TEST_F(CustomizerDialog, WithoutToolBarOptionsTheLowerGroupGoes)
{
    auto setup = Setup();
    setup.BeforeLoad = [](Program& program) { program.customizer->ToolBarOptions = {false, false, false}; };
    Program program(setup);
    Customize(program, [](TCustomizerForm& dialog) {
        EXPECT_FALSE(Find<QGroupBox>(dialog, "GroupBox2").isVisible());
        EXPECT_EQ(dialog.height(), 363 - 65);
        EXPECT_EQ(Find<QPushButton>(dialog, "BtnOk").y(), 333 - 65);
        EXPECT_EQ(Find<QPushButton>(dialog, "BtnReset").y(), 333 - 65);
        Find<QLineEdit>(dialog, "EdtCaption").setText(u"Mine"_qs);
    });
    EXPECT_EQ(program.bar->Caption(), QString());

    auto glyphOnly = Setup();
    glyphOnly.BeforeLoad = [](Program& program) {
        program.customizer->ToolBarOptions = {false, false, true};
    };
    Program second(glyphOnly);
    Customize(
        second,
        [](TCustomizerForm& dialog) {
            const QWidget& label = Find(dialog, "LblGlphPos");
            EXPECT_EQ(label.x(), 6);
            EXPECT_EQ(Find(dialog, "CmBxGlphPos").x(), label.x() + label.width() + 5);
            EXPECT_FALSE(Find(dialog, "LblCaption").isVisible());
            EXPECT_FALSE(Find(dialog, "ChkLargeIcon").isVisible());
        },
        "Cancel");
}

TEST_F(CustomizerDialog, TheItemDialogEditsTheEntry)
{
    auto setup = Setup();
    setup.BeforeLoad = [](Program& program) {
        auto* glowing = new glow::TKitGlowButton(program.bar);
        glowing->setObjectName(u"g"_qs);
        glowing->SetCaption(u"Glow"_qs);
    };
    Program program(setup);
    DialogScript script;
    script
        .Dialog(InCustomizer([](TCustomizerForm& dialog) {
            ItemList(dialog).setCurrentRow(1);
            Press(dialog, "BtnEdit");
            EXPECT_EQ(Entries(dialog), "a Bravo c Separator d Glow");
            ItemList(dialog).setCurrentRow(5);
            Press(dialog, "BtnEdit");
            ItemList(dialog).setCurrentRow(3);
            EXPECT_FALSE(Find<QToolButton>(dialog, "BtnEdit").isEnabled());
        }))
        .Dialog([](QWidget& form) {
            EXPECT_EQ(Find<QLineEdit>(form, "EdtBtnCaption").text(), u"b"_qs);
            EXPECT_EQ(Find<QComboBox>(form, "CmBxGlyph").currentIndex(), 0);
            Find<QLineEdit>(form, "EdtBtnCaption").setText(u"Bravo"_qs);
            Find<QLineEdit>(form, "EdtBtnHint").setText(u"Second"_qs);
            Find<QCheckBox>(form, "ChkBtnShowCap").setChecked(true);
            Find<QCheckBox>(form, "ChkBtnVis").setChecked(false);
            Find<QComboBox>(form, "CmBxGlyph").setCurrentIndex(1);
            ClickButton(form, "OK");
        })
        .Dialog([](QWidget& form) {
            const auto& glyph = Find<QComboBox>(form, "CmBxGlyph");
            EXPECT_FALSE(glyph.isEnabled());
            EXPECT_EQ(glyph.count(), 0);
            ClickButton(form, "Cancel");
        });
    program.customizer->ShowCustomizer();
    EXPECT_TRUE(script.Done());
    const auto& b = program.Button(1);
    EXPECT_EQ(b.Caption(), u"Bravo"_qs);
    EXPECT_EQ(b.toolTip(), u"Second"_qs);
    EXPECT_TRUE(b.ShowCaption());
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(b.ImageIndex(), 1);
    EXPECT_TRUE(b.ForceImageIndex());
}

TEST_F(CustomizerDialog, AnAddedButtonLeftWithoutAnIconStoresTheImageCount)
{
    Program program(Setup());
    Customize(program, [](TCustomizerForm& dialog) {
        auto& icon = Find<QComboBox>(dialog, "CmBxIcon");
        icon.setCurrentIndex(icon.count() - 1);
        Press(dialog, "AddButton");
    });
    EXPECT_EQ(TIniFile(folder_ / "bars.ini").ReadString("Custom", "Name1.ImageIndex", ""), "2");
    EXPECT_EQ(program.Button(1).ImageIndex(), 2);
}

TEST_F(CustomizerDialog, AnEntrysTextStandsBesideItsImage)
{
    Program program(Setup());
    Customize(
        program,
        [](TCustomizerForm& dialog) {
            QListWidget& list = ItemList(dialog);
            const QRect line = list.visualItemRect(list.item(1));
            const QImage image = list.viewport()->grab().toImage();
            for (int y = line.top() + 2; y < line.top() + 18; ++y)
                for (int x = line.left() + 2; x < line.left() + 18; ++x)
                    ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
            bool text = false;
            for (int x = line.left() + 26; x < line.left() + 40; ++x)
                text = text || image.pixelColor(x, line.center().y()) !=
                                   image.pixelColor(line.right() - 2, line.center().y());
            EXPECT_TRUE(text);
        },
        "Cancel");
}

TEST_F(CustomizerDialog, TheDialogOpensBelowTheToolBarWithinTheScreen)
{
    Program program(Setup());
    program.window.show();
    const QRect bar = program.bar->geometry();
    const QPoint corner = program.dock->mapToGlobal(QPoint(bar.x() + bar.width() - 12, bar.bottom() + 2));
    // A window manager may add the frame only once the dialog shows, around the place given to the dialog.
    Customize(
        program,
        [&](TCustomizerForm& dialog) {
            EXPECT_THAT(corner,
                        testing::AnyOf(dialog.frameGeometry().topLeft(), dialog.geometry().topLeft()));
        },
        "Cancel");

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    program.window.move(screen.right() - 300, screen.bottom() - 100);
    Customize(
        program,
        [&](TCustomizerForm& dialog) {
            EXPECT_LE(dialog.geometry().right(), screen.right());
            EXPECT_LE(dialog.geometry().bottom(), screen.bottom());
            EXPECT_GT(dialog.geometry().right(), screen.right() - 20);
        },
        "Cancel");
}

} // namespace
} // namespace pelmora::test
