#pragma once
// Keeps the other sessions a call can be transferred to, or joined in a conference with, as
// entries of a session's "Transfer To" or "Conference With" menu. The entries stand before the
// menu's first separator and are made again whenever a session comes, goes or changes state.

#include "Utils/Actions/communications_window_menu_actions.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Zelcor

namespace Utils {

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class TransferConferenceHandler : public QObject
{
    Q_OBJECT
public:
    // A child of the menu. isTransfer: the Transfer To menu, else Conference With.
    TransferConferenceHandler(Menu::MenuModel* menu, bool isTransfer, Actions::CommunicationsWindowMenuActions* actions,
        Zelcor::Controllers::CommsSessionController* controller, Zelcor::Controllers::CommunicationSession* session);

    // The target entries now in the menu.
    QList<Menu::MenuItem*> entries() const;

public slots:
    // Makes the entries again on the next turn of the event loop (once for many changes).
    void scheduleRefresh();

private:
    void refresh();
    void followSessions();
    int insertionRow() const;

    QPointer<Menu::MenuModel> m_Menu;
    bool m_IsTransfer;
    QPointer<Actions::CommunicationsWindowMenuActions> m_Actions;
    QPointer<Zelcor::Controllers::CommsSessionController> m_Controller;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QList<QPointer<Menu::MenuItem>> m_Entries;
    QTimer m_RefreshTimer;
};

} // namespace Utils
