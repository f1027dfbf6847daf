#pragma once

#include "platform/ui/Types.h"

#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace pelmora::inspector {

class TAcGridRowObject;

/// The button at the right end of the editor. It shows "..." whatever the editor's button style.
class TComboButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr int kWidth = 13;

    explicit TComboButton(QWidget* parent);
};

/// The list of the drop-down: a click or Enter chooses a line.
class TPopupListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

Q_SIGNALS:
    void OnChoose(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

/// The drop-down window below the editor.
class TComboPopup : public QFrame {
    Q_OBJECT

public:
    explicit TComboPopup(QWidget* editor);

    TPopupListBox& List() const { return *list_; }

private:
    TPopupListBox* list_;
};

/// A one-line editor with a button and a drop-down list of values, placed over a cell of a grid.
class TAcComboBox : public QLineEdit {
    Q_OBJECT

public:
    enum TInputChars {
        icAll,
        icAlpha,
        icAlphaNumeric,
        icNumeric,
        icTrueFalse,
        icDate,
        icMonthYear2,
        icMonthYear4,
        icDate6,
        icDate8
    };
    Q_ENUM(TInputChars)
    enum TButtonStyle { btnsNone, btnsDots, btnsDownArrow };
    Q_ENUM(TButtonStyle)

private:
    Q_PROPERTY(pelmora::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(pelmora::inspector::TAcComboBox::TInputChars InputChars READ InputChars WRITE SetInputChars)
    Q_PROPERTY(
        pelmora::inspector::TAcComboBox::TButtonStyle ButtonStyle READ ButtonStyle WRITE SetButtonStyle)

public:
    explicit TAcComboBox(QWidget* parent);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    /// The numeric kinds and the dates without separators take digits only; the others take anything.
    TInputChars InputChars() const { return inputChars_; }
    void SetInputChars(TInputChars value);
    /// `btnsNone` hides the button; the other two show it.
    TButtonStyle ButtonStyle() const { return buttonStyle_; }
    void SetButtonStyle(TButtonStyle value);

    TComboButton& Button() const { return *button_; }
    TComboPopup& Popup() const { return *popup_; }
    /// The values of the drop-down list.
    QStringList Items() const;
    void SetItems(const QStringList& items);
    /// Fills the list from the row object, and shows the button exactly when it has a value list. Without a
    /// row object the list is emptied and the button stays as it is.
    void LoadRowObjectValues(const TAcGridRowObject* row);

    /// Opens the list below the editor, on the line of the current text.
    void DropDown();
    void CloseUp();
    bool DroppedDown() const;

    /// Runs instead of opening the list when the button is clicked.
    std::function<void()> OnButtonClick;

Q_SIGNALS:
    /// The focus has gone elsewhere than to the drop-down.
    void OnFocusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ButtonClicked();
    void Choose(const QString& text);
    void PlaceButton();

    TComboButton* button_;
    TComboPopup* popup_;
    TAlignment alignment_ = taLeftJustify;
    TInputChars inputChars_ = icAll;
    TButtonStyle buttonStyle_ = btnsNone;
};

} // namespace pelmora::inspector
