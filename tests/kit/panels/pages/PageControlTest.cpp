#include "kit/panels/pages/KitPageControl.h"

#include "platform/system/Exception.h"
#include "support/ui/Ui.h"

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace pelmora::pages {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::Pair;
using testing::StrEq;
using testing::ThrowsMessage;

class PageControl : public testing::Test {
protected:
    PageControl()
    {
        window.resize(400, 300);
        control.SetBounds(0, 0, 400, 260);
        for (const QString& caption : {u"First "_qs, u"Second "_qs, u"&Third "_qs, u"Fourth "_qs})
            AddPage(caption);
        control.OnCanChange = [this](int from, int to, bool&) { asked.emplace_back(from, to); };
        QObject::connect(&control, &TKitPageControl::OnChange,
                         [this] { changes.push_back(control.ActivePageIndex()); });
    }

    TKitTabSheet& AddPage(const QString& caption)
    {
        auto* page = new TKitTabSheet;
        page->setObjectName(caption.trimmed());
        page->SetCaption(caption);
        page->SetPageControl(&control);
        return *page;
    }

    TKitTabSheet& Page(int index) { return *control.Pages(index); }
    QPoint Middle(int page) { return control.TabRectOfPage(page).ToQRect().center(); }
    QPoint CloseButton(int page) { return control.CloseBox(control.TabRectOfPage(page)).ToQRect().center(); }
    void Click(QPoint point) { QTest::mouseClick(&control, Qt::LeftButton, {}, point); }
    TColor Pixel(QPoint point) { return PixelAt(Render(control), point.x(), point.y()); }

    /// Within the tab and clear of its caption.
    TColor TabColor(int page)
    {
        const TRect tab = control.TabRectOfPage(page);
        return Pixel({tab.Left + 1, tab.Top + 1});
    }

    std::vector<std::pair<int, int>> asked;
    std::vector<int> changes;
    QWidget window;
    TKitPageControl control{&window};
};

TEST_F(PageControl, OnlyTheActivePageShowsAndItFillsTheControlAtOnce)
{
    std::string log;
    QObject::connect(&Page(2), &TKitTabSheet::OnShow, [&] { log += "show "; });
    QObject::connect(&Page(2), &TKitTabSheet::OnHide, [&] { log += "hide "; });
    control.SetTabHeight(26);
    control.SetActivePage(&Page(1));
    control.SetWidth(380);
    EXPECT_EQ(Page(1).BoundsRect(), (TRect{4, 32, 376, 256}));
    EXPECT_FALSE(Page(0).Visible());

    window.show();
    control.ShowControl(*new QLineEdit(&Page(2)));
    control.SetTabIndex(0);
    EXPECT_EQ(log, "show hide ");
    EXPECT_TRUE(changes.empty());
}

TEST_F(PageControl, HiddenTabsCountAsPagesButNotAsTabs)
{
    Page(1).SetTabVisible(false);
    EXPECT_EQ(Page(1).TabIndex(), -1);
    EXPECT_EQ(Page(2).TabIndex(), 1);
    Click(Middle(2));
    EXPECT_THAT(asked, ElementsAre(Pair(0, 2)));

    Page(2).SetTabVisible(false);
    EXPECT_EQ(control.ActivePageIndex(), 3);
    Page(3).SetPageIndex(0);
    Page(2).SetTabVisible(true);
    EXPECT_EQ(control.PageOfTab(0)->Caption(), u"Fourth "_qs);
    EXPECT_EQ(control.PageOfTab(2)->Caption(), u"Second "_qs);
}

TEST_F(PageControl, RefusesWhatCannotBe)
{
    EXPECT_THAT([&] { Page(0).SetPageIndex(4); },
                ThrowsMessage<Exception>(
                    StrEq("4 is an invalid PageIndex value.  PageIndex must be between 0 and 3")));
    EXPECT_THROW(Page(0).SetPageIndex(-1), Exception);
    EXPECT_THAT([&] { Page(0).SetTabEnable(false); },
                ThrowsMessage<Exception>(StrEq("Can not disable active tab.")));
    control.SetTabStyle(tsHalden);
    EXPECT_THROW(control.SetTabSplitLine(true), Exception);
    TKitTabSheet stranger;
    control.SetActivePage(&stranger);
    EXPECT_EQ(control.ActivePage()->Caption(), u"First "_qs);
}

TEST_F(PageControl, RemovingAPageActivatesTheNextEnabledOneOrNone)
{
    Page(1).SetTabEnable(false);
    delete &Page(0);
    EXPECT_EQ(control.ActivePage()->Caption(), u"&Third "_qs);
    delete &Page(2);
    const std::unique_ptr<TKitTabSheet> detached(&Page(1));
    detached->SetPageControl(nullptr);
    EXPECT_EQ(control.ActivePage(), nullptr);
    EXPECT_EQ(control.TabCount(), 1);
}

TEST_F(PageControl, EitherVetoKeepsThePageAndTheFocus)
{
    auto* edit = new QLineEdit(&window);
    edit->move(0, 270);
    ShowActive(window);
    edit->setFocus();
    int changing = 0;
    control.OnChanging = [&](bool& allow) { allow = ++changing > 1; };
    std::vector<int> pressedOn;
    QObject::connect(&control, &TControl::OnMouseDown,
                     [&] { pressedOn.push_back(control.ActivePageIndex()); });
    const auto click = [&](int page) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, Middle(page));
    };
    click(1);
    EXPECT_EQ(control.ActivePageIndex(), 0);
    EXPECT_TRUE(edit->hasFocus());
    click(1);
    control.OnCanChange = [](int, int, bool& allow) { allow = false; };
    click(2);
    EXPECT_EQ(changing, 2);
    EXPECT_THAT(changes, ElementsAre(1));
    EXPECT_THAT(pressedOn, ElementsAre(0, 1, 1));
}

