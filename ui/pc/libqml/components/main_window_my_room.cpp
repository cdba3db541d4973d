// MainWindow: the menu's My Room entries and the scene's entries that read the own contact (kept by
// MyRoomEntries).

#include "libqml/components/main_window.h"

#include "Providers/menu_action_provider.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>

namespace QML {

// Without a session that has both a guest handler and a My Room controller, none of the entries is
// connected. It therefore has to be called once the session offers them.
void MainWindow::connectMyRoomMenuActions(Providers::MenuActionProvider* menuActions)
{
    Zelcor::Sessions::SessionManagerBase* current = session();
    if (!menuActions || !current || !current->guestHandler() || !current->myroomController())
        return;
    using Providers::MenuActionId;
    const QList<QPair<MenuActionId, void (MainWindow::*)()>> entries {
        { MenuActionId::ActionNewMyRoomInvitation, &MainWindow::onNewMyRoomInvitationTriggered },
        { MenuActionId::ActionCopyGuestLink, &MainWindow::copyGuestLink },
        { MenuActionId::ActionEmailGuestLink, &MainWindow::emailGuestLink },
        { MenuActionId::ActionResetGuestLink, &MainWindow::resetGuestLink },
    };
    // An entry for which the provider has no action is skipped and the others are still connected.
    for (const auto& entry : entries)
        if (QAction* action = menuActions->getAction(entry.first))
            CHECKED_CONNECT(action, &QAction::triggered, this, entry.second);
}

// Without an own contact the cast yields null and the entries object is still asked, so it has to
// cope with null.
QString MainWindow::getMyRoomToolTip()
{
    return m_MyRoomEntries->toolTip(qobject_cast<Zelcor::Contacts::IContact*>(ownContact()));
}

// Like the tooltip, this looks up the own contact at each call, so it follows a change of session.
void MainWindow::showOwnContactCard()
{
    m_MyRoomEntries->showOwnContactCard(qobject_cast<Zelcor::Contacts::IContact*>(ownContact()));
}

} // namespace QML
