/*
 * Sets up the session's shared helpers when the factory is made and afterwards mainly reacts to
 * signals. Providers created here send their triggered actions back to the factory's slots, the
 * call-settings handler starts a fresh decision on whether call settings are usable, and presence,
 * chat-line and offline-mode changes recompute the availability flag. Presence and audio support
 * are switched by configFlag, which reads the session's configuration, so a null session or a
 * missing configuration leaves them off.
 */
#include "Providers/provider_factory.h"

#include "Dialogs/message_window.h"
#include "Providers/media_audio_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Providers/provider_configuration.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/app_logging.h"
#include "Utils/default_apps.h"
#include "Utils/presence_helper.h"
#include "zelcor/actions/email_enabler.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/device_watcher.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <algorithm>
#include <iterator>

namespace Providers {
namespace {

namespace Ids = Zelcor::Configuration::Ids;
using Zelcor::Sessions::SessionManagerBase;

// Without these the call settings cannot be used at all.
const int callSettingsUsableIds[]
    = { Ids::CallSettingsEnabled, Ids::CallSettingsEditable, Ids::CallSettingsActionsEnabled };
// Each is one call service the server offers.
const int callServiceOfferedIds[] = { Ids::DoNotDisturbOffered, Ids::CallForwardingAlwaysOffered,
    Ids::SimultaneousRingOffered, Ids::CallForwardingNoAnswerOffered, Ids::CallForwardingBusyOffered,
    Ids::CallWaitingOffered, Ids::RemoteOfficeOffered, Ids::AnonymousCallRejectionOffered, Ids::AnywhereOffered };

} // namespace

// The session may be null, so the accesses here are guarded and configFlag then answers false. The
// contacts must be stored before createPresenceObjects runs, as it looks up the user's own entry
// in them.
Factory::Factory(SessionManagerBase* session, Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
    Utils::CommunicationsWindowManager* windowManager, QObject* parent)
    : Zelcor::Actions::ActionsProviderFactory(session, parent)
    , m_Contacts(contacts)
    , m_CommsWindowMgr(windowManager)
{
    m_ConfigXml = new ConfigXML(session, this);
    m_ProfilePictureHelper = new ProfilePictureHelper(session, this);
    m_CommunicationSessionUiHelper = new Utils::CommunicationSessionUiHelper(session, getCallServicesEnabler(), this);

    Zelcor::MediaEngine::CallController* calls = session ? session->callController() : nullptr;
    // Either kind of call counts: with audio calls off and video calls on, the audio helper is
    // still created if the engine has an audio handler.
    const bool audio = configFlag(Ids::AudioCallsEnabled) || configFlag(Ids::VideoCallsEnabled);
    if (Zelcor::MediaEngine::IMediaHandlerAudio* handler = audio && calls ? calls->GetMediaHandlerAudio() : nullptr)
        m_MediaAudioHelper = new MediaAudioHelper(handler, this);
    // Depends only on the call controller, so the watcher is made even when both call flags are
    // off.
    if (calls)
        m_DeviceWatcher = new Zelcor::MediaEngine::DeviceWatcher(
            calls->GetMediaHandlerAudio(), calls->GetMediaHandlerVideo(), this);

    if (Zelcor::Services::CallSettingsHandler* callSettings = session ? session->getCallSettingsHandler() : nullptr)
        CHECKED_CONNECT(callSettings, &Zelcor::Services::CallSettingsHandler::servicesReady, this,
            &Factory::onCallSettingsServicesReady);
    // The servicesReady slot uses this enabler without a null check, so it must exist before that
    // signal is delivered.
    m_CallSettingsEnabler = new Utils::AggregationEnabler(true, this);

    if (configFlag(Ids::PresenceEnabled))
        createPresenceObjects();

    // Queued, so the message is raised from the event loop after the emitting code has returned,
    // not in the middle of it.
    if (Zelcor::Controllers::CommsSessionController* comms = session ? session->commsSessionController() : nullptr)
        CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::groupCommunicationError, this,
            &Factory::cbGroupCommunicationError, Qt::QueuedConnection);

    // The system is asked once, while the factory is constructed; a default mail program chosen
    // later does not pass through here.
    if (Zelcor::Actions::EmailEnabler* email = getDefaultEmailAppEnabler())
        email->setDefaultMailApp(Utils::DefaultApps::isDefaultAppSetForProtocol(QStringLiteral("mailto")));
}

Factory::~Factory() = default;

// Runs only after configFlag has found presence enabled, which proves that the session exists; the
// unchecked uses of m_Session below rest on that.
void Factory::createPresenceObjects()
{
    // Contact id 0 is the user's own entry. Without contacts, or without presence data on that
    // entry, the presence helper stays null while the connections further down are still made.
    const Zelcor::Contacts::ContactPtr own = m_Contacts ? m_Contacts->getContact(0) : Zelcor::Contacts::ContactPtr();
    if (Zelcor::Presence::PresenceData* presence = own ? own->getPresenceData() : nullptr) {
        m_PresenceHelper = Utils::PresenceHelper::createForSession(m_Session, this);
        CHECKED_CONNECT(presence, &Zelcor::Presence::PresenceData::initialPresenceReceivedChanged, this,
            &Factory::updateAvailabilityMenuEnabled);
    }
    if (Zelcor::Controllers::IPresenceController* presenceCtrl = m_Session->presenceController())
        CHECKED_CONNECT(presenceCtrl, &Zelcor::Controllers::IPresenceController::offlineModeChanged, this,
            &Factory::updateAvailabilityMenuEnabled);
    if (Zelcor::Sessions::SubSession* xmppSession = m_Session->getXmppSession()) {
        CHECKED_CONNECT(
            xmppSession, &Zelcor::Sessions::SubSession::stateChanged, this, &Factory::updateAvailabilityMenuEnabled);
        // The connections report only later changes, so a chat line that is already connected is
        // taken into account here.
        updateAvailabilityMenuEnabled();
    }
}

