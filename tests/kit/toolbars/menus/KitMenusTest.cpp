#include "kit/toolbars/menus/KitMenus.h"

#include "kit/toolbars/menus/ItemPainting.h"
#include "kit/toolbars/menus/KitMenuStylers.h"
#include "kit/toolbars/menus/Painting.h"
#include "support/ui/Ui.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace pelmora::test {

namespace {

using namespace menus;
using testing::ElementsAre;

QImage Filled(QSize size, TColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(ToQColor(color));
    return image;
}

int CountPixels(const QImage& image, const TRect& rect, TColor color)
{
    int count = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        for (int x = rect.Left; x < rect.Right; ++x)
            count += PixelAt(image, x, y) == ColorToRGB(color);
    }
    return count;
}

/// The red channel along a strip of eight pixels that was 1 before it was drawn on.
std::vector<int> Reds(TGradientDirection direction, const std::function<void(TCanvas&, const TRect&)>& draw)
{
    QImage image = Filled(direction == gdVertical ? QSize(1, 8) : QSize(8, 1), 1);
    {
        TCanvas canvas(image);
        draw(canvas, FromQRect(image.rect()));
    }
    std::vector<int> reds;
    for (int i = 0; i < 8; ++i)
        reds.push_back(RedOf(PixelAt(image, i % image.width(), i % image.height())));
    return reds;
}

TEST(MenuGradients, StopOneStepShortAndRunOnAcrossClips)
{
    const auto whole =
        Reds(gdVertical, [](TCanvas& c, const TRect& r) { DrawGradient(c, r, 0, 80, gdVertical); });
    EXPECT_THAT(whole, ElementsAre(0, 10, 20, 30, 40, 50, 60, 70));
    EXPECT_EQ(whole, Reds(gdHorizontal, [](TCanvas& c, const TRect& r) {
                  DrawClippedGradient(c, r, {3, 0, 20, 1}, 0, 80, gdHorizontal);
                  DrawClippedGradient(c, r, {-5, 0, 3, 1}, 0, 80, gdHorizontal);
              }));
    EXPECT_THAT(Reds(gdVertical,
                     [](TCanvas& c, const TRect& r) {
                         DrawMirrorGradient(c, r, 0, 40, 200, 100, gdVertical, clNone, true);
                     }),
                ElementsAre(0, 10, 20, 30, 200, 175, 150, 125));
}

