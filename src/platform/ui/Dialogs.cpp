#include "platform/ui/Dialogs.h"

#include "platform/system/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WorkArea.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeView>
#include <QWindow>

namespace pelmora {

namespace {

/// What a window manager's icon and buttons take beside a title, with some to spare.
constexpr int kTitleRoom = 160;

/// Runs a dialog and hands the keyboard back to its owner. When a question ends a dialog, both close at once,
/// and a window manager may then focus neither the owner nor anything else.
int RunModal(QDialog& dialog)
{
    const TNormalCursor cursor;
    const int result = dialog.exec();
    if (QWidget* owner = dialog.parentWidget(); owner && owner->window()->isVisible())
        owner->window()->activateWindow();
    return result;
}

/// A message box that can always be dismissed without an answer. Qt's own would pick "No" for the user.
class TMessageBox : public QMessageBox {
public:
    TMessageBox(Icon icon, const QString& title, QString text)
        : QMessageBox(icon, title, {}, NoButton,
                      QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                        : QApplication::activeWindow())
    {
        setTextFormat(Qt::PlainText);
        setText(ShownMessage(text.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n')));
        // A short message would leave the window manager too little room for the title beside its buttons.
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addItem(new QSpacerItem(fontMetrics().horizontalAdvance(title) + kTitleRoom, 0),
                          grid->rowCount(), 0, 1, grid->columnCount());
    }

    TModalResult Ask(std::initializer_list<TModalResult> answers, TModalResult preferred = mrNone)
    {
        TModalResult result = mrCancel;
        for (const TModalResult answer : answers) {
            QPushButton* button = addButton(Caption(answer), AcceptRole);
            connect(button, &QPushButton::clicked, this, [&result, answer] { result = answer; });
            if (answer == preferred || (preferred == mrNone && !defaultButton()))
                setDefaultButton(button);
        }
        RunModal(*this);
        return result;
    }

protected:
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel))
            reject();
        else
            QMessageBox::keyPressEvent(event);
    }

private:
    static QString Caption(TModalResult answer)
    {
        switch (answer) {
        case mrYes: return u"&Yes"_qs;
        case mrNo: return u"&No"_qs;
        case mrCancel: return u"&Cancel"_qs;
        default: return u"&OK"_qs;
        }
    }
};

QStringList NameFilters(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].section(u'(', 0, 0).trimmed();
        const QString patterns = QString(parts[i + 1]).replace(u"*.*"_qs, u"*"_qs).replace(u';', u' ');
        filters << u"%1 (%2)"_qs.arg(description, patterns);
    }
    return filters;
}

/// Qt's own dialog gives its columns and its list of places room for short texts only.
void MakeRoomForNames(QFileDialog& dialog)
{
    constexpr QSize kSize(760, 460);
    constexpr int kPlacesWidth = 180;
    dialog.resize(kSize);
    if (auto* details = dialog.findChild<QTreeView*>(u"treeView"_qs)) {
        for (int column = 1; column < details->header()->count(); ++column)
            details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    if (auto* splitter = dialog.findChild<QSplitter*>(u"splitter"_qs))
        splitter->setSizes({kPlacesWidth, kSize.width() - kPlacesWidth});
}

std::optional<QString> ChooseFile(QWidget* owner, const TFileDialogOptions& options,
                                  QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, options.Title, options.InitialDir);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.OverwritePrompt);
    // A desktop's own dialog would get the default extension only after it has asked about overwriting.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(options.DefaultExt);
    if (!options.Filter.isEmpty())
        dialog.setNameFilters(NameFilters(options.Filter));
    dialog.selectFile(options.FileName);
    MakeRoomForNames(dialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

} // namespace

TForm::TForm(QWidget* owner) : QDialog(owner) {}

TModalResult TForm::ShowModal()
{
    return static_cast<TModalResult>(RunModal(*this));
}

void TForm::SetModalResult(TModalResult result)
{
    done(result);
}

void TForm::EndWith(QAbstractButton* button, TModalResult result)
{
    connect(button, &QAbstractButton::clicked, this, [this, result] { SetModalResult(result); });
}

void TForm::setVisible(bool visible)
{
    if (visible != isVisible())
        Guard([&] { visible ? FormShow() : FormHide(); });
    // Qt centres a dialog each time it shows until it has been moved by the program. A window that comes
    // back stays where it was, also where the user moved it.
    if (!visible && isVisible())
        setAttribute(Qt::WA_Moved);
    QDialog::setVisible(visible);
}

void TForm::showEvent(QShowEvent* event)
{
    if (position_ == poScreenCenter && !event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        const QWidget& owner = parentWidget() ? *parentWidget()->window() : *this;
        // The frame is drawn later; until then, the owner's is the best guess.
        const QWindow* framed = owner.windowHandle();
        const QMargins frame = framed && owner.isVisible() ? framed->frameMargins() : QMargins();
        const QRect window = geometry().marginsAdded(frame);
        const QRect area = (owner.screen() ? owner.screen() : screen())->availableGeometry();
        move(pos() + area.center() - window.center());
        // The keeper of the work area saw this window before it was centred.
        FitAsItShows(*this);
    }
    QDialog::showEvent(event);
}

void TForm::done(int result)
{
    const TModalResult answer = result == Rejected ? mrCancel : static_cast<TModalResult>(result);
    bool mayClose = false;
    Guard([&] { mayClose = FormCloseQuery(answer); });
    if (mayClose)
        QDialog::done(answer);
}

void ShowMessage(const QString& text)
{
    TMessageBox(QMessageBox::NoIcon, QApplication::applicationName(), text).Ask({mrOk});
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, std::initializer_list<TModalResult> buttons,
                        TModalResult defaultButton)
{
    static const std::pair<QMessageBox::Icon, QString> kLooks[] = {
        {QMessageBox::Warning, u"Warning"_qs},
        {QMessageBox::Critical, u"Error"_qs},
        {QMessageBox::Information, u"Information"_qs},
        {QMessageBox::Question, u"Confirm"_qs}};
    return TMessageBox(kLooks[type].first, kLooks[type].second, text).Ask(buttons, defaultButton);
}

void ShowException(const std::exception& error)
{
    if (dynamic_cast<const EAbort*>(&error))
        return;
    TMessageBox(QMessageBox::Critical, QApplication::applicationName(), ToQString(error.what())).Ask({mrOk});
}

void Beep()
{
    QApplication::beep();
}

std::optional<QString> ChooseFileToOpen(QWidget* owner, const TFileDialogOptions& options)
{
    return ChooseFile(owner, options, QFileDialog::AcceptOpen);
}

std::optional<QString> ChooseFileToSave(QWidget* owner, const TFileDialogOptions& options)
{
    return ChooseFile(owner, options, QFileDialog::AcceptSave);
}

} // namespace pelmora
