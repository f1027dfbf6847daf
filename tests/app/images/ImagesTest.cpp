#include "app/images/Images.h"

#include "support/ui/Ui.h"

#include <QBitmap>
#include <QPainter>
#include <QSvgRenderer>

#include <optional>

namespace pelmora::test {
namespace {

TEST(Images, EveryIconDrawsAtTheScreensScale)
{
    TImageList images;
    FillMenuImages(images);
    int drawn = 0;
    for (int index = 0; index < images.Count(); ++index) {
        const QImage image = images.Image(index, 2);
        if (image.isNull())
            continue;
        ++drawn;
        EXPECT_EQ(image.size(), QSize(32, 32)) << index;
        EXPECT_FALSE(QRegion(QPixmap::fromImage(image).mask()).isEmpty()) << index;
    }
    EXPECT_EQ(drawn, 28);
    EXPECT_NE(PixelAt(ProgramIcon().pixmap(32).toImage(), 16, 16), clNone);
}

TEST(Images, TheProgramIconFillsThePlaceItIsGivenAtAnyScale)
{
    // Slots of the notification area and sizes that the window manager asks for, in the screen's pixels.
    const struct {
        QSize slot;
        qreal scale;
    } cases[] = {{{44, 26}, 2}, {{44, 22}, 2},   {{22, 22}, 1},
                 {{26, 30}, 1}, {{36, 36}, 1.5}, {{128, 128}, 1}};
    for (const auto& [slot, scale] : cases) {
        QImage painted(slot, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        painted.setDevicePixelRatio(scale);
        QPainter painter(&painted);
        ProgramIcon().paint(&painter, QRect(QPoint(), (QSizeF(slot) / scale).toSize()));
        painter.end();
        painted.setDevicePixelRatio(1);

        // The picture drawn straight at the slot's full height or width must be there whole, about in the
        // middle: not a ready size scaled, nor one cut by the slot.
        const int side = std::min(slot.width(), slot.height());
        QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter direct(&drawn);
        QSvgRenderer(u":/icons/pelmora.svg"_qs).render(&direct);
        direct.end();
        std::optional<QPoint> found;
        for (int y = 0; y + side <= slot.height() && !found; ++y)
            for (int x = 0; x + side <= slot.width() && !found; ++x)
                if (painted.copy(x, y, side, side) == drawn)
                    found = QPoint(x, y);
        ASSERT_TRUE(found) << slot.width() << " x " << slot.height() << " at " << scale;
        const QPoint off = 2 * *found - QPoint(slot.width() - side, slot.height() - side);
        EXPECT_LE(std::max(std::abs(off.x()), std::abs(off.y())), 2 * scale)
            << slot.width() << " at " << scale;
    }
    EXPECT_EQ(ProgramIcon().pixmap(QSize(13, 13), 2).size(), QSize(26, 26));
    EXPECT_FALSE(ProgramIcon().availableSizes().isEmpty()) << "the window manager's choice";
}

} // namespace
} // namespace pelmora::test
