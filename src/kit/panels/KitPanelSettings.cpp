#include "kit/panels/KitPanelSettings.h"

#include <QMetaProperty>

namespace pelmora::panels {

namespace {

/// Copies the writable properties that the class itself publishes.
template <class T>
void CopyProperties(T& target, const T& source)
{
    const QMetaObject& type = T::staticMetaObject;
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i)
        if (const QMetaProperty property = type.property(i); property.isWritable())
            property.write(&target, property.read(&source));
}

} // namespace

TKitPanelSettings::TKitPanelSettings(QObject* owner) : TPersistent(owner)
{
    connect(caption_, &TPersistent::OnChange, this, &TKitPanelSettings::Changed);
}

void TKitPanelSettings::EndUpdate()
{
    if (updateCount_ > 0 && --updateCount_ == 0)
        Changed();
}

void TKitPanelSettings::Changed()
{
    if (updateCount_ == 0)
        TPersistent::Changed();
}

void TKitPanelSettings::CopyFrom(const TKitPanelSettings& source)
{
    BeginUpdate();
    CopyProperties(*this, source);
    CopyProperties(*caption_, *source.caption_);
    CopyProperties(*statusBar_, *source.statusBar_);
    EndUpdate();
}

void TKitPanelSettings::SetCaption(const TPanelCaption& value)
{
    BeginUpdate();
    CopyProperties(*caption_, value);
    EndUpdate();
}

void TKitPanelSettings::SetStatusBar(const TPanelStatusBar& value)
{
    statusBar_->Assign(value);
    Changed();
}

} // namespace pelmora::panels
