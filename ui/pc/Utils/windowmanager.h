#pragma once
// Registry of the widget windows (one emission hides, closes or deletes all of them when the
// user signs out or the session closes) and the placement operations of all top-level windows.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;
class QWindow;

namespace Utils {

class WindowManager : public QObject
{
    Q_OBJECT
public:
    WindowManager() = default;

    // Ties a top-level widget to the three signals; other widgets are ignored.
    void registerWindow(QWidget* window);

    // Available geometry of the main window's screen, else of the primary screen; empty without
    // any screen. The screen used goes to *screen when asked.
    static QRect mainWindowAvailableGeometry(QScreen** screen = nullptr);
    // The centred position of a window at least a third of the area wide and high (and at least
    // the requested size); that size goes to defaultSize.
    static QPoint defaultWindowPosition(
        const QRect& available, const QSize& frameSize, const QRect& requested, QSize& defaultSize);
    // Places a window at the default position, stepping 20 pixels down and right past each
    // window of the same kind already there.
    static void positionCascadingWindow(QWindow* window);
    static void restoreWindowGeometry(QWindow* window, const QRect& saved);
    // Shifts a visible, not maximised window about to get this client size back onto its screen.
    static void keepWindowOnScreen(QWindow* window, int width, int height);
    // Gives the window `size` (smaller where the screen is smaller) and puts its top-left corner
    // at `point`, or as near to it as its whole frame fits on the screen at `point`; shown or not.
    static void placeOnScreenAt(QWindow* window, const QPoint& point, const QSize& size);
    static void centerWindow(QWindow* window);
    // The window a dialog belongs to: `preferred` while it shows, else the window the user works
    // in, else the main window; null when none of them shows.
    static QWindow* dialogOwner(const QWindow* dialog, QWindow* preferred = nullptr);
    // Where a dialog of that frame size stands centred on its owner, kept on the owner's screen.
    static QPoint centredOver(const QWindow* owner, const QSize& frameSize);
    // Moves `window` off a shown `other` it would cover: beside it on the right where the screen
    // has room, else on its left; nothing when they do not meet.
    static void stepAsideFrom(QWindow* window, const QWindow* other);
    static void centerWindow(QWidget* window);
    // Puts this one window in the foreground.
    static void forceRaiseAllWindowsInFront(QWindow* window);
    static void requestActivate(QWindow* window);
    static int titleBarHeight();
    static int horizontalFrameWidth();
    static int menuBarHeight();

signals:
    void hideWindows();
    void closeWindows();
    void deleteWindows();

public slots:
    void cbSessionClosed();
    void cbSigningOut();
};

// Positions of the other windows of the same class as window on that screen; frameMargins
// (in-out) takes the frame margins of the first one while it is still null or empty.
QList<QPoint> windowPositions(QWindow* window, QScreen* screen, QSize& frameMargins);

} // namespace Utils
