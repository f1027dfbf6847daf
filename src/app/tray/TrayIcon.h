#pragma once

#include "platform/ui/ImageList.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Property.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

namespace pelmora {

enum TBalloonType { btNone, btError, btInformation, btWarning };

/// Whether the desktop's notification area shows balloons and tips of several lines.
bool IsShell5OrLater();

/// An icon in the desktop's notification area, which can stand in for the taskbar button of its owner's
/// window.
///
/// The desktop reports whole clicks, so `OnMouseDown` and `OnMouseUp` come together, and it reports the mouse
/// over the icon only once it rests there.
class TTrayIcon : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(bool Animated READ Animated WRITE SetAnimated)
    Q_PROPERTY(int Delay READ Delay WRITE SetDelay)
    Q_PROPERTY(pelmora::TPopupMenu* DropDownMenu READ DropDownMenu WRITE SetDropDownMenu)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(QIcon Icon READ Icon WRITE SetIcon)
    Q_PROPERTY(int IconIndex READ IconIndex WRITE SetIconIndex)
    Q_PROPERTY(pelmora::TImageList* Icons READ Icons WRITE SetIcons)
    Q_PROPERTY(pelmora::TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(TTrayVisibilities Visibility READ Visibility WRITE SetVisibility)
    /// The window is hidden, and not just minimised, when it leaves the taskbar.
    PELMORA_PROPERTY(bool, Snap, false, Store);

public:
    /// There is no task list apart from the taskbar, and no design mode: those two flags are only kept.
    enum TTrayVisibility {
        tvVisibleTaskBar = 1,
        tvVisibleTaskList = 2,
        tvAutoHide = 4,
        tvVisibleDesign = 8,
        tvRestoreClick = 16,
        tvRestoreDbClick = 32,
        tvMinimizeClick = 64,
        tvMinimizeDbClick = 128
    };
    Q_DECLARE_FLAGS(TTrayVisibilities, TTrayVisibility)
    Q_FLAG(TTrayVisibilities)

    explicit TTrayIcon(QWidget* owner);

    /// Whether the desktop has a notification area. Without one the icon can be active and yet show nowhere.
    static bool Available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

    bool Active() const { return icon_.isVisible(); }
    /// An empty icon becomes the application's.
    void SetActive(bool value);
    QIcon Icon() const { return icon_.icon(); }
    void SetIcon(const QIcon& value) { icon_.setIcon(value); }
    /// The tip is the part before any "|".
    QString Hint() const { return hint_; }
    void SetHint(const QString& value);

    TImageList* Icons() const { return icons_; }
    void SetIcons(TImageList* value);
    int IconIndex() const { return iconIndex_; }
    /// An index that `Icons` lacks becomes -1 and leaves the icon as it is.
    void SetIconIndex(int value);
    bool Animated() const { return animation_.isActive(); }
    void SetAnimated(bool value) { value ? animation_.start() : animation_.stop(); }
    int Delay() const { return animation_.interval(); }
    void SetDelay(int milliseconds) { animation_.setInterval(milliseconds); }

    /// The menus of the left and the right button.
    TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TPopupMenu* value) { dropDownMenu_ = value; }
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* value);

    TTrayVisibilities Visibility() const { return visibility_; }
    void SetVisibility(TTrayVisibilities value);

    void ShowBalloonHint(const QString& title, const QString& text, int milliseconds, TBalloonType type);

Q_SIGNALS:
    void OnAnimate(int iconIndex);
    void OnClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    /// While it has no handler, a double click runs the popup menu's default item and the double-click flags.
    void OnDblClick(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position);
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position);
    void OnBalloonShow();
    void OnBalloonHide();
    void OnBalloonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void Click(Qt::MouseButton button);
    void DoubleClick();
    void ToggleTaskbar(TTrayVisibility minimizeFlag, TTrayVisibility restoreFlag);
    void SetTaskbarVisible(bool visible);
    void Animate();
    void BalloonClicked();

    QSystemTrayIcon icon_{this};
    QPointer<QWidget> mainForm_;
    QPointer<TImageList> icons_;
    QPointer<TPopupMenu> dropDownMenu_;
    QPointer<TPopupMenu> popupMenu_;
    QTimer animation_;
    QTimer balloon_;
    QString hint_;
    int iconIndex_ = 0;
    TTrayVisibilities visibility_ = {tvVisibleTaskBar, tvVisibleTaskList, tvAutoHide};
    bool taskbarVisible_ = true;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TTrayIcon::TTrayVisibilities)

} // namespace pelmora
