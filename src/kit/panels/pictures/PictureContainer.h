#pragma once

#include "kit/panels/pictures/HTMLPicture.h"

namespace pelmora::panels {

/// A picture with the name by which a text refers to it.
class TPictureItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER Name)
    Q_PROPERTY(pelmora::panels::THTMLPicture* Picture READ Picture)
    Q_PROPERTY(int Tag MEMBER Tag)

public:
    QString Name;
    int Tag = 0;

    THTMLPicture* Picture() const { return picture_; }
    void SetPicture(const THTMLPicture* value) { picture_->Assign(value); }
    void Assign(const TPictureItem& source);

private:
    THTMLPicture* picture_ = new THTMLPicture(this);
};

/// The items of a picture container.
class TPictureCollection : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count READ Count)

public:
    using QObject::QObject;

    int Count() const { return static_cast<int>(items_.size()); }
    TPictureItem& Items(int index) const { return *items_.at(index); }
    TPictureItem& Add();
    void Delete(int index);
    void Assign(const TPictureCollection& source);

private:
    std::vector<std::unique_ptr<TPictureItem>> items_;
};

/// Named pictures for the image tags of HTML texts.
class TPictureContainer : public QObject {
    Q_OBJECT
    Q_PROPERTY(pelmora::panels::TPictureCollection* Items READ Items)
    Q_PROPERTY(QString Version READ Version)

public:
    using QObject::QObject;

    TPictureCollection* Items() const { return items_; }
    void SetItems(const TPictureCollection& value) { items_->Assign(value); }
    QString Version() const;

    /// The first picture of that name, in any case. Null when there is none.
    virtual THTMLPicture* FindPicture(const QString& name) const;

private:
    TPictureCollection* items_ = new TPictureCollection(this);
};

} // namespace pelmora::panels
