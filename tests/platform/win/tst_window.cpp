/*
 * Checks the window functions of the Windows API as they act on Qt windows, where a handle is
 * simply the winId() of a QWindow or QWidget. Each test creates its own windows, shows them where
 * a native window is needed, calls the API with the handle and then reads the outcome back from
 * the Qt object. Refusals are checked by the return value, often with GetLastError() straight
 * after it, before another call can replace the code. Where the effect comes from the window
 * system, the test waits with a QTRY macro or a qWaitForWindow function.
 */
#include "winapi/system_metrics.h"
#include "winapi/window.h"

#include <QWidget>
#include <QtTest>

#include <unistd.h>

using namespace WinApi;

class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void handles()
    {
        QWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const HWND hwnd = window.winId();
        QVERIFY(IsWindow(hwnd));
        QCOMPARE(windowFromHandle(hwnd), &window);

        DWORD processId = 0;
        QCOMPARE(GetWindowThreadProcessId(hwnd, &processId), GetCurrentThreadId());
        QCOMPARE(processId, DWORD(::getpid()));

        QVERIFY(!IsWindow(0));
        // The handle is a plain number here, so adding 1000 gives one that is expected to name no
        // window. The code has to be refused by lookup, not just by a test for zero.
        QVERIFY(!IsWindow(hwnd + 1000));
        QCOMPARE(GetWindowThreadProcessId(hwnd + 1000, &processId), DWORD(0));
        QCOMPARE(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);

        // A window that has not been shown has no native window, and asking does not make one.
        QWindow hidden;
        // handle() only reports an existing native window, whereas winId() would create one and
        // spoil the check. It is asked again after the lookup to show that IsWindow() left the
        // hidden window alone.
        QVERIFY(!hidden.handle());
        QVERIFY(!IsWindow(hwnd + 1));
        QVERIFY(!hidden.handle());
    }

    void handleOfDestroyedWindow()
    {
        // Declared outside the block so that the number outlives the window, whose destructor
        // destroys the native window at the closing brace.
        HWND hwnd = 0;
        {
            QWindow window;
            window.show();
            hwnd = window.winId();
            QVERIFY(IsWindow(hwnd));
        }
        QVERIFY(!IsWindow(hwnd));
        QVERIFY(!SetForegroundWindow(hwnd));
        QCOMPARE(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    }

    void stayOnTopKeepsWindowAsItWas()
    {
        QWindow window;
        window.setGeometry(100, 120, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Read after exposure and not taken from the 100, 120, 300, 200 requested above, because a
        // window manager may place the window elsewhere.
        const QRect geometry = window.geometry();
        const HWND hwnd = window.winId();

        // The four zeros must be ignored because of SWP_NOMOVE and SWP_NOSIZE. If they were
        // applied, the geometry comparison below would fail.
        QVERIFY(SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE));
        QVERIFY(window.flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(window.winId(), hwnd);

        QVERIFY(SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE));
        QVERIFY(!(window.flags() & Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), geometry);
    }

    void stayOnTopOfWidget()
    {
        QWidget widget;
        widget.setGeometry(50, 60, 320, 240);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QRect geometry = widget.geometry();
        const HWND hwnd = widget.winId();

        // Plain QWidget::setWindowFlags() hides a visible widget and may replace its native
        // window, so visibility, geometry and winId() are all compared after the switch.
        QVERIFY(setStaysOnTop(&widget, true));
        QVERIFY(widget.windowFlags() & Qt::WindowStaysOnTopHint);
        // A widget and its QWindow each keep their own flags, and both have to agree after the
        // switch.
        QVERIFY(widget.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(widget.isVisible());
        QCOMPARE(widget.geometry(), geometry);
        QCOMPARE(widget.winId(), hwnd); // the native window was not re-created

        // Through the window handle, the widget's own flags follow too.
        QVERIFY(SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE));
        QVERIFY(!(widget.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(widget.isVisible());
        QCOMPARE(widget.geometry(), geometry);

        // For a widget without a native window, the flag is only stored for later; switching it
        // must not show the widget.
        QWidget notShown;
        QVERIFY(setStaysOnTop(&notShown, true));
        QVERIFY(notShown.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!notShown.isVisible());

        // Staying on top applies to top-level windows, so a child widget is refused. The casts
        // below pick the overload, since a bare nullptr would fit both.
        QWidget child(&widget);
        QVERIFY(!setStaysOnTop(&child, true));
        QVERIFY(!setStaysOnTop(static_cast<QWidget*>(nullptr), true));
        QVERIFY(!setStaysOnTop(static_cast<QWindow*>(nullptr), true));
    }

    void setWindowPosOnlySwitchesStayOnTop()
    {
        QWindow window;
        window.setGeometry(10, 10, 200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect geometry = window.geometry();
        const HWND hwnd = window.winId();

        struct Call
        {
            HWND after;
            unsigned int flags;
        };
        const QList<Call> refused = {
            { HWND_TOPMOST, SWP_NOSIZE | SWP_NOACTIVATE }, // would move
            { HWND_TOPMOST, SWP_NOMOVE | SWP_NOACTIVATE }, // would resize
            { HWND_TOP, SWP_NOSIZE | SWP_NOMOVE }, // plain z-order
            { HWND_BOTTOM, SWP_NOSIZE | SWP_NOMOVE },
        };
        for (const Call& call : refused) {
            // Reset in each round, so the code compared below must come from this call and not
            // from the round before.
            SetLastError(ERROR_SUCCESS);
            // The values 5, 5, 50, 50 differ from the window's requested 10, 10, 200, 100, so a
            // move or resize carried out despite the refusal would show in the geometry.
            QVERIFY(!SetWindowPos(hwnd, call.after, 5, 5, 50, 50, call.flags));
            QCOMPARE(GetLastError(), ERROR_INVALID_PARAMETER);
            QVERIFY(!(window.flags() & Qt::WindowStaysOnTopHint));
            QCOMPARE(window.geometry(), geometry);
        }
        // These flags are acceptable for a real window, which leaves the unknown handle as the
        // reason for the failure.
        QVERIFY(!SetWindowPos(hwnd + 1000, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE));
        QCOMPARE(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    }

    void foreground()
    {
        // Another window is made active first, so that the later foreground change to the tested
        // window is a real change.
        QWindow other;
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        QWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        QTRY_VERIFY(window.windowStates() & Qt::WindowMinimized);

        // What foreground forcing does: show normal, then bring to the foreground.
        QVERIFY(ShowWindow(window.winId(), SW_SHOWNORMAL));
        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QVERIFY(SetForegroundWindow(window.winId()));
        QTRY_COMPARE(GetForegroundWindow(), window.winId());

        QVERIFY(bringToForeground(&other));
        QTRY_COMPARE(GetForegroundWindow(), other.winId());

        other.hide();
        // A hidden window cannot be made the foreground window directly. bringToForeground()
        // succeeds on the same window because it also shows it.
        QVERIFY(!SetForegroundWindow(other.winId()));
        QVERIFY(bringToForeground(&other));
        QVERIFY(other.isVisible());

        QVERIFY(ShowWindow(window.winId(), SW_HIDE));
        QVERIFY(!window.isVisible());
        // An unknown show command must fail without touching the window, which is still hidden
        // from the call before.
        QVERIFY(!ShowWindow(window.winId(), 42));
        QCOMPARE(GetLastError(), ERROR_INVALID_PARAMETER);
        QVERIFY(!window.isVisible());
    }

    void foregroundOfWidget()
    {
        // The widget is deliberately not shown first: bringToForeground() has to make it visible
        // as well as active.
        QWidget widget;
        QVERIFY(bringToForeground(&widget));
        QVERIFY(widget.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &widget);
        QCOMPARE(GetForegroundWindow(), widget.winId());

        widget.showMinimized();
        QTRY_VERIFY(widget.isMinimized());
        QVERIFY(ShowWindow(widget.winId(), SW_SHOWNORMAL));
        QVERIFY(!widget.isMinimized());
        QVERIFY(widget.isVisible());
    }

    // The parts of foreground forcing that reach other programs or their settings do nothing here.
    void nothingReachesOtherPrograms()
    {
        // Starts at 0, so the 200000 must have been written by the call. The second read shows
        // that the refused change left the value as it was.
        DWORD timeout = 0;
        QVERIFY(SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0));
        QCOMPARE(timeout, DWORD(200000));
        QVERIFY(!SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE));
        QCOMPARE(GetLastError(), ERROR_ACCESS_DENIED);
        QVERIFY(SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0));
        QCOMPARE(timeout, DWORD(200000));

        QVERIFY(!AllowSetForegroundWindow(ASFW_ANY));
        QCOMPARE(GetLastError(), ERROR_ACCESS_DENIED);
        QVERIFY(!AttachThreadInput(GetCurrentThreadId(), GetCurrentThreadId() + 1, true));
        QCOMPARE(GetLastError(), ERROR_INVALID_PARAMETER);
    }

    void frameMetrics()
    {
        // Title bar and frame as the window placement adds them up.
        const int titleBar
            = GetSystemMetrics(SM_CXPADDEDBORDER) + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
        // The frame counts on the left and the right, hence the doubling: 16 means padding and
        // frame together are 8 on each side. The title bar sum has the padding and frame once, at
        // the top.
        const int frameWidth = 2 * (GetSystemMetrics(SM_CXPADDEDBORDER) + GetSystemMetrics(SM_CXFRAME));
        QCOMPARE(titleBar, 31);
        QCOMPARE(frameWidth, 16);
        QCOMPARE(GetSystemMetrics(SM_CYMENU), 20);
        // An index that is not known, negative or too large, gives 0 and not an error value.
        QCOMPARE(GetSystemMetrics(-1), 0);
        QCOMPARE(GetSystemMetrics(1000), 0);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
