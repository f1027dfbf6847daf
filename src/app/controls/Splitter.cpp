#include "app/controls/Splitter.h"

#include <algorithm>

namespace pelmora {

namespace {

constexpr int kMinimumSide = 30;
constexpr int kLineWidth = 2;

} // namespace

TSplitter::TSplitter(TControl& target) : TControl(target.parentWidget()), target_(target)
{
    setCursor(Qt::SplitHCursor);
    SetBounds(target.BoundsRect().Right, target.Top(), 10, target.Height());
    SetAlign(alLeft);
}

int TSplitter::AllowedWidth(int width) const
{
    const int widest = parentWidget()->width() - target_.Left() - Width() - kMinimumSide;
    return std::max(std::min(width, widest), kMinimumSide);
}

int TSplitter::WidthAt(QPoint position) const
{
    return AllowedWidth(target_.Width() + position.x() - grabX_);
}

void TSplitter::Paint(TCanvas& canvas)
{
    canvas.Frame3D(ClientRect().Inflated(-1, 1), clBtnHighlight, BlendColor(clBtnShadow, clBtnFace, 50));
}

void TSplitter::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)
{
    if (button != Qt::LeftButton || line_)
        return;
    grabX_ = position.x();
    line_ = new QFrame(parentWidget());
    line_->setFrameStyle(QFrame::Box | QFrame::Plain);
    MouseMove(button, shift, position);
    line_->show();
}

void TSplitter::MouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint position)
{
    if (line_)
        line_->setGeometry(target_.Left() + WidthAt(position) + (Width() - kLineWidth) / 2, Top(), kLineWidth,
                           Height());
}

void TSplitter::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint position)
{
    if (button != Qt::LeftButton || !line_)
        return;
    delete line_;
    target_.SetWidth(WidthAt(position));
}

} // namespace pelmora
