#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Persistent.h"

#include <QByteArray>
#include <QIODevice>

namespace pelmora::panels {

/// A picture that keeps the bytes of its file: a bitmap, an icon, a JPEG, a GIF or a PNG.
///
/// Bytes that cannot be decoded throw, except in `LoadFromFile`. The graphic then holds them, is not empty
/// and draws nothing.
class TFileGraphic : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(bool Empty READ Empty)
    Q_PROPERTY(int Height READ Height)
    Q_PROPERTY(int Width READ Width)

public:
    bool Empty() const { return empty_; }
    int Width() const { return picture_.width(); }
    int Height() const { return picture_.height(); }

    /// A file that cannot be read or decoded leaves the graphic empty.
    void LoadFromFile(const QString& fileName);
    void LoadFromStream(QIODevice& stream);
    void LoadFromBytes(const QByteArray& bytes);
    void SaveToStream(QIODevice& stream) const;

    virtual void Draw(TCanvas& canvas, const TRect& rect) const;
    void StretchDraw(TCanvas& canvas, const TRect& rect) const { canvas.StretchDraw(rect, picture_); }
    /// Repeats the picture over the rectangle, from its top left corner.
    void DrawTiled(TCanvas& canvas, const TRect& rect) const;

protected:
    using TPersistent::TPersistent;

    const QByteArray& Bytes() const { return bytes_; }
    /// Takes the bytes of the source; an empty one, or none, empties the graphic.
    void CopyFrom(const TFileGraphic* source);
    void LoadPicture();
    virtual QImage Decode();
    static QImage DecodeBytes(QByteArray bytes);

private:
    QByteArray bytes_;
    QImage picture_;
    bool empty_ = true;
};

/// The background picture of a panel.
class TKitImage : public TFileGraphic {
    Q_OBJECT

public:
    explicit TKitImage(QObject* owner = nullptr) : TFileGraphic(owner) {}

    void Assign(const TKitImage* source) { CopyFrom(source); }
};

} // namespace pelmora::panels
