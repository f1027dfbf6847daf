#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace pelmora::inspector {

/// What the inspector makes of a property's type: how it shows the value and whether it can write it.
enum class TPropKind {
    Integer,
    Int64,
    Float,
    Enumeration,
    Set,
    Character,
    String,
    /// An object, a group of properties held by value, or another value that has no text of its own.
    Class,
};

/// The published properties of a class, its inherited ones included, sorted by name. A property of Qt's own
/// classes gives way to one of ours that has the same name in another case.
class TPropInfoList {
public:
    explicit TPropInfoList(const QMetaObject& type);

    const std::vector<QMetaProperty>& Items() const { return items_; }

private:
    std::vector<QMetaProperty> items_;
};

TPropKind KindOf(const QMetaProperty& property);
/// Whether the type is named "TColor".
bool IsColorProperty(const QMetaProperty& property);
bool IsStringListProperty(const QMetaProperty& property);
/// The name of the type without its namespaces.
QString TypeNameOf(const QMetaProperty& property);

/// One property of an object, or of a group of properties that one of the object's properties holds by value
/// (`Path` leads there from the object). The object may die first.
struct TPropertyRef {
    QPointer<QObject> Object;
    std::vector<QMetaProperty> Path;
    QMetaProperty Property;

    bool Alive() const { return !Object.isNull(); }
    bool Writable() const;
    /// Invalid once the object is gone.
    QVariant Read() const;
    /// Throws when the object refuses the value.
    void Write(const QVariant& value) const;
    /// The properties of the value, when it is an object or a group of properties.
    std::vector<TPropertyRef> Children() const;
    /// Whether the value has properties of its own.
    bool Expandable() const;
    /// The object that the value points to, or null.
    QObject* ValueObject() const;
};

/// The published properties of the object.
std::vector<TPropertyRef> PropertiesOf(QObject& object);

/// The value as the inspector shows it: numbers, names, "[a,b]" for a set and "(TypeName)" for an object.
QString ValueText(const QMetaProperty& property, const QVariant& value);
/// The names that the value may take: those of an enumeration or the elements of a set.
QStringList ValueNames(const QMetaProperty& property);
/// The text as a value of the property's type. Empty for the kinds that are not written (characters, sets,
/// objects); throws when the text does not convert.
std::optional<QVariant> ValueFromText(const QMetaProperty& property, const QString& text);

} // namespace pelmora::inspector
