#include "Providers/menu_action_provider.h"

#include "Providers/menu_action_provider_win.h"
#include "Utils/app_logging.h"
#include "application.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace Providers {

MenuActionProvider* MenuActionProvider::create(Application* application)
{
    return new MenuActionProviderWin(application);
}

MenuActionProvider::MenuActionProvider(QObject* parent)
    : QObject(parent)
{
    for (int id = 0; id < static_cast<int>(MenuActionId::MenuActionCount); ++id)
        addAction(static_cast<MenuActionId>(id), new QAction(this));
}

MenuActionProvider::~MenuActionProvider()
{
    qDeleteAll(m_Actions);
}

QAction* MenuActionProvider::getAction(MenuActionId id) const
{
    return m_Actions.value(static_cast<int>(id), nullptr);
}

void MenuActionProvider::addAction(MenuActionId id, QAction* action)
{
    delete m_Actions.take(static_cast<int>(id));
    m_Actions.insert(static_cast<int>(id), action);
}

QString MenuActionProvider::getActionText(int id) const
{
    const QString appName = QCoreApplication::applicationName();
    switch (static_cast<MenuActionId>(id)) {
    case MenuActionId::ActionAbout:
        //: In File/ and application_name/ menus, %1 is the application name
        return tr("&About %1").arg(appName);
    case MenuActionId::ActionPreferences:
        //: In File/ and application_name/ menus
        return tr("&Options...");
    case MenuActionId::ActionCallCenterQueues:
        //: In Window/ menu
        return tr("Call Ce&nter");
    case MenuActionId::ActionSettingsIncomingCalls:
        //: In Calls/ menu
        return tr("Incoming Calls");
    case MenuActionId::ActionSettingsOutgoingCalls:
        //: In Calls/ menu
        return tr("Outgoing Calls");
    case MenuActionId::ActionOpenApplication:
        return tr("Open Application");
    case MenuActionId::ActionAddContact:
        return tr("Add to Contacts");
    case MenuActionId::ActionCallParkRetrieveSIP:
    case MenuActionId::ActionCallParkRetrieveQVI: {
        const QAction* sip = getAction(MenuActionId::ActionCallParkRetrieveSIP);
        const QAction* qvi = getAction(MenuActionId::ActionCallParkRetrieveQVI);
        if (sip && qvi && sip->isVisible() && qvi->isVisible()) {
            if (static_cast<MenuActionId>(id) == MenuActionId::ActionCallParkRetrieveSIP)
                //: In ../Retrieve Parked Call/ menu, %1 is the application name
                return tr("With %1").arg(appName);
            //: In ../Retrieve Parked Call/ menu
            return tr("With Phone");
        }
        //: In Calls/ menu
        return tr("&Retrieve Parked Call");
    }
    case MenuActionId::ActionCallPull:
        //: In Calls/ menu
        return tr("&Pull Call");
    case MenuActionId::ActionContactSortByFirstName:
        //: In Contacts/ menu
        return tr("Sort by First Name");
    case MenuActionId::ActionContactSortByLastName:
        //: In Contacts/ menu
        return tr("Sort by Last Name");
    case MenuActionId::ActionContactShowOfflineContacts:
        //: In Contacts/ menu
        return tr("Show Offline Contacts");
    case MenuActionId::ActionContactShowProfilePhotos:
        //: In Contacts/ menu
        return tr("Show Profile Photos");
    case MenuActionId::ActionSignOut:
        return tr("&Sign Out");
    case MenuActionId::ActionQuit:
        return tr("Exit");
    case MenuActionId::ActionHelp:
        //: In Help/ menu
        return tr("&Help");
    case MenuActionId::ActionUpdateEmergencyAddress:
        //: In File/ and application_name/ menus
        return tr("Update Emergency Address");
    case MenuActionId::ActionAlwaysOnTop:
        return tr("Always on Top");
    case MenuActionId::ActionNewMyRoomInvitation:
        //: In ../My Room Invitations/ menu
        return tr("New &Invitation");
    case MenuActionId::ActionCopyGuestLink:
        //: In ../My Room Invitations/ menu
        return tr("Copy &Guest Link");
    case MenuActionId::ActionEmailGuestLink:
        //: In ../My Room Invitations/ menu
        return tr("&Email Guest Link");
    case MenuActionId::ActionResetGuestLink:
        //: In ../My Room Invitations/ menu
        return tr("Generate &New Guest Link");
    case MenuActionId::ActionModeratedRoomLockedForGuest:
        return tr("Require only &guests to request access");
    case MenuActionId::ActionModeratedRoomLockedForAll:
        return tr("Require &everyone to request access");
    case MenuActionId::ActionModeratedRoomNotLocked:
        return tr("Allow everyone to &join automatically");
    case MenuActionId::ActionAcceptAllPendingParticipants:
        return tr("Accept All Pending Participants");
    case MenuActionId::ActionDeclineAllPendingParticipants:
        return tr("Decline All Pending Participants");
    case MenuActionId::ActionTestCall:
        //: In Calls/ menu
        return tr("&Test Call");
    case MenuActionId::MenuActionCount:
        break;
    }
    LOG_ERROR << "no such action: " << id;
    return QString();
}

void MenuActionProvider::updateActionTexts()
{
    for (auto it = m_Actions.constBegin(); it != m_Actions.constEnd(); ++it)
        it.value()->setText(getActionText(it.key()));
}

void MenuActionProvider::setSessionActive(bool)
{ }

void MenuActionProvider::languageChanged()
{
    updateActionTexts();
}

void MenuActionProvider::addActionIfPresent(QMenu* menu, MenuActionId id) const
{
    if (QAction* action = getAction(id))
        menu->addAction(action);
}

} // namespace Providers
