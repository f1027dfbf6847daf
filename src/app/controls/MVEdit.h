#pragma once

#include "platform/ui/Color.h"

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
    /// Lines are separated by CR LF.
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void SetReadOnly(bool readOnly) = 0;

    /// Shows a stored text. A box cannot show every text faithfully, so what it does show is remembered.
    void Fill(const QString& text);
    /// Whether the text has changed since it was filled in or last asked about.
    bool TakeChange();

    TColor GetBorderColor() const { return borderColor_; }
    void SetBorderColor(TColor color);
    /// Stretches the box towards the right edge of the room it has, and puts the border around it.
    void FitToOwner(int clientWidth);

protected:
    explicit TValueBox(QWidget& widget);

private:
    QWidget& widget_;
    QPointer<QFrame> shape_;
    TColor borderColor_;
    QString knownText_;
};

/// The box of a value of one line.
class TMVEdit : public QLineEdit, public TValueBox {
    Q_OBJECT

public:
    explicit TMVEdit(QWidget& owner);

    QString Text() const override { return text(); }
    void SetText(const QString& text) override;
    void SetReadOnly(bool readOnly) override { setReadOnly(readOnly); }
};

/// The box of a value of several lines.
class TMVMemo : public QPlainTextEdit, public TValueBox {
    Q_OBJECT

public:
    explicit TMVMemo(QWidget& owner);

    QString Text() const override;
    void SetText(const QString& text) override { setPlainText(text); }
    void SetReadOnly(bool readOnly) override;
};

} // namespace pelmora
