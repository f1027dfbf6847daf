#pragma once

#include <QByteArray>
#include <QRect>

namespace pelmora::panels {

/// One frame of an animated GIF, cut so that a decoder meets it first.
struct TGifFrame {
    /// The header, the frame and the frames after it; only the header when there is no such frame.
    QByteArray Bytes;
    /// Where the frame lies on the logical screen; empty when there is no such frame or it is cut short.
    QRect Bounds = {};
    /// The logical screen; zero when the data has no frames.
    QSize Screen = {0, 0};
};

bool IsGifData(const QByteArray& data);

/// A frame is a graphic-control extension followed by an image descriptor. -1 for data that is no GIF.
int CountGifFrames(const QByteArray& data);

/// Frames are numbered from 1. Data without frames comes back whole.
TGifFrame CutGifFrame(const QByteArray& data, int number);

} // namespace pelmora::panels
