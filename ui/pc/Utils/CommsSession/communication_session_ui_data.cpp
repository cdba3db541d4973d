// CommunicationSessionUiData: construction, the session's providers and loader, the session's
// signals and closing. The pane flags and the window binding are in
// communication_session_ui_data_panes.cpp.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Providers/media_audio_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Providers/provider_configuration.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsSession/session_ostrel_pane.h"
#include "Utils/CommsSession/session_share_notices.h"
#include "Utils/CommsSession/session_share_windows.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Selection/text_selection_helper.h"
#include "Utils/SpellChecker/spell_checker_highlighter.h"
#include "Utils/app_logging.h"
#include "Utils/ostrel_url_loader.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/security_classification_controller.h"
#include "zelcor/media_engine/device_watcher.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/sub_session.h"
#include "zelcor/webcollab/webcollab_external.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QEvent>

namespace Utils {

namespace {

using Zelcor::Actions::Action;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Webcollab::WebcollabExternal;
using Zelcor::Webcollab::WebcollabNew;

} // namespace

// Members are initialised in the order of their declaration, not of this list. m_ParticipantMenus
// receives m_SessionParticipants, so the latter has to be declared first. The session and the
// factory may be null, which the set-up steps below allow for.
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
    , m_OstrelPane(new SessionOstrelPane(session, sessionManager, this))
    , m_CloseConfirmation(new SessionCloseConfirmation(this, session, factory))
    , m_Title(new SessionTitle(this, session, factory))
    , m_ContactCard(new SessionContactCard(this, session, sessionManager, factory))
    , m_CallPanes(new SessionCallPanes(session, this))
    , m_ShareWindows(new SessionShareWindows(this, session, sessionManager, factory))
    , m_ShareNotices(new SessionShareNotices(this, session, sessionManager))
    , m_ContactSearch(new SessionContactSearch(sessionManager, this))
    , m_DebugWindows(new SessionDebugWindows(this, session, sessionManager))
    , m_DismissalNotice(new SessionDismissalNotice(session, factory, this))
    , m_RoomApproval(new SessionRoomApproval(this, session, sessionManager))
    , m_SessionParticipants(new SessionParticipants(this, session, sessionManager, factory))
    , m_ParticipantMenus(new SessionParticipantMenus(this, session, m_SessionParticipants, factory))
{
    // The helpers are connected before the session's data reaches them, so that signals sent
    // during later steps such as enableForSession() and setParticipants() already arrive at the
    // tab.
    connectOstrelPane();
    connectCallPanes();
    connectShare();
    createMenuActionProvider();
    createContactActionsProvider();
    createAttendedCallActionsProvider();
    CHECKED_CONNECT(
        m_ContactCard, &SessionContactCard::showWindowRequested, this, [this] { emit showAndActivateWindow(false); });
    connectCommSessionSignals();
    connectSessionStateSignals();
    connectParticipants();
    connectParticipantMenus();
    m_SessionParticipants->setParticipants(session ? session->getParticipants() : nullptr);
    createMenuActionsAndHandler();
    // Receives m_MenuActions, so it has to come after createMenuActionsAndHandler().
    m_CallMenu = std::make_unique<SessionCallMenu>(session, m_MenuActions);

    // The state is a set of bits, of which Room is tested here. A one-to-one session, and a tab
    // without a session, take their title through contactChanged().
    if (session && (session->getState() & CommunicationSession::Room))
        setRoomTitle();
    else
        contactChanged();

    if (session) {
        LOG_INFO << "Contact: " << session->getContact();
        m_OstrelPane->enableForSession();
        // Comes after enableForSession(): a web panel that becomes visible there hides the info
        // pane through the connection made in connectOstrelPane(), and for a group this shows the
        // info pane again.
        if (session->isGroup())
            setInfoPaneVisible(true);
    }

    // Falls back to DefaultRightPaneWidth as long as the application settings hold no width.
    m_RightPaneWidth = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                           .value(Zelcor::Setting::Keys::RightPaneWidth, DefaultRightPaneWidth)
                           .toInt();
    CHECKED_CONNECT(m_ContactSearch, &SessionContactSearch::contactModelChanged, this,
        &CommunicationSessionUiData::contactModelChanged);
    CHECKED_CONNECT(m_ContactSearch, &SessionContactSearch::selectionHandlerChanged, this,
        &CommunicationSessionUiData::selectionHandlerChanged);
    CHECKED_CONNECT(m_RoomApproval, &SessionRoomApproval::stateChanged, this,
        &CommunicationSessionUiData::roomApprovalStateChanged);
    // Runs after the signal is connected, so that a state found during the set-up is passed on as
    // roomApprovalStateChanged.
    m_RoomApproval->setUp();
    // Qt sends LanguageChange to the application and its windows, not to a plain QObject; the
    // subscription is what event() below depends on.
    QObjectLanguageChange::Subscribe(this);
}

// Children left to ~QObject() are deleted after this class's members are gone. The helpers named
// here go earlier, while the tab is still whole. A child deleted by hand leaves its parent's list,
// so it is not deleted twice.
CommunicationSessionUiData::~CommunicationSessionUiData()
{
    // Goes first because it was built on m_SessionParticipants, which has not been deleted at this
    // point.
    delete m_ParticipantMenus;
    // The open question goes unanswered with the session's UI.
    delete m_CloseConfirmation;
    // The session's provider must not outlive this object: the session only points at it.
    delete m_ActionsProvider;
    delete m_ShareWindows;
}

// Makes the provider of the session's own actions, with the session as their source, and hands it
// to the session. This object keeps the ownership. Without a factory neither side gets a provider.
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

// Unlike the session's provider, this one gets no action source here, keeps the parent it was
// created with and is not handed to the session.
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

// Needs the contacts manager as well, because the source is a contact created for this purpose.
// m_AttendedCallSource holds on to that contact, since the provider is given just a plain pointer.
// If one of the three is missing, no provider is made.
void CommunicationSessionUiData::createAttendedCallActionsProvider()
{
    if (!m_ProvidersFactory || !m_SessionManager || !m_SessionManager->contactsManager())
        return;
    m_AttendedCallActionsProvider = m_ProvidersFactory->createActionsProvider(this, false, nullptr);
    m_AttendedCallSource = m_SessionManager->contactsManager()->createContact(-1);
    m_AttendedCallActionsProvider->setActionSource(m_AttendedCallSource.data());
}

// The connections made directly here have the tab as receiver or context. closeUi() relies on that
// to cut them with a single disconnect(), so a new connection should keep to it.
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
    // Qt serves connections in the order in which they were made, so the tab's callChanged comes
    // before the refresh of the name below.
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
    // Runs again whenever the share changes; connectWebcollabSignals() makes unique connections,
    // so a repeated run does not double them.
    CHECKED_CONNECT(
        session, &CommunicationSession::webCollabChanged, this, &CommunicationSessionUiData::connectWebcollabSignals);
}

