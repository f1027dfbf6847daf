#include "app/dialogs/SettingsControls.h"

#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>

namespace pelmora {

namespace {

constexpr int kSpinWidth = 56;

class TCheckLabel : public QLabel {
public:
    TCheckLabel(const QString& text, QCheckBox& check) : QLabel(text), check_(check) { setBuddy(&check); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            check_.click();
    }

private:
    QCheckBox& check_;
};

} // namespace

QLineEdit* AddEditRow(QFormLayout& form, const QString& label, const char* name)
{
    auto* edit = Named<QLineEdit>(name);
    form.addRow(label, edit);
    return edit;
}

QLineEdit* AddReadOnlyRow(QFormLayout& form, const QString& label, const char* name)
{
    QLineEdit* edit = AddEditRow(form, label, name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    edit->setPalette(colors);
    return edit;
}

QSpinBox* AddSpinRow(QFormLayout& form, const QString& label, const char* name, int min, int max,
                     const QString& unit)
{
    auto* spin = Named<QSpinBox>(name);
    spin->setRange(min, max);
    spin->setCorrectionMode(QSpinBox::CorrectToNearestValue);
    spin->setMinimumWidth(kSpinWidth);
    auto* row = new QHBoxLayout;
    row->addWidget(spin);
    row->addWidget(new QLabel(unit), 1);
    form.addRow(label, row);
    return spin;
}

QCheckBox* AddCheckRow(QFormLayout& form, const QString& label, const char* name)
{
    auto* check = Named<QCheckBox>(name);
    auto* caption = new TCheckLabel(label, *check);
    caption->setObjectName(check->objectName().replace(u"Check"_qs, u"Label"_qs));
    form.addRow(caption, check);
    return check;
}

void SetLimitedText(QLineEdit& edit, const std::string& text, int maxLength)
{
    const QString whole = ToQString(text);
    const QString shown = ToShownText(whole);
    const bool cut = shown.size() < whole.size();
    edit.setMaxLength(std::max(maxLength, static_cast<int>(shown.size())));
    edit.setText(shown);
    edit.setReadOnly(cut);
    edit.setToolTip(cut ? u"This text is too long to be shown whole; it is kept as it is."_qs : QString());
}

std::string SingleLineText(const QLineEdit& edit)
{
    return ToBytes(edit.text().replace(u"\r\n"_qs, u" "_qs).replace(u'\r', u' ').replace(u'\n', u' '));
}

} // namespace pelmora
