#pragma once

#include "platform/ui/Types.h"

#include <QDialog>
#include <QString>

#include <initializer_list>
#include <optional>

class QAbstractButton;

namespace pelmora {

/// Where a form first appears: in the middle of its owner, or of the work area of the screen that its owner
/// is on. Shown again, it stays where it was.
enum TFormPosition { poOwnerFormCenter, poScreenCenter };

/// A dialog window that is shown modally and ends with a `TModalResult`. Escape and closing it give
/// `mrCancel`.
class TForm : public QDialog {
    Q_OBJECT

public:
    explicit TForm(QWidget* owner = nullptr);

    TFormPosition Position() const { return position_; }
    void SetPosition(TFormPosition value) { position_ = value; }

    TModalResult ShowModal();
    void SetModalResult(TModalResult result);
    /// Makes the button end the dialog.
    void EndWith(QAbstractButton* button, TModalResult result);

    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    /// These run guarded: just before the window appears, before it may close, and just before it disappears.
    virtual void FormShow() {}
    virtual bool FormCloseQuery(TModalResult) { return true; }
    virtual void FormHide() {}

    void showEvent(QShowEvent* event) override;

private:
    TFormPosition position_ = poOwnerFormCenter;
};

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

/// Messages are plain text, and any of CR, LF and CR LF breaks a line.
void ShowMessage(const QString& text);
/// Closing the box without an answer gives `mrCancel`, whatever its buttons. The first button is the default
/// unless another is named.
TModalResult MessageDlg(const QString& text, TMsgDlgType type, std::initializer_list<TModalResult> buttons,
                        TModalResult defaultButton = mrNone);
void Beep();

struct TFileDialogOptions {
    QString Title = {};
    /// Pairs of a description and its patterns, all separated by "|".
    QString Filter = {};
    QString DefaultExt = {};
    QString InitialDir = {};
    QString FileName = {};
    bool OverwritePrompt = true;
};

/// The chosen file, or nothing when the user cancels.
std::optional<QString> ChooseFileToOpen(QWidget* owner, const TFileDialogOptions& options);
std::optional<QString> ChooseFileToSave(QWidget* owner, const TFileDialogOptions& options);

} // namespace pelmora
