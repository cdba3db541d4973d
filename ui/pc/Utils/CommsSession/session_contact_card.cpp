// Utils::SessionContactCard: the contact card in a session's info pane.

#include "Utils/CommsSession/session_contact_card.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/main_window_interface.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::Utils::ContactCardModes;

// Links a session's contact card data to the pane and window that show it. Setting a mode or
// showing a participant passes the request to the card data first, then opens the info pane and
// asks for the window where the session's state calls for it. Closing goes the other way and may
// end the session too. Groups are treated apart: their pane is not opened by setMode() and not
// hidden by close().
SessionContactCard::SessionContactCard(CommunicationSessionUiData* uiData, CommunicationSession* session,
    Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* factory)
    : QObject(uiData)
    , m_UiData(uiData)
    , m_Session(session)
    , m_SessionManager(sessionManager)
    , m_Data(new ContactCardData(sessionManager,
          sessionManager ? sessionManager->contactsManager()
                         : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(),
          session ? session->getContact() : nullptr, sessionManager ? sessionManager->config() : nullptr, factory,
          sessionManager ? sessionManager->searchController() : nullptr, this))
{
    CHECKED_CONNECT(m_Data, &ContactCardData::close, this, &SessionContactCard::close);
    const auto* application = Utils::ApplicationServices::current();
    // Connected only if a main window exists at construction. Its handle is the context object, so
    // the connection ends when the handle is destroyed.
    if (MainWindowInterface* mainWindow = application ? application->getMainWindowInterface() : nullptr) {
        CHECKED_CONNECT(m_Data, &ContactCardData::contactAdded, mainWindow->mainWindowHandle(),
            [mainWindow] { mainWindow->showContactList(); });
    }
}

void SessionContactCard::setContact(Zelcor::Contacts::IContact* contact)
{
    m_Data->setContact(contact);
}

void SessionContactCard::setMode(ContactCardModes::Mode mode)
{
    m_Data->setMode(mode);
    CommunicationSession* session = m_Session.data();
    const bool group = session && session->isGroup();
    if (mode != ContactCardModes::None && !group) {
        // A session in state None does not get its pane opened here, but the window is still
        // requested.
        if (session && session->getState() != CommunicationSession::None)
            m_UiData->setInfoPaneVisible(true);
        emit showWindowRequested();
    }
    const Zelcor::Contacts::Contacts* contacts
        = m_SessionManager ? m_SessionManager->contactsManager().data() : nullptr;
    // Missing contacts count as writable, so the title is set then too.
    if (mode == ContactCardModes::AddMode && !group && !(contacts && contacts->isReadOnlyMode()))
        m_UiData->setTitle(tr("New Contact"));
}

void SessionContactCard::close()
{
    CommunicationSession* session = m_Session.data();
    // In a group only the card goes and the pane stays open.
    if (session && session->isGroup())
        m_Data->setMode(ContactCardModes::None);
    else
        m_UiData->setInfoPaneVisible(false);
    // A card on a session with nothing else going on was the whole tab.
    if (session && session->getState() == CommunicationSession::None)
        session->close();
}

int SessionContactCard::mode() const
{
    return m_Data->getMode();
}

QString SessionContactCard::contactName() const
{
    const Zelcor::Contacts::IContact* contact = m_Data->getContact();
    // Without a contact the name is empty.
    return contact ? contact->displayName() : QString();
}

void SessionContactCard::showParticipant(Zelcor::Contacts::ContactPtr contact, ContactCardModes::Mode mode)
{
    m_Data->showContact(contact, mode);
    // Unlike setMode(), this opens the pane for groups as well. In state 0 the card is filled but
    // neither pane nor window is touched.
    if (mode != ContactCardModes::None && m_Session && m_Session->getState() != 0) {
        m_UiData->setInfoPaneVisible(true);
        emit showWindowRequested();
    }
}

} // namespace Utils
