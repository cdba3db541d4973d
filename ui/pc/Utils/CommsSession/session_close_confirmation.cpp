// Utils::SessionCloseConfirmation: whether closing the session's UI or quitting from it must be
// confirmed, the confirmation window with texts that fit the session, and what a confirmed close
// or quit does.

#include "Utils/CommsSession/session_close_confirmation.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_id.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/tab_data.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/qml_window_traits.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace Utils {

namespace {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
using CoreSettings = Zelcor::Setting::Settings;
using Zelcor::Webcollab::WebcollabNew;

} // namespace

// Decides whether leaving a session needs a question, asks it, and carries out the answer. quit()
// either goes straight on or calls open(), which shows one window at a time and stores in the
// window's data whether confirming means quit (1) or close (0). The window's signals lead to
// onConfirmed() or onRejected(), and both clear m_Dialog, whose null state means that no question
// is pending. An available update is checked before a quit or a close is carried out.
SessionCloseConfirmation::SessionCloseConfirmation(
    TabData* tab, CommunicationSession* session, Providers::Factory* factory)
    : QObject(tab)
    , m_Tab(tab)
    , m_Session(session)
    , m_ProvidersFactory(factory)
{ }

// The question is about this session: it goes with it, unanswered.
SessionCloseConfirmation::~SessionCloseConfirmation()
{
    if (!m_Dialog)
        return;
    // Disconnected first, so that closing the window cannot call back into an object that is being
    // destroyed.
    disconnect(m_Dialog.data(), nullptr, this, nullptr);
    m_Dialog->closeMessage();
}

// Asks unless the user switched the question off (user setting 36). An owner's group may close
// while no call runs and no share does (a share goes on by itself in the UCaaS variant); any other
// session while no call runs or its call runs through the user's phone.
bool SessionCloseConfirmation::canCloseWithoutConfirmation() const
{
    // A user who never stored this setting gets true, and so is asked.
    if (!CoreSettings(Zelcor::Setting::SettingKey::User)
             .value(Zelcor::Setting::Keys::ConfirmCloseActiveSession, true)
             .toBool())
        return true;
    const CommunicationSession* session = m_Session.data();
    const bool callActive = session && session->callActive();
    // An owner sharing to a group without a call is asked, except in the UCaaS variant. A group
    // the user does not own falls through to the last rule, where a share plays no part.
    if (session && session->isGroup() && isGroupOrRoomOwner())
        return !callActive && (!isShareInProgress() || CoreSettings::isUCaaSVariant());
    // Without a session callActive is false, so the UI may close.
    return !callActive || isCallOfKind2Or5();
}

bool SessionCloseConfirmation::isGroupOrRoomOwner() const
{
    const CommunicationSession* session = m_Session.data();
    return session && session->isSessionOwner() && (session->isGroup() || session->isMyRoomSession());
}

// The user's own floor in a joined room is no share of anyone's.
bool SessionCloseConfirmation::isShareInProgress() const
{
    // A session without web collaboration, or with another type of it, gives null here and counts
    // as not sharing.
    const auto* share = m_Session ? qobject_cast<const WebcollabNew*>(m_Session->getWebCollab()) : nullptr;
    if (!share)
        return false;
    const int state = share->getState();
    // Joined with the floor held gives false; Joined without the floor gives true, as does any
    // other state except None and Error.
    return state != WebcollabNew::None && state != WebcollabNew::Error
        && !(state == WebcollabNew::Joined && share->isFloorHolder());
}

bool SessionCloseConfirmation::isCallOfKind2Or5() const
{
    const CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr;
    // No call also gives false, so a caller that needs to tell the two cases apart must check
    // callActive as well.
    if (!call)
        return false;
    const int kind = call->getCallKind();
    return kind == CallBasePtr::QviKind || kind == CallBasePtr::QviConferenceKind;
}

QString SessionCloseConfirmation::text(bool liveMeeting, bool owner) const
{
    const QString endsYourCall = tr("Closing this tab/window will end your call.");
    if (liveMeeting) {
        if (!owner)
            return tr("Are you sure you want to leave the meeting?");
        return CoreSettings::isUCaaSVariant()
            ? endsYourCall
            : tr("The meeting will continue after you leave.\nTo end the meeting select End Meeting from Meeting "
                 "menu.\n\nAre you sure you want to leave the meeting?");
    }
    const CommunicationSession* session = m_Session.data();
    // The order of the tests matters: from here on a call is active that closing would affect, so
    // the texts below can all speak of calls. Before that point only sharing is mentioned.
    if (!session || !session->callActive() || isCallOfKind2Or5())
        return tr("Sharing for participants may be affected.\nDo you still want to end this communication?");
    if (isShareInProgress())
        return tr("Calls and sharing for participants may be affected.\nDo you still want to end this communication?");
    if (session->isGroup() && owner)
        return tr("Calls for participants may be affected.\nDo you still want to end this communication?");
    // Reached with an active call and no share, when the session is no group or the user does not
    // own it.
    return endsYourCall;
}

