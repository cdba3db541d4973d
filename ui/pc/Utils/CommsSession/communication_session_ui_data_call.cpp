// CommunicationSessionUiData: the call side of a session's UI: activating the call, the menu
// entries that open a side pane, and adding a participant. The panes are SessionCallPanes', the
// call menu SessionCallMenu's.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "zelcor/setting/settings.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/session_call_panes.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

using Zelcor::Controllers::CommunicationSession;

bool CommunicationSessionUiData::activateCall()
{
    if ((Zelcor::Setting::Settings::isDesktopCollaborateMode() || Zelcor::Setting::Settings::isUCaaSVariant())
        && !isContactSearchInitialized())
        initializeContactSearch();
    if (m_MenuActions)
        m_MenuActions->activateCall();
    LOG_DEBUG << "";
    return true;
}

void CommunicationSessionUiData::callChanged()
{
    m_CallPanes->callChanged();
    emit iconPathChanged();
}

void CommunicationSessionUiData::callParkTriggered()
{
    setCallParkVisible(true);
    emit showAndActivateWindow(false);
}

void CommunicationSessionUiData::callClassificationsMenuTriggered(Menu::MenuItem* item)
{
    if (!item || !m_Session)
        return;
    const QString data = item->getData().toString();
    m_Session->setCurrentCallSecurityClassification(data.isEmpty() ? item->getText() : data);
}

void CommunicationSessionUiData::addParticipant(const QString& uri, int contactId)
{
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    if (contactId == -1) {
        Zelcor::Contacts::Contacts* contacts = m_SessionManager ? m_SessionManager->contactsManager().data() : nullptr;
        if (!contacts)
            return;
        Zelcor::Contacts::ContactPtr contact = contacts->getCreateContact(uri, true, false);
        if (!contact)
            return;
        // The session's party and the user stay as they are: a copy of them carries the address.
        if (contact.data() == session->getContact() || contact->id() == 0) {
            Zelcor::Contacts::ContactPtr copy = contacts->createContact(-1);
            copy->setProperties(contact->getProperties(), {}, true);
            contact = copy;
        }
        LOG_DEBUG << "Adding participant " << contact->logText();
        if (contact->isTemporary())
            contact->setProperty(Zelcor::Contacts::Properties::WorkPhone, uri);
        contactId = contact->id();
        if (contactId == -1)
            return;
    }
    session->addParticipants(QString::number(contactId), uri);
}

} // namespace Utils
