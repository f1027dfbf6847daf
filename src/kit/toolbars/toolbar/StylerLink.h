#pragma once

#include "kit/toolbars/stylers/ToolBarStyler.h"
#include "kit/toolbars/toolbar/Watched.h"

namespace pelmora::toolbars {

/// The styler that a dock panel or a toolbar uses. The client is registered with that one only.
class TStylerLink {
public:
    /// `lost` runs when the styler in use has died and the internal one has taken its place.
    TStylerLink(QObject& client, std::function<void()> lost)
        : client_(client), external_([this, lost = std::move(lost)] {
              internal_.RegisterStylerClient(&client_);
              lost();
          })
    {
        internal_.setObjectName(u"InternalStyler"_qs);
        internal_.RegisterStylerClient(&client_);
    }
    ~TStylerLink() { Current().UnregisterStylerClient(&client_); }
    Q_DISABLE_COPY_MOVE(TStylerLink)

    TCustomKitToolBarStyler* External() const { return external_.Get(); }
    TCustomKitToolBarStyler& Current() const { return External() ? *External() : internal_; }
    /// Null stands for the internal styler.
    void Use(TCustomKitToolBarStyler* styler)
    {
        Current().UnregisterStylerClient(&client_);
        external_.Set(styler);
        Current().RegisterStylerClient(&client_);
    }

private:
    QObject& client_;
    mutable TCustomKitToolBarStyler internal_;
    TWatched<TCustomKitToolBarStyler> external_;
};

} // namespace pelmora::toolbars
