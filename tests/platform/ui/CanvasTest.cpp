#include "platform/ui/Canvas.h"

#include "platform/ui/Strings.h"
#include "support/ui/Ui.h"

namespace pelmora::test {
namespace {

QRect InkOf(qreal scale, const std::function<void(TCanvas&)>& draw)
{
    QImage image(QSize(20, 20) * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        TCanvas canvas(image);
        draw(canvas);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) != clNone)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(Canvas, LeavesOutFarEdgesAndLineEndsAtAnyScale)
{
    const std::pair<std::function<void(TCanvas&)>, QRect> cases[] = {
        {[](TCanvas& c) { c.Line(2, 3, 8, 3); }, {2, 3, 6, 1}},
        {[](TCanvas& c) { c.Line(4, 9, 4, 2); }, {4, 3, 1, 7}},
        {[](TCanvas& c) { c.Line(1, 1, 5, 5); }, {1, 1, 4, 4}},
        {[](TCanvas& c) {
             c.Rectangle({2, 2, 10, 8});
         },
         {2, 2, 8, 6}},
        {[](TCanvas& c) {
             c.RoundRect({2, 2, 16, 12}, 4, 4);
         },
         {2, 2, 14, 10}},
        {[](TCanvas& c) {
             c.Polygon(QPolygon({{2, 2}, {8, 2}, {5, 5}}));
         },
         {2, 2, 7, 4}},
        {[](TCanvas& c) {
             c.FillRect({0, 0, 9, 9}, clNone);
         },
         {}},
    };
    for (const auto& [draw, ink] : cases)
        for (const int scale : {1, 2})
            EXPECT_EQ(InkOf(scale, draw), QRect(ink.topLeft() * scale, ink.size() * scale));
}

TEST(Color, MixesWithHalvesGoingToEven)
{
    EXPECT_EQ(BlendColor(clRed, clBlue, 50), TColor(0x800080));
    EXPECT_EQ(BlendColor(clBtnFace, clBlue, 100), clBtnFace);
    EXPECT_EQ(BandColor(clBlack, clWhite, 15, 16), Rgb(239, 239, 239));
}

TEST(Strings, FindsTheHotKeyBehindADoubledAmpersand)
{
    EXPECT_EQ(StripHotkey(u"File && &Edit&"_qs), u"File & Edit"_qs);
    EXPECT_EQ(HotkeyIndex(u"File && &Edit"_qs), 7);
    EXPECT_TRUE(IsAccel(u'e', u"File && &Edit"_qs));
    EXPECT_FALSE(IsAccel(u' ', u"File && Edit"_qs));
}

} // namespace
} // namespace pelmora::test
