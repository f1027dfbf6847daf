#include "services/DesktopWindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace pelmora {

namespace {

/// Activates a window when it first comes on the screen, unless a dialog has been opened before it in the
/// meantime: that dialog keeps the keyboard.
class TActivationOnShow : public QObject {
public:
    static constexpr const char* kName = "activationOnShow";

    explicit TActivationOnShow(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QString::fromLatin1(kName));
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            if (const QWidget* modal = QApplication::activeModalWidget(); !modal || modal == &window_)
                window_.activateWindow();
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void ForceForeground(QWidget& window)
{
    window.raise();
    if (window.testAttribute(Qt::WA_Mapped) || !window.windowHandle())
        window.activateWindow();
    else if (!window.findChild<QObject*>(QString::fromLatin1(TActivationOnShow::kName),
                                         Qt::FindDirectChildrenOnly))
        new TActivationOnShow(window);
}

} // namespace pelmora
