/*
 * Reads the windows of the X display over a connection opened for one listing and closed after it.
 * Candidate ids come from the window manager's client list, or from the root window's children
 * when that list is empty, and describe() then drops those that are gone, unnamed or not
 * shareable. Looking up one window searches a newly read list. Requests are awaited one at a time,
 * so the cost grows with the number of windows.
 */
#include "display_windows.h"

#include "orsk_log.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace OrskClient {

namespace {

// xcb replies are allocated with malloc, so free releases them. A failed request gives a null
// reply, which has to be tested before use.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* value)
{
    return Reply<T>(value, &std::free);
}

// Owns one xcb connection for the length of a listing. Copying is disabled because two owners
// would disconnect it twice.
class Connection
{
public:
    Connection()
        : m_Connection(xcb_connect(nullptr, nullptr))
    { }
    ~Connection() { xcb_disconnect(m_Connection); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Ask this before root() or a request: xcb_connect returns a connection object even on
    // failure, and a failed one has no setup to read the root from.
    bool ok() const { return !xcb_connection_has_error(m_Connection); }
    xcb_connection_t* get() const { return m_Connection; }
    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_Connection)).data->root; }

    xcb_atom_t atom(const char* name) const
    {
        // The 1 asks for existing atoms only. A name not yet known to the server gives
        // XCB_ATOM_NONE, which property() answers with an empty value.
        auto answer = reply(xcb_intern_atom_reply(
            m_Connection, xcb_intern_atom(m_Connection, 1, static_cast<uint16_t>(qstrlen(name)), name), nullptr));
        return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The raw value of a property; empty when the window has none.
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, uint32_t maxWords = 1024) const
    {
        if (name == XCB_ATOM_NONE)
            return QByteArray();
        // The length is counted in 32-bit words: the default 1024 reads at most 4096 bytes, room
        // for 1024 window ids, and cuts off what lies beyond.
        auto answer = reply(xcb_get_property_reply(
            m_Connection, xcb_get_property(m_Connection, 0, window, name, type, 0, maxWords), nullptr));
        if (!answer)
            return QByteArray();
        return QByteArray(static_cast<const char*>(xcb_get_property_value(answer.get())),
            xcb_get_property_value_length(answer.get()));
    }

private:
    xcb_connection_t* m_Connection;
};

QList<xcb_window_t> windowsIn(const QByteArray& words)
{
    QList<xcb_window_t> windows;
    const auto* ids = reinterpret_cast<const xcb_window_t*>(words.constData());
    // Integer division ignores an incomplete id at the end: 10 bytes hold two ids of 4 bytes.
    for (int index = 0; index < words.size() / int(sizeof(xcb_window_t)); ++index)
        windows.append(ids[index]);
    return windows;
}

// The window's details; false when it is gone or shows nothing to share.
bool describe(const Connection& x, xcb_window_t window, bool fromClientList, DisplayWindow* out)
{
    auto attributes
        = reply(xcb_get_window_attributes_reply(x.get(), xcb_get_window_attributes(x.get(), window), nullptr));
    auto geometry = reply(xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), window), nullptr));
    // A window can close between the listing and these requests, which then give null replies.
    if (!attributes || !geometry || attributes->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
        return false;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    // Without a window manager an unmapped window is no minimized one, just nothing.
    if (!viewable && !fromClientList)
        return false;
    QString title = QString::fromUtf8(x.property(window, x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING")));
    if (title.isEmpty())
        title = QString::fromLatin1(x.property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    if (title.isEmpty() || attributes->override_redirect)
        return false; // menus, tooltips and helper windows have no name of their own
    // WM_CLASS: instance and class, each ended by a zero byte.
    const QList<QByteArray> classes = x.property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    const QByteArray pid = x.property(window, x.atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);

    // The plain geometry is relative to the parent, which may be a window manager's frame.
    // Translating the window's own corner 0,0 to the root gives the position on the screen; the
    // relative one is the fallback.
    auto position = reply(
        xcb_translate_coordinates_reply(x.get(), xcb_translate_coordinates(x.get(), window, x.root(), 0, 0), nullptr));
    out->windowId = window;
    out->processId = pid.size() >= 4 ? *reinterpret_cast<const uint32_t*>(pid.constData()) : 0;
    out->title = title;
    // "xterm\0XTerm\0" splits into "xterm", "XTerm" and an empty part, so the class at index 1 is
    // the name. Without a class the title stands in.
    out->applicationName
        = classes.size() > 1 && !classes.at(1).isEmpty() ? QString::fromLocal8Bit(classes.at(1)) : title;
    out->geometry = QRect(position ? position->dst_x : geometry->x, position ? position->dst_y : geometry->y,
        geometry->width, geometry->height);
    // An unmapped window gets this far only from the client list, where it counts as minimized.
    out->minimized = !viewable;
    return true;
}

} // namespace

bool DisplayWindows::available()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        && QGuiApplication::platformName() == QLatin1String("xcb");
}

QList<DisplayWindow> DisplayWindows::list()
{
    QList<DisplayWindow> found;
    if (!available())
        return found;
    const Connection x;
    if (!x.ok()) {
        ORSK_LOG_WARNING << "the X display cannot be reached; no windows listed";
        return found;
    }
    QList<xcb_window_t> candidates = windowsIn(x.property(x.root(), x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW));
    const bool fromClientList = !candidates.isEmpty();
    if (!fromClientList) {
        // The root's children may include unmapped windows and menus; describe() filters them
        // because fromClientList is false.
        auto tree = reply(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), x.root()), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index)
                candidates.append(children[index]);
        }
    }
    for (xcb_window_t window : qAsConst(candidates)) {
        DisplayWindow described;
        if (describe(x, window, fromClientList, &described))
            found.append(described);
    }
    return found;
}

bool DisplayWindows::find(qint64 windowId, DisplayWindow* found)
{
    const QList<DisplayWindow> windows = list();
    for (const DisplayWindow& window : windows) {
        if (window.windowId == windowId) {
            *found = window;
            return true;
        }
    }
    return false;
}

} // namespace OrskClient