// Returns false when the user has to be asked first. True covers the other outcomes: the tab is
// about to hide while the call goes on, checkLiveMeetingUpdate() has taken over, or the session
// will be closed once control is back in the event loop. Without a session there is nothing to
// close.
bool CommunicationSessionUiData::closeUi()
{
    // Comes before all else, since the branches below end the chat, the share or the whole session
    // without asking.
    if (!canCloseWithoutConfirmation()) {
        LOG_INFO << "We have an ongoing call or share, are you sure you wish to close?";
        openCloseConfirmation(isGroupOrRoomOwner(), false);
        return false;
    }
    CommunicationSession* session = m_Session.data();
    // The session is neither closed nor disconnected in this branch, so its activated signal can
    // still ask for the window later.
    if (session && session->qviCallActive()) {
        // The call runs on the user's phone: only the chat and share end, the tab hides.
        m_CloseConfirmation->endAllButQviCall();
        // Hiding waits for the event loop too. With this as the context, the call is dropped if
        // the tab is deleted first.
        QTimer::singleShot(0, this, [this] { setUiShowMode(CommsUIDefs::NoUiShown); });
        return true;
    }
    // When this returns true, the session is neither disconnected nor closed by the steps below.
    if (checkLiveMeetingUpdate())
        return true;
    if (session) {
        // Cuts the connections from the session to this object, including lambdas that have it as
        // context, so that signals of the closing session no longer reach the tab. Connections
        // that the helper objects hold themselves are not affected.
        disconnect(session, nullptr, this, nullptr);
        // The caller is often a handler of this very tab: let it finish first.
        QTimer::singleShot(0, session, &CommunicationSession::close);
    }
    return true;
}

// Null for a tab without a session, so callers have to test the result.
QObject* CommunicationSessionUiData::sessionObject() const
{
    return m_Session.data();
}

// The provider is itself the item model. It is null if the tab was made without a factory.
QAbstractItemModel* CommunicationSessionUiData::actionsProviderModel() const
{
    return m_ActionsProvider;
}

QObject* CommunicationSessionUiData::attendedCallActionsProviderObject() const
{
    return m_AttendedCallActionsProvider;
}

// Taken from the factory once, at construction; a configuration the factory gets later does not
// show here.
QObject* CommunicationSessionUiData::configXmlObject() const
{
    return m_ConfigXML;
}

// The getters that go through m_ProvidersFactory hand out the factory's objects, which are not the
// tab's to delete. Without a factory the result is null.
QObject* CommunicationSessionUiData::profilePictureHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getProfilePictureHelper() : nullptr;
}

