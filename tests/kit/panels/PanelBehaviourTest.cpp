#include "kit/panels/KitPanel.h"

#include "kit/panels/Samples.h"
#include "support/FakeOpener.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace pelmora::panels {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

class Panel : public testing::Test {
protected:
    Panel()
    {
        window.SetBounds(0, 0, 500, 500);
        Reopen();
    }

    /// Destroys the panel and makes another.
    void Reopen()
    {
        delete panel;
        panel = new TKitPanel(&window);
        panel->SetBounds(10, 10, 150, 200);
        panel->CollapsDelay = 0;
        panel->Caption()->SetVisible(true);
        Record(&TKitPanel::OnMinimize, "minimize");
        Record(&TKitPanel::OnMaximize, "maximize");
        Record(&TKitPanel::OnEndCollapsExpand, "end");
        Record(&TKitPanel::OnClose, "close");
        Record(&TKitPanel::OnCaptionClick, "click");
        Record(&TKitPanel::OnCaptionDBlClick, "double");
        Record(&TKitPanel::OnEndMoveSize, "dropped");
        for (const auto& [signal, name] : {std::pair(&TKitPanel::OnAnchorEnter, "enter "),
                                           {&TKitPanel::OnAnchorExit, "exit "},
                                           {&TKitPanel::OnAnchorClick, "open "}})
            QObject::connect(panel, signal, [this, name = name](const QString& href) {
                log.push_back(name + href.toStdString());
            });
    }

    void Record(void (TCustomKitPanel::*signal)(), const char* name)
    {
        QObject::connect(panel, signal, [this, name] { log.push_back(name); });
    }

    void RecordHeights()
    {
        QObject::connect(panel, &TControl::OnResize,
                         [this] { log.push_back(std::to_string(panel->Height())); });
    }

    std::vector<std::string> Events() { return std::exchange(log, {}); }
    void Click(int x, int y) { QTest::mouseClick(panel, Qt::LeftButton, {}, {x, y}); }

    void Drag(QPoint from, QPoint by)
    {
        const QPoint target = panel->mapToGlobal(from + by);
        QTest::mousePress(panel, Qt::LeftButton, {}, from);
        MoveMouse(*panel, panel->mapFromGlobal(target), Qt::LeftButton);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->mapFromGlobal(target));
    }

    std::vector<std::string> log;
    TControl window;
    QPointer<TKitPanel> panel;
};

TEST_F(Panel, CollapsesAndExpandsInSteps)
{
    const auto* child = new TControl(panel);
    panel->CollapsSteps = 4;
    RecordHeights();
    panel->SetCollaps(true);
    EXPECT_THAT(Events(), ElementsAre("minimize", "155", "110", "65", "20", "end"));
    EXPECT_EQ(panel->Color(), clGray);
    EXPECT_FALSE(child->Visible());

    panel->SetCollaps(true);
    EXPECT_THAT(Events(), ElementsAre("end"));
    panel->SetCollaps(false);
    EXPECT_THAT(Events(), ElementsAre("maximize", "65", "110", "155", "200", "end"));
    EXPECT_EQ(panel->Color(), clBtnFace);
    EXPECT_TRUE(child->Visible());
}

TEST_F(Panel, ExpandingShowsOnlyTheChildrenThatTheCollapseHid)
{
    auto* shown = new TControl(panel);
    auto* closed = new TControl(panel);
    closed->hide();
    panel->SetCollaps(true);
    EXPECT_FALSE(shown->Visible());
    panel->SetCollaps(false);
    EXPECT_TRUE(shown->Visible());
    EXPECT_FALSE(closed->Visible());

    // A child that goes while the panel is collapsed is not missed.
    panel->SetCollaps(true);
    delete shown;
    panel->SetCollaps(false);
    EXPECT_FALSE(closed->Visible());
}

