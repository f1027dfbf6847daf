#include "storage/ui/classMVSettingsStorageUtils.h"

#include "platform/ui/Strings.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace pelmora {

namespace {

/// So much of a window must lie on the screen for its position to be used.
constexpr QSize kVisibleCorner(160, 100);
constexpr QPoint kFallbackPosition(90, 60);
/// What a window that is too large leaves free of the screen.
constexpr QSize kFreeEdge(50, 30);

constexpr std::pair<TFontStyle, bool TMVSettingsStorageFont::*> kStyles[] = {
    {fsBold, &TMVSettingsStorageFont::Bold},
    {fsItalic, &TMVSettingsStorageFont::Italic},
    {fsUnderline, &TMVSettingsStorageFont::Underline},
    {fsStrikeOut, &TMVSettingsStorageFont::StrikeOut}};

bool StaysOnTop(const QWidget& form)
{
    return form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void SetStayOnTop(QWidget& form, bool onTop)
{
    if (StaysOnTop(form) == onTop)
        return;
    // Qt hides a window whose flags change.
    const bool visible = form.isVisible();
    form.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        form.show();
}

} // namespace

void TMVSettingsStorageUtils::FontItemToFont(const TMVSettingsStorageFont& item, TFont& font)
{
    if (!item.Valid)
        return;
    font.Name = ToQString(item.Name);
    font.SetSize(item.Size);
    font.Charset = item.Charset;
    font.Color = item.Color.GetAsInteger();
    for (const auto& [style, flag] : kStyles)
        font.Style.setFlag(style, item.*flag);
}

void TMVSettingsStorageUtils::FontToFontItem(const TFont& font, TMVSettingsStorageFont& item)
{
    item.Name = ToBytes(font.Name);
    item.Size = font.Size();
    item.Charset = font.Charset & 0xFF;
    item.Color.SetAsInteger(static_cast<int>(font.Color.Value));
    for (const auto& [style, flag] : kStyles)
        item.*flag = font.Style.testFlag(style);
    item.Valid = true;
}

void TMVSettingsStorageUtils::FormItemToForm(const TMVSettingsStorageForm& item, QWidget& form)
{
    if (!item.Valid) {
        const QRect screen = form.screen()->geometry();
        const QSize spare = (screen.size() - form.size()).expandedTo({0, 0});
        form.move(screen.left() + spare.width() / 2, screen.top() + spare.height() / 2);
        return;
    }
    SetStayOnTop(form, item.StayOnTop);
    form.setWindowState(item.Maximized   ? Qt::WindowMaximized
                        : item.Minimized ? Qt::WindowMinimized
                                         : Qt::WindowNoState);
    if (!item.Maximized && !item.Minimized) {
        const QRect bounds = FitToScreen(item, form.screen()->virtualSize());
        form.move(bounds.topLeft());
        form.resize(bounds.size());
    }
}

void TMVSettingsStorageUtils::FormToFormItem(const QWidget& form, TMVSettingsStorageForm& item)
{
    item.StayOnTop = StaysOnTop(form);
    item.MDIChild = qobject_cast<const QMdiSubWindow*>(&form) != nullptr;
    item.MDIForm = form.findChild<QMdiArea*>() != nullptr;
    item.Maximized = form.isMaximized();
    item.Minimized = form.isMinimized();
    item.Left = form.x();
    item.Top = form.y();
    item.Width = form.width();
    item.Height = form.height();
    item.Valid = true;
}

QRect TMVSettingsStorageUtils::FitToScreen(const TMVSettingsStorageForm& item, QSize screen)
{
    const QSize last = screen - kVisibleCorner;
    // Each coordinate out of reach moves the window to the fallback corner; a top in reach is still taken
    // after a left out of reach.
    QPoint position(item.Left, item.Top);
    if (item.Left < 0 || item.Left > last.width())
        position = kFallbackPosition;
    if (item.Top < 0 || item.Top > last.height())
        position = kFallbackPosition;
    else
        position.setY(item.Top);
    const QSize size(item.Width <= screen.width() ? item.Width : screen.width() - kFreeEdge.width(),
                     item.Height <= screen.height() ? item.Height : screen.height() - kFreeEdge.height());
    return {position, size.expandedTo({1, 1})};
}

} // namespace pelmora
