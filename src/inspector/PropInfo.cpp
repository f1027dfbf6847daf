#include "inspector/PropInfo.h"

#include "platform/system/Exception.h"
#include "platform/ui/Color.h"
#include "platform/ui/Strings.h"

#include <QLocale>
#include <QMetaEnum>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

namespace pelmora::inspector {

namespace {

bool IsOurs(const QMetaObject& type)
{
    return std::string_view(type.className()).starts_with("pelmora::");
}

/// The class that declares the property of that index.
const QMetaObject& DeclaringClass(const QMetaObject& type, int index)
{
    const QMetaObject* declaring = &type;
    while (index < declaring->propertyOffset())
        declaring = declaring->superClass();
    return *declaring;
}

QString WithoutNamespaces(const char* name)
{
    const QString text = QString::fromUtf8(name);
    return text.mid(text.lastIndexOf(u':') + 1);
}

/// Enumerations and sets are held in one to eight bytes.
qint64 RawInteger(const QVariant& value)
{
    switch (value.metaType().sizeOf()) {
    case 1: return *static_cast<const std::int8_t*>(value.constData());
    case 2: return *static_cast<const std::int16_t*>(value.constData());
    case 4: return *static_cast<const std::int32_t*>(value.constData());
    case 8: return *static_cast<const std::int64_t*>(value.constData());
    default: return 0;
    }
}

QVariant RawVariant(QMetaType type, qint64 number)
{
    QVariant value(type);
    std::memcpy(value.data(), &number, std::min<qsizetype>(type.sizeOf(), sizeof number));
    return value;
}

[[noreturn]] void Refuse(const QString& message)
{
    throw Exception(ToBytes(message));
}

/// As the class library reads integers: decimal, or hexadecimal after "$" or "0x".
std::optional<qint64> ParseInteger(const QString& text)
{
    QString digits = text.trimmed();
    int base = 10;
    if (digits.startsWith(u'$')) {
        digits.remove(0, 1);
        base = 16;
    } else if (digits.startsWith(u"0x"_qs, Qt::CaseInsensitive)) {
        digits.remove(0, 2);
        base = 16;
    }
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok, base);
    if (!ok)
        return {};
    return number;
}

struct TRange {
    qint64 Low;
    qint64 High;
};

template <class T>
constexpr TRange RangeOf()
{
    return {std::numeric_limits<T>::min(), static_cast<qint64>(std::numeric_limits<T>::max())};
}

TRange IntegerRange(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::UInt: return RangeOf<std::uint32_t>();
    case QMetaType::Short: return RangeOf<std::int16_t>();
    case QMetaType::UShort: return RangeOf<std::uint16_t>();
    case QMetaType::UChar: return RangeOf<std::uint8_t>();
    case QMetaType::SChar: return RangeOf<std::int8_t>();
    default: return RangeOf<std::int32_t>();
    }
}

/// The elements of a set: the names of single bits.
std::vector<std::pair<QString, qint64>> SetElements(const QMetaEnum& enumeration)
{
    std::vector<std::pair<QString, qint64>> elements;
    for (int i = 0; i < enumeration.keyCount(); ++i) {
        const auto value = static_cast<std::uint32_t>(enumeration.value(i));
        if (std::has_single_bit(value))
            elements.emplace_back(QString::fromUtf8(enumeration.key(i)), value);
    }
    return elements;
}

QVariant ReadOn(const QMetaProperty& property, QObject& object, const QVariant* gadget)
{
    return gadget ? property.readOnGadget(gadget->constData()) : property.read(&object);
}

} // namespace

TPropInfoList::TPropInfoList(const QMetaObject& type)
{
    QSet<QString> ours;
    for (int i = 0; i < type.propertyCount(); ++i)
        if (IsOurs(DeclaringClass(type, i)))
            ours.insert(QString::fromUtf8(type.property(i).name()).toLower());
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        const bool hidden =
            !IsOurs(DeclaringClass(type, i)) && ours.contains(QString::fromUtf8(property.name()).toLower());
        if (property.isReadable() && !hidden)
            items_.push_back(property);
    }
    std::ranges::stable_sort(items_, [](const QMetaProperty& a, const QMetaProperty& b) {
        return QString::compare(QString::fromUtf8(a.name()), QString::fromUtf8(b.name()),
                                Qt::CaseInsensitive) < 0;
    });
}

