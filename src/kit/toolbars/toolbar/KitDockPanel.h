#pragma once

#include "kit/toolbars/toolbar/Axis.h"
#include "kit/toolbars/toolbar/RowCollection.h"
#include "kit/toolbars/toolbar/StylerLink.h"
#include "platform/ui/Control.h"

namespace pelmora::toolbars {

/// The strip along one side of a form that holds toolbars in rows, and is as thick as they need. It aligns
/// itself within a `TControl` and serves in Qt's layouts too.
///
/// A toolbar docks by getting the panel as its parent, and gets a row of its own. Between `BeginLoading` and
/// `Loaded` it stays where it is put, and toolbars put side by side end in one row.
class TKitDockPanel : public TControl, public IStylerClient {
    Q_OBJECT
    Q_PROPERTY(pelmora::toolbars::TDockAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(
        pelmora::toolbars::TCustomKitToolBarStyler* ToolBarStyler READ ToolBarStyler WRITE SetToolBarStyler)
    Q_PROPERTY(QString Version READ Version)
    /// After `Loaded`, the panel keeps its thickness and its rows, and refuses a toolbar that no row accepts.
    PELMORA_PROPERTY(bool, LockHeight, false, Store);
    /// The thickness without rows; at least 1.
    PELMORA_PROPERTY(int, MinimumSize, 3, WriteMinimumSize);
    PELMORA_OBJECT_PROPERTY(TPersistence, Persistence);
    PELMORA_PROPERTY(bool, UseRunTimeHeight, false, WriteUseRunTimeHeight);

public:
    /// Throws when the parent is a dock panel or a toolbar, as `SetParent` does.
    explicit TKitDockPanel(QWidget* parent = nullptr);
    ~TKitDockPanel() override;

    void SetParent(QWidget* parent);
    void BeginLoading() { loading_ = true; }
    /// Builds the rows, restores the stored layout, and tells the toolbars that they are complete.
    void Loaded();

    TDockAlign Align() const { return align_; }
    void SetAlign(TDockAlign value);
    /// Ignores an alignment that names no side.
    void SetAlign(TAlign value) override;
    TAxis Axis() const { return TAxis(align_); }
    /// A styled menu takes the menu styler of the panel's styler, now and at every change.
    void SetPopupMenu(QMenu* value);
    QString Version() const;

    TCustomKitToolBarStyler* ToolBarStyler() const { return styler_.External(); }
    void SetToolBarStyler(TCustomKitToolBarStyler* value);
    TCustomKitToolBarStyler& CurrentStyler() const { return styler_.Current(); }
    void StylerChanged(TStylerChange code) override;

    /// In the order of docking, with the invisible ones, which are in no row.
    const TDbgList<TKitCustomToolBar*>& ToolBars() const { return toolBars_; }
    TRowCollection& Rows() { return rows_; }
    const TRowCollection& Rows() const { return rows_; }
    bool HeightIsLocked() const { return LockHeight() && layoutBuilt_; }
    /// The innermost row that accepts the toolbar, or -1.
    int FindRowForToolBar(const TKitCustomToolBar& toolBar) const;
    bool Refuses(const TKitCustomToolBar& toolBar) const;

    /// These do nothing unless `Persistence` is on and complete. The panel saves when it dies.
    void LoadDockLayout();
    void SaveDockLayout() const;

protected:
    void Paint(TCanvas& canvas) override;
    void Resize() override;

private:
    friend class TKitCustomToolBar;
    friend class TRowCollection;

    void WriteMinimumSize(int& field, int value);
    void WriteUseRunTimeHeight(bool& field, bool value);
    void DockToolBar(TKitCustomToolBar& toolBar);
    void RemoveToolBar(const TKitCustomToolBar& toolBar);
    void ToolBarVisibilityChanged(TKitCustomToolBar& toolBar);
    void BuildRows();
    void SetThickness(int thickness);
    void StylerReplaced();
    void PersistenceChanged();
    TKitCustomToolBar* FindToolBar(const QString& name) const;

    TStylerLink styler_;
    TRowCollection rows_{*this};
    TDbgList<TKitCustomToolBar*> toolBars_;
    /// The toolbars whose last dock panel this is, wherever they are now.
    TDbgList<TKitCustomToolBar*> followers_;
    TDockAlign align_ = daTop;
    bool loading_ = false;
    /// The toolbars are being put where they were stored.
    bool buildingRows_ = false;
    bool layoutBuilt_ = false;
};

} // namespace pelmora::toolbars
