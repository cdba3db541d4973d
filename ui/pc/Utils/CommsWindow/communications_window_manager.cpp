// CommunicationsWindowManager: set-up, look-ups and what the application asks about a call's
// controls. Sessions are in communications_window_manager_sessions.cpp, showing them in
// communications_window_manager_show.cpp, attention in communications_window_manager_alerts.cpp.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Models/communications_model.h"
#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/window_manager_chat_helper.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/style_access.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/native_event_observer.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

using Zelcor::Controllers::CommsSessionController;

CommunicationsWindowManager::CommunicationsWindowManager(NotificationManager* notificationManager,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Preferences::Watcher* watcher)
    : m_CommsModel(new Models::CommunicationsModel(this))
    , m_TabbedCommsModel(new Models::TabbedCommunicationsModel(this))
    , m_NotificationManager(notificationManager)
    , m_Contacts(contacts)
{
    // Only what works without a session is set up here; the connections to the session's
    // controllers wait for Initialize().
    createHelpers(watcher);
    CHECKED_CONNECT(m_TabbedCommsModel, &Models::TabbedCommunicationsModel::commsTabAttached, this,
        &CommunicationsWindowManager::onCommsTabAttached);
    auto* application = Utils::ApplicationServices::current();
    // Without an application object or an observer the manager still works, but hears nothing of
    // desktop visibility changes.
    if (Zelcor::Utils::NativeEventObserver* observer = application ? application->getNativeEventObserver() : nullptr)
        CHECKED_CONNECT(observer, &Zelcor::Utils::NativeEventObserver::desktopVisibleChanged, this,
            &CommunicationsWindowManager::onDesktopVisibleChanged);
}

CommunicationsWindowManager::~CommunicationsWindowManager()
{
    // Each window leaves the list before it is deleted, so code running during the deletion does
    // not find it in m_CommsWindows. An entry whose window is already gone is null, and deleting
    // null does nothing.
    while (!m_CommsWindows.isEmpty())
        delete m_CommsWindows.takeLast().data();
    delete m_VoiceMailContact.data();
}

// Fails only for a null session. One without a communication or web collaboration controller still
// counts as initialised, just without the connections that depend on it. Meant to run once: a
// second call would connect the lambdas again, and their reactions would then run twice.
bool CommunicationsWindowManager::Initialize(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory)
{
    // Stored before the helpers are initialised, because session() and configFlag() answer from
    // this member.
    m_Session = session;
    m_ProvidersFactory = factory;
    ASSERT_RETURN_VALUE(session, false);
    initializeHelpers();
    if (CommsSessionController* controller = session->commsSessionController()) {
        CHECKED_CONNECT(
            controller, &CommsSessionController::sessionCreated, this, &CommunicationsWindowManager::sessionCreated);
        // The controller announces every new session ready, incoming ones included: only a session
        // already shown comes forward, so the creation rules above decide what shows.
        CHECKED_CONNECT(controller, &CommsSessionController::sessionReady, this, [this](CommunicationSession* ready) {
            // A session without UI data gives null here, which isCommsUiShown() takes as not
            // shown.
            if (isCommsUiShown(getCommsUiDataForSession(ready)))
                showCommsUi(ready, false);
        });
        CHECKED_CONNECT(controller, &CommsSessionController::failedToAddContacts, m_ChatHelper,
            &WindowManagerChatHelper::failedToAddContacts);
        CHECKED_CONNECT(controller, &CommsSessionController::changeOstrelVisibility, this,
            &CommunicationsWindowManager::onChangeOstrelVisibility);
    }
    // The main window is made after this manager, so it is looked up when a room is made.
    CHECKED_CONNECT(m_ChatHelper, &WindowManagerChatHelper::projectRoomCreated, this, [] {
        if (QML::MainWindow* window = mainWindow())
            window->showRoomsList();
    });
    initMWI();
    m_WebcollabController = session->webcollabController();
    if (m_WebcollabController) {
        if (StyleAccess* style = StyleAccess::current())
            style->connectColorsChanged(this, [this] { onStyleChanged(); });
        // Called directly once, so that the present style is taken up without waiting for the next
        // change of colours.
        onStyleChanged();
    }
    return true;
}

Zelcor::Sessions::SessionManagerBase* CommunicationsWindowManager::session() const
{
    return m_Session.data();
}

QML::MainWindow* CommunicationsWindowManager::mainWindow()
{
    const auto* application = Utils::ApplicationServices::current();
    return application ? application->getMainWindow().data() : nullptr;
}

