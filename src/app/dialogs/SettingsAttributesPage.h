#pragma once

#include "app/dialogs/SettingsListPage.h"
#include "model/ClassAttributes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace pelmora {

/// The page of the settings dialog that edits the attributes.
class TSettingsAttributesPage : public TSettingsListPage<TAttributes, TAttribute> {
public:
    explicit TSettingsAttributesPage(TAttributes& attributes);

    /// The first attribute whose caption would not be read back from a book file, or null.
    const TAttribute* FindUnreadableCaption() const;
    /// Selects the attribute and puts the focus on its caption.
    void EditCaptionOf(const TAttribute& attribute);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDetails(const TAttribute& attribute) override;
    QString DeleteRefusal(const TAttribute& attribute) const override;
    void ShowType(const QString& type);
    void ShowPrintSeparator();

    QLineEdit* name_;
    QComboBox* type_;
    QLineEdit* caption_;
    QCheckBox* visible_;
    QSpinBox* lines_;
    QCheckBox* print_;
    QComboBox* printSeparator_;
};

} // namespace pelmora
