#include "Utils/shortcut_handler.h"

namespace Utils {

ShortcutHandler::ShortcutHandler(QObject* parent)
    : QObject(parent)
{ }

void ShortcutHandler::enableSessionShortcuts(QObject* settings)
{
    if (!settings || m_SessionShortcutsEnabled)
        return;
    m_SessionShortcutsEnabled = true;
    emit shortcutsChanged();
}

void ShortcutHandler::disableSessionShortcuts()
{
    if (!m_SessionShortcutsEnabled)
        return;
    m_SessionShortcutsEnabled = false;
    emit shortcutsChanged();
}

} // namespace Utils
