// Utils::WindowManager: where top-level windows open and how they are kept on screen.

#include "Utils/windowmanager.h"

#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/main_window_interface.h"
#include "winapi/system_metrics.h"
#include "winapi/window.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Utils {
namespace {

// Larger than the 10-pixel square positionCascadingWindow tests with, so one step is enough to
// leave a taken spot.
constexpr int cascadeStep = 20;

// The middle of the area, for a window of that size. A new window's default position makes room
// for at least a third of the screen; a small box placed by it would stand up and left of the
// middle.
QPoint centredIn(const QRect& available, const QSize& frameSize)
{
    // QRect's right edge is left + width - 1, so an area 1920 wide from 0 has its centre at 959,
    // and a frame 400 wide starts at 759.
    return available.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
}

QWindow* mainWindow()
{
    // Null while the services, the main window interface or its handle is missing; the callers
    // here fall back or skip the comparison.
    auto* app = Utils::ApplicationServices::current();
    MainWindowInterface* main = app ? app->getMainWindowInterface() : nullptr;
    return main ? main->mainWindowHandle() : nullptr;
}

QString kindOf(const QObject* window)
{
    // The meta object is that of the actual class, so a subclass with its own Q_OBJECT is a
    // separate kind.
    return QString::fromLatin1(window->metaObject()->className()).remove(QStringLiteral("QML::"));
}

QSize frameMarginsOf(const QWindow* window)
{
    // The width holds the left and right margins together, the height the top and bottom ones.
    return window->frameGeometry().size() - window->geometry().size();
}

// The window of `size` (smaller where the screen is) with its top-left corner at `point`, or
// as near to it as its frame, as far as known, fits on the screen at `point`.
void fitOnScreen(QWindow* window, const QPoint& point, const QSize& size)
{
    // No screen holds a point in a gap between monitors or on one since unplugged; the window's
    // own screen then stands in.
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QMargins frame = window->frameMargins();
    const int width = qMax(1, qMin(size.width(), area.width() - frame.left() - frame.right()));
    const int height = qMax(1, qMin(size.height(), area.height() - frame.top() - frame.bottom()));
    const QSize frameSize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
    // The point is meant for the client corner, but the frame is what must fit, so the margins are
    // taken off here and added back in setPosition. With an area of 0 to 1919, a width of 800 and
    // side margins of 8, the frame is 816 wide; a point at 1500 gives 1492, bounded to 1104, and
    // the client area starts at 1112.
    const int x = qBound(area.left(), point.x() - frame.left(), area.left() + area.width() - frameSize.width());
    const int y = qBound(area.top(), point.y() - frame.top(), area.top() + area.height() - frameSize.height());
    window->resize(width, height);
    window->setPosition(x + frame.left(), y + frame.top());
}

// Fits a window once more when it is first exposed, then goes.
class FitOnFirstExpose : public QObject
{
public:
    // Being a child of the window, the filter is destroyed with it if the window is never exposed.
    FitOnFirstExpose(QWindow* window, const QPoint& point, const QSize& size)
        : QObject(window)
        , m_Window(window)
        , m_Point(point)
        , m_Size(size)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Expose events also arrive when a window stops being exposed, hence the isExposed test.
        // The filter is removed before the fit, since the resize and move can bring further expose
        // events.
        if (watched == m_Window && event->type() == QEvent::Expose && m_Window->isExposed()) {
            m_Window->removeEventFilter(this);
            fitOnScreen(m_Window, m_Point, m_Size);
            // Not deleted at once: this member is still running and passes the event on below.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow* m_Window;
    QPoint m_Point;
    QSize m_Size;
};

} // namespace

QList<QPoint> windowPositions(QWindow* window, QScreen* screen, QSize& frameMargins)
{
    QList<QPoint> positions;
    if (!window)
        return positions;
    const QString kind = kindOf(window);
    if (kind.isEmpty())
        return positions;
    QWindow* main = mainWindow();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* other : windows) {
        // Visibility is not asked, so a hidden window of the same kind holds its spot too. The
        // main window never counts.
        if (!other || other == window || other == main || other->screen() != screen)
            continue;
        const QString otherKind = kindOf(other);
        LOG_OTHER << "Class: " << otherKind << ", Wnd: " << kind;
        if (otherKind != kind)
            continue;
        // This is the client corner, the same point that setPosition takes in
        // positionCascadingWindow.
        positions.append(other->position());
        if (frameMargins.isNull() || frameMargins.isEmpty())
            frameMargins = frameMarginsOf(other);
    }
    return positions;
}