bool IsColorProperty(const QMetaProperty& property)
{
    return TypeNameOf(property) == u"TColor"_qs && property.metaType() == QMetaType::fromType<TColor>();
}

bool IsStringListProperty(const QMetaProperty& property)
{
    return property.metaType() == QMetaType::fromType<QStringList>();
}

QString TypeNameOf(const QMetaProperty& property)
{
    const QMetaType type = property.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject) && type.metaObject())
        return WithoutNamespaces(type.metaObject()->className());
    return WithoutNamespaces(type.name());
}

TPropKind KindOf(const QMetaProperty& property)
{
    if (IsColorProperty(property))
        return TPropKind::Integer;
    if (property.isFlagType())
        return TPropKind::Set;
    if (property.isEnumType())
        return TPropKind::Enumeration;
    switch (property.metaType().id()) {
    case QMetaType::Bool: return TPropKind::Enumeration;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar: return TPropKind::Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return TPropKind::Int64;
    case QMetaType::Double:
    case QMetaType::Float: return TPropKind::Float;
    case QMetaType::Char:
    case QMetaType::QChar: return TPropKind::Character;
    case QMetaType::QString: return TPropKind::String;
    default: return TPropKind::Class;
    }
}

QString ValueText(const QMetaProperty& property, const QVariant& value)
{
    if (!value.isValid())
        return {};
    switch (KindOf(property)) {
    case TPropKind::Integer:
        if (IsColorProperty(property))
            return QString::number(static_cast<std::int32_t>(value.value<TColor>().Value));
        return QString::number(value.toLongLong());
    case TPropKind::Int64:
        return value.metaType().id() == QMetaType::ULongLong ? QString::number(value.toULongLong())
                                                             : QString::number(value.toLongLong());
    case TPropKind::Float: return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case TPropKind::Enumeration: {
        if (!property.isEnumType())
            return value.toBool() ? u"True"_qs : u"False"_qs;
        const qint64 number = RawInteger(value);
        const char* key = property.enumerator().valueToKey(static_cast<int>(number));
        return key ? QString::fromUtf8(key) : QString::number(number);
    }
    case TPropKind::Set: {
        const qint64 number = RawInteger(value);
        QStringList names;
        for (const auto& [name, bit] : SetElements(property.enumerator()))
            if (number & bit)
                names.append(name);
        return u"[%1]"_qs.arg(names.join(u','));
    }
    case TPropKind::Character: return value.toString();
    case TPropKind::String: return value.toString();
    case TPropKind::Class: return u"(%1)"_qs.arg(TypeNameOf(property));
    }
    return {};
}

QStringList ValueNames(const QMetaProperty& property)
{
    QStringList names;
    switch (KindOf(property)) {
    case TPropKind::Enumeration:
        if (!property.isEnumType())
            return {u"False"_qs, u"True"_qs};
        for (int i = 0; i < property.enumerator().keyCount(); ++i)
            names.append(QString::fromUtf8(property.enumerator().key(i)));
        return names;
    case TPropKind::Set:
        for (const auto& element : SetElements(property.enumerator()))
            names.append(element.first);
        return names;
    default: return names;
    }
}

