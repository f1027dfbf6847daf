#include "platform/ui/Font.h"

#include "platform/ui/Geometry.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace pelmora {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72;
constexpr double kCharacterShareOfLine = 0.85;
constexpr double kLargestPixelSize = 2000;

// The desktop's own fallback for these names is too wide for the layouts.
QString FamilyFor(const QString& name)
{
    const bool substituted = name.isEmpty() || name.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0 ||
                             name.compare(u"Tahoma", Qt::CaseInsensitive) == 0;
    return substituted ? u"Liberation Sans"_qs : name;
}

} // namespace

int TFont::Size() const
{
    return Round(Height / -kPixelsPerPoint);
}

void TFont::SetSize(int points)
{
    Height = Round(points * -kPixelsPerPoint);
}

TFont TFont::WithColor(TColor color) const
{
    TFont font = *this;
    font.Color = color;
    return font;
}

QFont TFont::ToQFont() const
{
    const double height = Height != 0 ? Height : TFont().Height;
    QFont font(FamilyFor(Name));
    font.setPixelSize(
        Round(std::clamp(height < 0 ? -height : height * kCharacterShareOfLine, 1.0, kLargestPixelSize)));
    font.setBold(Style.testFlag(fsBold));
    font.setItalic(Style.testFlag(fsItalic));
    font.setUnderline(Style.testFlag(fsUnderline));
    font.setStrikeOut(Style.testFlag(fsStrikeOut));
    font.setFixedPitch(Pitch == fpFixed);
    return font;
}

TFont MakeFont(const QString& name, int points, TFontStyles style, TColor color)
{
    TFont font{.Name = name, .Color = color, .Style = style};
    font.SetSize(points);
    return font;
}

TFont FromQFont(const QFont& source, TColor color)
{
    TFont font = MakeFont(source.family(), source.pointSize(), {}, color);
    if (source.pixelSize() > 0)
        font.Height = -source.pixelSize();
    font.Style.setFlag(fsBold, source.bold());
    font.Style.setFlag(fsItalic, source.italic());
    font.Style.setFlag(fsUnderline, source.underline());
    font.Style.setFlag(fsStrikeOut, source.strikeOut());
    return font;
}

void ApplyFont(QWidget& widget, const TFont& font)
{
    widget.setFont(font.ToQFont());
    // Black, the default, is the palette's own text colour: black on the usual light palette, and readable on
    // a dark palette or style sheet. The widget keeps the colours it has unless it was given another.
    constexpr const char* kColoured = "pelmoraFontColoured";
    const bool usual = font.Color == clWindowText || font.Color == clBlack;
    if (usual && !widget.property(kColoured).toBool())
        return;
    const QPalette application = QApplication::palette(&widget);
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, usual ? application.color(group, role) : ToQColor(font.Color));
    widget.setPalette(palette);
    widget.setProperty(kColoured, !usual);
}

void UseThemedSurfaceText(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, ToQColor(clWindowText));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
    palette.setColor(QPalette::Link, ToQColor(clBlue));
    widget.setPalette(palette);
}

} // namespace pelmora
