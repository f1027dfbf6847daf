#pragma once

#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"
#include "support/ui/Ui.h"

#include <QApplication>

namespace pelmora::test {

using namespace toolbars;

/// A window of 600 x 400 with a dock panel on each side.
struct Form : TControl {
    Form()
    {
        SetBounds(100, 100, 600, 400);
        for (const TDockAlign side : {daTop, daBottom, daLeft, daRight}) {
            Docks[side] = new TKitDockPanel(this);
            Docks[side]->SetAlign(side);
        }
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        Images->Add(image);
    }

    TKitDockPanel& Dock(TDockAlign side = daTop) const { return *Docks[side]; }

    /// A letter is a button of 24 x 24 with that name and caption, "|" a separator.
    TKitToolBar& AddBar(std::string_view controls, QWidget* parent = nullptr, const char* name = "")
    {
        auto* bar = new TKitToolBar(parent ? parent : &Dock());
        bar->setObjectName(QString::fromUtf8(name));
        bar->SetImages(Images);
        for (const char c : controls) {
            if (c == '|') {
                new TKitToolBarSeparator(bar);
                continue;
            }
            auto* button = new TKitToolBarButton(bar);
            button->setObjectName(QString(QLatin1Char(c)));
            button->SetCaption(button->objectName());
            button->SetImageIndex(0);
        }
        return *bar;
    }

    QPointer<TKitDockPanel> Docks[4];
    TImageList* Images = new TImageList(this);
};

inline TKitCustomToolBarButton& ButtonOf(const TKitCustomToolBar& bar, int index)
{
    return dynamic_cast<TKitCustomToolBarButton&>(*bar.GetItem(index));
}

/// The controls that stand within the toolbar, in the notation of `AddBar`.
inline std::string Shown(const TKitCustomToolBar& bar)
{
    std::string shown;
    for (const QWidget* control : bar.Items().Visible())
        if (control->parent() == &bar && bar.rect().intersects(control->geometry()))
            shown += IsSeparator(control) ? "|" : control->objectName().toStdString();
    return shown;
}

inline void Press(QWidget& widget, QPoint position, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent press(QEvent::MouseButtonPress, position, widget.mapToGlobal(position), button, button, {});
    QApplication::sendEvent(&widget, &press);
}

inline void Release(QWidget& widget, QPoint position)
{
    QMouseEvent release(QEvent::MouseButtonRelease, position, widget.mapToGlobal(position), Qt::LeftButton,
                        {}, {});
    QApplication::sendEvent(&widget, &release);
}

inline void ClickAt(QWidget& widget, QPoint position = {5, 5})
{
    Press(widget, position);
    Release(widget, position);
}

inline QPoint Middle(const TRect& rect)
{
    return rect.ToQRect().center();
}

inline void RunDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace pelmora::test
