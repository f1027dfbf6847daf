#include "platform/ui/Control.h"

#include "platform/system/Exception.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Theme.h"
#include "support/ui/Ui.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>

namespace pelmora::test {
namespace {

TEST(Control, AlignsItsChildrenBeforeItIsShown)
{
    TControl parent, top(&parent), right(&parent);
    QLineEdit client(&parent);
    top.SetHeight(20);
    right.SetWidth(30);
    SetAlignOf(client, alClient);
    right.SetAlign(alRight);
    top.SetAlign(alTop);
    parent.SetBounds(0, 0, 200, 100);
    EXPECT_EQ(right.BoundsRect(), (TRect{170, 20, 200, 100}));
    EXPECT_EQ(client.geometry(), QRect(0, 20, 170, 80));

    top.hide();
    right.SetWidth(50);
    EXPECT_EQ(client.geometry(), QRect(0, 0, 150, 100));
}

TEST(Control, AFailingHandlerShowsItsMessage)
{
    TControl control;
    QLineEdit edit;
    Connect(&control, &TControl::OnClick, &control, [] { throw Exception("one\rtwo"); });
    Connect(&edit, &QLineEdit::textChanged, &edit,
            [](const QString& text) { throw Exception(text.toStdString()); });

    DialogScript script;
    script.Message("one\ntwo").Message("typed");
    QTest::mouseClick(&control, Qt::LeftButton);
    edit.setText(u"typed"_qs);
}

TEST(Control, IsLeftOnceThePointerIsNoLongerOnItForTheUserToSee)
{
    QWidget window, other;
    window.setGeometry(100, 100, 200, 100);
    other.setGeometry(400, 100, 100, 100);
    TControl control(&window);
    control.SetBounds(10, 10, 50, 50);
    QDialog dialog(&window);
    ShowActive(window);
    const QSignalSpy enters(&control, &TControl::OnMouseEnter);
    const QSignalSpy leaves(&control, &TControl::OnMouseLeave);
    const auto enterAsQtDoes = [&] {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&control, &enter);
    };
    const auto pointHere = [&] { MoveMouse(control, {5, 5}); };
    const struct {
        const char* what;
        std::function<void()> come, go, back;
    } cases[] = {
        // As after a menu or a dialog that closed over the control.
        {"an enter of a pointer that had gone on",
         [&] {
             QCursor::setPos(other.geometry().center());
             enterAsQtDoes();
         },
         [] {}, [] {}},
        {"a modal dialog", pointHere, [&] { dialog.open(); },
         [&] {
             dialog.reject();
             ShowActive(window);
         }},
        {"another window made active", pointHere, [&] { ShowActive(other); }, [&] { ShowActive(window); }},
        {"hidden", pointHere, [&] { control.hide(); }, [&] { control.show(); }},
    };
    for (const auto& [what, come, go, back] : cases) {
        const qsizetype before = leaves.size();
        come();
        go();
        EXPECT_TRUE(WaitFor([&] { return leaves.size() == before + 1; })) << what;
        back();
    }
    QCursor::setPos(other.geometry().center());
    EXPECT_TRUE(WaitFor([&] { return enters.size() == leaves.size(); }));
    // Qt's own leave comes too late.
    const qsizetype left = leaves.size();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
    EXPECT_EQ(leaves.size(), left);
}

TEST(Dialogs, ADismissedQuestionIsNotAnsweredNo)
{
    DialogScript script;
    script.Dialog([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); })
        .Dialog([](QWidget& box) { box.close(); })
        .Message("Save?", "No");
    for (const TModalResult expected : {mrCancel, mrCancel, mrNo})
        EXPECT_EQ(MessageDlg(u"Save?"_qs, mtConfirmation, {mrYes, mrNo}), expected);
}

TEST(Dialogs, AFormHearsOfShowingAndHidingOnce)
{
    struct Form : TForm {
        std::string log;
        void FormShow() override { log += "show "; }
        void FormHide() override { log += "hide "; }
    } form;
    DialogScript script;
    script.Dialog([&](QWidget&) { form.SetModalResult(mrOk); }).Dialog([&](QWidget&) { form.close(); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.log, "show hide show hide ");
}

TEST(Theme, TellsOfANewPalette)
{
    const QSignalSpy changes(&TTheme::Current(), &TTheme::OnChange);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::darkGray));
    EXPECT_TRUE(WaitFor([&] { return !changes.isEmpty(); }));
    QApplication::setPalette(before);
}

} // namespace
} // namespace pelmora::test
