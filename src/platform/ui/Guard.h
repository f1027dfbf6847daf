#pragma once

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>

namespace pelmora {

/// Shows the message of an error that no handler dealt with; an `EAbort` has none.
void ShowException(const std::exception& error);

/// Runs a handler and shows its error, since an exception must not cross Qt's event loop. False after an
/// error.
template <class Handler>
bool Guard(Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ShowException(error);
        return false;
    }
}

/// Connects a guarded handler: a member of `receiver` or a callable, taking all the signal's arguments or
/// none.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection Connect(const Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [=](const auto&... arguments) {
        Guard([&] {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler>)
                    handler();
                else
                    handler(arguments...);
            } else if constexpr (std::is_invocable_v<Handler, Receiver*>) {
                std::invoke(handler, receiver);
            } else {
                std::invoke(handler, receiver, arguments...);
            }
        });
    });
}

} // namespace pelmora
