/*
 * Sets up, places and closes the widget windows. The constructor applies the stay-on-top choice,
 * the size limit and the shortcuts, then centres the window. Showing it later picks an owner
 * window and moves this one over it before the native window appears. The owner picked then is
 * remembered, because other dialogs compare it with their own when they look for a free place. A
 * close request is decided by canClose.
 */
#include "Widgets/window.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "application.h"
#include "winapi/window.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace Widgets {
namespace {

using MenuShortcutPairs = QList<QPair<Providers::MenuActionId, Utils::KeyboardShortcuts::Shortcut>>;

// Built once, on the first call; the constructor makes one shortcut for each pair.
const MenuShortcutPairs& menuShortcutPairs()
{
    static const MenuShortcutPairs pairs = {
        { Providers::MenuActionId::ActionQuit, Utils::KeyboardShortcuts::sQuit },
        { Providers::MenuActionId::ActionSignOut, Utils::KeyboardShortcuts::sSignOut },
        { Providers::MenuActionId::ActionHelp, Utils::KeyboardShortcuts::sHelp },
    };
    return pairs;
}

} // namespace

Window::Window(QWidget* parent, bool stayOnTop, bool registerWindow)
    : Utils::WidgetHelpInterface(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    bool onTop = stayOnTop;
    // The setting is read only when the caller did not ask for stay-on-top, so passing false means
    // "as configured", not "never".
    if (!onTop) {
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        onTop = settings.value(Zelcor::Setting::Keys::StayOnTop, false).toBool();
    }
    if (onTop)
        setStaysOnTop(true);
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(QStringLiteral("Give Me a Name"));

    const QRect available = Utils::WindowManager::mainWindowAvailableGeometry();
    // When no valid screen area is known, the size stays unlimited.
    if (available.isValid())
        setMaximumSize(available.size());

    // Null when the running application object is not an Application; the window then has no menu
    // shortcuts and is not registered, but still gets its close shortcut.
    if (auto* app = Application::current()) {
        Providers::MenuActionProvider* provider = app->getMenuActionProvider();
        for (const auto& pair : menuShortcutPairs()) {
            auto* shortcut = new QShortcut(Utils::KeyboardShortcuts::getShortcut(pair.second), this);
            // A window shortcut fires only while its own window is active, so every window makes
            // its own set.
            shortcut->setContext(Qt::WindowShortcut);
            QAction* action = provider ? provider->getAction(pair.first) : nullptr;
            // The action's receivers run; the action itself is not activated, so it keeps its state.
            CHECKED_CONNECT(shortcut, &QShortcut::activated, action, [=]() { emit action->triggered(false); });
        }
        if (registerWindow)
            app->m_WindowManager.registerWindow(this);
    }

    auto* closeShortcut
        = new QShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sCloseWindow), this);
    CHECKED_CONNECT(closeShortcut, &QShortcut::activated, this, &QWidget::close);
    // A first position only: placeInFrontOfOwner() moves the window again when it is shown and an
    // owner is found.
    Utils::WindowManager::centerWindow(this);
}

Window::~Window() = default;

bool Window::canClose()
{
    return true;
}

void Window::setTitle(const QString& title)
{
    setWindowTitle(title);
    setWindowIconText(title);
}

void Window::setStaysOnTop(bool onTop)
{
    WinApi::setStaysOnTop(this, onTop);
}

void Window::closeEvent(QCloseEvent* event)
{
    // WA_DeleteOnClose acts only on an accepted close, so an ignored event leaves the window and
    // its contents alive.
    if (canClose())
        event->accept();
    else
        event->ignore();
}

// Takes effect the next time the window is shown; one already visible keeps its place and its
// recorded owner.
void Window::setOwnerWindow(QWindow* owner)
{
    m_Owner = owner;
}

QWindow* Window::ownerWindow() const
{
    // The guarded pointer reads null once the owner has been destroyed.
    return m_ShownOwner.data();
}

// An owner set by setOwnerWindow() comes first, then the top-level window of the parent. That
// window has no handle until its native window exists, so the preference passed on can be null.
QWindow* Window::chooseOwner() const
{
    QWindow* preferred = m_Owner.data();
    if (!preferred && parentWidget())
        preferred = parentWidget()->window()->windowHandle();
    return Utils::WindowManager::dialogOwner(windowHandle(), preferred);
}

void Window::setVisible(bool visible)
{
    // Placed before it maps: the window system reads whose dialog it is when it first shows.
    if (visible && !isVisible() && isWindow()) {
        // Without an explicit size the widget still has a default one here. QWidget would adjust
        // it while showing, which is too late for the centring below.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        // Makes the native window without showing it, so that windowHandle() has something to set
        // the transient parent on.
        create();
        placeInFrontOfOwner();
    }
    Utils::WidgetHelpInterface::setVisible(visible);
}

void Window::placeInFrontOfOwner()
{
    QWindow* owner = chooseOwner();
    QWindow* own = windowHandle();
    // Recorded before the early return, so that a null choice also clears the owner of an earlier
    // showing.
    m_ShownOwner = owner;
    if (!owner || !own)
        return;
    // Transient for its window: the window manager keeps it in front of that window.
    own->setTransientParent(owner);
    const QSize size = frameGeometry().size();
    QPoint place = Utils::WindowManager::centredOver(owner, size);
    const QRect area = owner->screen() ? owner->screen()->availableGeometry() : QRect();
    // Two dialogs of one window would hide each other: the later one steps aside.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // A place counts as taken when a visible dialog of the same owner is less than 10 pixels away,
    // adding both directions: one 4 right and 5 down (9) blocks it, one 24 right and 24 down (48)
    // does not.
    const auto taken = [this, &windows, owner](const QPoint& point) {
        for (const QWidget* other : windows) {
            const auto* dialog = qobject_cast<const Window*>(other);
            if (dialog && dialog != this && dialog->isVisible() && dialog->ownerWindow() == owner
                && (dialog->pos() - point).manhattanLength() < 10)
                return true;
        }
        return false;
    };
    // With two dialogs already at the centre and at 24, 24 from it, a third lands at 48, 48. After
    // 20 steps the place is used even if it is taken.
    for (int step = 0; step < 20 && taken(place); ++step)
        place += QPoint(24, 24);
    // Stepping aside may lead off the owner's screen; the dialog then goes back to the centre,
    // even if it covers another one there.
    if (area.isValid() && !area.contains(QRect(place, size)))
        place = Utils::WindowManager::centredOver(owner, size);
    move(place);
    raise();
}

void Window::showAndActivate()
{
    // Passing this as the context drops the call if the window is destroyed before the event loop
    // gets to it.
    QTimer::singleShot(0, this, [this]() {
        show();
        // show() leaves a minimized window minimized, so it has to be restored separately.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    });
}

void Window::setCanMinimize(bool canMinimize)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowMinimizeButtonHint, canMinimize);
    // setWindowFlags() hides a window that is showing, so after a change on a visible window the
    // caller has to show it again. The same goes for the two methods below.
    setWindowFlags(flags | Qt::CustomizeWindowHint);
}

void Window::setCanMaximize(bool canMaximize)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowMaximizeButtonHint, canMaximize);
    setWindowFlags(flags | Qt::CustomizeWindowHint);
}

void Window::setResizable(bool resizable)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::MSWindowsFixedSizeDialogHint, !resizable);
    setWindowFlags(flags | Qt::CustomizeWindowHint);
    // Also overwrites the maximize button: to get a resizable window without one, call
    // setCanMaximize(false) after this method.
    setCanMaximize(resizable);
    update();
}

} // namespace Widgets
