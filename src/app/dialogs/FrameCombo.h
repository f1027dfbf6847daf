#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace pelmora {

/// A text box with a drop-down list and buttons to paste, copy and clear. Enter and Escape go to its owner.
class TFrameCombo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY onChange)

public:
    explicit TFrameCombo(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& value);
    /// Also selects the whole text.
    void FocusEdit();

Q_SIGNALS:
    void onChange();
    void onKeyDown(int key, Qt::KeyboardModifiers shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButton(const char* actionName, const char* buttonName, const QString& hint,
                   void (*command)(QWidget*));

    QComboBox* combo_;
    QLineEdit* edit_;
};

} // namespace pelmora
