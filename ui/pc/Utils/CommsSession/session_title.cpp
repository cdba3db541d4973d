// Utils::SessionTitle: the title of a session's tab from its party, its call or its room.

#include "Utils/CommsSession/session_title.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/tab_data.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

namespace Utils {

namespace {

using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

bool isRoomTitled(const CommunicationSession* session)
{
    return session->getState() & CommunicationSession::Room;
}

} // namespace

SessionTitle::SessionTitle(TabData* tab, CommunicationSession* session, Providers::Factory* factory)
    : QObject(tab)
    , m_Tab(tab)
    , m_Session(session)
    , m_ProvidersFactory(factory)
{ }

IContact* SessionTitle::followContact()
{
    CommunicationSession* session = m_Session.data();
    IContact* contact = session ? session->getContact() : nullptr;
    if (!contact) {
        // Named by its address until a contact comes.
        if (session)
            contactNameChanged();
        return nullptr;
    }
    // A contact seen before is connected already; the old contact's connections end with it.
    if (contact != m_Contact) {
        m_Contact = contact;
        CHECKED_CONNECT(contact, &IContact::nameChanged, this, &SessionTitle::contactNameChanged);
        if (contact->isTemporary())
            CHECKED_CONNECT(contact, &IContact::callDisplayNameChanged, this, &SessionTitle::setRoomTitle);
    }
    if (!isRoomTitled(session))
        contactNameChanged();
    return contact;
}

void SessionTitle::contactNameChanged()
{
    CommunicationSession* session = m_Session.data();
    if (!session) {
        LOG_WARNING << "No session!";
        return;
    }
    const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface();
    if (session->isMyRoomSession() || session->isGroup() || (chat && chat->isBroadcast())) {
        setRoomTitle();
        return;
    }
    if (isRoomTitled(session))
        return;
    IContact* contact = session->getContact();
    if (!contact) {
        // A party the contacts do not know (a dialled number, a picked-up line): the name the
        // call gives it, else its address.
        const CallBasePtr* call = session->getCall();
        QString title = call ? call->callerName() : QString();
        if (title.isEmpty())
            title = call && !call->getPhoneNumber().isEmpty() ? call->getPhoneNumber() : session->uri();
        if (!title.isEmpty())
            m_Tab->setTitle(title);
        return;
    }
    const QString title = oneToOneTitle(contact);
    LOG_INFO << "Session " << session->getId() << " titled";
    m_Tab->setTitle(title);
}

QString SessionTitle::oneToOneTitle(IContact* contact) const
{
    CallBasePtr* call = m_Session->getCall();
    QString name;
    if (call && call->isExecutiveCall() && call->isIncoming())
        name = CommunicationSessionUiHelper::remotePartyName(call);
    else
        name = contact->displayName();
    // A typed or picked-up number has no name: the tab shows the number.
    if (name.isEmpty())
        name = contact->callAddress();
    if (name.isEmpty() && call)
        name = call->getPhoneNumber();
    if (call && call->isExecutiveCall() && m_ProvidersFactory)
        m_ProvidersFactory->getCommunicationSessionUiHelper()->formExecutiveCallName(name, call);
    if (m_Session->getHasAssociatedFirstCall())
        return tr("%1: %2").arg(tr("Transfer Call"), name);
    return name;
}

void SessionTitle::setRoomTitle()
{
    LOG_INFO << "Room title for session " << (m_Session ? m_Session->getId() : -1);
    if (m_ProvidersFactory)
        m_Tab->setTitle(
            m_ProvidersFactory->getCommunicationSessionUiHelper()->getFormCommunicationTitle(m_Session.data()));
}

} // namespace Utils
