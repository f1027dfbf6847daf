#pragma once

class QWidget;

namespace pelmora {

/// Clipboard commands for an edit or an editable combo box. They leave any other control alone.
class TClipboardHelper {
public:
    TClipboardHelper() = delete;

    /// Copying and clearing act on the selection, or on everything when nothing is selected.
    static void CopyControl(QWidget* control);
    static void ClearControl(QWidget* control);
    static void PasteControl(QWidget* control);
};

} // namespace pelmora
