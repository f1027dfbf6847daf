#pragma once

#include "platform/ui/Dialogs.h"

namespace pelmora {

namespace panels {
class TKitPanel;
}

/// Tells the program's name and version, and links to its pages.
class TFormAbout : public TForm {
    Q_OBJECT

public:
    /// The box takes the colours of the given panel.
    explicit TFormAbout(const panels::TKitPanel& colors, QWidget* owner = nullptr);
};

} // namespace pelmora
