#pragma once

#include "kit/toolbars/toolbar/ToolBarMouse.h"

class QMdiArea;
class QMdiSubWindow;

namespace pelmora::toolbars {

/// The close, restore and minimise buttons of a maximised document, at the far end of a menu bar. It watches
/// the toolbar's form for as long as it lives.
class TMdiButtons : public QObject {
public:
    explicit TMdiButtons(TKitCustomToolBar& toolBar);

    /// Empty while the buttons do not show.
    TRect ButtonRect(TToolBarPart button) const;
    /// A button that the document does not allow is not found.
    TToolBarPart PartAt(QPoint position) const;
    void DrawMDIButtons(TCanvas& canvas);
    /// Ignores a part that is no such button.
    void Run(TToolBarPart button) const;
    /// Each acts only on a maximised document whose buttons show and that allows it.
    void CloseMDIChild() const;
    void RestoreMDIChild() const;
    void MinimizeMDIChild() const;

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QMdiArea* Area() const;
    /// Null unless the buttons show.
    QMdiSubWindow* MaximizedChild() const;
    bool IsAllowed(TToolBarPart button) const;
    void WatchDocuments();
    void Repaint();

    TKitCustomToolBar& toolBar_;
};

} // namespace pelmora::toolbars
