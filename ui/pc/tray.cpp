/*
 * Shows the tray icon and refills its context menu from scratch whenever the submenu list changes.
 * Submenus and actions are held through guarded pointers and not deleted here, so one destroyed
 * elsewhere reads as null and is skipped. A double click on the icon triggers the open action.
 */
#include "tray.h"

#include "Utils/app_logging.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

Tray::Tray(QAction* signOut, QAction* quit, QAction* about, QAction* openApplication, QObject* parent)
    : QObject(parent)
    , m_TrayIcon(new QSystemTrayIcon(this))
    , m_Menu(new QMenu(QStringLiteral("Testing")))
    , m_SignOut(signOut)
    , m_Quit(quit)
    , m_About(about)
    , m_OpenApplication(openApplication)
{
    rebuildMenu();
    updateToolTip();
    m_Menu->setWindowOpacity(0.9);
    m_TrayIcon->setContextMenu(m_Menu);
    CHECKED_CONNECT(m_TrayIcon, &QSystemTrayIcon::activated, this, &Tray::activated);
    m_TrayIcon->setIcon(QIcon(QStringLiteral(":/app_icon.ico")));
    if (!m_TrayIcon->icon().isNull())
        m_TrayIcon->setVisible(true);
    else
        LOG_WARNING << "No tray icon picture; the tray icon stays hidden";
}

Tray::~Tray()
{
    // The menu was made without a parent, so no QObject parent deletes it; the icon is a child of
    // this object and needs no delete.
    delete m_Menu;
}

void Tray::addSubMenu(QMenu* menu)
{
    m_SubMenus.append(menu);
    rebuildMenu();
}

void Tray::removeSubMenu(QMenu* menu)
{
    if (m_SubMenus.removeAll(menu) > 0)
        rebuildMenu();
}

void Tray::clearSubMenus()
{
    m_SubMenus.clear();
    rebuildMenu();
}

void Tray::updateToolTip()
{
    m_TrayIcon->setToolTip(QCoreApplication::applicationName());
}

void Tray::activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick && m_OpenApplication)
        m_OpenApplication->trigger();
}

void Tray::rebuildMenu()
{
    // Deletes the old separators, which the menu owns; a submenu's own action belongs to that
    // submenu and survives.
    m_Menu->clear();
    for (const QPointer<QMenu>& subMenu : qAsConst(m_SubMenus)) {
        if (!subMenu)
            continue;
        m_Menu->addMenu(subMenu);
        m_Menu->addSeparator();
    }
    // With one submenu and all four actions the menu holds eight entries, three of them
    // separators.
    for (const QPointer<QAction>& action : { m_OpenApplication, m_About }) {
        if (action) {
            m_Menu->addAction(action);
            m_Menu->addSeparator();
        }
    }
    if (m_SignOut)
        m_Menu->addAction(m_SignOut);
    if (m_Quit)
        m_Menu->addAction(m_Quit);
}
