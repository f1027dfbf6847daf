#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace pelmora {

/// The frame moved, and first shrunk where it is larger, so that it lies whole within the work area.
QRect FitIntoWorkArea(const QRect& frame, const QRect& workArea);

/// Moves and shrinks a window, frame included, into the work area of its screen. The frame is the window
/// manager's once it is known, else that of another window of the program, else a generous guess. A
/// maximised, full-screen or minimised window is left alone.
void FitWindowIntoWorkArea(QWidget& window);

/// Fits every window and dialog of the program into the work area as it appears, whatever placement it was
/// given and however the screen is scaled. Menus and tool tips place themselves.
class TWorkAreaKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace pelmora
