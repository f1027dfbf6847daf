#include "kit/toolbars/toolbar/OptionWindow.h"

#include "kit/toolbars/toolbar/Support.h"

#include <QApplication>
#include <QMouseEvent>

namespace pelmora::toolbars {

TOptionSelectorPanel::TOptionSelectorPanel(TKitCustomToolBar& toolBar, QWidget* parent)
    : TControl(parent), toolBar_(toolBar)
{
    SetColor(0xF7F8F9);
    SetFont(MakeFont(u"Tahoma"_qs, 8));
}

void TOptionSelectorPanel::Paint(TCanvas& canvas)
{
    DrawFill(canvas, ClientRect(), {Color(), ColorTo(), GradientDirection() == gdHorizontal});
    canvas.FrameRect(ClientRect(), WindowBorderColor());
}

TOptionSelectorWindow::TOptionSelectorWindow(QWidget& owner)
{
    // Without a frame, the window stands exactly where it is placed.
    setParent(&owner, Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // The press that closes the popup must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
}

TOptionSelectorPanel* TOptionSelectorWindow::OptionsPanel() const
{
    return findChild<TOptionSelectorPanel*>({}, Qt::FindDirectChildrenOnly);
}

void TOptionSelectorWindow::FitToPanel()
{
    resize(OptionsPanel()->size());
}

QPoint PlaceBeside(const TRect& item, QSize popup)
{
    const TRect area = WorkAreaAt(item.TopLeft());
    return {item.Right + popup.width() > area.Right ? item.Left - popup.width() : item.Right,
            std::min(item.Top, area.Bottom - popup.height() - 2)};
}

void TOptionSelectorWindow::ShowBeside(const TRect& item)
{
    FitToPanel();
    move(PlaceBeside(item, size()));
    show();
}

TOptionSelectorWindow* TOptionSelectorWindow::Opener() const
{
    return qobject_cast<TOptionSelectorWindow*>(parentWidget()->window());
}

void TOptionSelectorWindow::HideChain()
{
    if (Opener())
        Opener()->HideChain();
    else
        hide();
}

void TOptionSelectorWindow::setVisible(bool visible)
{
    if (!visible)
        for (TOptionSelectorWindow* opened : findChildren<TOptionSelectorWindow*>())
            opened->hide();
    TControl::setVisible(visible);
}

void TOptionSelectorWindow::hideEvent(QHideEvent*)
{
    Q_EMIT OnHide();
    if (TOptionSelectorPanel* panel = OptionsPanel())
        panel->ReleaseContent();
}

TOptionSelectorWindow* TOptionSelectorWindow::ChainWindowAt(QPoint screenPoint)
{
    if (geometry().contains(screenPoint))
        return this;
    return Opener() ? Opener()->ChainWindowAt(screenPoint) : nullptr;
}

void TOptionSelectorWindow::MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint position)
{
    if (!ChainWindowAt(mapToGlobal(position)))
        HideChain();
}

// Qt gives all of the mouse to the topmost popup.
void TOptionSelectorWindow::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position)
{
    const QPoint point = mapToGlobal(position);
    if (const TOptionSelectorWindow* below = ChainWindowAt(point); below && below != this) {
        QMouseEvent move(QEvent::MouseMove, below->mapFromGlobal(point), point, Qt::NoButton, buttons, shift);
        QApplication::sendEvent(below->OptionsPanel(), &move);
    }
}

} // namespace pelmora::toolbars