bool Factory::configFlag(int id) const
{
    // A missing session, a missing configuration and a flag that is off all look the same to the
    // caller.
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    return config && config->value(id).toBool();
}

Zelcor::Actions::Provider* Factory::createActionsProvider(
    QObject* parent, bool sessionEnablers, const Zelcor::Configuration::Config* config)
{
    // The base class makes the provider; both connections are in place before it is returned, so
    // an action the caller runs on it reaches these slots.
    Zelcor::Actions::Provider* p = ActionsProviderFactory::createActionsProvider(parent, sessionEnablers, config);
    CHECKED_CONNECT(p, &Zelcor::Actions::Provider::actionTriggered, this, &Factory::onActionTriggered);
    CHECKED_CONNECT(
        p, &Zelcor::Actions::Provider::actionConfirmationRequired, this, &Factory::onActionConfirmationRequired);
    return p;
}

Utils::CommunicationsWindowManager* Factory::getCommunicationsWindowManager() const
{
    return m_CommsWindowMgr.data();
}

bool Factory::isWindowAlwaysOnTop() const
{
    ASSERT_RETURN_VALUE(m_CommsWindowMgr, false);
    return m_CommsWindowMgr->isAnyWindowAlwaysOnTop();
}

void Factory::setWindowAlwaysOnTop(bool alwaysOnTop)
{
    if (m_PresenceHelper)
        m_PresenceHelper->setWindowFlags(alwaysOnTop);
}

void Factory::showProfilePhotosTriggered(bool show)
{
    m_ProfilePictureHelper->setShowProfilePictures(show);
}

void Factory::cbGroupCommunicationError(int max, bool existingSession)
{
    // With a limit of 10, a new session gets the text about starting with more than 10 contacts
    // and an existing one the text about adding more than 10. An existing session with max 0 has
    // no room left, so its text names no number.
    QString text;
    if (!existingSession) {
        //: ERROR DESCRIPTION GENERIC ERROR when adding participants to group communication and exceeding maximum limit.
        text = tr("Initiating group communication failed. You cannot select more than %1 contacts to start a group "
                  "communication with. Check your selection and try again.")
                   .arg(max);
    } else if (max > 0) {
        //: ERROR DESCRIPTION GENERIC ERROR when adding participants to group communication and exceeding maximum limit.
        text = tr("Failed to add contacts to the communication. You cannot add more than %1 contacts to your group "
                  "communication. Check your selection and try again.")
                   .arg(max);
    } else {
        //: ERROR DESCRIPTION GENERIC ERROR when adding participants to group communication and exceeding maximum limit.
        text = tr("Failed to add contacts to the communication. You cannot add any more contacts to your group "
                  "communication.");
    }
    //: ERROR TITLE for GENERIC ERROR when adding participants to group communication and exceeding maximum limit.
    const QString title = tr("Error");
    Dialogs::MessageWindow::showMessageDelayed(
        title, text, isWindowAlwaysOnTop(), 0, QDialogButtonBox::Ok, false, true, nullptr);
}

void Factory::onCallSettingsServicesReady()
{
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    // Without a configuration this is true, but offered stays false below, so the result is still
    // off.
    const bool usable = !config
        || std::all_of(std::begin(callSettingsUsableIds), std::end(callSettingsUsableIds),
            [config](int id) { return config->value(id).toBool(); });
    // One session-state vote at a time: each answer of the server replaces the last one.
    delete m_CallSettingsWatcher.data();
    // The call-settings actions also follow the web-services sub-session.
    m_CallSettingsWatcher
        = new Utils::SessionStateWatcherEnabler(m_Session, Utils::SessionStateWatcherEnabler::EQviSession, this);

    const bool handler = m_Session && m_Session->getCallSettingsHandler();
    bool offered = false;
    // One offered service is enough: with the three usable flags on and only call waiting offered,
    // the result is on. With one usable flag off, the services are not looked at.
    if (handler && usable && config)
        offered = std::any_of(std::begin(callServiceOfferedIds), std::end(callServiceOfferedIds),
            [config](int id) { return config->value(id).toBool(); });
    m_CallSettingsEnabler->setEnabledBySender(handler && usable && offered, this);
    m_CallSettingsWatcher->connect(m_CallSettingsEnabler);
}

void Factory::updateAvailabilityMenuEnabled()
{
    // Without a session or presence controller the last value stays. No signal is sent, so readers
    // have to ask isAvailabilityMenuEnabled again.
    if (m_Session && m_Session->presenceController())
        m_AvailabilityMenuEnabled = Utils::PresenceHelper::availabilityMenuAllowed(m_Session);
}

} // namespace Providers
