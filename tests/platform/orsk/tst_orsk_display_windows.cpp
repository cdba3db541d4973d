// On an X display the capture library lists and captures the windows of every program, not only
// its own: a window another client made is listed with its title, program and process, captured
// while it shows, and left out once it is unmapped. Runs on an Xvfb display of its own.

#include "xvfb_display.h"

#include "orsk/scraping_object.h"
#include "orsk/scraping_object_manager.h"
#include "orsk/window_information_object.h"

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

using OrskClient::ScrapingObject;
using OrskClient::ScrapingObjectManager;
using OrskClient::WindowInformationObject;

namespace {

// This is only a number stored in a window property, so no process with this id has to exist. The
// test expects it back both as the window's process id and as the application's source id.
const quint32 ForeignPid = 424242;

// A window made by another X client: a connection of its own, with a name, a class and a pid.
class ForeignWindow
{
public:
    ForeignWindow()
        : m_X(xcb_connect(nullptr, nullptr))
    {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_X)).data;
        m_Window = xcb_generate_id(m_X);
        const uint32_t values[] = { screen->white_pixel };
        // The border width is 0, so the listed geometry is exactly 40, 50, 320 x 200. The
        // background pixel lets the server paint the window white, as this client handles no
        // expose events.
        xcb_create_window(m_X, XCB_COPY_FROM_PARENT, m_Window, screen->root, 40, 50, 320, 200, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
        const char title[] = "Quarterly figures";
        xcb_change_property(
            m_X, XCB_PROP_MODE_REPLACE, m_Window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, std::strlen(title), title);
        const char windowClass[] = "sheet\0Spreadsheet";
        // WM_CLASS holds two null-terminated strings, instance then class. sizeof counts both
        // terminators, 6 + 12 = 18 bytes, where strlen would stop after "sheet". The test expects
        // the second string as the application name.
        xcb_change_property(m_X, XCB_PROP_MODE_REPLACE, m_Window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
            sizeof(windowClass), windowClass);
        xcb_change_property(
            m_X, XCB_PROP_MODE_REPLACE, m_Window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &ForeignPid);
        xcb_map_window(m_X, m_Window);
        // Xcb buffers requests and nothing after this waits for a reply, so without the flush the
        // map request could stay in the client.
        xcb_flush(m_X);
    }
    ~ForeignWindow() { xcb_disconnect(m_X); }

    qint64 id() const { return m_Window; }
    void unmap()
    {
        xcb_unmap_window(m_X, m_Window);
        xcb_flush(m_X);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        // Waits for the server's answer. The 0 asks for the atom to be created if it is not known
        // yet, and the reply is allocated with malloc, so it has to be released with free.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_X, xcb_intern_atom(m_X, 0, std::strlen(name), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* m_X;
    xcb_window_t m_Window = 0;
};

const WindowInformationObject* listed(const QList<WindowInformationObject*>& windows, qint64 id)
{
    for (const WindowInformationObject* window : windows) {
        if (window->getWindowId() == id)
            return window;
    }
    return nullptr;
}

} // namespace

class TestOrskDisplayWindows : public QObject
{
    Q_OBJECT

private slots:
    void foreignWindowIsListedAndCaptured()
    {
        ForeignWindow foreign;
        QObject owner;
        const WindowInformationObject* window = nullptr;
        // Each retry builds a new list parented to owner, so the found pointer stays valid after
        // the temporary list is gone.
        QTRY_VERIFY((window = listed(ScrapingObjectManager::getWindows(&owner), foreign.id())) != nullptr);
        QCOMPARE(window->getTitle(), QStringLiteral("Quarterly figures"));
        QCOMPARE(window->getApplicationName(), QStringLiteral("Spreadsheet"));
        QCOMPARE(window->getProcessId(), qint64(ForeignPid));
        QCOMPARE(window->getGeometry(), QRect(40, 50, 320, 200));
        QVERIFY(!window->isMinimized());

        bool applicationListed = false;
        for (const ScrapingObject* application : ScrapingObjectManager::getApplications(&owner))
            applicationListed = applicationListed
                || (application->getSourceId() == ForeignPid && application->getName() == QLatin1String("Spreadsheet"));
        QVERIFY(applicationListed);

        const QImage picture = ScrapingObjectManager::getWindowImage(foreign.id()).value();
        QCOMPARE(picture.size(), QSize(320, 200));
        QCOMPARE(QColor(picture.pixel(10, 10)), QColor(Qt::white));
        const auto future = ScrapingObjectManager::asyncGetApplicationImage(ForeignPid);
        QTRY_COMPARE(future->getState(), int(OrskClient::FutureBase::Succeeded));
        QCOMPARE(future->getResult().size(), QSize(320, 200));

        // Without a window manager an unmapped window is nothing to share.
        foreign.unmap();
        // The unmap travels over a different connection from the library's queries, so it may take
        // a few tries before the list reflects it.
        QTRY_VERIFY(!listed(ScrapingObjectManager::getWindows(&owner), foreign.id()));
        QVERIFY(ScrapingObjectManager::getWindowImage(foreign.id()).isNone());
    }
};

int main(int argc, char** argv)
{
    // Declared before the application, so it is destroyed after it and the X server outlives its
    // client.
    TestSupport::XvfbDisplay display;
    if (display.name().isEmpty()) {
        qWarning("No Xvfb here: the X display's windows cannot be tried");
        return 0;
    }
    // QGuiApplication picks its platform and display while it is constructed, so these variables
    // have to be set first.
    qputenv("DISPLAY", display.name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QGuiApplication application(argc, argv);
    TestOrskDisplayWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orsk_display_windows.moc"
