#pragma once

#include "platform/ui/ImageList.h"
#include "platform/ui/Persistent.h"

#include <QAction>
#include <QPointer>

namespace pelmora {

/// A command that buttons and menu items follow. Caption, hint, short cut and state are Qt's own, and every
/// change is told through `QAction::changed`.
class TAction : public QAction {
    Q_OBJECT
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)

public:
    using QAction::QAction;

    /// The list that `ImageIndex` refers to, where the action brings its own.
    QPointer<TImageList> Images;

    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int value) { Update(groupIndex_, value); }
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int value) { Update(imageIndex_, value); }

private:
    void Update(int& field, int value)
    {
        if (Store(field, value))
            Q_EMIT changed();
    }

    int groupIndex_ = 0;
    int imageIndex_ = -1;
};

} // namespace pelmora
