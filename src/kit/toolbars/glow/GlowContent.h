#pragma once

#include "kit/toolbars/glow/GDIPicture.h"
#include "platform/ui/ImageList.h"

namespace pelmora::glow {

/// The caption and the image on a face, and how they share it. The image is the first there is of `Glyph`,
/// `Picture` and the entry of `Images`.
struct TGlowContent {
    QString Caption = {};
    TFont Font = {};
    bool Enabled = true;

    QImage Glyph = {};
    const TGDIPPicture* Picture = nullptr;
    const TImageList* Images = nullptr;
    int ImageIndex = -1;
    bool ImageEnabled = true;

    TButtonLayout Layout = blGlyphLeft;
    int Spacing = 2;
    /// Wrapping and trimming need anti-aliased text, and so a scalable font that is installed.
    bool WordWrap = true;
    StringTrimming Trimming = StringTrimmingNone;
    TAntiAlias AntiAlias = aaClearType;

    bool DrawImage = true;
    bool DrawCaption = true;
    /// The caption takes the whole area, and of the images only `Glyph` is drawn, under it.
    bool WholeRect = false;
};

struct TContentPlaces {
    TRect Text;
    QPoint Image;
};

/// Shares an area at the origin between an image, whose width includes the spacing, and a text that by
/// itself would take `textBox`.
TContentPlaces PlaceContent(TButtonLayout layout, QSize area, QSize image, const QRectF& textBox,
                            bool antiAliased);

/// The room that the content needs without wrapping.
QSize MeasureContent(const TGlowContent& content);

/// Lays the content out in `area`. An image without a caption is centred in `imageArea`.
void DrawContent(TCanvas& canvas, const TGlowContent& content, const TRect& area, const TRect& imageArea);

} // namespace pelmora::glow
