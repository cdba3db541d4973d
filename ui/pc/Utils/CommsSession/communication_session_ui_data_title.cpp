// CommunicationSessionUiData: the tab's title and icon, and the contact card of the session.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Providers/branded_image_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/app_logging.h"
#include "application.h"
#include "libqml/components/main_window.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"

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

void CommunicationSessionUiData::createContactCardData()
{
    Zelcor::Sessions::SessionManagerBase* manager = m_SessionManager.data();
    m_ContactCardData = new ContactCardData(manager,
        manager ? manager->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(),
        m_Session ? m_Session->getContact() : nullptr, manager ? manager->config() : nullptr, m_ProvidersFactory.data(),
        manager ? manager->searchController() : nullptr, this);
    CHECKED_CONNECT(m_ContactCardData, &ContactCardData::close, this, &CommunicationSessionUiData::closeContactCard);
    const auto* application = Application::current();
    if (QML::MainWindow* mainWindow = application ? application->getMainWindow().data() : nullptr)
        CHECKED_CONNECT(
            m_ContactCardData, &ContactCardData::contactAdded, mainWindow, &QML::MainWindow::showContactList);
}

void CommunicationSessionUiData::contactChanged()
{
    CommunicationSession* session = m_Session.data();
    IContact* contact = session ? session->getContact() : nullptr;
    if (!contact) {
        // Named by its address until a contact comes.
        if (session)
            contactNameChanged();
        return;
    }
    // A contact seen before is connected already; the old contact's connections end with it.
    if (contact != m_TitleContact) {
        m_TitleContact = contact;
        CHECKED_CONNECT(contact, &IContact::nameChanged, this, &CommunicationSessionUiData::contactNameChanged);
        if (contact->isTemporary())
            CHECKED_CONNECT(contact, &IContact::callDisplayNameChanged, this,
                &CommunicationSessionUiData::onContactDisplayNameChanged);
    }
    if (!isRoomTitled(session))
        contactNameChanged();
    if (m_ContactCardData)
        m_ContactCardData->setContact(contact);
}

void CommunicationSessionUiData::contactNameChanged()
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
        // A party the contacts do not know (a dialled number, a picked-up line): its address.
        const CallBasePtr* call = session->getCall();
        const QString address = call && !call->getPhoneNumber().isEmpty() ? call->getPhoneNumber() : session->uri();
        if (!address.isEmpty())
            setTitle(address);
        return;
    }
    const QString title = oneToOneTitle(contact);
    LOG_INFO << "Session " << session->getId() << " titled";
    setTitle(title);
}

QString CommunicationSessionUiData::oneToOneTitle(IContact* contact) const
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

void CommunicationSessionUiData::setRoomTitle()
{
    LOG_INFO << "Room title for session " << (m_Session ? m_Session->getId() : -1);
    if (m_ProvidersFactory)
        setTitle(m_ProvidersFactory->getCommunicationSessionUiHelper()->getFormCommunicationTitle(m_Session.data()));
}

void CommunicationSessionUiData::onContactDisplayNameChanged()
{
    setRoomTitle();
}

QString CommunicationSessionUiData::getIconPath() const
{
    const CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr;
    if (!call)
        return QString();
    const int type = call->getCallType();
    const bool video = type == CallBasePtr::Video || type == CallBasePtr::VideoConference;
    return Providers::BrandedImageProvider::instance()->pathPrefix()
        + (video ? QStringLiteral("windows/MainWindow/Tabs/video.png")
                 : QStringLiteral("windows/MainWindow/Tabs/audio_call.png"));
}

void CommunicationSessionUiData::setContactCardMode(Zelcor::Utils::ContactCardModes::Mode mode)
{
    ASSERT_RETURN(m_ContactCardData);
    m_ContactCardData->setMode(mode);
    CommunicationSession* session = m_Session.data();
    const bool group = session && session->isGroup();
    if (mode != Zelcor::Utils::ContactCardModes::None && !group) {
        if (session && session->getState() != CommunicationSession::None)
            setInfoPaneVisible(true);
        emit showAndActivateWindow(false);
    }
    const Zelcor::Contacts::Contacts* contacts
        = m_SessionManager ? m_SessionManager->contactsManager().data() : nullptr;
    if (mode == Zelcor::Utils::ContactCardModes::AddMode && !group && !(contacts && contacts->isReadOnlyMode()))
        setTitle(tr("New Contact"));
}

void CommunicationSessionUiData::closeContactCard()
{
    CommunicationSession* session = m_Session.data();
    if (session && session->isGroup()) {
        if (m_ContactCardData)
            m_ContactCardData->setMode(Zelcor::Utils::ContactCardModes::None);
    } else {
        setInfoPaneVisible(false);
    }
    // A card on a session with nothing else going on was the whole tab.
    if (session && session->getState() == CommunicationSession::None)
        session->close();
}

int CommunicationSessionUiData::getContactCardMode() const
{
    return m_ContactCardData ? m_ContactCardData->getMode() : Zelcor::Utils::ContactCardModes::None;
}

QString CommunicationSessionUiData::contactCardName() const
{
    const IContact* contact = m_ContactCardData ? m_ContactCardData->getContact() : nullptr;
    return contact ? contact->displayName() : QString();
}

QObject* CommunicationSessionUiData::contactCardDataObject() const
{
    return m_ContactCardData;
}

} // namespace Utils
