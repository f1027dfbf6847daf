#pragma once

#include <QApplication>

namespace pelmora {

/// The application object, with the program's name, style, font and system colours.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
};

/// Lays out and paints what is pending. It takes no user input and runs no timer, so no handler is
/// re-entered.
void ProcessMessages();

/// Shows the hourglass over every window for the object's lifetime.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(TWaitCursor)
};

/// Puts the hourglass aside while the user is asked something.
class TNormalCursor {
public:
    TNormalCursor();
    ~TNormalCursor();
    Q_DISABLE_COPY_MOVE(TNormalCursor)

private:
    int suspended_ = 0;
};

} // namespace pelmora
