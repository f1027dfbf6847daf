#include "kit/toolbars/menus/Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <random>

namespace pelmora::menus {

namespace {

QImage Glyph(QSize size, const QPainterPath& shape, bool smooth)
{
    const qreal scale = qGuiApp->devicePixelRatio();
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.fillPath(shape, Qt::black);
    return image;
}

QPainterPath Outline(const QPolygonF& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    return path;
}

} // namespace

QImage SubMenuGlyph()
{
    return Glyph({4, 7}, Outline({{0, -0.5}, {4, 3.5}, {0, 7.5}}), false);
}

QImage CheckGlyph()
{
    return Glyph({16, 16}, Outline({{4, 6.5}, {6.5, 9}, {12, 3.5}, {12, 6.5}, {6.5, 12}, {4, 9.5}}), true);
}

QImage RadioGlyph()
{
    QPainterPath dot;
    dot.addEllipse(5, 5, 6, 6);
    return Glyph({16, 16}, dot, true);
}

QImage MenuTexture()
{
    constexpr QSize kSize(52, 54);
    constexpr int kFibreLength = 3;
    std::minstd_rand random;
    // The alpha channel keeps any of its colours from being taken for a transparent one.
    QImage paper(kSize, QImage::Format_ARGB32);
    for (int y = 0; y < kSize.height(); ++y) {
        std::array<int, kSize.width()> grain;
        for (int& speck : grain)
            speck = static_cast<int>(random() % 9);
        for (int x = 0; x < kSize.width(); ++x) {
            int light = 0;
            for (int i = 0; i < kFibreLength; ++i)
                light += grain[(x + i) % grain.size()];
            paper.setPixel(x, y, qRgb(218 + light, 176 + light, 166 + light));
        }
    }
    return paper;
}

} // namespace pelmora::menus
