#include "app/tray/ZTTaskbarIcon.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace pelmora {

namespace {

constexpr char kButtonHidden[] = "taskbarButtonHidden";

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, false, name.size(), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Qt's only means is to make it a tool window, which flickers and stops the program from ending with it.
void SkipTaskbar(xcb_connection_t* connection, xcb_window_t window, bool skip)
{
    constexpr std::uint32_t kFromApplication = 1;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom(connection, "_NET_WM_STATE");
    request.data.data32[0] = skip;
    request.data.data32[1] = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    request.data.data32[3] = kFromApplication;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

} // namespace

void SetTaskbarButtonVisible(QWidget& window, bool visible)
{
    window.setProperty(kButtonHidden, !visible);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The off-screen platform offers this interface too, without a connection.
    if (x11 && x11->connection() && window.isVisible())
        SkipTaskbar(x11->connection(), static_cast<xcb_window_t>(window.winId()), !visible);
}

bool TaskbarButtonVisible(const QWidget& window)
{
    return !window.property(kButtonHidden).toBool();
}

void TZTTaskbarIcon::SetVisible(bool visible)
{
    for (QWidget* window : application_.topLevelWidgets()) {
        if (window->windowType() == Qt::Window && !window->parentWidget())
            SetTaskbarButtonVisible(*window, visible);
    }
}

} // namespace pelmora