TEST_F(Panel, CollapsesToItsBarsAndKeepsItsColourWithoutSteps)
{
    panel->StatusBar()->SetVisible(true);
    panel->SetBorderWidth(3);
    panel->SetCollaps(true);
    EXPECT_EQ(panel->size(), QSize(150, 44));
    EXPECT_EQ(panel->Color(), clBtnFace);
    panel->SetCollaps(false);

    panel->Caption()->SetPosition(cpLeft);
    panel->SetCollaps(true);
    EXPECT_EQ(panel->size(), QSize(38, 200));
    panel->SetCollaps(false);
    EXPECT_EQ(panel->size(), QSize(150, 200));
}

TEST_F(Panel, ACollapseCannotBeInterrupted)
{
    panel->CollapsSteps = 2;
    QObject::connect(panel, &TControl::OnResize, [this] { panel->SetCollaps(false); });
    panel->SetCollaps(true);
    EXPECT_THAT(Events(), ElementsAre("minimize", "maximize", "maximize", "end"));
    EXPECT_EQ(panel->Height(), 20);
}

TEST_F(Panel, ComesBackCollapsedFromEitherStore)
{
    const TempHome home;
    const auto load = [&](TPanelPositionLocation location, const QString& section) {
        Reopen();
        panel->SetBounds(0, 0, 50, 50);
        panel->CollapsSteps = 2;
        panel->Position()->Save = true;
        panel->Position()->Key = location == clRegistry ? u"software\\test"_qs : u"panels.ini"_qs;
        panel->Position()->Section = section;
        panel->Position()->Location = location;
        panel->Loaded();
    };
    for (const auto location : {clRegistry, clInifile}) {
        for (const QString& section : {u"Left panel"_qs, QString()}) {
            load(location, section);
            ASSERT_EQ(panel->geometry(), QRect(0, 0, 50, 50));
            panel->SetBounds(30, 40, 120, 200);
            panel->SetCollaps(true);

            load(location, section);
            EXPECT_EQ(panel->Collaps(), !section.isEmpty());
            panel->SetCollaps(false);
            EXPECT_EQ(panel->geometry(), section.isEmpty() ? QRect(0, 0, 50, 50) : QRect(30, 40, 120, 200));
            EXPECT_EQ(panel->Color(), clBtnFace);
        }
    }
}

TEST_F(Panel, TakesTheSizeOfItsTextUnlessCollapsed)
{
    const THtmlResult text = MeasureHtmlText(panel->Font(), u"one line"_qs, {0, 0, 500, 500}, {});
    const QSize fitted(text.Width + 2 + 4 + 5, text.Height + 2 + 4 + 20);
    panel->SetBorderWidth(2);
    panel->SetIndent(5);
    panel->AutoSize()->SetEnabled(true);
    panel->SetText(u"one line"_qs);
    EXPECT_EQ(panel->size(), fitted);
    panel->SetBounds(0, 0, 300, 300);
    EXPECT_EQ(panel->size(), fitted);

    panel->SetCollaps(true);
    EXPECT_EQ(panel->Height(), 24);
    panel->SetText(u"one line\rone line"_qs);
    panel->SetCollaps(false);
    EXPECT_EQ(panel->Height(), fitted.height() + TextHeight(panel->Font()));
}

TEST_F(Panel, AlignsChildrenClearOfItsBarsAndFrame)
{
    auto* child = new TControl(panel);
    child->SetAlign(alClient);
    panel->StatusBar()->SetVisible(true);
    EXPECT_EQ(child->BoundsRect(), (TRect{1, 20, 149, 182}));
    panel->SetBorderWidth(25);
    EXPECT_EQ(child->BoundsRect(), (TRect{26, 26, 124, 174}));
    panel->SetBorderWidth(0);
    panel->Caption()->SetPosition(cpLeft);
    panel->SetBorderStyle(bsSingle);
    EXPECT_EQ(child->BoundsRect(), (TRect{22, 3, 130, 197}));
}

