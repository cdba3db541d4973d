#include "Widgets/window.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/app_logging.h"
#include "Utils/windowmanager.h"
#include "application.h"
#include "winapi/window.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>
#include <QTimer>

namespace Widgets {
namespace {

using MenuShortcutPairs = QList<QPair<Providers::MenuActionId, Utils::KeyboardShortcuts::Shortcut>>;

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
    if (!onTop) {
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        onTop = settings.value(Zelcor::Setting::Keys::StayOnTop, false).toBool();
    }
    if (onTop)
        setStaysOnTop(true);
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(QStringLiteral("Give Me a Name"));

    const QRect available = Utils::WindowManager::mainWindowAvailableGeometry();
    if (available.isValid())
        setMaximumSize(available.size());

    if (auto* app = Application::current()) {
        Providers::MenuActionProvider* provider = app->getMenuActionProvider();
        for (const auto& pair : menuShortcutPairs()) {
            auto* shortcut = new QShortcut(Utils::KeyboardShortcuts::getShortcut(pair.second), this);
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
    if (canClose())
        event->accept();
    else
        event->ignore();
}

void Window::showAndActivate()
{
    QTimer::singleShot(0, this, [this]() {
        show();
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
    setCanMaximize(resizable);
    update();
}

} // namespace Widgets
