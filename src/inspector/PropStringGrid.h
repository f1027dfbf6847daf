#pragma once

#include "inspector/AcGrid.h"
#include "inspector/PropInfo.h"

namespace pelmora::inspector {

/// The row of one published property: where it lives, its name and value texts, and what kind of value it is.
class TPropertyEditorRowObject : public TAcGridRowObject {
public:
    TPropertyEditorRowObject(TPropertyRef property, int level);

    const TPropertyRef Property;
    const bool IsStringList;
    const bool IsColor;

    /// Reads the value text anew.
    void Refresh();

    bool GetExpandAbility() const override { return expandable_; }
    bool GetSquareAbility() const override { return expandable_; }
    void GetValueList(QStringList& list) const override;
    bool HasValueList() const override;

private:
    bool expandable_ = false;
};

/// The grid of the inspector: the published properties of an object, as a tree in which the objects that
/// properties hold can be expanded, and an editor for their values. A row goes when its object is destroyed.
class TPropStringGrid : public TCustomAcGrid {
    Q_OBJECT
    Q_PROPERTY(QObject* Instance READ Instance WRITE SetInstance)
    Q_PROPERTY(int MaxLevel MEMBER MaxLevel)

public:
    explicit TPropStringGrid(QWidget* parent = nullptr);

    QObject* Instance() const { return instance_; }
    /// Lists the object's properties anew; null empties the grid.
    void SetInstance(QObject* value);
    /// The deepest level that expanding reaches; 0 for no limit.
    int MaxLevel = 0;

    TPropertyEditorRowObject* PropertyRow(int row) const;
    /// The grid row of the property of that name under the row's object (or the instance's, for -1); -1 when
    /// there is none.
    int FindRow(const char* name, int parentRow = -1) const;

    void ToggleExpanded(TAcGridRowObject* rowObject, int row) override;
    void ShowComboEditor() override;

Q_SIGNALS:
    /// The inspected object is gone, and so are its rows.
    void OnInstanceDestroyed();

protected:
    /// Writes the editor's text into the property, when it changed. A text that does not convert throws, and
    /// the editor shows the value as it was.
    void StoreEditorText() override;
    void DoGetLevelColor(TAcGridRowObject* rowObject, TCanvas& canvas, int column) override;

private:
    void AddRows(const std::vector<TPropertyRef>& properties, int level, int index);
    void EditorButtonClick();
    void ChooseColor(TPropertyEditorRowObject& row);
    void Watch(QObject* object);
    void ObjectDestroyed(QObject* object);
    void ShowChange();

    QPointer<QObject> instance_;
    const QObject* instanceKey_ = nullptr;
};

} // namespace pelmora::inspector
