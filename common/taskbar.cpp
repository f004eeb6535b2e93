#include "common/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto length = static_cast<uint16_t>(name.size());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, length, name.data()), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

/// X11 taskbars go by a window state for which Qt has no flag.
void SetSkipTaskbarState(QWidget& window) {
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window.winId()),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skip);
}

}  // namespace
#endif

void KeepOffTaskbar(QWidget& window) {
#if QT_CONFIG(xcb)
    // Not a tool window here: some X11 desktops hide those while another program is active, and
    // the user would have no way back to the program's only visible window.
    if (QGuiApplication::platformName() == "xcb") {
        window.setWindowFlag(Qt::Dialog);
        SetSkipTaskbarState(window);
        return;
    }
#endif
    window.setWindowFlag(Qt::Tool);
    window.setAttribute(Qt::WA_MacAlwaysShowToolWindow);
}
