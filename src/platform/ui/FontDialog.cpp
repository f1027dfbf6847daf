#include "platform/ui/FontDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>

namespace pelmora {

namespace {

constexpr std::pair<const char*, TColor> kColors[] = {
    {"Black", clBlack},   {"Maroon", clMaroon},   {"Green", clGreen}, {"Olive", clOlive},
    {"Navy", clNavy},     {"Purple", clPurple},   {"Teal", clTeal},   {"Gray", clGray},
    {"Silver", clSilver}, {"Red", clRed},         {"Lime", clLime},   {"Yellow", clYellow},
    {"Blue", clBlue},     {"Fuchsia", clFuchsia}, {"Aqua", clAqua},   {"White", clWhite}};

void AddColor(QComboBox& combo, const char* name, TColor color)
{
    QPixmap swatch(combo.iconSize());
    swatch.fill(ToQColor(color));
    combo.addItem(swatch, QString::fromLatin1(name), color.Value);
}

/// Qt's font dialog has no colour, so a list of them joins its row of buttons.
QComboBox& AddColorList(QFontDialog& dialog, TColor chosen)
{
    auto* combo = new QComboBox(&dialog);
    combo->setObjectName(u"ComboFontColor"_qs);
    for (const auto& [name, color] : kColors)
        AddColor(*combo, name, color);
    if (combo->findData(chosen.Value) < 0)
        AddColor(*combo, "Custom", chosen);
    combo->setCurrentIndex(combo->findData(chosen.Value));
    combo->setMaxVisibleItems(combo->count());

    auto* label = new QLabel(u"Co&lor"_qs, &dialog);
    label->setBuddy(combo);
    auto* row = new QWidget(&dialog);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins({});
    line->addWidget(label);
    line->addWidget(combo);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    delete dialog.layout()->replaceWidget(buttons, row);
    line->addWidget(buttons, 1);
    return *combo;
}

} // namespace

std::optional<TFont> ChooseFont(QWidget* owner, const TFont& font)
{
    QFont shown = font.ToQFont();
    shown.setFamilies({QFontInfo(shown).family()});
    shown.setPointSize(std::max(1, font.Size()));

    QFontDialog dialog(owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(u"Font"_qs);
    dialog.setCurrentFont(shown);
    const QString family = dialog.currentFont().family();
    const QComboBox& colors = AddColorList(dialog, ColorToRGB(font.Color));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    const QFont picked = dialog.selectedFont();
    TFont chosen = FromQFont(picked, colors.currentData().toUInt());
    chosen.SetSize(picked.pointSize());
    if (picked.family() == family)
        chosen.Name = font.Name;
    return chosen;
}

} // namespace pelmora
