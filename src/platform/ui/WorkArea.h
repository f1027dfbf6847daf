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

/// Fits a window that has never been framed as it shows, by the frame of another window, or by a usual one
/// when none has been framed yet and the window cannot fit without one. A window that places itself as it
/// shows calls this after its placement.
void FitAsItShows(QWidget& window);

/// Moves and shrinks every window and dialog of the program, frame included, into the work area of its screen
/// as the window manager frames it, whatever placement it was given and however the screen is scaled. A
/// window that fits is not touched, so one shown again stays where it was. A window that the program placed
/// before it was ever framed is fitted as it shows as well, by the frame of another window. Menus, tool tips
/// and windows that the window manager passes over place themselves; a maximised, full-screen or minimised
/// window is left alone.
class TWorkAreaKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Framed(const QWindow& handle);

    /// Shown windows that wait for the window manager's frame.
    std::vector<QPointer<QWidget>> unframed_;
};

} // namespace pelmora
