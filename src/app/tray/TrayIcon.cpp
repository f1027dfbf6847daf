#include "app/tray/TrayIcon.h"

#include "app/tray/ZTTaskbarIcon.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QMetaMethod>

#include <algorithm>

namespace pelmora {

namespace {

constexpr int kDefaultDelay = 100;
constexpr int kLongestTip = 127;
constexpr int kLongestBalloonTitle = 63;
constexpr int kLongestBalloonText = 255;

QSystemTrayIcon::MessageIcon MessageIconOf(TBalloonType type)
{
    switch (type) {
    case btError: return QSystemTrayIcon::Critical;
    case btInformation: return QSystemTrayIcon::Information;
    case btWarning: return QSystemTrayIcon::Warning;
    default: return QSystemTrayIcon::NoIcon;
    }
}

} // namespace

bool IsShell5OrLater()
{
    return QSystemTrayIcon::supportsMessages();
}

TTrayIcon::TTrayIcon(QWidget* owner) : QObject(owner), mainForm_(owner ? owner->window() : nullptr)
{
    animation_.setInterval(kDefaultDelay);
    balloon_.setSingleShot(true);
    Connect(&icon_, &QSystemTrayIcon::activated, this, &TTrayIcon::Activated);
    Connect(&icon_, &QSystemTrayIcon::messageClicked, this, &TTrayIcon::BalloonClicked);
    Connect(&animation_, &QTimer::timeout, this, [this] { Animate(); });
    // The desktop takes the balloon away by itself, and does not say when.
    Connect(&balloon_, &QTimer::timeout, this, [this] { Q_EMIT OnBalloonHide(); });
    icon_.installEventFilter(this);
    if (mainForm_)
        mainForm_->installEventFilter(this);
}

void TTrayIcon::SetActive(bool value)
{
    if (value && Icon().isNull())
        SetIcon(QApplication::windowIcon());
    icon_.setVisible(value);
}

void TTrayIcon::SetHint(const QString& value)
{
    hint_ = value;
    if (!IsShell5OrLater())
        hint_.replace(u"\r\n"_qs, u" - "_qs);
    icon_.setToolTip(hint_.section(u'|', 0, 0).left(kLongestTip));
}

void TTrayIcon::SetIcons(TImageList* value)
{
    icons_ = value;
    SetIconIndex(iconIndex_);
}

void TTrayIcon::SetIconIndex(int value)
{
    iconIndex_ = icons_ && value >= 0 && value < icons_->Count() ? value : -1;
    if (iconIndex_ >= 0)
        SetIcon(icons_->Icon(iconIndex_));
}

void TTrayIcon::SetPopupMenu(TPopupMenu* value)
{
    // The desktop opens this menu itself: some draw it in their own process.
    popupMenu_ = value;
    icon_.setContextMenu(value);
}

void TTrayIcon::SetVisibility(TTrayVisibilities value)
{
    visibility_ = value;
    SetTaskbarVisible(value.testFlag(tvVisibleTaskBar));
}

void TTrayIcon::ShowBalloonHint(const QString& title, const QString& text, int milliseconds,
                                TBalloonType type)
{
    if (!IsShell5OrLater())
        return;
    icon_.showMessage(title.left(kLongestBalloonTitle), text.left(kLongestBalloonText), MessageIconOf(type),
                      milliseconds);
    balloon_.start(milliseconds);
    Q_EMIT OnBalloonShow();
}

bool TTrayIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainForm_) {
        if (event->type() == QEvent::WindowStateChange && mainForm_->isMinimized() &&
            visibility_.testFlag(tvAutoHide) && Active())
            SetTaskbarVisible(false);
    } else if (event->type() == QEvent::ToolTip) {
        Guard([&] {
            Q_EMIT OnMouseMove(QApplication::mouseButtons(), QApplication::queryKeyboardModifiers(),
                               QCursor::pos());
        });
    }
    return false;
}

void TTrayIcon::Activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger: Click(Qt::LeftButton); break;
    case QSystemTrayIcon::Context: Click(Qt::RightButton); break;
    case QSystemTrayIcon::MiddleClick: Click(Qt::MiddleButton); break;
    case QSystemTrayIcon::DoubleClick: DoubleClick(); break;
    case QSystemTrayIcon::Unknown: break;
    }
}

void TTrayIcon::Click(Qt::MouseButton button)
{
    const Qt::KeyboardModifiers shift = QApplication::queryKeyboardModifiers();
    const QPoint position = QCursor::pos();
    Q_EMIT OnMouseDown(button, shift, position);
    if (button == Qt::LeftButton) {
        if (dropDownMenu_)
            dropDownMenu_->popup(position);
        ToggleTaskbar(tvMinimizeClick, tvRestoreClick);
    }
    Q_EMIT OnMouseUp(button, shift, position);
    Q_EMIT OnClick(button, shift, position);
}

void TTrayIcon::DoubleClick()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&TTrayIcon::OnDblClick))) {
        Q_EMIT OnDblClick(Qt::LeftButton, QApplication::queryKeyboardModifiers(), QCursor::pos());
        return;
    }
    if (popupMenu_) {
        const std::vector<TMenuItem*>& items = popupMenu_->Items().Children();
        if (const auto item = std::ranges::find_if(items, &TMenuItem::Default); item != items.end())
            (*item)->Click();
    }
    ToggleTaskbar(tvMinimizeDbClick, tvRestoreDbClick);
}

void TTrayIcon::ToggleTaskbar(TTrayVisibility minimizeFlag, TTrayVisibility restoreFlag)
{
    if (visibility_.testFlag(taskbarVisible_ ? minimizeFlag : restoreFlag))
        SetVisibility(Visibility().setFlag(tvVisibleTaskBar, !taskbarVisible_));
}

void TTrayIcon::SetTaskbarVisible(bool visible)
{
    if (!Store(taskbarVisible_, visible) || !mainForm_)
        return;
    if (visible) {
        mainForm_->setWindowState(mainForm_->windowState() & ~Qt::WindowMinimized);
        mainForm_->show();
        mainForm_->activateWindow();
    } else if (Snap()) {
        mainForm_->hide();
    } else {
        mainForm_->setWindowState(mainForm_->windowState() | Qt::WindowMinimized);
    }
    SetTaskbarButtonVisible(*mainForm_, visible);
}

void TTrayIcon::Animate()
{
    if (!Active() || !icons_ || icons_->Count() == 0)
        return;
    SetIconIndex((iconIndex_ + 1) % icons_->Count());
    Q_EMIT OnAnimate(iconIndex_);
}

void TTrayIcon::BalloonClicked()
{
    const bool shown = balloon_.isActive();
    balloon_.stop();
    Q_EMIT OnBalloonClick();
    if (shown)
        Q_EMIT OnBalloonHide();
}

} // namespace pelmora