TEST_F(PageControl, KeysChangeThePageAndReportTheRealTarget)
{
    auto* list = new QListWidget(&Page(0));
    list->addItems({u"a"_qs, u"b"_qs});
    auto* edit = new QLineEdit(&Page(2));
    Page(1).SetTabVisible(false);
    ShowActive(window);
    list->setFocus();
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers shift) {
        QTest::keyClick(window.focusWidget(), key, shift);
    };

    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(edit->hasFocus());
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_T, Qt::AltModifier);
    Click(Middle(2));
    press(Qt::Key_Left, {});
    EXPECT_THAT(asked, ElementsAre(Pair(0, 2), Pair(2, 0), Pair(0, 3), Pair(3, 2), Pair(2, 0)));

    Page(2).SetTabEnable(false);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(control.TabIndex(), 0);
    EXPECT_THAT(changes, ElementsAre(2, 0, 3, 2, 0));
}

TEST_F(PageControl, OneClickClosesAtMostTheActivePage)
{
    for (int page = 0; page < control.PageCount(); ++page)
        Page(page).SetShowClose(true);
    Click(CloseButton(3));
    EXPECT_EQ(control.PageCount(), 4);

    bool mayClose = false;
    int closed = 0;
    Page(3).OnCanClose = [&](bool& canClose) { canClose = mayClose; };
    QObject::connect(&Page(3), &TKitTabSheet::OnClose, [&] { ++closed; });
    Click(CloseButton(3));
    EXPECT_EQ(control.PageCount(), 4);
    mayClose = true;
    Click(CloseButton(3));
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(changes, ElementsAre(3, 0));
    ASSERT_EQ(control.ClosedPages().size(), 1u);
    EXPECT_EQ(control.ClosedPages()[0].Name, u"Fourth"_qs);
    EXPECT_EQ(control.ClosedPages()[0].Page->PageControl(), nullptr);

    control.FreeOnClose = true;
    const QPointer first(&Page(0));
    Click(CloseButton(0));
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(control.PageCount(), 2);
}

TEST_F(PageControl, TheHotCloseButtonIsDrawnWhereTheMouseFindsIt)
{
    control.SetTabHoverColor(clYellow);
    control.SetLowerActive(0);
    Page(0).SetShowClose(true);
    window.show();
    for (const TTabPosition position : {tpTop, tpBottom, tpLeft, tpRight}) {
        control.SetTabPosition(position);
        QTest::mouseMove(window.windowHandle(), CloseButton(0));
        EXPECT_EQ(control.CloseButtonState(), cbsHot) << position;
        EXPECT_EQ(Pixel(control.CloseBox(control.TabRectOfPage(0)).TopLeft()), clBlack) << position;
        QTest::mouseMove(window.windowHandle(), Middle(1));
    }
}

TEST_F(PageControl, TabsHoldTheirWholeCaptionsInRowsOfTheGivenHeight)
{
    TImageList images;
    control.SetImages(&images);
    control.TabMargin()->SetLeftMargin(10);
    control.SetTabHeight(26);
    control.SetMultiLine(true);
    control.SetRaggedRight(true);
    control.SetActiveFont(MakeFont(u"Tahoma"_qs, 12, fsBold));
    for (const QString& caption : {u"WW"_qs, u"Ends in WWW"_qs, u"The active one, in bold"_qs})
        control.SetActivePage(&AddPage(caption));
    EXPECT_GT(control.TabLayout().RowCount, 1);
    for (int page = 4; page < control.PageCount(); ++page) {
        const TFont font = page == control.ActivePageIndex() ? control.ActiveFont() : control.Font();
        EXPECT_GT(control.TabRectOfPage(page).Width(), 4 + 10 + 16 + TextWidth(font, Page(page).Caption()));
        EXPECT_EQ(control.TabRectOfPage(page).Height(), 26);
    }
}

