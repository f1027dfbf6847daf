#pragma once

#include <QObject>

namespace pelmora::toolbars {

/// What a toolbar asks of the customizer that is assigned to it.
class TToolBarCustomizerLink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The toolbar stands as it was designed: the time to record that, and to apply the user's layout.
    virtual void ToolBarLoaded() = 0;
    /// The user has chosen "Customize".
    virtual void ShowCustomizer() = 0;
};

} // namespace pelmora::toolbars
