// CommunicationSessionUiData: construction, the session's providers and loader, the session's
// signals and closing. The pane flags and the window binding are in
// communication_session_ui_data_panes.cpp.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Providers/media_audio_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Providers/provider_configuration.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Selection/text_selection_helper.h"
#include "Utils/SpellChecker/spell_checker_highlighter.h"
#include "Utils/app_logging.h"
#include "Utils/ostrel_url_loader.h"
#include "Utils/qobject_language_change.h"
#include "libqml/components/contact_mouse_over.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_bool.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

namespace {

using Zelcor::Actions::Action;
using Zelcor::Controllers::CommunicationSession;

bool configFlag(const Zelcor::Sessions::SessionManagerBase* manager, int id)
{
    const Zelcor::Configuration::Config* config = manager ? manager->config() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace

CommunicationSessionUiData::CommunicationSessionUiData(CommunicationSession* session, Providers::Factory* factory,
    Zelcor::Sessions::SessionManagerBase* sessionManager, QObject* myRoomInvitationMenuModel, QObject* parent)
    : TabData(parent)
    , m_Session(session)
    , m_SessionManager(sessionManager)
    , m_MyRoomInvitationMenuModel(myRoomInvitationMenuModel)
    , m_ConfigXML(factory ? factory->getConfigXml() : nullptr)
    , m_ProvidersFactory(factory)
    , m_TextSelectionHelper(new TextSelectionHelper(this))
    , m_SpellCheckerHighlighter(new SpellCheckerHighlighter(this))
    , m_TextFieldActionsHandler(new TextFieldActionsHandler(this))
{
    createMenuActionProvider();
    createContactActionsProvider();
    createAttendedCallActionsProvider();
    createContactCardData();
    connectCommSessionSignals();
    connectSessionStateSignals();
    initializeParticipantModels();
    setParticipants(session ? session->getParticipants() : nullptr);
    createMenuActionsAndHandler();

    createOstrelUrlLoader();
    if (session && (session->getState() & CommunicationSession::Room))
        setRoomTitle();
    else
        contactChanged();

    if (session) {
        LOG_INFO << "Contact: " << session->getContact();
        const bool withContact = session->getContact() && !session->isOwnContactSession();
        const bool groupWithContact = session->getContact() && session->isGroup();
        const bool groupChat = session->isGroup() && session->chatActive();
        if (m_OstrelUrlLoader && (withContact || groupWithContact || groupChat)) {
            LOG_INFO << "Enable ostrel.";
            setOstrelEnabled(Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                                 .value(Zelcor::Setting::Keys::OstrelViewEnabled, true)
                                 .toBool());
        }
        if (session->isGroup())
            setInfoPaneVisible(true);
    }

    m_RightPaneWidth = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                           .value(Zelcor::Setting::Keys::RightPaneWidth, DefaultRightPaneWidth)
                           .toInt();
    m_SearchTextChangedDelay.setInterval(SearchDelayMs);
    m_SearchTextChangedDelay.setSingleShot(true);
    CHECKED_CONNECT(
        &m_SearchTextChangedDelay, &QTimer::timeout, this, &CommunicationSessionUiData::searchTextChangedDelayed);
    setUpRoomApproval();
    if (sessionManager)
        m_WebcollabController = sessionManager->webcollabController();
    QObjectLanguageChange::Subscribe(this);
}

CommunicationSessionUiData::~CommunicationSessionUiData()
{
    // The hover card is a window of its own, not a child.
    delete m_ContactMouseOver;
    closeConfirmation();
    // The session's provider must not outlive this object: the session only points at it.
    delete m_ActionsProvider;
    closeShareWindows();
}

void CommunicationSessionUiData::createMenuActionProvider()
{
    if (!m_ProvidersFactory)
        return;
    Zelcor::Actions::Provider* provider = m_ProvidersFactory->createActionsProvider(this, false, nullptr);
    provider->setAcceptedActions(
        { Action::Chat, Action::Call, Action::QviCall, Action::VideoCall, Action::SendFile, Action::CallPark,
            static_cast<Action::Id>(29), Action::WebPop, Action::JoinRoom, Action::InviteToMyRoom },
        false);
    provider->setActionSource(m_Session.data());
    // Deleted by the destructor, not as a child, so that it goes before the session is told.
    provider->setParent(nullptr);
    m_ActionsProvider = provider;
    if (m_Session)
        m_Session->setActionsProvider(provider);
}

void CommunicationSessionUiData::createContactActionsProvider()
{
    if (!m_ProvidersFactory)
        return;
    m_ContactActionsProvider = m_ProvidersFactory->createActionsProvider(this, true, nullptr);
    m_ContactActionsProvider->setAcceptedActions(
        { Action::JoinRoom, Action::InviteToMyRoom, Action::JoinHangout, Action::ViewProfile, Action::EditProfile,
            Action::AddContact, Action::Chat, Action::Call },
        true);
}

void CommunicationSessionUiData::createAttendedCallActionsProvider()
{
    if (!m_ProvidersFactory || !m_SessionManager || !m_SessionManager->contactsManager())
        return;
    m_AttendedCallActionsProvider = m_ProvidersFactory->createActionsProvider(this, false, nullptr);
    m_AttendedCallSource = m_SessionManager->contactsManager()->createContact(-1);
    m_AttendedCallActionsProvider->setActionSource(m_AttendedCallSource.data());
}

void CommunicationSessionUiData::createOstrelUrlLoader()
{
    if (!configFlag(m_SessionManager, Zelcor::Configuration::Ids::OstrelSessionPanelEnabled))
        return;
    LOG_INFO << "Setup ostrelurl loader.";
    m_OstrelUrlLoader = new OstrelUrlLoader(
        m_SessionManager->config()->value(Zelcor::Configuration::Ids::OstrelSessionPanelUrl).toString(), true,
        m_SessionManager, this);
    m_OstrelUrlLoader->reload();
    const bool enabled = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                             .value(Zelcor::Setting::Keys::OstrelViewEnabled, true)
                             .toBool();
    auto* watched = new Zelcor::Utils::SettingsValueBool(Zelcor::Setting::Keys::OstrelViewEnabled, enabled, this);
    CHECKED_CONNECT(
        watched, &Zelcor::Utils::SettingsValueBool::valueChanged, this, &CommunicationSessionUiData::setOstrelEnabled);
}

void CommunicationSessionUiData::connectCommSessionSignals()
{
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    CHECKED_CONNECT(session, &CommunicationSession::callTypeChanged, this, &TabData::iconPathChanged);
    CHECKED_CONNECT(session, &CommunicationSession::activated, this, [this] { emit showAndActivateWindow(false); });
    CHECKED_CONNECT(session, &CommunicationSession::contactChanged, this, &CommunicationSessionUiData::contactChanged);
    CHECKED_CONNECT(session, &CommunicationSession::hasAssociatedFirstCallChanged, this,
        &CommunicationSessionUiData::contactNameChanged);
    // A one-to-one title comes from the party; only rooms are named by their participants.
    CHECKED_CONNECT(session, &CommunicationSession::participantUpdated, this, [this] {
        if (m_Session && (m_Session->getState() & CommunicationSession::Room))
            setRoomTitle();
        else
            contactNameChanged();
    });
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, this, &CommunicationSessionUiData::callChanged);
    // An executive call is titled by its call.
    CHECKED_CONNECT(session, &CommunicationSession::callChanged, this, &CommunicationSessionUiData::contactNameChanged);
    CHECKED_CONNECT(
        session, &CommunicationSession::contactCardModeChanged, this, &CommunicationSessionUiData::setContactCardMode);
    CHECKED_CONNECT(
        session, &CommunicationSession::sessionStateChanged, this, &CommunicationSessionUiData::onSessionStateChanged);
    CHECKED_CONNECT(session, &CommunicationSession::openOrskShareSelector, this,
        &CommunicationSessionUiData::openOrskTargetSelector);
    // The session gets its share when one starts: it is followed from then on.
    connectWebcollabSignals();
    CHECKED_CONNECT(
        session, &CommunicationSession::webCollabChanged, this, &CommunicationSessionUiData::connectWebcollabSignals);
}

bool CommunicationSessionUiData::closeUi()
{
    if (!canCloseWithoutConfirmation()) {
        LOG_INFO << "We have an ongoing call or share, are you sure you wish to close?";
        openCloseConfirmation(isGroupOrRoomOwner(), false);
        return false;
    }
    CommunicationSession* session = m_Session.data();
    if (session && session->qviCallActive()) {
        // The call runs on the user's phone: only the chat and share end, the tab hides.
        endAllButQviCall();
        QTimer::singleShot(0, this, [this] { setUiShowMode(CommsUIDefs::NoUiShown); });
        return true;
    }
    if (checkLiveMeetingUpdate())
        return true;
    if (session) {
        disconnect(session, nullptr, this, nullptr);
        // The caller is often a handler of this very tab: let it finish first.
        QTimer::singleShot(0, session, &CommunicationSession::close);
    }
    return true;
}

QObject* CommunicationSessionUiData::sessionObject() const
{
    return m_Session.data();
}

QAbstractItemModel* CommunicationSessionUiData::actionsProviderModel() const
{
    return m_ActionsProvider;
}

QObject* CommunicationSessionUiData::attendedCallActionsProviderObject() const
{
    return m_AttendedCallActionsProvider;
}

QObject* CommunicationSessionUiData::configXmlObject() const
{
    return m_ConfigXML;
}

QObject* CommunicationSessionUiData::profilePictureHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getProfilePictureHelper() : nullptr;
}

QObject* CommunicationSessionUiData::mediaAudioHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getMediaAudioHelper() : nullptr;
}

QObject* CommunicationSessionUiData::textSelectionHelperObject() const
{
    return m_TextSelectionHelper;
}

QObject* CommunicationSessionUiData::spellCheckerHighlighterObject() const
{
    return m_SpellCheckerHighlighter;
}

QObject* CommunicationSessionUiData::commsSessionUiHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr;
}

QObject* CommunicationSessionUiData::ostrelUrlLoaderObject() const
{
    return m_OstrelUrlLoader;
}

} // namespace Utils
