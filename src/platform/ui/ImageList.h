#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Persistent.h"

#include <QIcon>
#include <QImage>

#include <vector>

namespace pelmora {

/// Pictures of one size, known by their index. An index without a picture draws nothing.
class TImageList : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)
    Q_PROPERTY(int Height READ Height)
    Q_PROPERTY(int Width READ Width)

public:
    explicit TImageList(QObject* owner = nullptr, QSize size = {16, 16});

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    int Count() const { return static_cast<int>(icons_.size()); }

    int Add(const QIcon& icon);
    int Add(const QImage& image);
    /// The list grows to hold the index.
    void Put(int index, const QIcon& icon);

    QIcon Icon(int index) const;
    /// The picture with `scale` device pixels to a pixel; null when there is none.
    QImage Image(int index, qreal scale = 1) const;
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;

private:
    QSize size_;
    std::vector<QIcon> icons_;
};

/// A bitmap without an alpha channel is transparent where it has the colour of its bottom left pixel.
QImage TransparentImage(const QImage& bitmap);
/// The picture's outline filled with one colour.
QImage SilhouetteImage(const QImage& image, TColor color);
/// The picture in pale greys.
QImage DisabledImage(const QImage& image);

} // namespace pelmora
