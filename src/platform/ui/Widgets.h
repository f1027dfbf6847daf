#pragma once

#include <QString>

#include <utility>

namespace pelmora {

/// Creates one of Qt's objects under a name. Its parent, or the layout it joins, owns it.
template <class T, class... Arguments>
T* Named(const char* name, Arguments&&... arguments)
{
    auto* object = new T(std::forward<Arguments>(arguments)...);
    object->setObjectName(QString::fromUtf8(name));
    return object;
}

} // namespace pelmora
