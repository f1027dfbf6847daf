#pragma once

#include "kit/toolbars/menus/Types.h"
#include "platform/ui/MenuPainter.h"
#include "platform/ui/Property.h"

#include <QImage>

namespace pelmora::menus {

/// What a property write asks of the served menu. `rkRemeasureMainMenu` leaves a popup menu alone.
enum TRefreshKind { rkRepaint, rkRemeasure, rkRemeasureMainMenu };

/// A part of a menu's look. A property is written with `Store`, which shows at the next paint, with `Refresh`
/// or with `Remeasure`.
class TMenuAppearance : public TPersistent {
    Q_OBJECT

Q_SIGNALS:
    void OnRefresh(pelmora::menus::TRefreshKind kind);

protected:
    template <class T>
    void Refresh(T& field, const T& value, TRefreshKind kind = rkRepaint)
    {
        field = value;
        Q_EMIT OnRefresh(kind);
    }

    template <class T>
    void Remeasure(T& field, const T& value)
    {
        Refresh(field, value, rkRemeasure);
    }

    /// Keeps a bitmap with its background colour made transparent.
    void RefreshBitmap(QImage& field, const QImage& value) { Refresh(field, TransparentImage(value)); }
};

/// Two colours and the direction from one to the other. In all indexed colours 0 is the colour and 1 its To
/// colour; an index out of range throws `EInvalidPropertyIndex`.
class TGradientBar : public TMenuAppearance {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, Color, 0xD8BDAF, Store);
    PELMORA_PROPERTY(TColor, ColorTo, clNone, Store);
    PELMORA_PROPERTY(pelmora::menus::TGradientDirection, GradientDirection, gdVertical, Store);

public:
    TGradientBar() = default;

    TColor GetColor(int index) const;
    void SetColor(int index, TColor value);
    /// A descendant copies its own properties from a source of its class, and these three from any other bar.
    virtual void Assign(const QObject& source);

protected:
    TGradientBar(TColor color, TColor colorTo, TGradientDirection direction);
};

/// A bar that also colours the boxes behind check marks and radio dots.
class TMarkedBar : public TGradientBar {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, CheckColor, clNone, Refresh);
    PELMORA_PROPERTY(TColor, CheckColorTo, clNone, Refresh);
    PELMORA_PROPERTY(TColor, CheckBorder, 0x6F4B4B, Store);
    PELMORA_PROPERTY(pelmora::menus::TGradientDirection, CheckGradientDirection, gdVertical, Store);
    PELMORA_PROPERTY(TColor, RadioColor, clNone, Refresh);
    PELMORA_PROPERTY(TColor, RadioColorTo, clNone, Refresh);
    PELMORA_PROPERTY(TColor, RadioBorder, 0x6F4B4B, Store);
    PELMORA_PROPERTY(pelmora::menus::TGradientDirection, RadioGradientDirection, gdVertical, Store);

public:
    TColor GetCheckColor(int index) const;
    void SetCheckColor(int index, TColor value);
    TColor GetRadioColor(int index) const;
    void SetRadioColor(int index, TColor value);

protected:
    TMarkedBar(TColor color, TColor colorTo, TGradientDirection direction, TColor boxColor);

    /// Copies all of the boxes but `CheckBorder`.
    void AssignBoxes(const TMarkedBar& source);
};

/// The icon column at the left of popup items.
class TIconBar : public TMarkedBar {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, SeparatorColor, clNone, Store);
    PELMORA_PROPERTY(int, Size, 24, WriteSize);

public:
    TIconBar() : TMarkedBar(0xFFF9F9, 0xBBA0A1, gdHorizontal, 0x6FC0FF) {}

    void Assign(const QObject& source) override;

private:
    static constexpr int kLeastSize = 16;

    void WriteSize(int& field, int value) { Remeasure(field, std::max(value, kLeastSize)); }
};

/// The highlighted popup item.
class TSelectedItem : public TMarkedBar {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, ColorMirror, clNone, Store);
    PELMORA_PROPERTY(TColor, ColorMirrorTo, clNone, Store);
    PELMORA_PROPERTY(TColor, BorderColor, 0x6F4B4B, Store);
    PELMORA_PROPERTY(TFont, Font, ScreenMenuFont().WithColor(clWindowText), Remeasure);
    PELMORA_PROPERTY(bool, UseSystemFont, true, Remeasure);

public:
    TSelectedItem() : TMarkedBar(0xC2EEFF, clNone, gdVertical, 0x3E80FE) {}

    void Assign(const QObject& source) override;
};

/// The menu bar and its items.
class TRootItem : public TGradientBar {
    Q_OBJECT
    PELMORA_PROPERTY(TFont, Font, ScreenMenuFont(), Remeasure);
    PELMORA_PROPERTY(bool, UseSystemFont, true, Remeasure);
    PELMORA_PROPERTY(TColor, SelectedColor, 0xF2E8E8, Remeasure);
    PELMORA_PROPERTY(TColor, SelectedColorTo, 0xCDB8B9, Remeasure);
    PELMORA_PROPERTY(TColor, SelectedColorMirror, clNone, Remeasure);
    PELMORA_PROPERTY(TColor, SelectedColorMirrorTo, clNone, Remeasure);
    PELMORA_PROPERTY(pelmora::menus::TGradientDirection, SelectedGradientDirection, gdVertical, Store);
    PELMORA_PROPERTY(TColor, SelectedBorderColor, 0x947C7C, Store);
    PELMORA_PROPERTY(TColor, SelectedTextColor, clWindowText, Store);
    PELMORA_PROPERTY(TColor, HoverColor, 0xCFF6FF, Remeasure);
    PELMORA_PROPERTY(TColor, HoverColorTo, 0x9DD8FF, Remeasure);
    PELMORA_PROPERTY(TColor, HoverColorMirror, clNone, Remeasure);
    PELMORA_PROPERTY(TColor, HoverColorMirrorTo, clNone, Remeasure);
    PELMORA_PROPERTY(pelmora::menus::TGradientDirection, HoverGradientDirection, gdVertical, Store);
    PELMORA_PROPERTY(TColor, HoverBorderColor, 0x6F4B4B, Store);
    PELMORA_PROPERTY(TColor, HoverTextColor, clWindowText, Store);

public:
    TRootItem() : TGradientBar(0xE5D7D7, 0xF7F2F2, gdHorizontal) {}