QObject* CommunicationSessionUiData::mediaAudioHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getMediaAudioHelper() : nullptr;
}

QObject* CommunicationSessionUiData::callClassificationsModel() const
{
    // A missing session manager or a missing controller leads to a null model, so each step of the
    // chain is tested.
    const Zelcor::Controllers::SecurityClassificationController* classifications
        = m_SessionManager ? m_SessionManager->securityClassificationController() : nullptr;
    return classifications ? classifications->getCallClassificationsModel() : nullptr;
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

QObject* CommunicationSessionUiData::deviceWatcher() const
{
    // Here a missing factory counts as an error and is asserted, while the neighbouring getters
    // quietly return null.
    ASSERT_RETURN_VALUE(m_ProvidersFactory, nullptr);
    return m_ProvidersFactory->getDeviceWatcher();
}

// Needs no null check: the constructor makes the pane for a tab with or without a session.
QObject* CommunicationSessionUiData::ostrelUrlLoaderObject() const
{
    return m_OstrelPane->urlLoader();
}

// Has to run before the constructor's setParticipants(), or changes signalled by that call would
// not reach the tab's listeners.
void CommunicationSessionUiData::connectParticipants()
{
    CHECKED_CONNECT(m_SessionParticipants, &SessionParticipants::participantsChanged, this,
        &CommunicationSessionUiData::participantsChanged);
    CHECKED_CONNECT(m_SessionParticipants, &SessionParticipants::groupedParticipantsChanged, this,
        &CommunicationSessionUiData::groupedParticipantsChanged);
    CHECKED_CONNECT(m_SessionParticipants, &SessionParticipants::participantsSortedNoGroupChanged, this,
        &CommunicationSessionUiData::participantsSortedNoGroupChanged);
}

// Requests for a menu leave through the tab's own signals, so listeners need to know the tab alone
// and not the helper behind it.
void CommunicationSessionUiData::connectParticipantMenus()
{
    CHECKED_CONNECT(m_ParticipantMenus, &SessionParticipantMenus::aboutToOpenMenu, this,
        &CommunicationSessionUiData::aboutToOpenMenu);
    CHECKED_CONNECT(
        m_ParticipantMenus, &SessionParticipantMenus::openMenu, this, &CommunicationSessionUiData::openMenu);
    CHECKED_CONNECT(m_ParticipantMenus, &SessionParticipantMenus::aboutToOpenOwnParticipantPopupMenu, this,
        &CommunicationSessionUiData::aboutToOpenOwnParticipantPopupMenu);
}

// m_CallPanes reports the changes, and here they become the tab's signals. A new flag in the
// helper needs its connection here to be noticed by listeners of the tab.
void CommunicationSessionUiData::connectCallPanes()
{
    CHECKED_CONNECT(m_CallPanes, &SessionCallPanes::addParticipantsVisibleChanged, this,
        &CommunicationSessionUiData::addParticipantsVisibleChanged);
    CHECKED_CONNECT(m_CallPanes, &SessionCallPanes::callTransferVisibleChanged, this,
        &CommunicationSessionUiData::callTransferVisibleChanged);
    CHECKED_CONNECT(m_CallPanes, &SessionCallPanes::callParkVisibleChanged, this,
        &CommunicationSessionUiData::callParkVisibleChanged);
    CHECKED_CONNECT(m_CallPanes, &SessionCallPanes::dialpadVisibleChanged, this,
        &CommunicationSessionUiData::dialpadVisibleChanged);
    CHECKED_CONNECT(m_CallPanes, &SessionCallPanes::callTransferButtonVisibleChanged, this,
        &CommunicationSessionUiData::callTransferButtonVisibleChanged);
    CHECKED_CONNECT(
        m_CallPanes, &SessionCallPanes::sovraMeErrorChanged, this, &CommunicationSessionUiData::sovraMeErrorChanged);
}

// The pane's signals are the tab's; the info pane and the web panel share the right pane.
void CommunicationSessionUiData::connectOstrelPane()
{
    CHECKED_CONNECT(
        m_OstrelPane, &SessionOstrelPane::enabledChanged, this, &CommunicationSessionUiData::ostrelEnabledChanged);
    CHECKED_CONNECT(
        m_OstrelPane, &SessionOstrelPane::visibleChanged, this, &CommunicationSessionUiData::ostrelVisibleChanged);
    // The rule works one way: showing the web panel hides the info pane, but hiding the panel does
    // not bring the info pane back from here.
    CHECKED_CONNECT(m_OstrelPane, &SessionOstrelPane::visibleChanged, this, [this](bool visible) {
        if (visible)
            setInfoPaneVisible(false);
    });
    CHECKED_CONNECT(m_OstrelPane, &SessionOstrelPane::contextualJsonChanged, this,
        &CommunicationSessionUiData::contextualJsonChanged);
    CHECKED_CONNECT(
        m_OstrelPane, &SessionOstrelPane::reloadComponent, this, &CommunicationSessionUiData::reloadComponent);
}

// Called by the set-up and again at each webCollabChanged, when some connections may already
// exist; hence the unique ones. Qt cannot recognise a repeated lambda, so the targets have to stay
// member functions.
void CommunicationSessionUiData::connectWebcollabSignals()
{
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    if (WebcollabNew* webcollab = SessionShareWindows::webcollabOf(session)) {
        UNIQUE_CONNECT(webcollab, &WebcollabNew::orskError, m_ShareNotices, &SessionShareNotices::onOrskError);
        UNIQUE_CONNECT(
            webcollab, &WebcollabNew::stateChanged, this, &CommunicationSessionUiData::webcollabStateChanged);
        // A change of the floor holder shares the slot of a state change, so
        // webcollabStateChanged() must not assume that the state is a new one.
        UNIQUE_CONNECT(
            webcollab, &WebcollabNew::isFloorHolderChanged, this, &CommunicationSessionUiData::webcollabStateChanged);
        UNIQUE_CONNECT(
            webcollab, &WebcollabNew::shareStopped, this, &CommunicationSessionUiData::onWebcollabShareStopped);
        // Looked up again on each run, because the session's share handler may have appeared or
        // been replaced since the last one.
        if (auto* handler = qobject_cast<Zelcor::Controllers::ShareHandler*>(session->getShareHandler()))
            UNIQUE_CONNECT(handler, &Zelcor::Controllers::ShareHandler::stoppedOnError, m_ShareNotices,
                &SessionShareNotices::onShareHandlerStoppedOnError);
    }
    // The session's own room, not entered, leaves room for an invitation to a share elsewhere.
    if (auto* external = qobject_cast<WebcollabExternal*>(session->getExternalWebCollab())) {
        UNIQUE_CONNECT(external, &WebcollabExternal::invitationReceived, m_ShareNotices,
            &SessionShareNotices::handleExternalShareInvitation);
    }
}

// Reads the session's present share and not the sender. A late signal from a former share
// therefore acts on the present one, or does nothing if there is none.
void CommunicationSessionUiData::webcollabStateChanged()
{
    const WebcollabNew* webcollab = SessionShareWindows::webcollabOf(m_Session);
    if (!webcollab)
        return;
    // The capture session is up again: an earlier error no longer holds.
    const Zelcor::Webcollab::SubSession* capture = webcollab->getOrskSession();
    // A state other than Connected leaves the error as it is, so the message stays until the
    // capture session is really up.
    if (capture && capture->getState() == Zelcor::Webcollab::SubSession::Connected)
        m_ShareNotices->setOrskError(QString());
    // Runs whether or not a capture session exists, and after an outdated error has been cleared.
    m_ShareWindows->followShareState();
}

// The share windows and notices speak as the tab.
void CommunicationSessionUiData::connectShare()
{
    CHECKED_CONNECT(m_ShareWindows, &SessionShareWindows::shareDialogVisibleChanged, this,
        &CommunicationSessionUiData::shareDialogVisibleChanged);
    // The session's activated signal, the contact card and the share windows all ask for the
    // window through this one signal, with the same argument.
    CHECKED_CONNECT(
        m_ShareWindows, &SessionShareWindows::showWindowRequested, this, [this] { emit showAndActivateWindow(false); });
    CHECKED_CONNECT(
        m_ShareNotices, &SessionShareNotices::orskErrorChanged, this, &CommunicationSessionUiData::orskErrorChanged);
    CHECKED_CONNECT(m_ShareNotices, &SessionShareNotices::alertWindow, this, &CommunicationSessionUiData::alertWindow);
    CHECKED_CONNECT(m_ShareNotices, &SessionShareNotices::currentSharerChanged, this,
        &CommunicationSessionUiData::currentSharerChanged);
}

// The base class gets the event in every case. QObject::event() also carries out queued calls and
// deleteLater(), which would stop working for this object if events ended here.
bool CommunicationSessionUiData::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ContactSearch->retranslate();
    return TabData::event(event);
}

// The card is made in the constructor even without a session, so it is used without a null check.
QObject* CommunicationSessionUiData::contactCardDataObject() const
{
    return m_ContactCard->data();
}

void CommunicationSessionUiData::handleChangeRoomApprovalState(bool approved)
{
    LOG_DEBUG << "emit changeRoomApprovalState";
    // The state is read at the moment of sending and goes out together with the answer. Nothing in
    // m_RoomApproval is changed here; acting on the answer is left to the receivers of the signal.
    emit changeRoomApprovalState(m_RoomApproval->state(), approved);
}

} // namespace Utils
