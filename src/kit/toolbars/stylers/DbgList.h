#pragma once

#include "platform/system/Exception.h"

#include <QList>

#include <string>

namespace pelmora::toolbars {

/// A list whose read access checks the index.
template <class T>
class TDbgList : public QList<T> {
public:
    using QList<T>::QList;

    int Count() const { return static_cast<int>(this->size()); }

    const T& GetItems(int index) const
    {
        if (index >= Count())
            throw Exception("Index out of bounds in list read access");
        if (index < 0)
            throw Exception("List index out of bounds (" + std::to_string(index) + ")");
        return this->at(index);
    }
};

} // namespace pelmora::toolbars