QRect WindowManager::mainWindowAvailableGeometry(QScreen** screen)
{
    QScreen* used = nullptr;
    if (QWindow* main = mainWindow())
        used = main->screen();
    if (!used)
        used = QGuiApplication::primaryScreen();
    // Written even when no screen was found, so the caller gets null and not its old value.
    if (screen)
        *screen = used;
    return used ? used->availableGeometry() : QRect();
}

QPoint WindowManager::defaultWindowPosition(
    const QRect& available, const QSize& frameSize, const QRect& requested, QSize& defaultSize)
{
    // In an area of 1920 x 1040 from 0,0 a 400 x 300 frame is given 640 x 346: the centre 959,519
    // less half of that puts the corner at 639,346. The size is only reported through defaultSize;
    // no window is resized here.
    int width = qMax(available.width() / 3, frameSize.width());
    int height = qMax(available.height() / 3, frameSize.height());
    if (!requested.isNull()) {
        width = qMax(width, requested.width());
        height = qMax(height, requested.height());
    }
    defaultSize = QSize(width, height);
    return available.center() - QPoint(width / 2, height / 2);
}

// Starts at the default spot and steps on while another window of the kind stands there. The
// candidate is the whole frame, tested against the screen; robustArea is a small square around the
// corner, tested against the other windows. Both must move together. Each hit removes at least one
// position from the list, so the loop ends after at most one round for each window and a last one
// without a hit.
void WindowManager::positionCascadingWindow(QWindow* window)
{
    if (!window)
        return;
    QScreen* screen = nullptr;
    const QRect available = mainWindowAvailableGeometry(&screen);
    // Stays at -1,-1 only when no other window of the kind exists; the list is empty then, and the
    // candidate is never tested.
    QSize frameMargins(-1, -1);
    QList<QPoint> positions = windowPositions(window, screen, frameMargins);
    QSize defaultSize;
    const QPoint point = defaultWindowPosition(available, window->frameGeometry().size(), QRect(), defaultSize);

    QRect candidate(point, defaultSize + frameMargins);
    // Covers 5 pixels before the point to 4 after it, so a window nudged that little still counts
    // as standing there.
    QRect robustArea(point.x() - 5, point.y() - 5, 10, 10);
    int rowOffset = cascadeStep;
    int columnOffset = cascadeStep;

    bool moved = true;
    while (moved) {
        moved = false;
        // The loop runs over a copy because removeAll changes the list, and position must stay
        // valid while it does.
        const QList<QPoint> scan = positions;
        for (const QPoint& position : scan) {
            LOG_OTHER << "Point of Window: " << position.x() << ", " << position.y();
            LOG_OTHER << "Robust area: " << robustArea.left() << ", " << robustArea.top() << ", " << robustArea.right()
                      << ", " << robustArea.bottom();
            if (!robustArea.contains(position))
                continue;
            LOG_OTHER << "Window position inside ranges.";
            positions.removeAll(position);
            candidate.translate(cascadeStep, cascadeStep);
            // The strict form of contains: a candidate that touches an edge of the area already
            // counts as outside.
            if (available.contains(candidate, true)) {
                LOG_OTHER << "Did not meet border, moving on...";
                robustArea.translate(cascadeStep, cascadeStep);
            } else {
                LOG_OTHER << "Desktop does not contain next expected.";
                int x = candidate.left();
                int y = candidate.top();
                // Running out on the right restarts near the left edge, one row lower each time:
                // 20,20 and then 20,40 from the area's corner.
                if (candidate.right() >= available.right()) {
                    LOG_OTHER << "Outside to the right.";
                    y = available.top() + rowOffset;
                    rowOffset += cascadeStep;
                    x = available.left() + columnOffset;
                }
                // Running out at the bottom starts the next column: 20,20 and then 40,20. When
                // both edges are passed, this branch decides, with the row offset already advanced
                // above, so the first such case gives 20,40.
                if (candidate.bottom() >= available.bottom()) {
                    LOG_OTHER << "Outside to the bottom.";
                    x = available.left() + columnOffset;
                    columnOffset += cascadeStep;
                    y = available.top() + rowOffset;
                }
                LOG_OTHER << "Using x: " << x << ", y: " << y;
                robustArea.moveTopLeft(QPoint(x - 5, y - 5));
                candidate.moveTopLeft(QPoint(x, y));
            }
            moved = true;
            // The square has moved, so windows already passed over may now be inside it; the scan
            // starts again.
            break;
        }
    }
    LOG_OTHER << "Found possible position: " << robustArea.center().x() << " and " << robustArea.center().y();
    // The square has an even width and no exact middle: 634 to 643 gives 638 for a point at 639.
    // The next window finds 638 inside the same square, steps by 20 and lands at 658.
    window->setPosition(robustArea.center());
}

