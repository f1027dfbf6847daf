#pragma once

#include "kit/toolbars/customizer/ItemProp.h"
#include "platform/ui/Dialogs.h"

#include <QListWidgetItem>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace pelmora {
class TImageList;
}

namespace pelmora::toolbars {

class TDragListBox;
class TKitToolBarCustomizer;

/// The customizer dialog's answer that puts the toolbar back as it was designed.
inline constexpr TModalResult mrReset = static_cast<TModalResult>(9);

/// Rearranges a copy of a toolbar's items: reorders them, adds buttons made from the customizer's commands
/// and separators, deletes and edits them, and sets the toolbar's caption, glyph position and icon size. OK
/// writes the result as the customizer's layout; the toolbar itself changes only when the customizer applies
/// it.
class TCustomizerForm : public TForm {
    Q_OBJECT

public:
    TCustomizerForm(TKitToolBarCustomizer& customizer, QWidget* owner);
    ~TCustomizerForm() override;

    void SetCaptionOptionVisible(bool visible);
    void SetGlyphPosOptionVisible(bool visible);
    void SetLargeIconOptionVisible(bool visible);
    /// Fills the lists from the customizer's toolbar and commands.
    void FillCustomizer();
    /// Lets the user do what the customizer's operation options allow.
    void ApplyOperationOptions();

    /// Something was changed since the dialog was filled.
    bool Modified() const { return modified_; }
    /// Null for an entry that stands for a control which the dialog cannot edit.
    TATBItemProp* Record(int row) const;
    /// Replaces the customizer's layout with the dialog's; nothing when it may not store.
    void SaveToolBarLayout();

private:
    struct TEntry : QListWidgetItem {
        TEntry(const QString& text, std::unique_ptr<TATBItemProp> record)
            : QListWidgetItem(text), Record(std::move(record))
        {
        }
        std::unique_ptr<TATBItemProp> Record;
    };

    void ArrangeOptionsGroup();
    void UpdateButtons();
    void MarkModified();
    const TImageList* ToolBarImages() const;
    /// The names that a new item must not take, also of those added in the dialog.
    QStringList TakenNames() const;
    /// Puts the entry after the selected one, or last, and selects it.
    void InsertEntry(TEntry* entry);
    void MoveEntry(int from, int to);

    void TopButtonClick();
    void UpButtonClick();
    void DownButtonClick();
    void BottomButtonClick();
    void AddButtonClick();
    void SeparatorButtonClick();
    void DeleteButtonClick();
    void ClearButtonClick();
    void BtnEditClick();
    void LstBxCommandClick();
    void LstBxToolBarItemsDblClick();
    void LstBxToolBarItemsDragDrop(const TDragListBox& source, QPoint screenPoint);
    void OkBitBtnClick();

    void DrawItem(QPainter& painter, const QRect& rect, int row) const;

    TKitToolBarCustomizer& customizer_;
    bool modified_ = false;
    bool filling_ = true;
    /// Some property of the items may be changed.
    bool itemOptions_ = false;

    QGroupBox* itemsGroup_;
    QLabel* itemsLabel_;
    TDragListBox* items_;
    QToolButton* top_;
    QToolButton* up_;
    QToolButton* down_;
    QToolButton* bottom_;
    QToolButton* add_;
    QToolButton* separator_;
    QToolButton* delete_;
    QToolButton* clear_;
    QToolButton* edit_;
    QLabel* commandsLabel_;
    TDragListBox* commands_;
    QComboBox* icon_;
    QGroupBox* optionsGroup_;
    QLabel* captionLabel_;
    QLineEdit* caption_;
    QLabel* glyphPositionLabel_;
    QComboBox* glyphPosition_;
    QCheckBox* largeIcon_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* reset_;
};

} // namespace pelmora::toolbars
