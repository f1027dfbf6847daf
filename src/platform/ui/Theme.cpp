#include "platform/ui/Theme.h"

#include "platform/ui/Persistent.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

namespace pelmora {

namespace {

/// Hears of changes of style and palette, which Qt tells only to widgets.
class TStyleWatcher : public QWidget {
protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
            Q_EMIT TTheme::Current().OnChange();
    }
};

QStyle::StandardPixmap ButtonGlyph(TThemePart part)
{
    switch (part) {
    case tpMinButton: return QStyle::SP_TitleBarMinButton;
    case tpMaxButton: return QStyle::SP_TitleBarMaxButton;
    case tpRestoreButton: return QStyle::SP_TitleBarNormalButton;
    default: return QStyle::SP_TitleBarCloseButton;
    }
}

} // namespace

TTheme& TTheme::Current()
{
    static QPointer<TTheme> theme;
    if (!theme) {
        theme = new TTheme(qApp);
        static TStyleWatcher* watcher;
        watcher = new TStyleWatcher;
        watcher->ensurePolished();
        // A widget must go before the application object has begun to shut the display.
        qAddPostRoutine([] { delete watcher; });
    }
    return *theme;
}

void TTheme::SetColorName(std::optional<QString> name)
{
    if (Store(colorName_, name))
        Q_EMIT OnChange();
}

void TTheme::DrawPart(TCanvas& canvas, TThemePart part, TThemePartState state, const TRect& rect) const
{
    QPainter& painter = canvas.Painter();
    const QStyle& style = *QApplication::style();
    painter.save();
    if (part == tpCaption) {
        QStyleOptionTitleBar option;
        option.rect = rect.ToQRect();
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        option.titleBarState = QStyle::State_Active;
        option.subControls = QStyle::SC_TitleBarLabel;
        style.drawComplexControl(QStyle::CC_TitleBar, &option, &painter);
    } else {
        QStyleOptionButton option;
        option.rect = rect.ToQRect();
        option.state =
            QStyle::State_Enabled | (state == tpsPressed ? QStyle::State_Sunken : QStyle::State_Raised);
        option.state.setFlag(QStyle::State_MouseOver, state == tpsHot);
        style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
        style.standardIcon(ButtonGlyph(part)).paint(&painter, rect.Inflated(-2, -2).ToQRect());
    }
    painter.restore();
}

TXPColorScheme DetectXPColorScheme()
{
    const QString name = TTheme::Current().ColorName();
    if (name == u"NormalColor")
        return xpBlue;
    if (name == u"HomeStead")
        return xpGreen;
    return name == u"Metallic" ? xpGray : xpNone;
}

} // namespace pelmora