void WindowManager::restoreWindowGeometry(QWindow* window, const QRect& saved)
{
    if (!window)
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        // A null rectangle is contained in no screen, so a window without saved geometry goes on
        // to the default position below.
        if (!screen->availableGeometry().contains(saved, true))
            continue;
        int overlap = 0;
        // A corner of exactly 0,0 counts as no saved position; just the size is applied then.
        if (saved.x() != 0 || saved.y() != 0) {
            QPoint position = saved.topLeft();
            // The saved corner is that of the client area, so a small y would push the title bar
            // off the top. The height gives up what the corner moves, which keeps the lower edge:
            // with a bar of 31, y 10 and height 600 become 31 and 579, both ending at 610. A
            // negative y belongs to a screen above and is left alone.
            if (position.y() >= 0 && position.y() < titleBarHeight()) {
                overlap = titleBarHeight() - position.y();
                position.setY(titleBarHeight());
            }
            window->setPosition(position);
        }
        if (!saved.isNull())
            window->resize(saved.width(), saved.height() - overlap);
        return;
    }

    // No screen holds the saved rectangle whole, for example after a monitor was removed or its
    // resolution lowered: the window is centred on the primary screen instead.
    QScreen* primary = QGuiApplication::primaryScreen();
    const QRect available = primary ? primary->availableGeometry() : QRect();
    QSize defaultSize;
    QPoint position = defaultWindowPosition(available, window->frameGeometry().size(), saved, defaultSize);
    const int minimumTop = titleBarHeight() + menuBarHeight();
    if (position.y() >= 0 && position.y() < minimumTop)
        position.setY(minimumTop);
    window->setPosition(position);

    if (saved.isNull())
        return;
    if (available.contains(QRect(position, saved.size()), true)) {
        window->resize(saved.size());
        return;
    }
    // The size is trimmed only where the primary screen is the sole one; with several the window
    // keeps the size it has.
    if (screens.size() != 1)
        return;
    if (saved.height() > available.height() - minimumTop)
        window->setHeight(available.height() - minimumTop);
    if (saved.width() > available.width() - horizontalFrameWidth())
        window->setWidth(available.width() - horizontalFrameWidth());
    // keepWindowOnScreen ignores a window that is not visible, so it must be shown first.
    window->show();
    keepWindowOnScreen(window, window->width(), window->height());
}

