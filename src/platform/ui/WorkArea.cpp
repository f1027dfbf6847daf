#include "platform/ui/WorkArea.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace pelmora {

namespace {

/// The frame last seen round a window on the screen. A hidden window has none, and Qt reports a frame of
/// nothing for it, or the one it had, until the window manager has framed it again.
constexpr char kFrameProperty[] = "pelmoraWindowFrame";

/// The window manager's frame, as long as the window is on the screen.
QMargins FrameOnScreen(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle && window.isVisible() && handle->isExposed() ? handle->frameMargins() : QMargins();
}

void RememberFrame(QWidget& window)
{
    if (const QMargins frame = FrameOnScreen(window); !frame.isNull())
        window.setProperty(kFrameProperty, QVariant::fromValue(frame));
}

std::optional<QMargins> RememberedFrame(const QWidget& window)
{
    const QVariant frame = window.property(kFrameProperty);
    return frame.isValid() ? std::optional(frame.value<QMargins>()) : std::nullopt;
}

/// Another window's frame is the best guess for a window that has never been framed; without one, the
/// window itself must fit.
QMargins BorrowedFrame(const QWidget& window)
{
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window)
            continue;
        if (const QMargins frame = FrameOnScreen(*other); !frame.isNull())
            return frame;
        if (const std::optional<QMargins> frame = RememberedFrame(*other))
            return *frame;
    }
    return {};
}

/// A frame in the screen's pixels as window managers commonly draw it, for a window that has to fit before
/// any window has been framed.
constexpr QMargins kUsualFrame(8, 32, 8, 8);

QMargins UsualFrame(const QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    return {qCeil(kUsualFrame.left() / ratio), qCeil(kUsualFrame.top() / ratio),
            qCeil(kUsualFrame.right() / ratio), qCeil(kUsualFrame.bottom() / ratio)};
}

bool PlacesItself(const QWidget& window)
{
    // A window that the window manager passes over, such as the icon that the notification area embeds, has
    // no frame and is placed by whoever shows it.
    const Qt::WindowType type = window.windowType();
    return (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) ||
           window.windowFlags().testFlag(Qt::BypassWindowManagerHint) ||
           window.windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

void Fit(QWidget& window, const QMargins& frame)
{
    const QScreen* screen = window.screen();
    if (!screen || window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect framed = window.geometry().marginsAdded(frame);
    const QRect fitted = FitIntoWorkArea(framed, screen->availableGeometry());
    if (fitted == framed)
        return;
    const QSize size = fitted.size().shrunkBy(frame);
    // A layout would keep the window at the size its contents ask for.
    if (window.minimumWidth() > size.width() || window.minimumHeight() > size.height())
        window.setMinimumSize(window.minimumSize().boundedTo(size));
    if (size != window.size())
        window.resize(size);
    // Qt places a window by its frame, or by its contents while it knows of no frame: only the shift is sure.
    if (const QPoint shift = fitted.topLeft() - framed.topLeft(); !shift.isNull())
        window.move(window.pos() + shift);
}

} // namespace

void FitAsItShows(QWidget& window)
{
    // A window shown again waits for its frame: where Qt says it is may still be where the frame was.
    if (RememberedFrame(window))
        return;
    QMargins frame = BorrowedFrame(window);
    // Only a window that cannot fit as it is takes a frame on trust; one that fits stays where it was put.
    if (const QScreen* screen = window.screen();
        frame.isNull() && screen && !screen->availableGeometry().contains(window.geometry()))
        frame = UsualFrame(window);
    Fit(window, frame);
}

QRect FitIntoWorkArea(const QRect& frame, const QRect& workArea)
{
    const QSize size = frame.size().boundedTo(workArea.size());
    const int left =
        std::clamp(frame.left(), workArea.left(), workArea.left() + workArea.width() - size.width());
    const int top =
        std::clamp(frame.top(), workArea.top(), workArea.top() + workArea.height() - size.height());
    return {QPoint(left, top), size};
}

bool TWorkAreaKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (!widget.isWindow() || PlacesItself(widget))
            return false;
        // A window that nobody has placed is left to the window manager; a dialog Qt places itself, and
        // forgets that it has.
        if (const bool placed = widget.testAttribute(Qt::WA_Moved);
            placed || qobject_cast<QDialog*>(&widget)) {
            FitAsItShows(widget);
            // Qt goes on placing such a dialog each time it shows, and so may the dialog itself.
            widget.setAttribute(Qt::WA_Moved, placed);
        }
        if (std::ranges::none_of(unframed_,
                                 [&](const QPointer<QWidget>& window) { return window == &widget; }))
            unframed_.emplace_back(&widget);
    } else if (event->type() == QEvent::Expose && watched->isWindowType()) {
        Framed(static_cast<QWindow&>(*watched));
    }
    return false;
}

void TWorkAreaKeeper::Framed(const QWindow& handle)
{
    if (!handle.isExposed())
        return;
    std::erase_if(unframed_, [&](const QPointer<QWidget>& window) {
        if (!window)
            return true;
        if (window->windowHandle() != &handle)
            return false;
        // A window that the window manager does not frame has to fit by itself.
        RememberFrame(*window);
        Fit(*window, RememberedFrame(*window).value_or(QMargins()));
        return true;
    });
}

} // namespace pelmora
