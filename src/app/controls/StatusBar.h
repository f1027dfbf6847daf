#pragma once

#include "platform/ui/Control.h"

#include <vector>

namespace pelmora {

/// A strip of text panels. A text that is too long for its panel loses its middle.
class TStatusBar : public TControl {
    Q_OBJECT

public:
    TStatusBar(QWidget* parent, std::initializer_list<int> panelWidths);

    QString PanelText(int index) const { return panels_.at(index).Text; }
    void SetPanelText(int index, const QString& text) { Update(panels_.at(index).Text, text); }
    int PanelWidth(int index) const { return panels_.at(index).Width; }
    void SetPanelWidth(int index, int width) { Update(panels_.at(index).Width, width); }

protected:
    void Paint(TCanvas& canvas) override;

private:
    struct TPanel {
        int Width;
        QString Text;
    };

    std::vector<TPanel> panels_;
};

} // namespace pelmora