std::optional<QVariant> ValueFromText(const QMetaProperty& property, const QString& text)
{
    const QMetaType type = property.metaType();
    switch (KindOf(property)) {
    case TPropKind::Integer: {
        const std::optional<qint64> number = ParseInteger(text);
        if (!number)
            Refuse(u"\"%1\" is not a valid integer value"_qs.arg(text));
        // A colour is written signed or unsigned.
        const TRange range = IsColorProperty(property) ? TRange{std::numeric_limits<std::int32_t>::min(),
                                                                std::numeric_limits<std::uint32_t>::max()}
                                                       : IntegerRange(type);
        if (*number < range.Low || *number > range.High)
            Refuse(
                u"%1 is out of the range of %2"_qs.arg(text.trimmed(), QString::fromUtf8(property.name())));
        if (IsColorProperty(property))
            return QVariant::fromValue(TColor(static_cast<std::uint32_t>(*number)));
        QVariant value(*number);
        value.convert(type);
        return value;
    }
    case TPropKind::Int64: {
        bool ok = false;
        QVariant value = type.id() == QMetaType::ULongLong ? QVariant(text.trimmed().toULongLong(&ok))
                                                           : QVariant(text.trimmed().toLongLong(&ok));
        if (!ok)
            Refuse(u"\"%1\" is not a valid integer value"_qs.arg(text));
        return value;
    }
    case TPropKind::Float: {
        bool ok = false;
        QVariant value(QLocale::c().toDouble(text.trimmed(), &ok));
        if (!ok)
            Refuse(u"\"%1\" is not a valid floating point value"_qs.arg(text));
        value.convert(type);
        return value;
    }
    case TPropKind::Enumeration: {
        const QStringList names = ValueNames(property);
        const auto same = [&](const QString& name) {
            return name.compare(text.trimmed(), Qt::CaseInsensitive) == 0;
        };
        const qsizetype index = std::ranges::find_if(names, same) - names.begin();
        if (index == names.size())
            Refuse(u"\"%1\" is not a value of %2"_qs.arg(text, TypeNameOf(property)));
        if (!property.isEnumType())
            return QVariant(index == 1);
        return RawVariant(type, property.enumerator().value(static_cast<int>(index)));
    }
    case TPropKind::String: return QVariant(text);
    default: return {};
    }
}

std::vector<TPropertyRef> PropertiesOf(QObject& object)
{
    std::vector<TPropertyRef> properties;
    const TPropInfoList list(*object.metaObject());
    for (const QMetaProperty& property : list.Items())
        properties.push_back({&object, {}, property});
    return properties;
}

bool TPropertyRef::Writable() const
{
    return Property.isWritable() && std::ranges::all_of(Path, &QMetaProperty::isWritable);
}

QVariant TPropertyRef::Read() const
{
    if (!Object)
        return {};
    QVariant value;
    for (std::size_t i = 0; i < Path.size(); ++i)
        value = ReadOn(Path[i], *Object, i > 0 ? &value : nullptr);
    return ReadOn(Property, *Object, Path.empty() ? nullptr : &value);
}

void TPropertyRef::Write(const QVariant& value) const
{
    const auto refuse = [&] { Refuse(u"Cannot write %1"_qs.arg(QString::fromUtf8(Property.name()))); };
    if (!Object || !Writable())
        refuse();
    // A group held by value is read whole, changed and written back whole, from the inside out.
    std::vector<QVariant> groups;
    for (const QMetaProperty& step : Path)
        groups.push_back(ReadOn(step, *Object, groups.empty() ? nullptr : &groups.back()));
    if (groups.empty()) {
        if (!Property.write(Object, value))
            refuse();
        return;
    }
    if (!Property.writeOnGadget(groups.back().data(), value))
        refuse();
    for (std::size_t i = groups.size() - 1; i > 0; --i)
        if (!Path[i].writeOnGadget(groups[i - 1].data(), groups[i]))
            refuse();
    if (!Path.front().write(Object, groups.front()))
        refuse();
}

std::vector<TPropertyRef> TPropertyRef::Children() const
{
    if (QObject* object = ValueObject())
        return PropertiesOf(*object);
    const QMetaObject* group = Property.metaType().metaObject();
    if (!Object || !group || !Property.metaType().flags().testFlag(QMetaType::IsGadget))
        return {};
    std::vector<TPropertyRef> children;
    std::vector<QMetaProperty> path = Path;
    path.push_back(Property);
    const TPropInfoList list(*group);
    for (const QMetaProperty& property : list.Items())
        children.push_back({Object, path, property});
    return children;
}

bool TPropertyRef::Expandable() const
{
    // Some of Qt's values are gadgets only for their enumerations.
    const QMetaType type = Property.metaType();
    return (type.flags().testFlag(QMetaType::IsGadget) && type.metaObject()->propertyCount() > 0) ||
           ValueObject();
}

QObject* TPropertyRef::ValueObject() const
{
    if (!Property.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return nullptr;
    return Read().value<QObject*>();
}

} // namespace pelmora::inspector
