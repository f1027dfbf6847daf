#pragma once

#include "platform/ui/Font.h"
#include "storage/classMVSettingsStorageBase.h"

#include <QRect>

namespace pelmora {

/// Copies stored fonts and placements to and from real fonts and windows.
class TMVSettingsStorageUtils {
public:
    TMVSettingsStorageUtils() = delete;

    /// Does nothing for an item that is not valid.
    static void FontItemToFont(const TMVSettingsStorageFont& item, TFont& font);
    /// A system colour leaves the item's colour as it was.
    static void FontToFontItem(const TFont& font, TMVSettingsStorageFont& item);

    /// An item that is not valid centres the window. The two MDI styles are not applied: they follow from how
    /// a window is built.
    static void FormItemToForm(const TMVSettingsStorageForm& item, QWidget& form);
    static void FormToFormItem(const QWidget& form, TMVSettingsStorageForm& item);

    /// The stored position and size, corrected where the window would be out of reach on that screen.
    static QRect FitToScreen(const TMVSettingsStorageForm& item, QSize screen);
};

} // namespace pelmora
