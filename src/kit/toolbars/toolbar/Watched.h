#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace pelmora::toolbars {

/// A reference that clears itself when its object dies, and then tells its holder.
template <class T>
class TWatched {
public:
    explicit TWatched(std::function<void()> lost) : lost_(std::move(lost)) {}
    ~TWatched() { QObject::disconnect(connection_); }
    Q_DISABLE_COPY_MOVE(TWatched)

    T* Get() const { return object_; }
    /// False when it is the object held already.
    bool Set(T* object)
    {
        if (object == object_)
            return false;
        QObject::disconnect(connection_);
        object_ = object;
        if (object) {
            connection_ = QObject::connect(object, &QObject::destroyed, [this] {
                object_ = nullptr;
                lost_();
            });
        }
        return true;
    }

private:
    /// Null also for those who hear of the death before this reference does.
    QPointer<T> object_;
    QMetaObject::Connection connection_;
    std::function<void()> lost_;
};

} // namespace pelmora::toolbars
