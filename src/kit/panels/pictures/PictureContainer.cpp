#include "kit/panels/pictures/PictureContainer.h"

#include "platform/ui/Strings.h"

namespace pelmora::panels {

void TPictureItem::Assign(const TPictureItem& source)
{
    Name = source.Name;
    Tag = source.Tag;
    SetPicture(source.Picture());
}

TPictureItem& TPictureCollection::Add()
{
    return *items_.emplace_back(std::make_unique<TPictureItem>());
}

void TPictureCollection::Delete(int index)
{
    items_.at(index).reset();
    items_.erase(items_.begin() + index);
}

void TPictureCollection::Assign(const TPictureCollection& source)
{
    TPictureCollection copy;
    for (const auto& item : source.items_)
        copy.Add().Assign(*item);
    items_.swap(copy.items_);
}

QString TPictureContainer::Version() const
{
    return VersionText(0x01000000);
}

THTMLPicture* TPictureContainer::FindPicture(const QString& name) const
{
    for (int i = 0; i < items_->Count(); ++i)
        if (const TPictureItem& item = items_->Items(i); item.Name.compare(name, Qt::CaseInsensitive) == 0)
            return item.Picture();
    return nullptr;
}

} // namespace pelmora::panels