TEST_F(PageControl, PagesChangedDuringAnUpdateAreLaidOutAtItsEndAsIfOneByOne)
{
    TKitPageControl batched(&window);
    const auto add = [](TKitPageControl& to, const QString& caption) {
        auto* page = new TKitTabSheet(&to);
        page->SetCaption(caption);
        page->SetPageControl(&to);
    };
    for (TKitPageControl* each : {&control, &batched}) {
        each->SetBounds(0, 0, 400, 260);
        each->SetMultiLine(true);
    }
    batched.BeginUpdate();
    for (int index = 0; index < control.PageCount(); ++index)
        add(batched, Page(index).Caption());
    for (int number = 0; number < 30; ++number) {
        const QString caption = u"Page %1 "_qs.arg(number);
        AddPage(caption);
        add(batched, caption);
    }
    for (TKitPageControl* each : {&control, &batched}) {
        delete each->Pages(7);
        each->Pages(20)->SetTabVisible(false);
        each->Pages(3)->SetPageIndex(25);
        each->SetActivePage(each->Pages(12));
    }
    batched.EndUpdate();

    EXPECT_EQ(batched.TabLayout().Tabs, control.TabLayout().Tabs);
    EXPECT_EQ(batched.ActivePage()->BoundsRect(), control.ActivePage()->BoundsRect());
    for (int index = 0; index < control.PageCount(); ++index) {
        EXPECT_EQ(batched.Pages(index)->Caption(), Page(index).Caption());
        EXPECT_EQ(batched.Pages(index)->PageIndex(), index);
        EXPECT_EQ(batched.Pages(index)->TabIndex(), Page(index).TabIndex());
        EXPECT_EQ(batched.TabRectOfPage(index), control.TabRectOfPage(index));
    }
}

TEST_F(PageControl, ArrowsScrollARowThatIsTooLong)
{
    auto& forward = Find<QToolButton>(control, "ScrollForward");
    EXPECT_TRUE(forward.isHidden());
    control.SetTabWidth(150);
    EXPECT_FALSE(forward.isHidden());
    for (int click = 0; click < 5; ++click)
        forward.click();
    EXPECT_EQ(control.PageIndexAt({10, 10}), 2);
    control.SetTabIndex(1);
    EXPECT_EQ(control.PageIndexAt({10, 10}), 1);
}

TEST_F(PageControl, TabsTakeTheActiveHoverOwnOrDefaultColour)
{
    control.SetActiveColor(clRed);
    control.SetTabHoverColor(clYellow);
    Page(2).SetTabColor(clLime);
    control.SetDefaultTabColor(clBlue);
    AddPage(u"Later "_qs);
    window.show();
    QTest::mouseMove(window.windowHandle(), Middle(3));
    EXPECT_THAT((std::array{TabColor(0), TabColor(1), TabColor(2), TabColor(3), TabColor(4)}),
                ElementsAre(clRed, clBlue, clLime, clYellow, clBlue));
    control.SetTabHoverColor(clNone);
    EXPECT_EQ(TabColor(3), clBlue);
    control.SetTabHoverColor(clYellow);
    QTest::mouseMove(window.windowHandle(), {200, 200});
    EXPECT_EQ(TabColor(3), clBlue);
}

TEST_F(PageControl, OnlyTheActiveTabOpensIntoThePageUnlessTheLineIsKept)
{
    Page(0).SetColor(clAqua);
    for (const TTabPosition position : {tpTop, tpBottom, tpLeft, tpRight}) {
        control.SetTabPosition(position);
        const TRect body = control.TabLayout().Body;
        const auto edgeAt = [&](int page) {
            return Pixel({std::clamp(Middle(page).x(), body.Left, body.Right - 1),
                          std::clamp(Middle(page).y(), body.Top, body.Bottom - 1)});
        };
        for (const TTabStyle style : {tsHalden, tsDotNet, tsClassic}) {
            control.SetTabStyle(style);
            EXPECT_THAT((std::array{edgeAt(0), edgeAt(1)}), ElementsAre(clAqua, clGray)) << position << style;
        }
        control.SetTabSplitLine(true);
        EXPECT_EQ(edgeAt(0), clGray) << position;
        control.SetTabSplitLine(false);
    }
}

TEST_F(PageControl, OnDrawTabReplacesTheBackgroundFromTheLastPageToTheFirst)
{
    std::vector<int> drawn;
    Page(1).SetTabVisible(false);
    control.OnDrawTab = [&](TCanvas& canvas, int page, const TRect& rect, bool active) {
        drawn.push_back(page);
        canvas.FillRect(rect, active ? clRed : clNavy);
    };
    EXPECT_EQ(TabColor(0), clRed);
    EXPECT_THAT(drawn, ElementsAre(3, 2, 0));
    EXPECT_EQ(TabColor(2), clNavy);
}

TEST(TabDrawing, ATabBitmapKeepsItsEndsAndStretchesItsMiddle)
{
    QImage bitmap(6, 2, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    bitmap.setPixelColor(0, 1, Qt::magenta);
    bitmap.setPixelColor(5, 1, Qt::red);
    QImage image(21, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(image);
    DrawTabBitmapHorizontal(bitmap, canvas, 0, 0, 20);
    const auto at = [&](int x) { return PixelAt(image, x, 1); };
    EXPECT_THAT((std::array{at(0), at(10), at(19), at(20)}), ElementsAre(clWhite, clBlue, clRed, clWhite));
}

} // namespace
} // namespace pelmora::pages
