#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Memo.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <string>

namespace pelmora {

/// What the one-line and the multi-line value box share: a border of any colour, drawn by a shape that lies
/// behind the box, and the memory of the text that the box was filled with.
class TValueBox {
public:
    virtual ~TValueBox();
    Q_DISABLE_COPY_MOVE(TValueBox)

    /// By name, since the definitions are replaced while the box lives.
    std::string AttributeName;

    QWidget& Widget() const { return widget_; }
    /// Lines are separated by CR LF. A value too long to be shown is returned whole.
    QString Text() const { return Cut() ? whole_ : ShownText(); }
    void SetText(const QString& text);
    void SetReadOnly(bool readOnly);

    /// Shows a stored text. A box cannot show every text faithfully, so what it does show is remembered. A
    /// text too long for Qt to lay out at once is shown cut short, and cannot be changed.
    void Fill(const QString& text);
    /// Whether the text has changed since it was filled in or last asked about.
    bool TakeChange();
    /// Whether the box shows only the start of its value.
    bool Cut() const { return !whole_.isNull(); }

    TColor GetBorderColor() const { return borderColor_; }
    void SetBorderColor(TColor color);
    /// Stretches the box towards the right edge of the room it has, and puts the border around it.
    void FitToOwner(int clientWidth);

protected:
    /// The widget, made without a parent, joins the owner after its border, which so lies behind it.
    TValueBox(QWidget& widget, QWidget& owner);

    virtual QString ShownText() const = 0;
    virtual void Show(const QString& text) = 0;
    virtual void ApplyReadOnly(bool readOnly) = 0;

private:
    QWidget& widget_;
    QPointer<QFrame> shape_;
    TColor borderColor_;
    QString knownText_;
    /// Null unless the box is cut.
    QString whole_;
    bool readOnly_ = false;
};

/// The box of a value of one line.
class TMVEdit : public QLineEdit, public TValueBox {
    Q_OBJECT

public:
    explicit TMVEdit(QWidget& owner);

protected:
    QString ShownText() const override { return text(); }
    void Show(const QString& text) override;
    void ApplyReadOnly(bool readOnly) override { setReadOnly(readOnly); }
};

/// The box of a value of several lines.
class TMVMemo : public QPlainTextEdit, public TValueBox {
    Q_OBJECT

public:
    explicit TMVMemo(QWidget& owner);

protected:
    QString ShownText() const override;
    void Show(const QString& text) override { FillMemo(*this, text); }
    void ApplyReadOnly(bool readOnly) override;
};

} // namespace pelmora
