#pragma once

#include "kit/panels/KitPanel.h"

class QScrollBar;

namespace pelmora::panels {

/// A panel that stacks the panels placed on it in columns, or lines them up in one row, and scrolls them when
/// they do not fit. Their order is that of their positions, so the user can reorder them by moving one.
class TKitPanelGroup : public TKitPanel {
    Q_OBJECT
    Q_PROPERTY(int Columns READ Columns WRITE SetColumns)
    Q_PROPERTY(pelmora::panels::TKitPanelSettings* DefaultPanel READ DefaultPanel)
    Q_PROPERTY(pelmora::panels::TGroupStyle GroupStyle READ GroupStyle WRITE SetGroupStyle)
    Q_PROPERTY(int HorzPadding READ HorzPadding WRITE SetHorzPadding)
    Q_PROPERTY(bool ScrollSmooth MEMBER ScrollSmooth)
    Q_PROPERTY(int VertPadding READ VertPadding WRITE SetVertPadding)

public:
    explicit TKitPanelGroup(QWidget* parent = nullptr);

    /// The members do not draw while they are moved.
    bool ScrollSmooth = true;

    int Columns() const { return columns_; }
    /// Ignores a value below 1.
    void SetColumns(int value);
    TGroupStyle GroupStyle() const { return groupStyle_; }
    void SetGroupStyle(TGroupStyle value);
    int HorzPadding() const { return horzPadding_; }
    void SetHorzPadding(int value);
    int VertPadding() const { return vertPadding_; }
    void SetVertPadding(int value);
    /// Kept for the owner; the group applies them nowhere.
    TKitPanelSettings* DefaultPanel() const { return defaultPanel_; }

    void Loaded() override;
    void SetBounds(int left, int top, int width, int height) override;

    void Arrange();
    void UpdateScrollBar();
    /// The members call it when their size or their visibility has changed.
    void UpdateGroup();
    /// The room that the visible members need as one row, and as rows of `Columns`.
    int TotalWidth();
    int TotalHeight();

protected:
    void EndCollapsExpand() override { UpdateGroup(); }
    void Resize() override;
    void AlignControls(TRect area) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    using TPanels = QList<QPointer<TCustomKitPanel>>;

    void UpdatePanelList();
    TPanels PanelsBy(int (TControl::*position)() const);
    /// The height of the row that starts with this panel, and the gap below it; 0 when it is all hidden.
    int RowPitch(const TPanels& panels, qsizetype first) const;
    int FirstRowTop() const;
    void ArrangeColumns();
    void ArrangeRow();
    int ScrollOffset() const;
    int ScrollBarRoom() const;
    void StepByPage(int action);

    QScrollBar* scrollBar_;
    TKitPanelSettings* defaultPanel_ = new TKitPanelSettings(this);
    /// In the order of their arrival, which raising a panel does not change.
    TPanels panels_;
    TGroupStyle groupStyle_ = gsVertical;
    int columns_ = 1;
    int horzPadding_ = 8;
    int vertPadding_ = 8;
    int wheelAngle_ = 0;
    bool arranging_ = false;
    bool showingBar_ = false;
};

} // namespace pelmora::panels