void WindowManager::keepWindowOnScreen(QWindow* window, int width, int height)
{
    if (!window || !window->isVisible() || (window->windowStates() & Qt::WindowMaximized))
        return;
    const QRect area = window->screen() ? window->screen()->availableGeometry() : QRect();
    QRect frame = window->frameGeometry();
    // The new client size is not applied yet, so the future frame is worked out from it and the
    // present margins.
    frame.setSize(QSize(width, height) + frameMarginsOf(window));
    // A frame of exactly the area's size can never pass the strict containment test; it is left
    // where it is.
    if (frame.size() == area.size() || area.contains(frame, true))
        return;

    int x = frame.left();
    // In an area of 0 to 1919 a frame 400 wide at 1800 ends at 2199 and moves back by 280 to 1520.
    // The left edge is tested first, so a frame that sticks out on both sides is aligned to the
    // left; the same goes for the top below.
    if (x < area.left())
        x = area.left();
    else if (frame.right() > area.right())
        x -= frame.right() - area.right();
    int y = frame.top();
    if (y < area.top())
        y = area.top();
    else if (frame.bottom() > area.bottom())
        y -= frame.bottom() - area.bottom();
    // A frame flush with an edge fails the strict test above yet needs no shift, so it is not
    // moved.
    if (QPoint(x, y) != frame.topLeft())
        window->setFramePosition(QPoint(x, y));
}

void WindowManager::placeOnScreenAt(QWindow* window, const QPoint& point, const QSize& size)
{
    if (!window)
        return;
    fitOnScreen(window, point, size);
    if (window->isExposed())
        return;
    // The window system tells the frame only once the window shows: fit it again then.
    new FitOnFirstExpose(window, point, size);
}

QWindow* WindowManager::dialogOwner(const QWindow* dialog, QWindow* preferred)
{
    // A minimised window still reports itself visible, hence the separate test. Tooltips and
    // popups vanish by themselves and would leave the dialog without its owner.
    const auto usable = [dialog](QWindow* window) {
        return window && window != dialog && window->isVisible() && window->visibility() != QWindow::Minimized
            && window->type() != Qt::ToolTip && window->type() != Qt::Popup;
    };
    if (usable(preferred))
        return preferred;
    // The focused window may be the dialog itself, which usable refuses; the main window is tried
    // next.
    if (QWindow* focused = QGuiApplication::focusWindow(); usable(focused))
        return focused;
    QWindow* main = mainWindow();
    return usable(main) ? main : nullptr;
}

QPoint WindowManager::centredOver(const QWindow* owner, const QSize& frameSize)
{
    if (!owner)
        return QPoint();
    QPoint place = owner->frameGeometry().center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    const QRect area = owner->screen() ? owner->screen()->availableGeometry() : QRect();
    if (area.isValid()) {
        // The inner qMax is for a dialog larger than the area: 1920 - 2000 would give an upper
        // bound of -80, below the lower one, so the bound becomes the left edge and the dialog's
        // start stays reachable.
        place.setX(qBound(area.left(), place.x(), qMax(area.left(), area.right() + 1 - frameSize.width())));
        place.setY(qBound(area.top(), place.y(), qMax(area.top(), area.bottom() + 1 - frameSize.height())));
    }
    return place;
}

void WindowManager::stepAsideFrom(QWindow* window, const QWindow* other)
{
    if (!window || !other || !other->isVisible())
        return;
    const QRect mine = window->frameGeometry();
    const QRect theirs = other->frameGeometry();
    if (!mine.intersects(theirs))
        return;
    const QRect area = window->screen() ? window->screen()->availableGeometry() : QRect();
    // The first column right of the other window; the height on the screen is kept. With the other
    // at 100 to 899 and this one 400 wide, it would take 900 to 1299. If the screen ends at 1199,
    // the left side is tried, and 100 - 400 = -300 is outside a screen that starts at 0.
    QPoint place(theirs.right() + 1, mine.top());
    if (area.isValid() && place.x() + mine.width() - 1 > area.right())
        place.setX(theirs.left() - mine.width());
    if (area.isValid() && place.x() < area.left())
        return; // no room on either side: the window stays where it was put
    window->setFramePosition(place);
}

void WindowManager::centerWindow(QWindow* window)
{
    if (!window)
        return;
    window->setPosition(centredIn(mainWindowAvailableGeometry(), window->frameGeometry().size()));
}

