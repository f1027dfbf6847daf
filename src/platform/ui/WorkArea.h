#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <vector>

class QWidget;
class QWindow;

namespace pelmora {

/// The frame moved, and first shrunk where it is larger, so that it lies whole within the work area.
QRect FitIntoWorkArea(const QRect& frame, const QRect& workArea);

/// Moves and shrinks a window, frame included, into the work area of its screen; a window that fits is not
/// touched. The frame is the one the window manager last drew round this window, else that of another
/// window of the program, else none. A maximised, full-screen or minimised window is left alone.
void FitWindowIntoWorkArea(QWidget& window);

/// Fits every window and dialog of the program into the work area as the window manager frames it, whatever
/// placement it was given and however the screen is scaled. A window shown for the first time is fitted
/// before as well, by the frame of another window. Menus, tool tips and windows that the window manager
/// passes over place themselves.
class TWorkAreaKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Framed(const QWindow& handle);

    /// Shown windows whose own frame was not known yet.
    std::vector<QPointer<QWidget>> unframed_;
};

} // namespace pelmora
