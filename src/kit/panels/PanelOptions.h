#pragma once

#include "kit/panels/PanelTypes.h"
#include "platform/ui/Persistent.h"

namespace pelmora::panels {

/// Where a panel keeps its bounds and its collapsed state between runs. Without a key and a section it keeps
/// nothing.
class TPanelPosition : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QString Key MEMBER Key)
    Q_PROPERTY(pelmora::panels::TPanelPositionLocation Location MEMBER Location)
    Q_PROPERTY(bool Save MEMBER Save)
    Q_PROPERTY(QString Section MEMBER Section)

public:
    using TPersistent::TPersistent;

    bool Save = false;
    /// The registry key, or the name of the ini file.
    QString Key;
    QString Section;
    TPanelPositionLocation Location = clRegistry;

    void Assign(const TPanelPosition& source)
    {
        Key = source.Key;
        Section = source.Section;
        Save = source.Save;
        Location = source.Location;
    }
};

/// The directions in which a panel takes the size of its text.
class TAutoSize : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Height MEMBER Height)
    Q_PROPERTY(bool Width MEMBER Width)

public:
    using TPersistent::TPersistent;

    bool Height = true;
    bool Width = true;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value)
    {
        enabled_ = value;
        Changed();
    }

    void Assign(const TAutoSize& source)
    {
        // Enabling sizes the panel at once, so the directions come first.
        Height = source.Height;
        Width = source.Width;
        SetEnabled(source.enabled_);
    }

private:
    bool enabled_ = false;
};

} // namespace pelmora::panels
