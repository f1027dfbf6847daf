#include "kit/panels/pages/KitScrollBox.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace pelmora::pages {

namespace {

constexpr std::uint32_t kVersion = 0x01000000;
constexpr int kLineStep = 20;
/// Children that fit themselves to the room may call for other bars, and those for another fitting.
constexpr int kMaxFittings = 3;

void SetUp(QScrollBar& bar, bool needed, const TRect& bounds, int range, int room)
{
    bar.setGeometry(bounds.ToQRect());
    bar.setVisible(needed);
    bar.setRange(0, std::max(0, range - room));
    bar.setPageStep(room);
}

void Reveal(QScrollBar& bar, int start, int end)
{
    bar.setValue(std::min(start, std::max(bar.value(), end - bar.pageStep())));
}

} // namespace

TKitScrollBox::TKitScrollBox(QWidget* parent)
    : TControl(parent), viewport_(new QWidget(this)), content_(new TControl(viewport_)),
      horzScrollBar_(new QScrollBar(Qt::Horizontal, this)), vertScrollBar_(new QScrollBar(Qt::Vertical, this))
{
    for (QScrollBar* bar : {horzScrollBar_, vertScrollBar_}) {
        bar->setSingleStep(kLineStep);
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { content_->move(-horzScrollBar_->value(), -vertScrollBar_->value()); });
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* focused) {
        // With nothing before, the window has only become active again.
        if (before && focused && content_->isAncestorOf(focused))
            Guard([&] { ScrollInView(*focused); });
    });
    content_->installEventFilter(this);
    ForwardMouseEvents();
    SetBounds(0, 0, 185, 41);
}

TKitScrollBox::~TKitScrollBox()
{
    content_->removeEventFilter(this);
}

void TKitScrollBox::ForwardMouseEvents()
{
    const auto inBox = [this](QPoint position) { return content_->mapTo(this, position); };
    connect(content_, &TControl::OnClick, this, &TControl::OnClick);
    connect(content_, &TControl::OnDblClick, this, &TControl::OnDblClick);
    connect(content_, &TControl::OnMouseDown, this, [=, this](auto button, auto shift, QPoint position) {
        MouseDown(button, shift, inBox(position));
    });
    connect(content_, &TControl::OnMouseUp, this,
            [=, this](auto button, auto shift, QPoint position) { MouseUp(button, shift, inBox(position)); });
    connect(content_, &TControl::OnMouseMove, this, [=, this](auto buttons, auto shift, QPoint position) {
        // Qt also hands on the moves that a child had no use for.
        if (!content_->childAt(position))
            MouseMove(buttons, shift, inBox(position));
    });
}

QSize TKitScrollBox::ContentExtent() const
{
    QSize extent(0, 0);
    for (const QWidget* child : ChildControls(*content_)) {
        if (!IsShownWithParent(*child))
            continue;
        const TRect bounds = FromQRect(child->geometry());
        const TAlign align = AlignOf(*child);
        extent = extent.expandedTo({align == alNone || align == alLeft ? bounds.Right : 0,
                                    align == alNone || align == alTop ? bounds.Bottom : 0});
    }
    return extent;
}

/// Tells whether the room has changed.
bool TKitScrollBox::PlaceParts()
{
    const int border = borderStyle_ == bsNone ? 0 : ctl3D_ ? 2 : 1;
    const int thickness = vertScrollBar_->sizeHint().width();
    const TRect inside = ClientRect().Inflated(-border, -border);
    const QSize extent = ContentExtent();
    bool vertical = extent.height() > inside.Height();
    const bool horizontal = extent.width() > inside.Width() - (vertical ? thickness : 0);
    vertical = extent.height() > inside.Height() - (horizontal ? thickness : 0);
    const TRect room{inside.Left, inside.Top, inside.Right - (vertical ? thickness : 0),
                     inside.Bottom - (horizontal ? thickness : 0)};

    const QSize before = viewport_->size();
    SetBoundsOf(*viewport_, room);
    SetUp(*horzScrollBar_, horizontal, {room.Left, room.Bottom, room.Right, inside.Bottom}, extent.width(),
          ClientWidth());
    SetUp(*vertScrollBar_, vertical, {room.Right, room.Top, inside.Right, room.Bottom}, extent.height(),
          ClientHeight());
    content_->SetBounds(-horzScrollBar_->value(), -vertScrollBar_->value(),
                        std::max(extent.width(), ClientWidth()), std::max(extent.height(), ClientHeight()));
    return viewport_->size() != before;
}

void TKitScrollBox::UpdateScrollBars()
{
    if (updating_)
        return;
    const QScopedValueRollback updating(updating_, true);
    for (int fitting = 0; PlaceParts() && fitting < kMaxFittings; ++fitting)
        Q_EMIT OnResize();
}

void TKitScrollBox::Resize()
{
    UpdateScrollBars();
}

void TKitScrollBox::ScrollInView(const QWidget& control)
{
    UpdateScrollBars();
    const TRect bounds = FromQRect({control.mapTo(content_, QPoint()), control.size()});
    Reveal(*horzScrollBar_, bounds.Left, bounds.Right);
    Reveal(*vertScrollBar_, bounds.Top, bounds.Bottom);
}

void TKitScrollBox::SetBorderStyle(TBorderStyle value)
{
    Update(borderStyle_, value);
    UpdateScrollBars();
}

void TKitScrollBox::SetCtl3D(bool value)
{
    Update(ctl3D_, value);
    UpdateScrollBars();
}

QString TKitScrollBox::Version() const
{
    return VersionText(kVersion);
}

void TKitScrollBox::Paint(TCanvas& canvas)
{
    if (borderStyle_ == bsNone)
        return;
    if (ctl3D_)
        canvas.Frame3D(canvas.Frame3D(ClientRect(), clBtnShadow, clBtnHighlight), cl3DDkShadow, cl3DLight);
    else
        canvas.FrameRect(ClientRect(), borderColor_);
}

bool TKitScrollBox::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        layoutRequested_ = false;
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        Guard([this] { UpdateScrollBars(); });
    return TControl::event(event);
}

bool TKitScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool ofContent = watched == content_;
    if (ofContent && type == QEvent::ChildAdded)
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    const bool changed = ofContent ? type == QEvent::ChildRemoved
                                   : type == QEvent::Move || type == QEvent::Resize ||
                                         type == QEvent::ShowToParent || type == QEvent::HideToParent;
    // Any number of changes costs one update. Qt would merge the requests, but only after a search of all
    // events waiting, which grow with the controls in the box.
    if (changed && !updating_ && !std::exchange(layoutRequested_, true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return false;
}

void TKitScrollBox::wheelEvent(QWheelEvent* event)
{
    // A bar that is at its end hands the event back to its parent.
    if (wheeling_)
        return;
    const QScopedValueRollback wheeling(wheeling_, true);
    const bool across = std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y());
    QCoreApplication::sendEvent(across ? horzScrollBar_ : vertScrollBar_, event);
}

} // namespace pelmora::pages