void SessionCloseConfirmation::open(bool owner, bool quit)
{
    // A second request reuses the open window with the title and text of the first one; only the
    // stored quit choice is replaced.
    if (m_Dialog) {
        m_Dialog->raise();
        m_Dialog->activateWindow();
    } else {
        LOG_INFO << "Querying confirmation!";
        const CommunicationSession* session = m_Session.data();
        const bool liveMeeting = session && session->isLiveMeetingSession();
        // In a live meeting only an owner in the UCaaS variant ends the communication. A guest
        // there, or an owner in another variant, gets the "Leave Meeting" title and button.
        const bool endingCommunication = !liveMeeting || (owner && CoreSettings::isUCaaSVariant());
        const QString title = endingCommunication ? tr("Ending Communication") : tr("Leave Meeting");
        m_Dialog = Dialogs::MessageWindow::showMessage(
            title, text(liveMeeting, owner), isAlwaysOnTop(), QDialogButtonBox::Cancel, false, false);
        // The default for a communication that is neither a room nor a group. The room is tested
        // before the group, so a session that is both says "Leave Room".
        QString confirm = tr("End Call");
        if (!endingCommunication)
            confirm = tr("Leave Meeting");
        else if (session && session->isMyRoomSession())
            confirm = tr("Leave Room");
        else if (session && session->isGroup())
            confirm = tr("Leave Group");
        m_Dialog->addButton(confirm, QDialogButtonBox::AcceptRole, true);
        CHECKED_CONNECT(
            m_Dialog.data(), &Dialogs::MessageWindow::messageAccepted, this, &SessionCloseConfirmation::onConfirmed);
        CHECKED_CONNECT(
            m_Dialog.data(), &Dialogs::MessageWindow::messageRejected, this, &SessionCloseConfirmation::onRejected);
    }
    // A later request while the window is open decides what confirming does.
    m_Dialog->setData(QVariant::fromValue(quit ? 1u : 0u));
}

void SessionCloseConfirmation::quit()
{
    if (!canCloseWithoutConfirmation()) {
        LOG_INFO << "We have an ongoing call or share, are you sure you wish to quit?";
        open(isGroupOrRoomOwner(), true);
        return;
    }
    // When the update check returns true, the application is not quit from here.
    if (!checkLiveMeetingUpdate())
        triggerQuit();
}

void SessionCloseConfirmation::triggerQuit()
{
    Utils::ApplicationServices* app = Utils::ApplicationServices::current();
    Providers::MenuActionProvider* provider = app ? app->getMenuActionProvider() : nullptr;
    QPointer<QAction> action = provider ? provider->getAction(Providers::MenuActionId::ActionQuit) : nullptr;
    if (!action)
        return;
    // Deferred so that the calling handler returns before Quit runs. The action is also the
    // timer's context object, so nothing is called if it is destroyed in the meantime.
    QTimer::singleShot(0, action, [action] { action->trigger(); });
}

void SessionCloseConfirmation::onConfirmed()
{
    LOG_INFO << "Confirmed!";
    bool quit = false;
    if (m_Dialog) {
        // Read before the window is let go, as the choice is stored nowhere else.
        quit = m_Dialog->data().toUInt() == 1;
        // The window is still delivering its signal, so it must not be deleted directly. Clearing
        // the pointer at once makes a new request build a new window instead of raising the one
        // about to go.
        m_Dialog->deleteLater();
        m_Dialog = nullptr;
    }
    // Comes before both outcomes, so an update holds back a confirmed quit as well as a confirmed
    // close.
    if (checkLiveMeetingUpdate())
        return;
    if (quit) {
        triggerQuit();
        return;
    }
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    // Closing the session here would not leave the phone call running, so only the other parts end
    // and the tab's UI is hidden.
    if (session->qviCallActive()) {
        endAllButQviCall();
        m_Tab->setUiShowMode(CommsUIDefs::NoUiShown);
        return;
    }
    session->close();
}

void SessionCloseConfirmation::onRejected()
{
    if (m_Dialog)
        m_Dialog->deleteLater();
    m_Dialog = nullptr;
}

void SessionCloseConfirmation::endAllButQviCall()
{
    // Used without a null check: the caller must make sure that the session still exists.
    CommunicationSession* session = m_Session.data();
    session->closeWebcollab();
    if (session->getChatInterface())
        session->closeChat();
}

bool SessionCloseConfirmation::checkLiveMeetingUpdate() const
{
    if (!CoreSettings::isLiveMeetingVariant())
        return false;
    Utils::ApplicationServices* app = Utils::ApplicationServices::current();
    return app && app->checkForUpdate();
}

bool SessionCloseConfirmation::isAlwaysOnTop() const
{
    // The live-meeting variant asks the tab's own window, the others ask the providers' factory;
    // without a factory the answer is false.
    if (CoreSettings::isLiveMeetingVariant()) {
        return isQmlWindowAlwaysOnTop(m_Tab->getWindow());
    }
    return m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
}

} // namespace Utils
