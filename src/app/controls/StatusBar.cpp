#include "app/controls/StatusBar.h"

namespace pelmora {

TStatusBar::TStatusBar(QWidget* parent, std::initializer_list<int> panelWidths) : TControl(parent)
{
    for (const int width : panelWidths)
        panels_.push_back({width, {}});
    SetHeight(19);
    SetAlign(alBottom);
}

void TStatusBar::Paint(TCanvas& canvas)
{
    constexpr int kTextMargin = 5;
    const QFontMetrics metrics(canvas.Font.ToQFont());
    canvas.FillRect(ClientRect(), Color());
    canvas.Pen.Color = BlendColor(clBtnShadow, Color(), 50);
    canvas.Line(0, 0, Width(), 0);
    int left = 0;
    for (const TPanel& panel : panels_) {
        if (left > 0)
            canvas.Line(left, 3, left, Height() - 2);
        const TRect room = Bounds(left, 1, panel.Width, Height() - 1).Inflated(-kTextMargin, 0);
        canvas.DrawText(room, metrics.elidedText(panel.Text, Qt::ElideMiddle, room.Width()),
                        Qt::AlignVCenter | Qt::TextSingleLine);
        left += panel.Width;
    }
}

} // namespace pelmora
