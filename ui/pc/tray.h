#pragma once
// The application's icon in the system tray with its context menu: registered submenus first,
// then the fixed application actions.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QAction;
class QMenu;

class Tray : public QObject
{
    Q_OBJECT
public:
    Tray(QAction* signOut, QAction* quit, QAction* about, QAction* openApplication, QObject* parent);
    ~Tray() override;

    void addSubMenu(QMenu* menu);
    void removeSubMenu(QMenu* menu);
    void clearSubMenus();
    void updateToolTip();

    QMenu* contextMenu() const { return m_Menu; }

public slots:
    void activated(QSystemTrayIcon::ActivationReason reason);

private:
    void rebuildMenu();

    QSystemTrayIcon* m_TrayIcon;
    QMenu* m_Menu;
    QPointer<QAction> m_SignOut;
    QPointer<QAction> m_Quit;
    QPointer<QAction> m_About;
    QPointer<QAction> m_OpenApplication;
    QList<QPointer<QMenu>> m_SubMenus;
};
