#pragma once

#include "app/controls/MVEdit.h"
#include "platform/ui/Font.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <unordered_map>
#include <vector>

class QKeyEvent;
class QLabel;

namespace pelmora {

namespace pages {
class TKitScrollBox;
}

class TAttribute;
class TEntity;

/// The label and the box of every visible attribute of the open book, with their keys and borders. It keeps
/// no reference to an item or an attribute.
class TAttributeBoxes : public QObject {
    Q_OBJECT

public:
    /// The controls are placed in the scroll box, which must outlive this object.
    explicit TAttributeBoxes(pages::TKitScrollBox& scrollBox);
    ~TAttributeBoxes() override;

    /// Replaces all controls by empty ones.
    void CreateAttributeControls(const TFont& font, int lineHeight, bool readOnly);
    void SetReadOnly(bool readOnly);
    void DestroyAttributeControls();

    /// Null empties the boxes. This is not reported as a change.
    void ShowEntityInEdits(const TEntity* item);
    /// A value whose box was not changed stays as it is, byte for byte.
    void WriteEditsToEntity(TEntity& item);
    /// Throws when the book no longer defines it.
    static const TAttribute& AttributeOf(const TValueBox& box);

    void SetBoxColours(TColor normal, TColor hot);
    void SetInputMethodHints(Qt::InputMethodHints hints);
    void FocusFirstField() { FocusField(0); }

Q_SIGNALS:
    void OnChange();
    /// A box is about to take the focus, or has lost it.
    void OnEnter();
    void OnExit();
    /// The user asks for the item list, or for the field editor.
    void OnGoToList();
    void OnEditMemo(pelmora::TMVMemo* memo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateLabel(const QString& name, const QString& caption, int rowTop);
    TValueBox& CreateBox(const TAttribute& attribute);
    void FitAttributeControls();
    bool HandleEvent(int field, QEvent& event);
    bool HandleKey(int field, const QKeyEvent& event);
    void OpenField(TValueBox& box);
    /// Nothing happens beyond either end.
    void FocusField(int field);
    void FocusLastField() { FocusField(static_cast<int>(boxes_.size()) - 1); }
    void FocusNextField(int from) { FocusField(from + 1); }
    void FocusPreviousField(int from) { FocusField(from - 1); }
    void UpdateBorders();
    void UpdateBorder(const TValueBox& box);

    pages::TKitScrollBox& scrollBox_;
    QWidget& area_;
    std::vector<std::unique_ptr<QLabel>> labels_;
    std::vector<std::unique_ptr<TValueBox>> boxes_;
    /// The position of each box's widget among the boxes.
    std::unordered_map<const QObject*, int> fields_;
    /// Labels and boxes in the order in which they were made.
    std::vector<QWidget*> made_;
    const TValueBox* hovered_ = nullptr;
    /// Qt may miss the pointer leaving a box that a menu or a dialog closed over.
    QTimer hoverWatch_;
    TColor normalColor_;
    TColor hotColor_;
    bool programmaticUpdate_ = false;
    bool readOnly_ = false;
};

} // namespace pelmora
