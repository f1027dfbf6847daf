#include "platform/ui/WorkArea.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>

namespace pelmora {

namespace {

/// More than the usual window managers draw, in the screen's own pixels.
constexpr QMargins kGuessedFrame(8, 32, 8, 8);

QMargins KnownFrame(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle && window.isVisible() ? handle->frameMargins() : QMargins();
}

QMargins FrameOf(const QWidget& window)
{
    if (const QMargins own = KnownFrame(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (const QMargins frame = KnownFrame(*other); !frame.isNull())
            return frame;
    }
    const qreal ratio = std::max<qreal>(window.devicePixelRatioF(), 1);
    return {qCeil(kGuessedFrame.left() / ratio), qCeil(kGuessedFrame.top() / ratio),
            qCeil(kGuessedFrame.right() / ratio), qCeil(kGuessedFrame.bottom() / ratio)};
}

bool PlacesItself(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return type != Qt::Window && type != Qt::Dialog && type != Qt::Tool;
}

} // namespace

QRect FitIntoWorkArea(const QRect& frame, const QRect& workArea)
{
    const QSize size = frame.size().boundedTo(workArea.size());
    const int left =
        std::clamp(frame.left(), workArea.left(), workArea.left() + workArea.width() - size.width());
    const int top =
        std::clamp(frame.top(), workArea.top(), workArea.top() + workArea.height() - size.height());
    return {QPoint(left, top), size};
}

void FitWindowIntoWorkArea(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QMargins frame = FrameOf(window);
    // A top-level window's position is that of its frame.
    const QRect fitted =
        FitIntoWorkArea(QRect(window.pos(), window.size().grownBy(frame)), screen->availableGeometry());
    const QSize size = fitted.size().shrunkBy(frame);
    // A layout would keep the window at the size its contents ask for.
    if (window.minimumWidth() > size.width() || window.minimumHeight() > size.height())
        window.setMinimumSize(window.minimumSize().boundedTo(size));
    if (size != window.size())
        window.resize(size);
    if (fitted.topLeft() != window.pos())
        window.move(fitted.topLeft());
}

bool TWorkAreaKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (widget.isWindow() && !PlacesItself(widget))
            FitWindowIntoWorkArea(widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace pelmora
