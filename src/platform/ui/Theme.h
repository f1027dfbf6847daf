#pragma once

#include "platform/ui/Canvas.h"

#include <QObject>
#include <QString>

#include <optional>

namespace pelmora {

enum TThemePart { tpCaption, tpCloseButton, tpMinButton, tpMaxButton, tpRestoreButton };
enum TThemePartState { tpsNormal, tpsHot, tpsPressed };

/// The desktop's visual style as the kits see it: none is in force by default, and its parts are `QStyle`'s.
class TTheme : public QObject {
    Q_OBJECT

public:
    /// The one theme; it lives as long as the application object.
    static TTheme& Current();

    bool IsThemeActive() const { return colorName_.has_value(); }
    /// The name of the style's colour scheme; empty when no style is in force.
    QString ColorName() const { return colorName_.value_or(QString()); }
    /// Puts a style with this colour scheme in force, or none.
    void SetColorName(std::optional<QString> name);

    void DrawPart(TCanvas& canvas, TThemePart part, TThemePartState state, const TRect& rect) const;

Q_SIGNALS:
    /// The style, its colour scheme or the application's palette has changed.
    void OnChange();

private:
    using QObject::QObject;

    std::optional<QString> colorName_;
};

enum TXPColorScheme { xpNone, xpBlue, xpGreen, xpGray };

/// Which of the well-known colour schemes the visual style has.
TXPColorScheme DetectXPColorScheme();

} // namespace pelmora