TEST_F(Panel, TheCaptionAndItsButtonsTakeClicks)
{
    panel->Caption()->SetCloseButton(true);
    panel->Caption()->SetMinMaxButton(true);
    Click(50, 10);
    Click(50, 100);
    EXPECT_THAT(Events(), ElementsAre("click"));
    QTest::mouseDClick(panel, Qt::LeftButton, {}, {50, 10});
    EXPECT_THAT(Events(), testing::Contains("double"));

    panel->Caption()->MinMaxCaption = true;
    Click(130, 8);
    EXPECT_THAT(Events(), ElementsAre("minimize", "end", "click"));
    Click(50, 10);
    EXPECT_THAT(Events(), ElementsAre("maximize", "end", "click"));
    Click(142, 8);
    EXPECT_THAT(Events(), ElementsAre("close"));
    EXPECT_FALSE(panel->Visible());
}

TEST_F(Panel, FreeOnCloseWaitsForTheEventLoop)
{
    panel->Caption()->SetCloseButton(true);
    panel->Caption()->SetPosition(cpLeft);
    panel->Caption()->ButtonPosition = cbpLeft;
    panel->FreeOnClose = true;
    Click(8, 192);
    EXPECT_THAT(Events(), ElementsAre("close"));
    ASSERT_FALSE(panel.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
}

TEST_F(Panel, AButtonIsHotUntilTheMouseLeaves)
{
    panel->Caption()->SetCloseButton(true);
    panel->Caption()->CloseButtonHoverColor = clRed;
    MoveMouse(*panel, {142, 8});
    EXPECT_FALSE(BoundsOf(Render(*panel), clRed).IsEmpty());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(panel, &leave);
    EXPECT_TRUE(BoundsOf(Render(*panel), clRed).IsEmpty());
}

TEST_F(Panel, IsMovedByItsCaptionAndSizedByItsGrip)
{
    Drag({50, 10}, {20, 5});
    Drag({145, 195}, {2, 2});
    EXPECT_EQ(panel->geometry(), QRect(10, 10, 150, 200));
    Events();

    panel->CanMove = true;
    panel->SetCanSize(true);
    Drag({50, 10}, {20, 5});
    Drag({145, 195}, {10, 30});
    EXPECT_EQ(panel->geometry(), QRect(30, 15, 160, 230));
    EXPECT_EQ(panel->FullHeight, 230);
    EXPECT_THAT(Events(), ElementsAre("dropped", "dropped"));

    panel->FixedLeft = panel->FixedHeight = true;
    Drag({50, 10}, {20, 5});
    Drag({155, 225}, {10, 30});
    EXPECT_EQ(panel->geometry(), QRect(30, 20, 170, 230));

    panel->ShowMoveCursor = true;
    MoveMouse(*panel, {50, 10});
    EXPECT_EQ(panel->cursor().shape(), Qt::SizeAllCursor);
    panel->CanMove = false;
    panel->SetCollaps(true);
    Drag({165, 15}, {10, 30});
    EXPECT_EQ(panel->size(), QSize(170, 20));
}

TEST_F(Panel, TracksTheAnchorUnderTheMouse)
{
    panel->SetText(u"<a href=\"next\">Next page</a>"_qs);
    panel->Hover = true;
    panel->HoverColor = clRed;
    for (int i = 0; i < 2; ++i) {
        MoveMouse(*panel, {5, 25});
        MoveMouse(*panel, {6, 25});
        EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(BoundsOf(Render(*panel), clRed).IsEmpty());
        MoveMouse(*panel, {5, 100});
        EXPECT_EQ(panel->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(BoundsOf(Render(*panel), clRed).IsEmpty());
        EXPECT_THAT(Events(), ElementsAre("enter next", "exit "));
    }

    panel->SetShowHint(true);
    panel->AnchorHint = true;
    panel->OnAnchorHint = [](QString& hint) { hint += u'!'; };
    QHelpEvent help(QEvent::ToolTip, {5, 25}, panel->mapToGlobal(QPoint(5, 25)));
    QApplication::sendEvent(panel, &help);
    EXPECT_EQ(QToolTip::text(), u"next!"_qs);
    QToolTip::hideText();
}

TEST_F(Panel, AnAnchorsImageShowsItsOtherSourceUnderTheMouse)
{
    TPictureContainer pictures;
    for (const auto& [name, color] : {std::pair("off", clRed), {"on", clLime}}) {
        TPictureItem& item = pictures.Items()->Add();
        item.Name = QString::fromUtf8(name);
        item.Picture()->LoadFromBytes(FileBytes(SolidImage({20, 20}, color)));
    }
    panel->SetPictureContainer(&pictures);
    panel->Hover = true;
    panel->SetText(u"<a href=\"x\"><img src=\"off\" alt=\"on\"></a>"_qs);
    const TRect image = BoundsOf(Render(*panel), clRed);
    ASSERT_EQ(image.Width(), 20);
    MoveMouse(*panel, image.TopLeft() + QPoint(5, 5));
    EXPECT_EQ(BoundsOf(Render(*panel), clLime), image);
    MoveMouse(*panel, {5, 150});
    EXPECT_EQ(BoundsOf(Render(*panel), clRed), image);
}

TEST_F(Panel, AnAnchorIsClickedWhereItIsDrawnAndDoesNotMoveThePanel)
{
    panel->CanMove = true;
    panel->Caption()->SetCloseButton(true);
    panel->Caption()->ButtonPosition = cbpLeft;
    panel->Caption()->SetText(u"<font bgcolor=\"clRed\"><a href=\"help\">Help</a>"_qs);
    Drag(BoundsOf(Render(*panel), clRed).TopLeft(), {0, 50});
    EXPECT_THAT(Events(), ElementsAre("open help"));
    EXPECT_EQ(panel->Top(), 10);
}

TEST_F(Panel, LinksGoToTheDesktop)
{
    FakeOpener opener;
    for (const char* link : {"http://example.org/", "mailto:a@example.org"}) {
        panel->SetText(u"<a href=\"%1\">Link</a>"_qs.arg(QString::fromUtf8(link)));
        Click(5, 25);
        EXPECT_THAT(opener.NextCall(), ElementsAre("xdg-open", link));
    }
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Panel, AssignCopiesTheLooksButNotTheCaptionsTextOrTheLayout)
{
    panel->SetColorTo(clRed);
    panel->SetText(u"Body"_qs);
    panel->SetIndent(9);
    panel->Background()->LoadFromBytes(AnimatedGif());
    panel->Caption()->SetText(u"Title"_qs);
    panel->Caption()->SetShadeLight(150);
    panel->Caption()->SetHeight(30);
    panel->StatusBar()->SetColor(clLime);
    panel->StatusBar()->SetVisible(true);

    TKitPanel copy(&window);
    copy.Assign(*panel);
    EXPECT_EQ(copy.ColorTo(), clRed);
    EXPECT_EQ(copy.Text(), u"Body"_qs);
    EXPECT_EQ(copy.Height(), 200);
    EXPECT_EQ(copy.Background()->Width(), 8);
    EXPECT_EQ(copy.Caption()->Height(), 30);
    EXPECT_EQ(copy.Caption()->ShadeLight(), 200);
    EXPECT_EQ(copy.StatusBar()->Color(), clLime);
    EXPECT_NE(copy.Width(), 150);
    EXPECT_EQ(copy.Indent(), 0);
    EXPECT_TRUE(copy.Caption()->Text().isEmpty());
    EXPECT_FALSE(copy.Caption()->Visible() || copy.StatusBar()->Visible());
}

TEST_F(Panel, IsEditedThroughItsPublishedProperties)
{
    QObject* caption = panel->property("Caption").value<QObject*>();
    ASSERT_TRUE(caption && caption->setProperty("ShadeType", u"stNoise"_qs));
    EXPECT_EQ(panel->Caption()->ShadeType(), stNoise);
    panel->setProperty("Height", 77);
    EXPECT_EQ(panel->FullHeight, 77);
    panel->setProperty("Version", u"2"_qs);
    EXPECT_EQ(panel->property("Version").toString(), u"1.7.6.0"_qs);
}

} // namespace
} // namespace pelmora::panels
