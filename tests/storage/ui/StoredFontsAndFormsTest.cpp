#include "storage/ui/classMVSettingsStorageUtils.h"

#include "support/ui/Ui.h"

#include <QScreen>

namespace pelmora {
namespace {

using Utils = TMVSettingsStorageUtils;

TEST(StoredFonts, ComeBackButForASystemColour)
{
    const TFont chosen = MakeFont(u"Señor"_qs, 11, fsItalic | fsStrikeOut, clNavy);
    TMVSettingsStorageFont item;
    TFont font;
    Utils::FontItemToFont(item, font);
    EXPECT_EQ(font, TFont());

    Utils::FontToFontItem(chosen, item);
    Utils::FontToFontItem(chosen.WithColor(clWindowText), item);
    font.Style = fsBold;
    Utils::FontItemToFont(item, font);
    EXPECT_EQ(font, chosen);
}

TEST(StoredForms, StayWithinReach)
{
    const std::pair<QRect, QRect> cases[] = {{{864, 668, 1024, 768}, {864, 668, 1024, 768}},
                                             {{865, 20, 1025, 400}, {90, 20, 974, 400}},
                                             {{20, 669, 600, 769}, {90, 60, 600, 738}},
                                             {{5000, -1, 600, 400}, {90, 60, 600, 400}},
                                             {{-1, 20, 600, 400}, {90, 20, 600, 400}}};
    for (const auto& [stored, placed] : cases) {
        const TMVSettingsStorageForm item{{true}, stored.x(), stored.y(), stored.width(), stored.height()};
        EXPECT_EQ(Utils::FitToScreen(item, {1024, 768}), placed);
    }
}

TEST(StoredForms, PlaceAWindowAsItWasCaptured)
{
    QWidget form;
    form.resize(200, 100);
    Utils::FormItemToForm({}, form);
    EXPECT_EQ(form.x(), (form.screen()->size().width() - 200) / 2);

    TMVSettingsStorageForm item{{true}, 30, 40, 300, 200, true};
    Utils::FormItemToForm(item, form);
    test::ShowActive(form);
    TMVSettingsStorageForm captured;
    Utils::FormToFormItem(form, captured);
    EXPECT_EQ(captured, item);

    item.StayOnTop = false;
    item.Maximized = true;
    Utils::FormItemToForm(item, form);
    Utils::FormToFormItem(form, captured);
    EXPECT_TRUE(form.isVisible() && captured.Maximized && !captured.StayOnTop);
}

} // namespace
} // namespace pelmora
