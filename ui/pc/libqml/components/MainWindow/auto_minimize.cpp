/*
 * Remembers in a flag and a jid whether the window should minimise again. A call from outside sets
 * both, a chat with another jid or an added call of the same jid clears the flag, and a count of
 * zero acts on it.
 */
#include "libqml/components/MainWindow/auto_minimize.h"

#include "Utils/app_logging.h"

#include <QWindow>

namespace QML {

AutoMinimize::AutoMinimize(QWindow* window)
    : QObject(window)
    , m_Window(window)
{ }

void AutoMinimize::aboutToCallFromOutside(const QString& jid)
{
    if (m_Window->windowState() == Qt::WindowMinimized)
        m_NeedsToMinimize = true;
    m_AutoMinimizeJid = jid;
    LOG_DEBUG << "Needs to minimize: " << m_NeedsToMinimize;
}

void AutoMinimize::activeCountChanged(int count)
{
    if (!m_NeedsToMinimize || count > 0)
        return;
    LOG_INFO << "Minimize after actions.";
    // Cleared first, so a later zero count does not minimise a window the user has restored.
    disable();
    m_Window->showMinimized();
}

void AutoMinimize::disable()
{
    LOG_DEBUG << "Disabling auto minimize";
    m_NeedsToMinimize = false;
    m_AutoMinimizeJid.clear();
}

void AutoMinimize::chatChanged(const QString& jid)
{
    if (jid != m_AutoMinimizeJid)
        disable();
}

void AutoMinimize::callAdded(const QString& jid)
{
    if (jid == m_AutoMinimizeJid)
        m_NeedsToMinimize = false;
}

} // namespace QML
