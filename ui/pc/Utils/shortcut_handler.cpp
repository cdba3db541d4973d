/*
 * Maps key sequences to method names and runs the method when its keys are pressed or its name is
 * clicked as a link. Both ways end in invoke(), which calls a slot or a signal of this object by
 * name; the session entries name signals, so whoever is connected opens those windows. The map
 * starts with the entries that need no session, and the session calls add and remove the others.
 */
#include "Utils/shortcut_handler.h"

#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/app_logging.h"
#include "libqml/components/qml_logger_window.h"
#include "libqml/components/style_view.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace Utils {
namespace {

// Modifier keys are left out: they arrive through keyboardModifiers(), and counting their own key
// codes as well would spoil the sum in eventFilter().
bool isTrackedKey(int key)
{
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)
        || (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

QKeySequence keysOf(KeyboardShortcuts::Shortcut shortcut)
{
    return KeyboardShortcuts::getShortcut(shortcut);
}

} // namespace

ShortcutHandler::ShortcutHandler(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    m_Shortcuts.insert(keysOf(KeyboardShortcuts::sShowStyleView), QStringLiteral("showStyleView"));
    m_Shortcuts.insert(keysOf(KeyboardShortcuts::sShowQmlLoggerWindow), QStringLiteral("showQmlLoggerWindow"));
}

void ShortcutHandler::enableSessionShortcuts(const Zelcor::Configuration::Config* config)
{
    ASSERT_RETURN(config);
    if (config->value(Zelcor::Configuration::Ids::XmppEnabled).toBool())
        m_Shortcuts.insert(keysOf(KeyboardShortcuts::sShowXmppDebugConsole), QStringLiteral("showXmppDebugConsole"));
    m_Shortcuts.insert(keysOf(KeyboardShortcuts::sShowSessionDebugWindow), QStringLiteral("showSessionDebugWindow"));
    emit shortcutsChanged();
}

void ShortcutHandler::disableSessionShortcuts()
{
    // Removal goes by key sequence, so it must be the same one that was used for the insertion.
    // Removing an entry that was not added, such as the console with XMPP off, does nothing.
    m_Shortcuts.remove(keysOf(KeyboardShortcuts::sShowXmppDebugConsole));
    m_Shortcuts.remove(keysOf(KeyboardShortcuts::sShowSessionDebugWindow));
    emit shortcutsChanged();
}

void ShortcutHandler::shortcutLinkClicked(const QString& name)
{
    // Only the methods of active shortcuts may be run by name: a link's text is no command.
    if (!m_Shortcuts.values().contains(name) || !invoke(name))
        LOG_ERROR << "QMetaObject::invokeMethod( this, name.toUtf8().constData() ) failed";
}

bool ShortcutHandler::eventFilter(QObject* watched, QEvent* event)
{
    // Every key event reaches its window first and is then passed on to the focused item or
    // widget: looking at the window's copy only runs a shortcut once per press.
    if (!watched->isWindowType())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (isTrackedKey(key))
            m_HeldKeys.insert(key);
        // Modifiers and key codes add up to the integer form of a QKeySequence: Ctrl 0x04000000 +
        // Shift 0x02000000 + D 0x44 gives 0x06000044. The held keys are a set, so auto-repeat does
        // not count a key twice.
        int combination = int(QGuiApplication::keyboardModifiers());
        for (int held : qAsConst(m_HeldKeys))
            combination += held;
        const auto it = m_Shortcuts.constFind(QKeySequence(combination));
        if (it != m_Shortcuts.constEnd() && !invoke(it.value()))
            LOG_ERROR << "QMetaObject::invokeMethod( this, it.value().toUtf8().constData() ) failed";
    } else if (event->type() == QEvent::KeyRelease) {
        // One release clears all held keys, so a key whose own release went to another application
        // does not linger in later sums.
        m_HeldKeys.clear();
    }
    // The event is not consumed, even when a shortcut ran.
    return QObject::eventFilter(watched, event);
}

bool ShortcutHandler::invoke(const QString& name)
{
    // The name must match a slot or signal without arguments. After a rename the strings in
    // m_Shortcuts still compile, but the call returns false.
    return QMetaObject::invokeMethod(this, name.toUtf8().constData());
}

void ShortcutHandler::showStyleView()
{
    QML::StyleView* view = QML::StyleView::instance();
    if (!view)
        view = new QML::StyleView(nullptr);
    view->loadView();
    view->show();
}

void ShortcutHandler::showQmlLoggerWindow()
{
    QML::QmlLoggerWindow::instance()->showAndActivate();
}

} // namespace Utils
