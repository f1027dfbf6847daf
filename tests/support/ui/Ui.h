#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <stdexcept>

void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QPoint& point, std::ostream* stream);
void PrintTo(const QSize& size, std::ostream* stream);
void PrintTo(const QRect& rect, std::ostream* stream);

namespace pelmora {

void PrintTo(TColor color, std::ostream* stream);
void PrintTo(const TRect& rect, std::ostream* stream);

namespace test {

/// The descendant of that name and type. Throws when there is none.
template <class T = QWidget>
T& Find(const QObject& root, const char* name)
{
    if (T* found = root.findChild<T*>(QString::fromUtf8(name)))
        return *found;
    throw std::runtime_error(std::string("No control named ") + name);
}

/// Runs the event loop until the condition holds; false when it never does.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);
/// Shows the window and waits until it has the keyboard.
void ShowActive(QWidget& window);

QImage Render(QWidget& widget);
TColor PixelAt(const QImage& image, int x, int y);
/// A screen colour written as 0xRRGGBB.
constexpr TColor Screen(int rgb)
{
    return Rgb(rgb >> 16, rgb >> 8, rgb);
}

/// Moves the mouse over a point of the widget with these buttons held, and the pointer there.
void MoveMouse(QWidget& widget, QPoint position, Qt::MouseButtons buttons = {});
/// Clicks the button with this caption, written without its hot-key mark.
void ClickButton(QWidget& dialog, const char* caption);
/// The names of the next controls that the Tab key reaches from this one.
QStringList TabOrder(QWidget& from, int count);

/// Plays the user in the modal dialogs that open while it lives, in the order of its steps. A dialog that no
/// step expects fails the test and is dismissed, and so does a step that is left over.
class DialogScript {
public:
    DialogScript();
    ~DialogScript();

    /// A message box whose text holds `text` (lines are broken by "\n"), answered with a button.
    DialogScript& Message(const std::string& text, const char* button = "OK");
    /// A file dialog, answered with a path, or cancelled when that is empty.
    DialogScript& File(const std::string& path);
    /// Any dialog. The step must close it; dialogs that open meanwhile go to the steps that follow.
    DialogScript& Dialog(std::function<void(QWidget&)> step);

    bool Done() const { return steps_.empty() && open_.isEmpty(); }

private:
    void Poll();
    void Play(QWidget& dialog);

    std::deque<std::function<void(QWidget&)>> steps_;
    QWidgetList open_;
    QTimer timer_;
};

} // namespace test
} // namespace pelmora
