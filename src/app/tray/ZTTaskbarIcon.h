#pragma once

class QApplication;
class QWidget;

namespace pelmora {

/// Asks the window manager to leave a window out of the taskbar, or to list it again. It listens only for a
/// window that shows or is minimised.
void SetTaskbarButtonVisible(QWidget& window, bool visible);
/// What was last asked for.
bool TaskbarButtonVisible(const QWidget& window);

/// Hides and shows the application's taskbar button.
class TZTTaskbarIcon {
public:
    explicit TZTTaskbarIcon(QApplication& application) : application_(application) {}

    void HideTaskbarButton() { SetVisible(false); }
    void ShowTaskbarButton() { SetVisible(true); }

private:
    void SetVisible(bool visible);

    QApplication& application_;
};

} // namespace pelmora