void WindowManager::centerWindow(QWidget* window)
{
    if (!window)
        return;
    QPoint position = centredIn(mainWindowAvailableGeometry(), window->frameGeometry().size());
    // Two boxes that open together (a server notice and an offer) must not hide one another:
    // each steps down and right past a shown window already at that point.
    const QWidgetList shown = QApplication::topLevelWidgets();
    // The spots tried are all different and each window can block just one, so as many steps as
    // there are top-level widgets are enough to reach a free one.
    for (int step = 0; step < shown.size(); ++step) {
        const bool taken = std::any_of(shown.begin(), shown.end(), [window, position](const QWidget* other) {
            // pos() and the move below both speak of the frame's corner, so the two can be
            // compared directly.
            return other != window && other->isVisible() && other->pos() == position;
        });
        if (!taken)
            break;
        position += QPoint(cascadeStep, cascadeStep);
    }
    window->move(position);
}

void WindowManager::forceRaiseAllWindowsInFront(QWindow* window)
{
    if (!window)
        return;
    // winId() creates the native window if there is none yet.
    const WinApi::HWND hwnd = window->winId();
    if (!hwnd || !WinApi::IsWindow(hwnd))
        return;
    const WinApi::HWND foregroundWindow = WinApi::GetForegroundWindow();
    const WinApi::DWORD threadId = WinApi::GetCurrentThreadId();
    const WinApi::DWORD foregroundThreadId = WinApi::GetWindowThreadProcessId(foregroundWindow, nullptr);
    // Windows restricts who may take the foreground. Sharing the input state of the thread that
    // holds it lets SetForegroundWindow succeed; if attaching fails, the window is not raised at
    // all.
    if (foregroundWindow && foregroundThreadId != threadId) {
        const bool attached = WinApi::AttachThreadInput(threadId, foregroundThreadId, true);
        LOG_OTHER << (attached ? "Attached" : "Failed to attach") << " thread " << qulonglong(threadId) << " to "
                  << qulonglong(foregroundThreadId);
        if (!attached)
            return;
        // SW_SHOWNORMAL brings back a minimised window, but also returns a maximised one to its
        // normal size.
        WinApi::ShowWindow(hwnd, WinApi::SW_SHOWNORMAL);
        WinApi::SetForegroundWindow(hwnd);
        // Must follow every successful attach: while attached, the two threads share focus and
        // input state, and one that hangs can hold up the other.
        const bool detached = WinApi::AttachThreadInput(threadId, foregroundThreadId, false);
        LOG_OTHER << (detached ? "Detached" : "Failed to detach") << " thread " << qulonglong(threadId) << " to "
                  << qulonglong(foregroundThreadId);
        return;
    }
    LOG_OTHER << "Own thread is running as current and foreground windows thread matches that.";
    // Also reached when there is no foreground window, which Windows reports while activation
    // changes hands; there is no thread to attach to then.
    WinApi::ShowWindow(hwnd, WinApi::SW_SHOWNORMAL);
    WinApi::SetForegroundWindow(hwnd);
}

void WindowManager::requestActivate(QWindow* window)
{
    if (window)
        window->requestActivate();
}

int WindowManager::titleBarHeight()
{
    // The room a window needs above its client area: with a padded border of 4, a frame of 4 and a
    // caption of 23 it is 31.
    return WinApi::GetSystemMetrics(WinApi::SM_CXPADDEDBORDER) + WinApi::GetSystemMetrics(WinApi::SM_CYFRAME)
        + WinApi::GetSystemMetrics(WinApi::SM_CYCAPTION);
}

int WindowManager::horizontalFrameWidth()
{
    // Both sides together, so a padded border of 4 and a frame of 4 give 16.
    return 2 * (WinApi::GetSystemMetrics(WinApi::SM_CXPADDEDBORDER) + WinApi::GetSystemMetrics(WinApi::SM_CXFRAME));
}

int WindowManager::menuBarHeight()
{
    // The system's height of a one-line menu bar, whether or not the window in question has one.
    return WinApi::GetSystemMetrics(WinApi::SM_CYMENU);
}

} // namespace Utils