TEST(MenuGradients, LinesFadeAtTheirEnds)
{
    const struct {
        TGradientDirection direction;
        TGradientType type;
        int width;
        std::vector<int> reds;
    } cases[] = {
        {gdHorizontal, gtLeft, 2, {1, 100, 60, 20, 20, 20, 20, 1}},
        {gdHorizontal, gtRight, 2, {1, 20, 20, 20, 20, 20, 60, 1}},
        {gdHorizontal, gtBoth, 4, {1, 20, 60, 100, 100, 100, 60, 1}},
        {gdVertical, gtLeft, 2, {1, 20, 20, 20, 20, 20, 60, 1}},
        {gdVertical, gtBoth, 2, {1, 20, 60, 100, 100, 100, 60, 1}},
        {gdVertical, gtRight, 99, {1, 100, 87, 74, 60, 47, 34, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reds(c.direction,
                       [&](TCanvas& canvas, const TRect& r) {
                           DrawGradientLine(canvas, r, 100, 20, c.direction, c.type, c.width, 1);
                       }),
                  c.reds);
    }
}

TEST(MenuBackground, PlacesItsPictureWithinTheMargins)
{
    TBackground background;
    background.SetImage(Filled({4, 2}, clRed));
    background.SetOffsetX(-1);
    background.SetOffsetY(1);
    background.SetMarginX(2);
    const std::pair<TBackgroundPosition, TRect> cases[] = {
        {bpTopLeft, {2, 1, 5, 3}},     {bpTopRight, {13, 1, 17, 3}}, {bpBottomCenter, {7, 9, 11, 10}},
        {bpCenter, {7, 5, 11, 7}},     {bpXY, {2, 1, 5, 3}},         {bpTiled, {2, 0, 18, 10}},
        {bpStretched, {2, 0, 18, 10}},
    };
    for (const auto& [position, covered] : cases) {
        background.SetPosition(position);
        QImage image = Filled({20, 10}, clBlack);
        {
            TCanvas canvas(image);
            PaintBackground(canvas, {0, 0, 20, 10}, background, true);
        }
        EXPECT_EQ(CountPixels(image, covered, clRed), covered.Width() * covered.Height()) << position;
        EXPECT_EQ(CountPixels(image, {0, 0, 20, 10}, clRed), covered.Width() * covered.Height()) << position;
    }
}

class KitMenus : public testing::Test {
protected:
    KitMenus()
    {
        window.setMenuBar(&menu);
        window.setGeometry(100, 100, 300, 200);
        menu.SetMenuStyler(&styler);
    }

    void Open(TMenuItem& top)
    {
        ShowActive(window);
        menu.setActiveAction(&top);
        ASSERT_TRUE(WaitFor([&] { return top.Window()->isVisible(); }));
    }

    static TRect RectOf(const TMenuItem& item) { return item.Parent()->Window()->ItemRect(item); }
    static TRect IconCellOf(const TMenuItem& item)
    {
        const TRect rect = RectOf(item);
        return {rect.Left, rect.Top, rect.Left + 24, rect.Bottom};
    }

    TKitMenuOfficeStyler styler;
    QMainWindow window;
    TKitMainMenu menu{&window};
    TMenuItem& file = menu.Items().Add(u"&File"_qs);
};

TEST_F(KitMenus, ABluePopupHangsOpenFromItsBarItem)
{
    TMenuItem& first = file.Add(u"A rather long caption"_qs);
    TMenuItem& line = file.Add(u"-"_qs);
    TMenuItem& surplusLine = file.Add(u"-"_qs);
    TMenuItem& second = file.Add(u"Second"_qs);
    Open(file);
    TMenuWindow& popup = *file.Window();
    popup.setActiveAction(&second);
    const QImage image = Render(popup);

    const QRect barItem = menu.actionGeometry(&file);
    EXPECT_EQ(popup.pos(), menu.mapToGlobal(barItem.bottomLeft()));
    EXPECT_EQ(CountPixels(image, {1, 0, barItem.width() - 1, 1}, Screen(0xF6F6F6)), barItem.width() - 2);
    EXPECT_EQ(CountPixels(image, {0, 0, image.width(), 1}, Screen(0x002D96)),
              image.width() - barItem.width() + 2);

    EXPECT_EQ(RectOf(first).Height() % 2, 0);
    EXPECT_EQ(RectOf(line).Height(), 3);
    EXPECT_TRUE(RectOf(surplusLine).IsEmpty());
    EXPECT_EQ(CountPixels(image, RectOf(line), Screen(0x6A8CCB)), RectOf(line).Width() - 24 - 2 * 2);
    EXPECT_EQ(PixelAt(image, RectOf(first).Right - 2, RectOf(first).Top), Screen(0xF6F6F6));
    EXPECT_EQ(PixelAt(image, RectOf(second).Right - 1, RectOf(second).Top + 1), Screen(0x000080));
    EXPECT_EQ(PixelAt(image, RectOf(second).Right - 2, RectOf(second).Top + 1), Screen(0xFFEEC2));
}

TEST_F(KitMenus, ItemsShowTheirMarksImagesAndState)
{
    TImageList images;
    TImageList disabledImages;
    images.Add(Filled({16, 16}, clRed));
    disabledImages.Add(Filled({16, 16}, clLime));
    menu.SetImages(&images);
    menu.SetDisabledImages(&disabledImages);
    styler.IconBar().SetRadioColor(clAqua);
    styler.Glyphs().SetSubMenu(Filled({4, 7}, clFuchsia));

    TMenuItem& checked = file.Add(u"checked"_qs);
    TMenuItem& radio = file.Add(u"radio"_qs);
    TMenuItem& pictured = file.Add(u"pictured"_qs);
    TMenuItem& disabled = file.Add(u"disabled"_qs);
    TMenuItem& own = file.Add(u"own"_qs);
    radio.RadioItem = true;
    for (TMenuItem* item : {&checked, &radio, &pictured})
        item->SetChecked(true);
    pictured.SetImageIndex(0);
    disabled.SetImageIndex(0);
    disabled.setEnabled(false);
    disabled.Add(u"sub"_qs);
    own.OnMeasureItem = [](int&, int& height) { height = 7; };
    own.OnDrawItem = [](TCanvas& canvas, const TRect& rect, TOwnerDrawState) {
        canvas.FillRect(rect, clYellow);
    };
    Open(file);
    file.Window()->setActiveAction(nullptr);
    const QImage image = Render(*file.Window());

    EXPECT_EQ(RectOf(checked).Height(), 22);
    EXPECT_GT(CountPixels(image, IconCellOf(checked), clBlack), 0);
    EXPECT_GT(CountPixels(image, IconCellOf(radio), clAqua), 0);
    EXPECT_EQ(CountPixels(image, IconCellOf(pictured), clRed), 16 * 16);
    EXPECT_EQ(CountPixels(image, IconCellOf(pictured), styler.IconBar().CheckColor()), 18 * 18 - 16 * 16);
    EXPECT_EQ(CountPixels(image, IconCellOf(disabled), clLime), 16 * 16);
    // Embossed: a light copy below and right of the shadowed text.
    EXPECT_GT(CountPixels(image, RectOf(disabled), clBtnHighlight), 0);
    EXPECT_GT(CountPixels(image, RectOf(disabled), clBtnShadow), 0);
    EXPECT_EQ(CountPixels(image, RectOf(disabled), clFuchsia), 4 * 7);
    EXPECT_EQ(CountPixels(image, RectOf(disabled), clBlack), 0);
    EXPECT_EQ(CountPixels(image, RectOf(own), clYellow), 7 * RectOf(own).Width());
}

TEST_F(KitMenus, AnOpenPopupFollowsItsStyler)
{
    TMenuItem& item = file.Add(u"Item"_qs);
    styler.Background().SetPosition(bpStretched);
    Open(file);
    file.Window()->setActiveAction(nullptr);
    for (const TColor color : {clRed, clLime}) {
        styler.Background().SetImage(Filled({2, 2}, color));
        EXPECT_EQ(PixelAt(Render(*file.Window()), RectOf(item).Right - 1, RectOf(item).Top), color);
    }
    const int width = file.Window()->width();
    styler.IconBar().SetSize(34);
    EXPECT_EQ(file.Window()->width(), width + 10);
    styler.IconBar().SetSize(24);
    EXPECT_EQ(file.Window()->width(), width);
}

TEST_F(KitMenus, TheSideBarShowsAtTheLevelsAskedFor)
{
    menu.Items().Insert(0, std::make_unique<TMenuItem>(u"hidden"_qs)).setVisible(false);
    TKitPopupMenu popup;
    popup.SetMenuStyler(&styler);
    TMenuItem& inFirst = file.Add(u"a"_qs);
    const TMenuItem* items[] = {&inFirst, &menu.Items().Add(u"b"_qs).Add(u"c"_qs),
                                &popup.Items().Add(u"d"_qs), &inFirst.Add(u"e"_qs)};
    const auto shown = [&](TSideBarVisibleIn where) {
        styler.SideBar().SetVisibleIn(where);
        std::string marks;
        for (const TMenuItem* item : items)
            marks += IsSideBarShownFor(*item) ? '+' : '-';
        return marks;
    };
    EXPECT_EQ(shown(viAnyLevel), "----");
    styler.SideBar().SetVisible(true);
    EXPECT_EQ(shown(viFirstVisible), "+---");
    EXPECT_EQ(shown(viFirstLevel), "+++-");
    EXPECT_EQ(shown(viAnyLevel), "++++");
}

TEST_F(KitMenus, TheSideBarCaptionStandsWhereItsAlignmentAndDirectionSay)
{
    TSideBar& bar = styler.SideBar();
    bar.SetVisible(true);
    bar.SetCaption(u"Caption"_qs);
    bar.SetFont(bar.Font().WithColor(clRed));
    for (int i = 0; i < 10; ++i)
        file.Add(u"Item"_qs);
    Open(file);
    file.Window()->setActiveAction(nullptr);
    const TRect first = RectOf(file.Items(0));
    const TRect strip{first.Left, first.Top, first.Left + bar.FullWidth(), RectOf(file.Items(9)).Bottom};

    /// The rows from the first to the last with ink of the caption, relative to the strip.
    const auto inked = [&](TAlignment alignment, TDirection direction) {
        bar.SetAlignment(alignment);
        bar.SetDirection(direction);
        const QImage image = Render(*file.Window());
        std::pair rows(strip.Height(), -1);
        for (int y = strip.Top; y < strip.Bottom; ++y) {
            if (CountPixels(image, {strip.Left, y, strip.Right, y + 1}, clRed) > 0)
                rows = {std::min(rows.first, y - strip.Top), y - strip.Top};
        }
        EXPECT_EQ(CountPixels(image, {strip.Right, strip.Top, image.width(), strip.Bottom}, clRed), 0);
        return rows;
    };
    const int length = TextWidth(bar.Font(), bar.Caption());
    const int foot = strip.Height() - 6;
    const struct {
        TAlignment alignment;
        TDirection direction;
        int top, bottom;
    } cases[] = {
        {taLeftJustify, dDownToUp, foot - length, foot},
        {taRightJustify, dDownToUp, 6, 6 + length},
        {taLeftJustify, dUpToDown, 6, 6 + length},
        {taRightJustify, dUpToDown, foot - length, foot},
        {taCenter, dDownToUp, (strip.Height() - length) / 2, (strip.Height() + length) / 2},
    };
    // The glyphs' bearings leave a few pixels blank at the ends.
    for (const auto& c : cases) {
        const auto [top, bottom] = inked(c.alignment, c.direction);
        EXPECT_NEAR(top, c.top, 3) << c.alignment << c.direction;
        EXPECT_NEAR(bottom, c.bottom, 3) << c.alignment << c.direction;
    }
}

TEST_F(KitMenus, ABreakStartsAColumnWithoutSideBar)
{
    styler.SideBar().SetVisible(true);
    styler.SideBar().Image().SetColor(clRed);
    TMenuItem& left = file.Add(u"left"_qs);
    TMenuItem& right = file.Add(u"right"_qs);
    TMenuItem& below = file.Add(u"below"_qs);
    right.Break = mbBreak;
    QStringList clicks;
    for (TMenuItem* item : file.Children())
        QObject::connect(item, &TMenuItem::OnClick, [&](TMenuItem* sender) { clicks << sender->Caption(); });
    Open(file);
    TMenuWindow& popup = *file.Window();

    EXPECT_EQ(RectOf(right).TopLeft(), QPoint(RectOf(left).Right, RectOf(left).Top));
    EXPECT_EQ(popup.height(), RectOf(below).Bottom + kMenuFrameWidth);
    EXPECT_EQ(popup.pos(), menu.mapToGlobal(menu.actionGeometry(&file).bottomLeft()));
    const QImage image = Render(popup);
    const QPoint empty(RectOf(left).Left + 5, RectOf(below).Top + 5);
    EXPECT_EQ(PixelAt(image, empty.x(), empty.y()), clRed);
    EXPECT_EQ(CountPixels(image, RectOf(right), clRed), 0);

    for (const QPoint point : {empty, RectOf(below).ToQRect().center()})
        QTest::mouseClick(&popup, Qt::LeftButton, {}, point);
    EXPECT_THAT(clicks, ElementsAre(u"below"_qs));
}

TEST_F(KitMenus, AColumnBegunForWantOfRoomHasNoSideBarEither)
{
    styler.SideBar().SetVisible(true);
    const int screenHeight = window.screen()->availableGeometry().height();
    while (file.Count() < screenHeight / 12)
        file.Add(u"Item"_qs);
    Open(file);
    file.Window()->setActiveAction(nullptr);
    const TMenuItem& last = *file.Children().back();
    ASSERT_GT(RectOf(last).Left, RectOf(file.Items(0)).Left);

    const QImage image = Render(*file.Window());
    EXPECT_EQ(PixelAt(image, RectOf(last).Left, RectOf(last).Top), styler.IconBar().Color());
}

TEST_F(KitMenus, APopupIsAlignedAtItsPointAndStaysOnTheScreen)
{
    TKitPopupMenu popup;
    popup.PopupAtPoint({10, 10}); // Returns at once, as it has no items.
    popup.Items().Add(u"Item"_qs);
    const auto openAt = [&](TPopupAlignment alignment, QPoint point) {
        popup.Alignment = alignment;
        QTimer::singleShot(0, &popup, &QWidget::close);
        popup.PopupAtPoint(point);
        return popup.geometry();
    };
    const QRect screen = popup.screen()->availableGeometry();
    EXPECT_EQ(openAt(paLeft, {300, 50}).topLeft(), QPoint(300, 50));
    EXPECT_EQ(openAt(paRight, {300, 50}).topRight(), QPoint(299, 50));
    EXPECT_TRUE(screen.contains(openAt(paRight, {10, 50})));

    while (popup.Items().Count() < screen.height() / 12)
        popup.Items().Add(u"Item"_qs);
    EXPECT_TRUE(screen.contains(openAt(paLeft, screen.bottomRight())));
    EXPECT_TRUE(popup.rect().contains(popup.ItemRect(*popup.Items().Children().back()).ToQRect()));
}

TEST(KitMenuAnimation, AStyledMenuSwitchesOffSlidingAndFading)
{
    const bool general = QApplication::isEffectEnabled(Qt::UI_General);
    for (const Qt::UIEffect effect : {Qt::UI_General, Qt::UI_AnimateMenu, Qt::UI_FadeMenu})
        QApplication::setEffectEnabled(effect, true);
    ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    TKitPopupMenu menu;
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
    QApplication::setEffectEnabled(Qt::UI_General, general);
}

TEST_F(KitMenus, TheBarIsRedrawnOnlyByTheOutermostEndUpdate)
{
    menu.EndUpdate();
    menu.BeginUpdate();
    menu.BeginUpdate();
    menu.EndUpdate();
    EXPECT_FALSE(menu.updatesEnabled());
    menu.EndUpdate();
    EXPECT_TRUE(menu.updatesEnabled());
}

TEST_F(KitMenus, TheWindowMenuListsTheDocumentsInOrder)
{
    file.Add(u"Tile"_qs);
    menu.SetWindowMenu(&file);
    EXPECT_EQ(file.Count(), 1);

    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    ShowActive(window);
    const auto open = [area](const QString& title) {
        QMdiSubWindow* child = area->addSubWindow(new QWidget);
        child->setWindowTitle(title);
        child->show();
        return child;
    };
    const auto listing = [this] {
        QStringList captions;
        for (const TMenuItem* item : file.Children())
            captions << item->Caption() + (item->Checked() ? u"*"_qs : QString());
        return captions.join(u'|');
    };
    QMdiSubWindow* beta = open(u"Beta"_qs);
    QMdiSubWindow* alpha = open(u"alpha"_qs);
    EXPECT_TRUE(WaitFor([&] { return listing() == u"Tile|-|1 alpha*|2 Beta"; })) << qPrintable(listing());

    file.Items(3).Click();
    EXPECT_EQ(area->currentSubWindow(), beta);
    delete alpha;
    beta->setWindowTitle(u"Gamma"_qs);
    Open(file);
    EXPECT_EQ(listing(), u"Tile|-|1 Gamma*"_qs);
}

} // namespace

} // namespace pelmora::test
