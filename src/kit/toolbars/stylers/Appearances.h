#pragma once

#include "kit/toolbars/stylers/Types.h"
#include "platform/ui/Font.h"
#include "platform/ui/Property.h"

namespace pelmora::toolbars {

/// A gradient of two colours; without `ColorTo` it is a solid fill. Every write is reported, also of the same
/// value.
class TGradientBackground : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, Color, clWhite, Write);
    PELMORA_PROPERTY(TColor, ColorTo, clBtnFace, Write);
    PELMORA_PROPERTY(pelmora::toolbars::TGradientDirection, Direction, gdHorizontal, Write);
    PELMORA_PROPERTY(int, Steps, 64, Write);

public:
    /// Reports nothing, and ignores a source of another class.
    void Assign(const QObject& source);

private:
    template <class T>
    void Write(T& field, const T& value)
    {
        field = value;
        Changed();
    }
};

/// The colours of a toolbar button in each of its states.
class TButtonAppearance : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, Color, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorTo, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorChecked, 0xD8D5D4, Update);
    PELMORA_PROPERTY(TColor, ColorCheckedTo, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorDown, 0xB59285, Update);
    PELMORA_PROPERTY(TColor, ColorDownTo, clNone, Update);
    PELMORA_PROPERTY(TColor, ColorHot, 0xD2BDB6, Update);
    PELMORA_PROPERTY(TColor, ColorHotTo, clNone, Update);
    PELMORA_PROPERTY(TColor, CaptionTextColor, clBlack, Update);
    PELMORA_PROPERTY(TColor, CaptionTextColorHot, clBlack, Update);
    PELMORA_PROPERTY(TColor, CaptionTextColorDown, clBlack, Update);
    PELMORA_PROPERTY(TColor, CaptionTextColorChecked, clBlack, Update);
    PELMORA_PROPERTY(pelmora::toolbars::TGradientDirection, GradientDirection, gdVertical, Update);
    PELMORA_PROPERTY(pelmora::toolbars::TGradientDirection, GradientDirectionHot, gdVertical, Store);
    PELMORA_PROPERTY(pelmora::toolbars::TGradientDirection, GradientDirectionDown, gdVertical, Store);
    PELMORA_PROPERTY(pelmora::toolbars::TGradientDirection, GradientDirectionChecked, gdVertical, Store);
    PELMORA_PROPERTY(TColor, BorderColor, clNone, Update);
    PELMORA_PROPERTY(TColor, BorderDownColor, 0x6A240A, Store);
    PELMORA_PROPERTY(TColor, BorderHotColor, 0x6A240A, Store);
    PELMORA_PROPERTY(TColor, BorderCheckedColor, 0x6A240A, Update);
    PELMORA_PROPERTY(TFont, CaptionFont, {}, WriteFont);

public:
    /// Reports nothing, and keeps the font and the directions of the hot, down and checked states.
    void Assign(const QObject& source);

private:
    void WriteFont(TFont& field, const TFont& value);
};

/// The caption bar of a toolbar.
class TCaptionAppearance : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(TColor, CaptionColor, clGray, Update);
    PELMORA_PROPERTY(TColor, CaptionColorTo, clNone, Update);
    PELMORA_PROPERTY(TColor, CaptionTextColor, clWhite, Update);
    PELMORA_PROPERTY(TColor, CaptionBorderColor, clNone, Update);
    PELMORA_PROPERTY(TColor, CaptionColorHot, clNone, Update);
    PELMORA_PROPERTY(TColor, CaptionColorHotTo, clNone, Update);
    PELMORA_PROPERTY(TColor, CaptionTextColorHot, clWhite, Update);
    PELMORA_PROPERTY(TColor, CaptionBorderColorHot, clNone, Update);

public:
    /// Reports only a new `CaptionColorHotTo` or `CaptionTextColorHot`.
    void Assign(const QObject& source);
};

/// Where a dock panel or a toolbar keeps its layout.
class TPersistence : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(pelmora::toolbars::TPersistenceLocation, Location, plRegistry, Update);
    /// The registry key, or the name of the ini file.
    PELMORA_PROPERTY(QString, Key, {}, Update);
    PELMORA_PROPERTY(QString, Section, {}, Update);
    PELMORA_PROPERTY(bool, Enabled, false, Update);

public:
    using TPersistent::TPersistent;

    /// Reports nothing.
    void Assign(const QObject& source);
};

/// Fixed places for the image and the text of a button.
class TKitToolBarButtonDrawPosition : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(bool, Enabled, false, Update);
    PELMORA_PROPERTY(int, TextX, 0, Update);
    PELMORA_PROPERTY(int, TextY, 0, Update);
    PELMORA_PROPERTY(int, ImageX, 0, Update);
    PELMORA_PROPERTY(int, ImageY, 0, Update);

public:
    /// Reports nothing, and ignores a source of another class.
    void Assign(const QObject& source);
};

} // namespace pelmora::toolbars
