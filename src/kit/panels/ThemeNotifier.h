#pragma once

#include "platform/ui/Theme.h"

namespace pelmora::panels {

/// Reports that the desktop's visual style has changed.
class TThemeNotifierWindow : public QObject {
    Q_OBJECT

public:
    explicit TThemeNotifierWindow(QObject* owner) : QObject(owner)
    {
        connect(&TTheme::Current(), &TTheme::OnChange, this, &TThemeNotifierWindow::OnThemeChange);
    }

Q_SIGNALS:
    void OnThemeChange();
};

} // namespace pelmora::panels
