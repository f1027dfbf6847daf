#include "support/ui/Ui.h"

#include "platform/ui/Strings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << testing::PrintToString(text.toStdString());
}

void PrintTo(const QPoint& point, std::ostream* stream)
{
    *stream << point.x() << "," << point.y();
}

void PrintTo(const QSize& size, std::ostream* stream)
{
    *stream << size.width() << "x" << size.height();
}

void PrintTo(const QRect& rect, std::ostream* stream)
{
    *stream << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}

namespace pelmora {

void PrintTo(TColor color, std::ostream* stream)
{
    *stream << "0x" << QString::number(color.Value, 16).toUpper().rightJustified(6, u'0').toStdString();
}

void PrintTo(const TRect& rect, std::ostream* stream)
{
    *stream << "{" << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << "}";
}

namespace test {

bool WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 20'000);
}

void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(WaitFor([&] { return window.isActiveWindow(); }));
}

QImage Render(QWidget& widget)
{
    return widget.grab().toImage();
}

TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

void MoveMouse(QWidget& widget, QPoint position, Qt::MouseButtons buttons)
{
    // Controls look for the pointer itself to tell when it has left them.
    QCursor::setPos(widget.mapToGlobal(position));
    QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, buttons, {});
    QApplication::sendEvent(&widget, &move);
}

void ClickButton(QWidget& dialog, const char* caption)
{
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible() && StripHotkey(button->text()) == ToQString(caption))
            return button->click();
    throw std::runtime_error(std::string("No button ") + caption);
}

QStringList TabOrder(QWidget& from, int count)
{
    QStringList names;
    for (QWidget* next = from.nextInFocusChain(); next != &from && names.size() < count;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled())
            names << next->objectName();
    }
    return names;
}

DialogScript::DialogScript()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
}

DialogScript::~DialogScript()
{
    EXPECT_EQ(steps_.size(), 0u) << "An expected dialog never opened";
}

DialogScript& DialogScript::Message(const std::string& text, const char* button)
{
    return Dialog([=](QWidget& dialog) {
        EXPECT_THAT(ToBytes(dynamic_cast<QMessageBox&>(dialog).text()), testing::HasSubstr(text));
        ClickButton(dialog, button);
    });
}

DialogScript& DialogScript::File(const std::string& path)
{
    return Dialog([=](QWidget& widget) {
        QDialog& dialog = dynamic_cast<QFileDialog&>(widget);
        Find<QLineEdit>(dialog, "fileNameEdit").setText(ToQString(path));
        path.empty() ? dialog.reject() : dialog.accept();
    });
}

DialogScript& DialogScript::Dialog(std::function<void(QWidget&)> step)
{
    steps_.push_back(std::move(step));
    return *this;
}

void DialogScript::Poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || open_.contains(dialog))
        return;
    // The step runs outside this timer, which must go on ticking for the dialogs that the step opens.
    open_ << dialog;
    QTimer::singleShot(0, &timer_, [this, dialog, alive = QPointer(dialog)] {
        if (alive)
            Play(*dialog);
        open_.removeOne(dialog);
    });
}

void DialogScript::Play(QWidget& dialog)
{
    const QPointer alive(&dialog);
    try {
        if (steps_.empty())
            throw std::runtime_error("Unexpected dialog");
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        step(dialog);
    } catch (const std::exception& error) {
        const auto* box = qobject_cast<QMessageBox*>(alive);
        ADD_FAILURE() << error.what() << ": "
                      << (box     ? ToBytes(box->text())
                          : alive ? ToBytes(dialog.windowTitle())
                                  : "");
        if (alive)
            dialog.hide();
    }
}

} // namespace test
} // namespace pelmora
