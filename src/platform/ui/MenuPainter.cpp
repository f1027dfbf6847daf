#include "platform/ui/MenuPainter.h"

#include "platform/ui/Guard.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

namespace pelmora {

namespace {

// Every owner-drawn item gets this much more width than it asks for.
constexpr int kItemPadding = 12;

class TOwnerDrawStyle : public QProxyStyle {
public:
    TOwnerDrawStyle() : QProxyStyle(u"Fusion"_qs) { setParent(qApp); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_MenuPanelWidth: return kMenuFrameWidth;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuDesktopFrameWidth:
        case PM_MenuBarPanelWidth:
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin: return 0;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        switch (hint) {
        case SH_MenuBar_AltKeyNavigation:
        case SH_Menu_AllowActiveAndDisabled: return 1;
        case SH_Menu_Scrollable:
        case SH_MainWindow_SpaceBelowMenuBar: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        switch (type) {
        case CT_MenuItem:
        case CT_MenuBarItem: return option->rect.size();
        case CT_Menu:
        case CT_MenuBar: return size;
        default: return QProxyStyle::sizeFromContents(type, option, size, widget);
        }
    }
};

} // namespace

TFont ScreenMenuFont()
{
    return MakeFont(u"Tahoma"_qs, 8, {}, clMenuText);
}

int MenuBarHeight()
{
    return std::max(20, TextHeight(ScreenMenuFont()) + 6);
}

QSize MeasureMenuItem(IMenuPainter& painter, const TMenuItem& item)
{
    int width = 0;
    int height = item.IsBarItem() ? MenuBarHeight() : std::max(16, TextHeight(ScreenMenuFont()) + 3);
    if (item.OnMeasureItem)
        Guard([&] { item.OnMeasureItem(width, height); });
    else
        painter.MeasureItem(item, width, height);
    return {width + kItemPadding, height};
}

void DrawMenuItem(IMenuPainter& painter, const TMenuItem& item, TCanvas& canvas, const TRect& rect,
                  const TRect& area, TOwnerDrawState state)
{
    state.setFlag(odDisabled, !item.isEnabled());
    state.setFlag(odDefault, item.Default);
    canvas.Font = ScreenMenuFont();
    if (item.OnDrawItem)
        Guard([&] { item.OnDrawItem(canvas, rect, state); });
    else
        painter.DrawItem(item, canvas, rect, area, state);
}

void RestyleMenu(QWidget& menu, bool ownerDrawn)
{
    static QPointer<QStyle> style;
    if (!style)
        style = new TOwnerDrawStyle;
    if (ownerDrawn != (menu.style() == style)) {
        menu.setStyle(ownerDrawn ? style.data() : nullptr);
        return;
    }
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(&menu, &change);
}

} // namespace pelmora