    /// Here index 2 is the mirror colour and 3 its To colour.
    TColor GetSelectedColor(int index) const;
    void SetSelectedColor(int index, TColor value);
    TColor GetHoverColor(int index) const;
    void SetHoverColor(int index, TColor value);
    void Assign(const QObject& source) override;
};

/// A gradient under an optional picture: the body of a popup, and each layer of the side bar.
class TBackground : public TGradientBar {
    Q_OBJECT
    PELMORA_PROPERTY(QImage, Image, {}, RefreshBitmap);
    PELMORA_PROPERTY(pelmora::menus::TBackgroundPosition, Position, bpCenter, Store);
    PELMORA_PROPERTY(int, OffsetX, 0, Store);
    PELMORA_PROPERTY(int, OffsetY, 0, Store);
    PELMORA_PROPERTY(int, MarginX, 0, Store);
    PELMORA_PROPERTY(int, MarginY, 0, Store);

public:
    TBackground() : TGradientBar(0xFFFAFD, clNone, gdVertical) {}

    /// Whether the painted whole is itself transparent where it has the colour of its bottom left pixel.
    bool Transparent = false;

    void Assign(const QObject& source) override;
};

/// The line between groups of items.
class TSeparator : public TGradientBar {
    Q_OBJECT
    PELMORA_PROPERTY(int, Width, 1, Store);
    PELMORA_PROPERTY(pelmora::menus::TGradientType, GradientType, gtBoth, Store);
    PELMORA_PROPERTY(int, GradientWidth, 0, Store);
    PELMORA_PROPERTY(int, Margin, 2, Store);

public:
    TSeparator() : TGradientBar(0x8F6D6E, clNone, gdHorizontal) {}

    void Assign(const QObject& source) override;
};

/// The rotated caption of the side bar.
class TBarCaption : public TMenuAppearance {
    Q_OBJECT
    PELMORA_PROPERTY(pelmora::TAlignment, Alignment, taLeftJustify, Store);
    PELMORA_PROPERTY(QString, Caption, {}, Store);
    PELMORA_PROPERTY(TFont, Font, MakeFont(u"Tahoma"_qs, 14, fsBold | fsItalic, clWhite), Remeasure);
    PELMORA_PROPERTY(TColor, ShadowColor, clNone, Store);
    PELMORA_PROPERTY(int, Depth, 1, Store);
    PELMORA_PROPERTY(pelmora::menus::TDirection, Direction, dDownToUp, Store);

public:
    virtual void Assign(const QObject& source);
};

/// The bar along the left edge of popups. Writes made directly into its two layers refresh nothing.
class TSideBar : public TBarCaption {
    Q_OBJECT
    PELMORA_PROPERTY(bool, Visible, false, WriteVisible);
    PELMORA_PROPERTY(pelmora::menus::TSideBarVisibleIn, VisibleIn, viFirstVisible, Store);
    Q_PROPERTY(TBackground* Image READ ImageObject CONSTANT)
    Q_PROPERTY(TBackground* Background READ BackgroundObject CONSTANT)
    PELMORA_PROPERTY(int, Size, 24, Store);
    PELMORA_PROPERTY(TColor, SplitterColor, 0x808080, Store);
    PELMORA_PROPERTY(TColor, SplitterColorTo, clNone, Store);
    PELMORA_PROPERTY(int, SplitterWidth, 1, Store);
    PELMORA_PROPERTY(int, SplitterMargin, 0, Store);
    PELMORA_PROPERTY(int, SplitterGradientWidth, 0, Store);
    PELMORA_PROPERTY(pelmora::menus::TGradientType, SplitterGradientType, gtBoth, Store);
    PELMORA_PROPERTY(TColor, BorderColor, 0xA19D9D, Store);

public:
    TBackground& Image() { return image_; }
    const TBackground& Image() const { return image_; }
    void SetImage(const TBackground& value);
    TBackground& Background() { return background_; }
    const TBackground& Background() const { return background_; }
    void SetBackground(const TBackground& value);

    /// The bar with its splitter.
    int FullWidth() const { return Size() + SplitterWidth(); }
    void Assign(const QObject& source) override;

private:
    void WriteVisible(bool& field, bool value) { Refresh(field, value, rkRemeasureMainMenu); }
    TBackground* ImageObject() { return &image_; }
    TBackground* BackgroundObject() { return &background_; }

    TBackground image_;
    TBackground background_;
};

/// The sub-menu arrow, the check mark and the radio dot.
class TMenuGlyphs : public TMenuAppearance {
    Q_OBJECT
    PELMORA_PROPERTY(QImage, SubMenu, {}, RefreshBitmap);
    PELMORA_PROPERTY(QImage, Check, {}, RefreshBitmap);
    PELMORA_PROPERTY(QImage, Radio, {}, RefreshBitmap);

public:
    TMenuGlyphs();

    void Assign(const QObject& source);
};

} // namespace pelmora::menus
