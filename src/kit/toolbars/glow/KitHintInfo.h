#pragma once

#include "kit/toolbars/glow/GDIPicture.h"
#include "platform/ui/Property.h"

#include <QStringList>

namespace pelmora::glow {

/// The contents of a control's rich tooltip.
class TKitHintInfo : public TPersistent {
    Q_OBJECT
    PELMORA_PROPERTY(QString, Title, {}, Store);
    PELMORA_PROPERTY(QStringList, Notes, {}, Store);
    PELMORA_OBJECT_PROPERTY(TGDIPPicture, Picture);
    PELMORA_PROPERTY(bool, ShowHelp, false, Store);

public:
    /// A source of another class is ignored.
    void Assign(const QObject& source)
    {
        if (const auto* other = qobject_cast<const TKitHintInfo*>(&source)) {
            SetTitle(other->Title());
            SetNotes(other->Notes());
            SetShowHelp(other->ShowHelp());
            SetPicture(other->Picture());
        }
    }
};

} // namespace pelmora::glow
