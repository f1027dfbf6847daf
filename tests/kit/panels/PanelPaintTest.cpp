#include "kit/panels/KitPanel.h"

#include "kit/panels/CaptionShade.h"
#include "kit/panels/Samples.h"
#include "kit/panels/VisualStyles.h"
#include "platform/ui/Theme.h"

#include <QScopeGuard>

namespace pelmora::panels {
namespace {

using namespace test;

class PanelPaint : public testing::Test {
protected:
    PanelPaint()
    {
        panel.SetBounds(0, 0, 100, 80);
        panel.SetBevelOuter(bvNone);
        panel.SetColor(clSilver);
        caption.SetColor(clNavy);
    }

    TColor At(int x, int y) { return PixelAt(Render(panel), x, y); }
    TRect Where(TColor color) { return BoundsOf(Render(panel), color); }

    TKitPanel panel;
    TPanelCaption& caption = *panel.Caption();
    TPanelStatusBar& bar = *panel.StatusBar();
};

TEST_F(PanelPaint, TheBluePresetRunsDownThePanelAndShowsThroughItsChildren)
{
    TKitPanelStyler styler;
    styler.SetStyle(static_cast<TKitPanelStyle>(4));
    panel.SetStyler(&styler);
    panel.SetHeight(64);
    (new TControl(&panel))->SetAlign(alClient);
    for (const bool buffered : {true, false}) {
        panel.Buffered = buffered;
        EXPECT_EQ(At(50, 0), Screen(0xDAEAFD));
        EXPECT_EQ(At(50, 32), Screen(0xB1CCF1));
        EXPECT_EQ(At(50, 63), Screen(0x89AFE4));
        EXPECT_EQ(PixelAt(panel.grab({40, 30, 20, 10}).toImage(), 0, 2), Screen(0xB1CCF1));
    }
}

TEST_F(PanelPaint, AMirrorNeedsAnEndColour)
{
    panel.SetColorMirror(clRed);
    panel.SetColorMirrorTo(clRed);
    EXPECT_EQ(Where(clSilver), panel.ClientRect());
    panel.SetColorTo(clSilver);
    EXPECT_EQ(Where(clRed), (TRect{0, 40, 100, 80}));
    panel.SetGradientDirection(gdHorizontal);
    EXPECT_EQ(Where(clRed), (TRect{50, 0, 100, 80}));
}

TEST_F(PanelPaint, DrawsBorderShadowBevelsAndGrip)
{
    panel.SetBorderColor(clRed);
    panel.SetBorderShadow(true);
    EXPECT_TRUE(Where(clRed).IsEmpty());
    panel.SetBorderWidth(1);
    EXPECT_EQ(Where(clRed), (TRect{0, 0, 98, 78}));
    EXPECT_EQ(At(98, 40), BlendColor(clRed, clBtnFace, 50));
    EXPECT_EQ(At(50, 79), BlendColor(clRed, clBtnFace, 20));

    panel.SetBorderShadow(false);
    panel.SetBorderColor(clNone);
    panel.SetBevelOuter(bvRaised);
    panel.SetBevelInner(bvLowered);
    EXPECT_THAT((std::array{At(0, 40), At(1, 40), At(2, 40)}),
                testing::ElementsAre(clWhite, clSilver, ColorToRGB(clBtnShadow)));

    panel.SetCanSize(true);
    EXPECT_TRUE((TRect{85, 65, 100, 80}).Contains(Where(clGray).TopLeft()));
    panel.SetCollaps(true);
    EXPECT_TRUE(Where(clGray).IsEmpty());
}

TEST_F(PanelPaint, PlacesTheBackgroundPicture)
{
    panel.Background()->LoadFromBytes(FileBytes(SolidImage({30, 20}, clRed)));
    const std::pair<TBackGroundPosition, TRect> cases[] = {
        {bpTopLeft, {0, 0, 30, 20}},        {bpTopRight, {70, 0, 100, 20}}, {bpBottomLeft, {0, 60, 30, 80}},
        {bpBottomRight, {70, 60, 100, 80}}, {bpCenter, {35, 30, 65, 50}},   {bpStretched, {0, 0, 100, 80}},
        {bpTiled, {0, 0, 100, 80}},
    };
    for (const auto& [position, expected] : cases) {
        panel.SetBackgroundPosition(position);
        EXPECT_EQ(Where(clRed), expected) << position;
    }
    EXPECT_ANY_THROW(panel.Background()->LoadFromBytes("broken"));
    EXPECT_EQ(Where(clSilver), panel.ClientRect());
}

TEST_F(PanelPaint, PlacesTheTextBetweenTheBars)
{
    const int line = TextHeight(panel.Font());
    caption.SetVisible(true);
    bar.SetVisible(true);
    panel.SetIndent(5);
    panel.SetTopIndent(2);
    panel.SetText(u"<p bgcolor=\"clRed\">x"_qs);
    EXPECT_EQ(Where(clRed), (TRect{5, 20, 100, 20 + line}));
    panel.SetTextVAlign(tvaBottom);
    EXPECT_EQ(Where(clRed).Bottom, 60);
    panel.SetTextVAlign(tvaCenter);
    EXPECT_EQ(Where(clRed).Top, 20 + (40 - line) / 2);
    panel.SetText(panel.Text() + u"\rx\rx\rx\rx"_qs);
    EXPECT_EQ(Where(clRed).Top, 20);
}

// Each setting that the panel, its caption or its status bar publishes as a look must reach the picture.
TEST_F(PanelPaint, EveryLookSettingChangesThePicture)
{
    TImageList images;
    images.Add(SolidImage({8, 8}, clLime));
    const auto make = [&] {
        auto made = std::make_unique<TKitPanel>();
        made->SetBounds(0, 0, 100, 80);
        made->SetColor(clSilver);
        made->SetImages(&images);
        made->SetBorderWidth(1);
        made->SetText(u"<a href=\"x\">link</a> <sh>shadowed</sh> words that wrap<br>second line"_qs);
        made->Caption()->SetVisible(true);
        made->Caption()->SetText(u"Title"_qs);
        made->StatusBar()->SetVisible(true);
        made->StatusBar()->SetText(u"Status"_qs);
        return made;
    };

    const struct {
        const char* Name;
        std::function<void(TKitPanel&)> Given, Change;
    } cases[] = {
        {"ColorTo", {}, [](TKitPanel& p) { p.SetColorTo(clRed); }},
        {"GradientDirection", [](TKitPanel& p) { p.SetColorTo(clRed); },
         [](TKitPanel& p) { p.SetGradientDirection(gdHorizontal); }},
        {"ColorMirror", [](TKitPanel& p) { p.SetColorTo(clRed); },
         [](TKitPanel& p) { p.SetColorMirror(clBlue); }},
        {"ColorMirrorTo", [](TKitPanel& p) { p.SetColorTo(clRed), p.SetColorMirror(clBlue); },
         [](TKitPanel& p) { p.SetColorMirrorTo(clLime); }},
        {"BorderColor", [](TKitPanel& p) { p.SetBevelOuter(bvNone); },
         [](TKitPanel& p) { p.SetBorderColor(clRed); }},
        {"BorderShadow", {}, [](TKitPanel& p) { p.SetBorderShadow(true); }},
        {"BorderWidth", {}, [](TKitPanel& p) { p.SetBorderWidth(3); }},
        {"BevelInner", {}, [](TKitPanel& p) { p.SetBevelInner(bvLowered); }},
        {"BevelWidth", [](TKitPanel& p) { p.SetBevelInner(bvLowered); },
         [](TKitPanel& p) { p.SetBevelWidth(3); }},
        {"BorderStyle", {}, [](TKitPanel& p) { p.SetBorderStyle(bsSingle); }},
        {"Text", {}, [](TKitPanel& p) { p.SetText(u"other"_qs); }},
        {"TextVAlign", {}, [](TKitPanel& p) { p.SetTextVAlign(tvaBottom); }},
        {"Ellipsis", {}, [](TKitPanel& p) { p.SetEllipsis(true); }},
        {"Indent", {}, [](TKitPanel& p) { p.SetIndent(10); }},
        {"TopIndent", {}, [](TKitPanel& p) { p.SetTopIndent(10); }},
        {"LineSpacing", {}, [](TKitPanel& p) { p.SetLineSpacing(6); }},
        {"URLColor", {}, [](TKitPanel& p) { p.SetURLColor(clRed); }},
        {"ShadowColor", {}, [](TKitPanel& p) { p.SetShadowColor(clRed); }},
        {"ShadowOffset", {}, [](TKitPanel& p) { p.SetShadowOffset(4); }},
        {"CanSize", {}, [](TKitPanel& p) { p.SetCanSize(true); }},
        {"Font", {}, [](TKitPanel& p) { p.SetFont(p.Font().WithColor(clRed)); }},
        {"Caption.Color", {}, [](TKitPanel& p) { p.Caption()->SetColor(clRed); }},
        {"Caption.ColorTo", {}, [](TKitPanel& p) { p.Caption()->SetColorTo(clRed); }},
        {"Caption.GradientDirection", [](TKitPanel& p) { p.Caption()->SetColorTo(clRed); },
         [](TKitPanel& p) { p.Caption()->SetGradientDirection(gdVertical); }},
        {"Caption.CloseButton", {}, [](TKitPanel& p) { p.Caption()->SetCloseButton(true); }},
        {"Caption.CloseButtonColor", [](TKitPanel& p) { p.Caption()->SetCloseButton(true); },
         [](TKitPanel& p) { p.Caption()->SetCloseButtonColor(clRed); }},
        {"Caption.ButtonPosition", [](TKitPanel& p) { p.Caption()->SetCloseButton(true); },
         [](TKitPanel& p) { p.Caption()->ButtonPosition = cbpLeft; }},
        {"Caption.MinMaxButton", {}, [](TKitPanel& p) { p.Caption()->SetMinMaxButton(true); }},
        {"Caption.MinMaxButtonColor", [](TKitPanel& p) { p.Caption()->SetMinMaxButton(true); },
         [](TKitPanel& p) { p.Caption()->SetMinMaxButtonColor(clRed); }},
        {"Caption.Flat", [](TKitPanel& p) { p.Caption()->SetShadeType(stVShade); },
         [](TKitPanel& p) { p.Caption()->SetFlat(true); }},
        {"Caption.Font",
         {},
         [](TKitPanel& p) { p.Caption()->SetFont(p.Caption()->Font().WithColor(clRed)); }},
        {"Caption.Height", {}, [](TKitPanel& p) { p.Caption()->SetHeight(30); }},
        {"Caption.Indent", {}, [](TKitPanel& p) { p.Caption()->SetIndent(10); }},
        {"Caption.TopIndent", {}, [](TKitPanel& p) { p.Caption()->SetTopIndent(4); }},
        {"Caption.Position", {}, [](TKitPanel& p) { p.Caption()->SetPosition(cpLeft); }},
        {"Caption.ShadeType", {}, [](TKitPanel& p) { p.Caption()->SetShadeType(stVShade); }},
        {"Caption.ShadeLight", [](TKitPanel& p) { p.Caption()->SetShadeType(stVShade); },
         [](TKitPanel& p) { p.Caption()->SetShadeLight(230); }},
        {"Caption.Shape", [](TKitPanel& p) { p.Caption()->SetShadeType(stVShade); },
         [](TKitPanel& p) { p.Caption()->SetShape(csRounded); }},
        {"Caption.Text", {}, [](TKitPanel& p) { p.Caption()->SetText(u"Other"_qs); }},
        {"StatusBar.BevelInner", {}, [](TKitPanel& p) { p.StatusBar()->SetBevelInner(true); }},
        {"StatusBar.BorderStyle", {}, [](TKitPanel& p) { p.StatusBar()->SetBorderStyle(bsSingle); }},
        {"StatusBar.BorderColor", [](TKitPanel& p) { p.StatusBar()->SetBorderStyle(bsSingle); },
         [](TKitPanel& p) { p.StatusBar()->SetBorderColor(clRed); }},
        {"StatusBar.Color", {}, [](TKitPanel& p) { p.StatusBar()->SetColor(clRed); }},
        {"StatusBar.ColorTo", {}, [](TKitPanel& p) { p.StatusBar()->SetColorTo(clRed); }},
        {"StatusBar.GradientDirection", [](TKitPanel& p) { p.StatusBar()->SetColorTo(clRed); },
         [](TKitPanel& p) { p.StatusBar()->SetGradientDirection(gdVertical); }},
        {"StatusBar.Font",
         {},
         [](TKitPanel& p) { p.StatusBar()->SetFont(p.StatusBar()->Font().WithColor(clRed)); }},
        {"StatusBar.Height", {}, [](TKitPanel& p) { p.StatusBar()->SetHeight(24); }},
        {"StatusBar.ImageIndex", {}, [](TKitPanel& p) { p.StatusBar()->SetImageIndex(0); }},
        {"StatusBar.Text", {}, [](TKitPanel& p) { p.StatusBar()->SetText(u"Other"_qs); }},
    };
    for (const auto& [name, given, change] : cases) {
        const auto before = make();
        const auto after = make();
        if (given) {
            given(*before);
            given(*after);
        }
        change(*after);
        EXPECT_NE(Render(*after), Render(*before)) << name;
    }
}

TEST_F(PanelPaint, OnPaintDrawsLast)
{
    caption.SetVisible(true);
    QObject::connect(&panel, &TKitPanel::OnPaint,
                     [](TCanvas* canvas, const TRect& rect) { canvas->FillRect(rect, clRed); });
    EXPECT_EQ(Where(clRed), panel.ClientRect());
}

TEST_F(PanelPaint, DrawsTheButtonsInFourPlacements)
{
    const struct {
        TCaptionPosition Position;
        TCaptionButtonPosition Buttons;
        TRect Strip, Cross, Triangle, Glyph;
    } cases[] = {
        {cpTop, cbpRight, {0, 0, 100, 18}, {89, 3, 97, 11}, {78, 5, 85, 9}, {90, 2, 100, 10}},
        {cpTop, cbpLeft, {0, 0, 100, 18}, {3, 3, 11, 11}, {16, 5, 23, 9}, {0, 2, 10, 10}},
        {cpLeft, cbpRight, {0, 0, 18, 80}, {3, 3, 11, 11}, {5, 16, 9, 23}, {2, 0, 12, 8}},
        {cpLeft, cbpLeft, {0, 0, 18, 80}, {3, 69, 11, 77}, {5, 58, 9, 65}, {2, 72, 12, 80}},
    };
    QImage glyph = SolidImage({10, 8}, clYellow);
    glyph.setPixelColor(0, 7, Qt::magenta);
    caption.SetVisible(true);
    caption.SetCloseButton(true);
    caption.SetCloseButtonColor(clRed);
    caption.SetCloseMaxGlyph(glyph);
    caption.SetMinMaxButton(true);
    caption.SetMinMaxButtonColor(clLime);
    for (const auto& expected : cases) {
        caption.SetPosition(expected.Position);
        caption.ButtonPosition = expected.Buttons;
        caption.SetCloseMinGlyph({});
        EXPECT_EQ(Where(clNavy), expected.Strip);
        EXPECT_EQ(Where(clRed), expected.Cross);
        EXPECT_EQ(Where(clLime), expected.Triangle);
        caption.SetCloseMinGlyph(glyph);
        EXPECT_EQ(Where(clYellow), expected.Glyph);
        EXPECT_TRUE(Where(clFuchsia).IsEmpty());
    }
}

TEST_F(PanelPaint, ALeftCaptionWritesItsMarkupUpwardsAsPlainText)
{
    caption.SetVisible(true);
    caption.SetPosition(cpLeft);
    caption.SetText(u"<b>Up</b>"_qs);
    // The text is smoothed, so any light pixel on the navy strip is ink.
    const TRect text =
        BoundsOf(Render(panel).copy(0, 0, 18, 80), [](TColor pixel) { return RedOf(pixel) > 96; });
    EXPECT_LT(text.Width(), text.Height());
    EXPECT_NEAR(text.Height(), TextWidth(caption.Font(), caption.Text()), 3);
}

TEST_F(PanelPaint, TheShadeFollowsColourAndSizeAndKeepsToItsShape)
{
    caption.SetVisible(true);
    caption.SetShadeType(stHShade);
    caption.SetFlat(true);
    EXPECT_EQ(At(50, 5), Rgb(0, 0, 128 * (200 - 63) / 255));
    caption.SetColor(clRed);
    EXPECT_EQ(At(50, 5), Rgb(200 - 63, 0, 0));
    panel.SetWidth(200);
    EXPECT_EQ(At(100, 5), Rgb(200 - 63, 0, 0));

    caption.SetFlat(false);
    const std::tuple<TCaptionShape, TColor, TColor> corners[] = {
        {csRectangle, clWhite, clGray}, {csRounded, clSilver, clSilver}, {csSemiRounded, clWhite, clSilver}};
    for (const auto& [shape, topLeft, bottomRight] : corners) {
        caption.SetShape(shape);
        EXPECT_EQ(At(0, 0), topLeft) << shape;
        EXPECT_EQ(At(199, 17), bottomRight) << shape;
    }
}

TEST_F(PanelPaint, ABitmapCaptionIsStretchedOrExtended)
{
    QImage bitmap = SolidImage({20, 18}, clRed);
    QPainter(&bitmap).fillRect(10, 0, 10, 18, Qt::green);
    caption.SetVisible(true);
    caption.SetBackground(bitmap);
    for (const auto& [type, seam] :
         {std::pair(stBitmap, 50), {stBitmapRStretch, 10}, {stBitmapLStretch, 90}}) {
        caption.SetShadeType(type);
        EXPECT_EQ(Where(clRed), (TRect{0, 0, seam, 18})) << type;
        EXPECT_EQ(Where(clLime), (TRect{seam, 0, 100, 18})) << type;
    }
}

TEST_F(PanelPaint, TheXPCaptionIsPlainWithoutAVisualStyle)
{
    caption.SetVisible(true);
    caption.SetShadeType(stXPCaption);
    EXPECT_EQ(At(50, 8), clNavy);
    const auto restore = qScopeGuard([] { TTheme::Current().SetColorName({}); });
    TTheme::Current().SetColorName(u"NormalColor"_qs);
    EXPECT_THAT(At(50, 8), testing::Not(testing::AnyOf(clNavy, clSilver)));
}

TEST(VisualStyles, AMissingLibraryOrEntryMeansNoStyleInForce)
{
    const auto restore = qScopeGuard([] { TTheme::Current().SetColorName({}); });
    TTheme::Current().SetColorName(u"NormalColor"_qs);
    QImage image = SolidImage({20, 20}, clWhite);
    TCanvas canvas(image);
    TVisualStyles withoutEntries = LoadThemeLibrary(true);
    withoutEntries.IsThemeActive = {};
    withoutEntries.DrawThemeBackground = {};
    for (const TVisualStyles& styles : {LoadThemeLibrary(false), withoutEntries}) {
        EXPECT_FALSE(styles.ThemeActive());
        styles.DrawPart(canvas, tpCloseButton, tpsNormal, {0, 0, 20, 20});
        EXPECT_EQ(image, SolidImage({20, 20}, clWhite));
    }

    const TVisualStyles bound = LoadThemeLibrary(true);
    EXPECT_TRUE(bound.ThemeActive());
    bound.DrawPart(canvas, tpCloseButton, tpsNormal, {0, 0, 20, 20});
    EXPECT_NE(image, SolidImage({20, 20}, clWhite));
    TTheme::Current().SetColorName({});
    EXPECT_FALSE(bound.ThemeActive());
}

TEST_F(PanelPaint, TheStatusBarLiesOppositeTheCaption)
{
    bar.SetVisible(true);
    bar.SetColor(clYellow);
    bar.SetImageIndex(0);
    bar.SetText(u"<font bgcolor=\"clRed\">x"_qs);
    EXPECT_EQ(Where(clYellow), (TRect{1, 61, 99, 79}));
    EXPECT_EQ(Where(clRed).TopLeft(), QPoint(3, 61));

    TImageList images;
    images.Add(SolidImage({16, 16}, clLime));
    panel.SetImages(&images);
    EXPECT_EQ(Where(clLime), Bounds(2, 63, 16, 16));
    EXPECT_EQ(Where(clRed).Left, 21);

    caption.SetPosition(cpLeft);
    bar.SetBorderStyle(bsSingle);
    bar.SetBorderColor(clBlue);
    bar.SetColor(clNone);
    EXPECT_EQ(Where(clBlue), (TRect{81, 1, 100, 80}));
    EXPECT_EQ(Where(clLime), Bounds(83, 62, 16, 16));
    EXPECT_TRUE(Where(clRed).IsEmpty());
}

TEST(CaptionShade, FollowsTheFormulas)
{
    // Intensities on white, 100 by 20, at full light.
    const std::tuple<TShadeType, int, int, int> cases[] = {
        {stNormal, 10, 4, 255},    {stDiagShade, 10, 4, 237}, {stHShade, 10, 4, 144},
        {stHShadeInv, 90, 4, 144}, {stVShade, 10, 4, 242},    {stVShadeInv, 10, 16, 242},
        {stHBump, 10, 4, 161},     {stVBump, 10, 4, 203},     {stSoftBump, 10, 4, 174},
        {stHardBump, 50, 4, 202},  {stHardBump, 2, 10, 140},  {stHardBump, 98, 10, 243},
        {stIRadial, 10, 10, 128},  {stORadial, 70, 10, 64},
    };
    for (const auto& [type, x, y, grey] : cases)
        EXPECT_EQ(PixelAt(MakeShade(type, {100, 20}, clWhite, 255, 32), x, y), Rgb(grey, grey, grey)) << type;
    EXPECT_EQ(PixelAt(MakeShade(stVShade, {100, 20}, clRed, 300, 32), 0, 0), Rgb(298 - 256, 0, 0));
}

TEST(CaptionShade, RandomShadesStayNearTheirBase)
{
    const QImage noise = MakeShade(stNoise, {100, 20}, clRed, 255, 32);
    EXPECT_TRUE(
        BoundsOf(noise, [](TColor pixel) { return RedOf(pixel) < 176 || RedOf(pixel) > 191; }).IsEmpty());
    EXPECT_NE(noise, MakeShade(stNoise, {100, 20}, clRed, 255, 32));
    for (const TShadeType type : {stLMetal, stRMetal}) {
        const QImage metal = MakeShade(type, {100, 20}, clWhite, 255, 32);
        EXPECT_NEAR(RedOf(PixelAt(metal, 50, 10)), 195 - 10, 10);
        EXPECT_NE(metal, MakeShade(type, {100, 20}, clWhite, 255, 32));
    }
}

TEST(CaptionShade, SizesWithoutAFormulaGetAPlainFill)
{
    for (const auto& [type, size] : {std::pair(stIRadial, QSize(20, 20)),
                                     {stORadial, {20, 20}},
                                     {stHardBump, {5, 20}},
                                     {stHardBump, {100, 1}}})
        EXPECT_EQ(MakeShade(type, size, clRed, 200, 32), SolidImage(size, clRed)) << type;
}

} // namespace
} // namespace pelmora::panels
