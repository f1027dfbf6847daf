#pragma once

#include "platform/ui/Color.h"

#include <QProgressBar>

namespace pelmora::pages {

/// A progress bar with colours of its own for the bar and the background.
class TKitProgress : public QProgressBar {
    Q_OBJECT
    Q_PROPERTY(pelmora::TColor BarColor READ BarColor WRITE SetBarColor)
    Q_PROPERTY(pelmora::TColor BkColor READ BkColor WRITE SetBkColor)
    Q_PROPERTY(QString Version READ Version)

public:
    explicit TKitProgress(QWidget* parent = nullptr);

    TColor BarColor() const { return barColor_; }
    void SetBarColor(TColor value);
    TColor BkColor() const { return bkColor_; }
    void SetBkColor(TColor value);
    QString Version() const;

private:
    void ApplyColor(QPalette::ColorRole role, TColor color);

    TColor barColor_ = clHighlight;
    TColor bkColor_ = clWindow;
};

} // namespace pelmora::pages
