#include "app/dialogs/FPasswordChange.h"

#include "storage/classZTPassword.h"
#include "support/ui/Ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace pelmora::test {
namespace {

class PasswordWizard : public testing::Test {
protected:
    void SetUp() override { password.SetPassword("sesame"); }

    static void Enter(const QString& text = {})
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    TZTPassword password;
    TFormPasswordChange wizard{password};
    DialogScript user;
};

TEST_F(PasswordWizard, StaysOnItsStepUntilTheEntryIsRight)
{
    ShowActive(wizard);
    user.Message("Error verifying password").Message("Error: Password has less than six positions");
    Enter(u"wrong"_qs);
    ShowActive(wizard);
    Enter(u"sesame"_qs);
    Enter();
    Enter(u"short"_qs);
    ShowActive(wizard);
    Enter(u"a b'c=d[e]f{g}~!0123456789"_qs);
    EXPECT_EQ(Find<QPushButton>(wizard, "ButtonNext").text(), u"&Finish"_qs);
    EXPECT_TRUE(password.Verify("sesame"));
    Enter(u"abcdefg~!012345"_qs);
    EXPECT_EQ(wizard.result(), mrOk);
    EXPECT_TRUE(password.Verify("abcdefg~!012345"));
    EXPECT_EQ(Find<QLineEdit>(wizard, "EditNewPassword1").text().trimmed(), QString());
}

TEST_F(PasswordWizard, TheTabKeyTakesTheButtonsFromLeftToRight)
{
    ShowActive(wizard);
    EXPECT_EQ(TabOrder(*QApplication::focusWidget(), 2), QStringList({u"ButtonCancel"_qs, u"ButtonNext"_qs}));
}

TEST_F(PasswordWizard, UnequalEntriesChangeNothing)
{
    ShowActive(wizard);
    user.Message("the two entries for the new password are unequal.");
    for (const QString& text : {u"sesame"_qs, QString(), u"secret1"_qs, u"secret2"_qs})
        Enter(text);
    EXPECT_EQ(wizard.result(), mrCancel);
    EXPECT_TRUE(password.Verify("sesame"));
}

TEST_F(PasswordWizard, RemovesThePassword)
{
    ShowActive(wizard);
    Enter(u"sesame"_qs);
    ClickButton(wizard, "I want to disable the password option");
    ClickButton(wizard, "Finish");
    EXPECT_EQ(wizard.result(), mrOk);
    EXPECT_FALSE(password.HasPassword());
}

} // namespace
} // namespace pelmora::test
