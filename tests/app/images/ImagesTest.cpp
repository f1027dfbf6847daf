#include "app/images/Images.h"

#include "support/ui/Ui.h"

#include <QBitmap>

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

} // namespace
} // namespace pelmora::test
