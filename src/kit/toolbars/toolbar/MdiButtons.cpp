#include "kit/toolbars/toolbar/MdiButtons.h"

#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/Support.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace pelmora::toolbars {

namespace {

constexpr int kButtonSize = 18;
constexpr TToolBarPart kButtons[] = {tbpMdiClose, tbpMdiRestore, tbpMdiMinimize};

using TGlyph = std::vector<QPolygon>;

/// The lines of a glyph, from the corner of the 8 x 8 square in the middle of its button.
TGlyph GlyphOf(TToolBarPart button, bool horizontal)
{
    if (button == tbpMdiClose)
        return {{{0, 7}, {8, 0}}, {{1, 7}, {7, 0}}, {{0, 1}, {8, 8}}, {{1, 1}, {7, 8}}};
    if (button == tbpMdiMinimize)
        return horizontal ? TGlyph{{{1, 7}, {7, 7}}, {{1, 8}, {7, 8}}}
                          : TGlyph{{{0, 1}, {0, 7}}, {{1, 1}, {1, 7}}};
    if (horizontal)
        return {{{2, 0}, {8, 0}, {8, 6}},
                {{2, 1}, {8, 1}},
                {{0, 3}, {7, 3}},
                {{0, 4}, {7, 4}},
                {{0, 4}, {0, 8}, {6, 8}, {6, 4}}};
    return {{{8, 2}, {8, 8}, {2, 8}},
            {{7, 2}, {7, 8}},
            {{5, 0}, {5, 7}},
            {{4, 0}, {4, 7}},
            {{4, 0}, {0, 0}, {0, 6}, {4, 6}}};
}

} // namespace

TMdiButtons::TMdiButtons(TKitCustomToolBar& toolBar) : toolBar_(toolBar)
{
    if (QWidget* form = toolBar.OwnerForm())
        form->installEventFilter(this);
    WatchDocuments();
}

bool TMdiButtons::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        Repaint();
    return false;
}

void TMdiButtons::WatchDocuments()
{
    const QMdiArea* area = Area();
    if (!area)
        return;
    connect(area, &QMdiArea::subWindowActivated, this, &TMdiButtons::Repaint, Qt::UniqueConnection);
    for (const QMdiSubWindow* child : area->subWindowList())
        connect(child, &QMdiSubWindow::windowStateChanged, this, &TMdiButtons::Repaint, Qt::UniqueConnection);
}

void TMdiButtons::Repaint()
{
    toolBar_.update();
}

QMdiArea* TMdiButtons::Area() const
{
    const QWidget* form = toolBar_.OwnerForm();
    return form ? form->findChild<QMdiArea*>() : nullptr;
}

QMdiSubWindow* TMdiButtons::MaximizedChild() const
{
    QMdiSubWindow* child = Area() && toolBar_.State() != tsFloating ? Area()->currentSubWindow() : nullptr;
    const bool shows = child && child->isVisible() && child->isMaximized() && !child->isMinimized() &&
                       child->windowFlags().testFlag(Qt::WindowSystemMenuHint);
    return shows ? child : nullptr;
}

bool TMdiButtons::IsAllowed(TToolBarPart button) const
{
    const QMdiSubWindow* child = MaximizedChild();
    return child &&
           (button == tbpMdiClose ||
            (button == tbpMdiRestore && child->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) ||
            (button == tbpMdiMinimize && child->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)));
}

TRect TMdiButtons::ButtonRect(TToolBarPart button) const
{
    if (!MaximizedChild())
        return {};
    const TAxis axis = toolBar_.Axis();
    const int handle = toolBar_.ShowOptionIndicator() && !toolBar_.FullSize() ? toolBar_.HandleSize() : 0;
    const int start =
        toolBar_.Length() - kButtonSize - 3 - handle - (button - tbpMdiClose) * (kButtonSize + 1);
    const int side = std::max(2, (axis.Thickness(toolBar_.size()) - kButtonSize) / 2);
    return axis.Turn(Bounds(start, side, kButtonSize, kButtonSize));
}

TToolBarPart TMdiButtons::PartAt(QPoint position) const
{
    for (const TToolBarPart button : kButtons)
        if (ButtonRect(button).Contains(position) && IsAllowed(button))
            return button;
    return tbpNone;
}

void TMdiButtons::DrawMDIButtons(TCanvas& canvas)
{
    WatchDocuments();
    if (!MaximizedChild())
        return;
    const TButtonAppearance& look = toolBar_.CurrentStyler().ButtonAppearance();
    for (const TToolBarPart button : kButtons) {
        const TRect rect = ButtonRect(button);
        if (const bool down = toolBar_.Mouse().Down() == button; down || toolBar_.Mouse().Hot() == button) {
            DrawFill(canvas, rect, down ? DownFill(look) : HotFill(look));
            canvas.FrameRect(rect, down ? look.BorderDownColor() : look.BorderHotColor());
        }
        canvas.Pen.Color = IsAllowed(button) ? clBlack : clGray;
        for (const QPolygon& line : GlyphOf(button, toolBar_.Axis().Horizontal))
            canvas.Polyline(line.translated(CenterRect(rect, 8, 8).TopLeft()));
    }
}

void TMdiButtons::Run(TToolBarPart button) const
{
    switch (button) {
    case tbpMdiClose: CloseMDIChild(); break;
    case tbpMdiRestore: RestoreMDIChild(); break;
    case tbpMdiMinimize: MinimizeMDIChild(); break;
    default: break;
    }
}

void TMdiButtons::CloseMDIChild() const
{
    if (IsAllowed(tbpMdiClose))
        MaximizedChild()->close();
}

void TMdiButtons::RestoreMDIChild() const
{
    if (IsAllowed(tbpMdiRestore))
        MaximizedChild()->showNormal();
}

void TMdiButtons::MinimizeMDIChild() const
{
    if (IsAllowed(tbpMdiMinimize))
        MaximizedChild()->showMinimized();
}

} // namespace pelmora::toolbars
