#include "platform/ui/X11Windows.h"

#include "platform/ui/Strings.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace pelmora {

namespace {

template <class Reply>
auto Owned(Reply* reply)
{
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

// The off-screen platform offers the interface too, without a connection.
xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

xcb_atom_t Atom(std::string_view name)
{
    const auto request =
        xcb_intern_atom(Connection(), false, static_cast<std::uint16_t>(name.size()), name.data());
    const auto reply = Owned(xcb_intern_atom_reply(Connection(), request, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string Property(xcb_window_t window, std::string_view name)
{
    constexpr std::uint32_t kMaximumWords = 1 << 16;
    const auto request =
        xcb_get_property(Connection(), false, window, Atom(name), XCB_ATOM_ANY, 0, kMaximumWords);
    const auto reply = Owned(xcb_get_property_reply(Connection(), request, nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

/// The window manager takes requests about a window as messages to the root window.
void AskWindowManager(xcb_window_t window, std::string_view request,
                      std::initializer_list<std::uint32_t> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(request);
    std::ranges::copy(data, message.data.data32);
    xcb_send_event(Connection(), false, RootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(Connection());
}

} // namespace

std::vector<TWindowHandle> TopLevelWindows()
{
    if (!Connection())
        return {};
    const std::string list = Property(RootWindow(), "_NET_CLIENT_LIST");
    std::vector<TWindowHandle> windows(list.size() / sizeof(TWindowHandle));
    for (std::size_t i = 0; i < windows.size(); ++i)
        std::memcpy(&windows[i], list.data() + i * sizeof(TWindowHandle), sizeof(TWindowHandle));
    return windows;
}

QString GetWindowTitle(TWindowHandle window)
{
    constexpr int kMaximumLength = 99;
    if (!Connection())
        return {};
    const std::string title = Property(window, "_NET_WM_NAME");
    return ToQString(title.empty() ? Property(window, "WM_NAME") : title).left(kMaximumLength);
}

void RestoreToForeground(TWindowHandle window)
{
    constexpr std::uint32_t kAskedByUser = 2;
    if (Connection())
        AskWindowManager(window, "_NET_ACTIVE_WINDOW", {kAskedByUser});
}

void SkipTaskbar(TWindowHandle window, bool skip)
{
    constexpr std::uint32_t kFromApplication = 1;
    if (Connection())
        AskWindowManager(window, "_NET_WM_STATE",
                         {skip, Atom("_NET_WM_STATE_SKIP_TASKBAR"), 0, kFromApplication});
}

void ShowTitleBarOnly(TWindowHandle window)
{
    if (!Connection())
        return;
    // The layout of the property and its bits, as window managers read it.
    enum : std::uint32_t { kFunctions = 1, kDecorations = 2, kMove = 4, kBorder = 2, kTitle = 8 };
    const std::uint32_t hints[5] = {kFunctions | kDecorations, kMove, kBorder | kTitle, 0, 0};
    const xcb_atom_t atom = Atom("_MOTIF_WM_HINTS");
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window, atom, atom, 32, 5, hints);
    xcb_flush(Connection());
}

} // namespace pelmora
