// MainWindow: the menu's and the scene's My Room entries (kept by MyRoomEntries), and the executive
// an assistant calls on behalf of.

#include "libqml/components/main_window.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>

namespace QML {

void MainWindow::setMyRoomHelperCalls(const MyRoomHelperCalls& calls)
{
    MyRoomEntries::setHelperCalls(calls);
}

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
    for (const auto& entry : entries)
        if (QAction* action = menuActions->getAction(entry.first))
            CHECKED_CONNECT(action, &QAction::triggered, this, entry.second);
}

void MainWindow::emitStartMyRoom()
{
    emit startMyRoom(QString());
}

QString MainWindow::getMyRoomToolTip()
{
    return m_MyRoomEntries->toolTip(qobject_cast<Zelcor::Contacts::IContact*>(ownContact()));
}

void MainWindow::copyGuestLink()
{
    m_MyRoomEntries->copyGuestLink();
}

void MainWindow::emailGuestLink()
{
    m_MyRoomEntries->emailGuestLink();
}

void MainWindow::getInvitation()
{
    m_MyRoomEntries->getInvitation();
}

void MainWindow::resetGuestLink()
{
    m_MyRoomEntries->resetGuestLink();
}

void MainWindow::showOwnContactCard()
{
    m_MyRoomEntries->showOwnContactCard(qobject_cast<Zelcor::Contacts::IContact*>(ownContact()));
}

bool MainWindow::hasMyRoom() const
{
    return m_MyRoomEntries->hasMyRoom();
}

QObject* MainWindow::executiveCallContact() const
{
    const Zelcor::Controllers::ExecutiveHandler* handler = session() ? session()->getExecutiveHandler() : nullptr;
    return handler ? handler->getExecutiveCallContact() : nullptr;
}

void MainWindow::setExecutiveCallContact(QObject* contact)
{
    Zelcor::Controllers::ExecutiveHandler* handler = session() ? session()->getExecutiveHandler() : nullptr;
    if (!handler)
        return;
    handler->setExecutiveCallContact(qobject_cast<Zelcor::Contacts::IContact*>(contact));
    emit executiveCallContactChanged();
}

void MainWindow::callAsExecutiveMenuTriggered(Utils::Menu::MenuItem* item)
{
    ASSERT_RETURN(m_Session);
    ASSERT_RETURN(m_Session->getExecutiveHandler());
    bool isId = false;
    const int id = item ? item->data().toInt(&isId) : 0;
    if (!isId)
        return;
    const auto contacts = m_Session->contactsManager();
    const Zelcor::Contacts::ContactPtr contact = contacts ? contacts->getContact(id) : Zelcor::Contacts::ContactPtr();
    if (!contact) {
        LOG_ERROR << "no contact found with id: " << id;
        return;
    }
    setExecutiveCallContact(contact.data());
}

} // namespace QML
