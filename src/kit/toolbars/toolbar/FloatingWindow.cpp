#include "kit/toolbars/toolbar/FloatingWindow.h"

#include "kit/toolbars/toolbar/KitToolBar.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>

namespace pelmora::toolbars {

namespace {

constexpr int kEdgeReach = 5;

bool IsSideways(Qt::Edges edges)
{
    return edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
}

} // namespace

TFloatingWindow::TFloatingWindow(QWidget* owner) : TControl(owner)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

TFloatingWindow::~TFloatingWindow()
{
    // The toolbar stores where its window is, so it goes first.
    delete KitCustomToolBar();
}

TKitCustomToolBar* TFloatingWindow::KitCustomToolBar() const
{
    return findChild<TKitCustomToolBar*>({}, Qt::FindDirectChildrenOnly);
}

void TFloatingWindow::WriteBorderWidth(int& field, int value)
{
    if (Store(field, value))
        FitToToolBar();
}

void TFloatingWindow::FitToToolBar()
{
    TKitCustomToolBar* toolBar = KitCustomToolBar();
    if (!toolBar)
        return;
    const int frame = BorderWidth() + 1;
    const QSize wanted = toolBar->size() + 2 * QSize(frame, frame);
    // A pull at the left or the top edge leaves the opposite edge where it is.
    const int left = Left() + (resize_ && edge_ == Qt::LeftEdge ? Width() - wanted.width() : 0);
    const int top = Top() + (resize_ && edge_ == Qt::TopEdge ? Height() - wanted.height() : 0);
    SetBounds(left, top, wanted.width(), wanted.height());
    toolBar->move(frame, frame);
    update();
}

void TFloatingWindow::Paint(TCanvas& canvas)
{
    canvas.FillRect(ClientRect(), Color());
    const TRect inside = canvas.Frame3D(ClientRect(), BorderColor(), BorderColor(), BorderWidth());
    for (const int x : {inside.Left, inside.Right - 1})
        for (const int y : {inside.Top, inside.Bottom - 1})
            canvas.SetPixel(x, y, BorderColor());
}

Qt::Edges TFloatingWindow::EdgesAt(QPoint position) const
{
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, position.x() <= kEdgeReach);
    edges.setFlag(Qt::TopEdge, position.y() <= kEdgeReach);
    edges.setFlag(Qt::RightEdge, position.x() >= Width() - kEdgeReach);
    edges.setFlag(Qt::BottomEdge, position.y() >= Height() - kEdgeReach);
    return edges;
}

void TFloatingWindow::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    for (const Qt::Edge edge : {Qt::RightEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::TopEdge}) {
        if (button == Qt::LeftButton && EdgesAt(position).testFlag(edge)) {
            edge_ = edge;
            resize_.emplace(IsSideways(edge), BorderWidth());
            break;
        }
    }
    TControl::MouseDown(button, shift, position);
}

void TFloatingWindow::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, QPoint position)
{
    if (!buttons.testFlag(Qt::LeftButton))
        resize_.reset();
    const Qt::Edges edges = resize_ ? edge_ : EdgesAt(position);
    setCursor(!edges ? Qt::ArrowCursor : IsSideways(edges) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    if (TKitCustomToolBar* toolBar = KitCustomToolBar(); toolBar && resize_)
        PullEdge(*toolBar, position);
    TControl::MouseMove(buttons, shift, position);
}

void TFloatingWindow::PullEdge(TKitCustomToolBar& toolBar, QPoint position)
{
    const TAxis axis(IsSideways(edge_) ? daTop : daLeft);
    const int extent = axis.Length(size());
    const bool near = edge_ == Qt::LeftEdge || edge_ == Qt::TopEdge;
    const int reach = near ? extent - axis.Along(position) : axis.Along(position);
    toolBar.SetFloatingRows(resize_->Step(toolBar.FloatingRows(), reach, extent, [&](int rows) {
        const std::optional<QSize> size = toolBar.CalcFloatingSizeForRows(rows);
        return size ? std::optional(axis.Length(*size)) : std::nullopt;
    }));
}

void TFloatingWindow::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    resize_.reset();
    TControl::MouseUp(button, shift, position);
}

void TFloatingWindow::closeEvent(QCloseEvent* event)
{
    // The window manager's close is the close button. The program's own, when it ends, changes no state.
    if (TKitCustomToolBar* toolBar = KitCustomToolBar(); toolBar && event->spontaneous())
        Guard([toolBar] { toolBar->CloseFloating(); });
}

} // namespace pelmora::toolbars
