#pragma once

#include "platform/ui/Font.h"
#include "storage/classZirozuzovezSettings.h"

#include <QWidget>

class QFrame;
class QLineEdit;
class QSpinBox;

namespace pelmora {

/// The page of the settings dialog that edits the font and the height of the value boxes.
class TSettingsDisplayPage : public QWidget {
public:
    explicit TSettingsDisplayPage(const TZirozuzovezSettings& settings);

    bool Changed() const { return changed_; }
    void StoreInto(TZirozuzovezSettings& settings) const;
    /// Asks first.
    void ResetToDefaults();

private:
    QWidget* CreateFontGroup();
    TFont ShownFont() const;
    void ShowFont(const TFont& font);
    void EditFont();

    QSpinBox* boxHeight_;
    QLineEdit* fontName_ = nullptr;
    QSpinBox* fontSize_ = nullptr;
    QFrame* colorShape_ = nullptr;
    TColor color_;
    bool changed_ = false;
};

} // namespace pelmora
