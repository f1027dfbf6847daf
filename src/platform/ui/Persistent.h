#pragma once

#include <QObject>

#include <type_traits>

namespace pelmora {

/// Stores the value and tells whether it differs from the one before.
template <class T>
bool Store(T& field, const std::type_identity_t<T>& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

/// A group of properties that belongs to a component and tells it of changes.
class TPersistent : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void OnChange();

protected:
    virtual void Changed() { Q_EMIT OnChange(); }

    /// Stores the value and reports it when it is a new one.
    template <class T>
    void Update(T& field, const std::type_identity_t<T>& value)
    {
        if (Store(field, value))
            Changed();
    }
};

} // namespace pelmora
