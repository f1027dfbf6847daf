#pragma once

#include "platform/ui/Dialogs.h"

#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace pelmora {

class TFrameCombo;

/// Asks what to find in the open book. It is only hidden between searches, and so keeps its values.
class TFormSearch : public TForm {
    Q_OBJECT

public:
    explicit TFormSearch(QWidget* owner = nullptr);

    QString GetSearchText() const;
    void SetSearchText(const QString& text);
    bool GetMatchCase() const;
    bool GetFindAtStart() const;
    /// Normalised; empty for all of them.
    std::string GetCategoryName() const;
    std::string GetAttributeName() const;

protected:
    void FormShow() override;

private:
    QWidget* CreateTopPanel();
    QWidget* CreateBottomPanel();
    QWidget* CreateOptionsPanel();
    void ActionFindExecute();
    void ActionOptionsExecute();

    TFrameCombo* frame_ = nullptr;
    QPushButton* buttonOptions_ = nullptr;
    QWidget* panelOptions_ = nullptr;
    QComboBox* comboCategories_ = nullptr;
    QComboBox* comboAttributes_ = nullptr;
    QCheckBox* checkFindAtStart_ = nullptr;
    QCheckBox* checkMatchCase_ = nullptr;
};

} // namespace pelmora
