#pragma once

#include "platform/ui/Dialogs.h"

namespace pelmora {

/// The window that tells the user to lift the receiver while the modem dials.
class TFormMVDialerStatus : public TForm {
    Q_OBJECT

public:
    TFormMVDialerStatus();

protected:
    void FormShow() override;
};

} // namespace pelmora
