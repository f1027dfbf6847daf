#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Types.h"

#include <QFont>
#include <QString>

namespace pelmora {

/// A font with its colour, as a plain value. It keeps the name it was given, whichever face is used for it.
struct TFont {
    Q_GADGET
    Q_PROPERTY(int Charset MEMBER Charset)
    Q_PROPERTY(pelmora::TColor Color MEMBER Color)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(pelmora::TFontPitch Pitch MEMBER Pitch)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(pelmora::TFontStyles Style MEMBER Style)

public:
    QString Name = u"MS Sans Serif"_qs;
    /// In pixels: of the characters when negative, of the whole line when positive.
    int Height = -11;
    TColor Color = clWindowText;
    TFontStyles Style = {};
    TFontPitch Pitch = fpDefault;
    int Charset = 1;

    /// In points, at 96 pixels to the inch.
    int Size() const;
    void SetSize(int points);

    TFont WithColor(TColor color) const;
    QFont ToQFont() const;

    friend bool operator==(const TFont&, const TFont&) = default;
};

TFont MakeFont(const QString& name, int points, TFontStyles style = {}, TColor color = clWindowText);
TFont FromQFont(const QFont& font, TColor color = clWindowText);

/// Gives one of Qt's own widgets the font and its colour.
void ApplyFont(QWidget& widget, const TFont& font);
/// For text on a surface that a theme paints, light whatever the palette: the widget and its children take
/// the text and link colours of the program's own palette.
void UseThemedSurfaceText(QWidget& widget);

} // namespace pelmora