// A flag reads as false before Initialize() has set the session and also when the session has no
// configuration, so callers cannot tell "off" from "not known yet".
bool CommunicationsWindowManager::configFlag(int id) const
{
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    return config && config->value(id).toBool();
}

// An unknown session gives null; isCommsUiShown() and detachedWindow() both accept that, so their
// callers can pass the result straight on.
CommunicationSessionUiData* CommunicationsWindowManager::getCommsUiDataForSession(
    const CommunicationSession* session) const
{
    return m_UiDatas.value(session, nullptr);
}

QList<CommunicationSessionUiData*> CommunicationsWindowManager::getCommsUiDatas() const
{
    return m_UiDatas.values();
}

// The map is keyed by session, so a call id is found by walking through the entries and comparing
// it with the call each session has at this moment. An id that belongs to none of them gives null,
// which the dialpad and control queries below treat as "no controls".
CommunicationSessionUiData* CommunicationsWindowManager::getUiDataForCallId(int callId) const
{
    for (CommunicationSessionUiData* uiData : m_UiDatas) {
        const CommunicationSession* session = uiData->getSession();
        if (session && session->getCall() && session->getCall()->getCallId() == callId)
            return uiData;
    }
    return nullptr;
}

QML::Window* CommunicationsWindowManager::getCommsWindowForSession(const CommunicationSession* session) const
{
    return detachedWindow(getCommsUiDataForSession(session));
}

// A window is returned only if the session is shown in a window of its own and that window is in
// m_CommsWindows. A session shown in a tab gives null, even though it has a UI.
QML::Window* CommunicationsWindowManager::detachedWindow(const CommunicationSessionUiData* uiData) const
{
    if (!uiData || uiData->getUiShowMode() != CommsUIDefs::ShownInWindow)
        return nullptr;
    for (const QPointer<QML::Window>& window : m_CommsWindows) {
        // The list holds guarded pointers: a window deleted elsewhere leaves a null entry behind,
        // which has to be skipped.
        if (window && window.data() == uiData->getWindow())
            return window.data();
    }
    return nullptr;
}

bool CommunicationsWindowManager::isAnyWindowAlwaysOnTop() const
{
    for (const QPointer<QML::Window>& window : m_CommsWindows) {
        if (window && window->isAlwaysOnTop())
            return true;
    }
    return false;
}

// Shown means that the UI has a place in a window or a tab. Whether the user can see it at the
// moment is a separate question, answered by uiVisible().
bool CommunicationsWindowManager::isCommsUiShown(const CommunicationSessionUiData* uiData)
{
    return uiData && uiData->getUiShowMode() != CommsUIDefs::NoUiShown;
}

bool CommunicationsWindowManager::activateDialpad(int callId)
{
    CommunicationSessionUiData* uiData = getUiDataForCallId(callId);
    // Hidden controls are not brought up for the dialpad; false tells the caller that nothing was
    // changed.
    if (!uiData || !uiData->uiVisible())
        return false;
    switch (uiData->getUiShowMode()) {
    case CommsUIDefs::ShownInWindow:
    case CommsUIDefs::ShownInTab:
        uiData->setDialpadVisible(true);
        return true;
    case CommsUIDefs::NoUiShown:
        return false;
    }
    // Reached only with a mode outside the three handled ones. The switch has no default branch,
    // which lets a compiler point out a mode added to the enum later.
    LOG_ERROR << "false failed";
    return false;
}

bool CommunicationsWindowManager::areCommunicationControlsVisible(int callId) const
{
    const CommunicationSessionUiData* uiData = getUiDataForCallId(callId);
    return uiData && uiData->uiVisible();
}

// Visible controls give true and come forward only if activate is set. For hidden ones nothing is
// opened here: without activate the answer is false, with it the answer depends on the setting and
// the kind of call. A hidden audio-only call with ShowAudioOnlyCalls off gives false; with the
// flag on, or for a call that is not audio only, it gives true.
bool CommunicationsWindowManager::ensureCommunicationControlsAreVisible(int callId, bool activate)
{
    CommunicationSessionUiData* uiData = getUiDataForCallId(callId);
    if (!uiData)
        return false;
    if (uiData->uiVisible()) {
        if (activate)
            emit uiData->showAndActivateWindow(true);
        return true;
    }
    if (!activate)
        return false;
    const CommunicationSession* session = uiData->getSession();
    ASSERT_RETURN_VALUE(session, false);
    return configFlag(Zelcor::Configuration::Ids::ShowAudioOnlyCalls) || !session->isOnlyAudioCall();
}

} // namespace Utils
