#pragma once

#include "kit/toolbars/customizer/ItemProp.h"
#include "platform/ui/Dialogs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pelmora {
class TImageList;
}

namespace pelmora::toolbars {

class TKitToolBarCustomizer;

/// Edits the caption, hint, icon and flags of one entry of the customizer dialog. It shows only what the
/// customizer's item options let the user change.
class TCusBtnForm : public TForm {
    Q_OBJECT

public:
    TCusBtnForm(const TKitToolBarCustomizer& customizer, QWidget* owner);

    /// Shows the record's values. A glow button's icon cannot be chosen; `images` are the toolbar's.
    void Fill(const TATBItemProp& record, bool glowButton, const TImageList* images);
    /// Writes what the user chose into the record.
    void TakeBack(TATBItemProp& record) const;

private:
    void Arrange();

    const TKitToolBarCustomizer& customizer_;
    const TImageList* images_ = nullptr;
    QGroupBox* group_;
    QLabel* captionLabel_;
    QLineEdit* caption_;
    QLabel* hintLabel_;
    QLineEdit* hint_;
    QLabel* glyphLabel_;
    QComboBox* glyph_;
    QCheckBox* showCaption_;
    QCheckBox* visible_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace pelmora::toolbars
