#pragma once

#include "platform/system/Exception.h"
#include "platform/ui/Persistent.h"

#include <string>
#include <string_view>

/// These declare published properties, for classes that have dozens of them. They stand where `Q_PROPERTY`
/// would. An enumeration's type must be written with its namespaces, or the meta-object cannot name its
/// values.

/// `Name()` and `SetName()` for a field that is declared elsewhere. `write(field, value)` does the writing:
/// `Store` silently, `Update` with notice of a new value, or a member of the class's own.
#define PELMORA_FIELD_PROPERTY(Type, Name, field, write)                                                     \
    Q_PROPERTY(Type Name READ Name WRITE Set##Name)                                                          \
public:                                                                                                      \
    const Type& Name() const                                                                                 \
    {                                                                                                        \
        return field;                                                                                        \
    }                                                                                                        \
    void Set##Name(const Type& value)                                                                        \
    {                                                                                                        \
        write(field, value);                                                                                 \
    }                                                                                                        \
                                                                                                             \
private:

/// The same with a field of its own, `Name_`.
#define PELMORA_PROPERTY(Type, Name, initial, write)                                                         \
    PELMORA_FIELD_PROPERTY(Type, Name, Name##_, write)                                                       \
    Type Name##_ = initial

/// An owned object, `Name_`. `SetName()` hands it and the new value to `write(field, value)`.
#define PELMORA_OWNED_PROPERTY(Type, Name, write)                                                            \
    Q_PROPERTY(Type* Name READ Name##Object CONSTANT)                                                        \
public:                                                                                                      \
    Type& Name()                                                                                             \
    {                                                                                                        \
        return Name##_;                                                                                      \
    }                                                                                                        \
    const Type& Name() const                                                                                 \
    {                                                                                                        \
        return Name##_;                                                                                      \
    }                                                                                                        \
    void Set##Name(const Type& value)                                                                        \
    {                                                                                                        \
        write(Name##_, value);                                                                               \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type* Name##Object()                                                                                     \
    {                                                                                                        \
        return &Name##_;                                                                                     \
    }                                                                                                        \
    Type Name##_

/// An owned object, `Name_`. `SetName()` copies into it with its `Assign`.
#define PELMORA_OBJECT_PROPERTY(Type, Name) PELMORA_OWNED_PROPERTY(Type, Name, ::pelmora::AssignObject)

namespace pelmora {

/// The writer of `PELMORA_OBJECT_PROPERTY`.
template <class T>
void AssignObject(T& field, const T& value)
{
    field.Assign(value);
}

/// The name of the object's class, without its namespaces.
inline std::string ClassNameOf(const QObject& object)
{
    const std::string_view name = object.metaObject()->className();
    return std::string(name.substr(name.rfind(':') + 1));
}

/// The source of an `Assign` as the class that the target accepts. Throws when it is of another.
template <class Accepted>
const Accepted& AssignSource(const QObject& source, const QObject& target)
{
    if (const auto* accepted = dynamic_cast<const Accepted*>(&source))
        return *accepted;
    throw Exception("Cannot assign a " + ClassNameOf(source) + " to a " + ClassNameOf(target));
}

} // namespace pelmora
