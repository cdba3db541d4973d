/*
 * Sets up a signed-in demo session for tests of session actions and brings calls and chats into a
 * known state. The constructor prepares the service data, and start() then signs in and builds the
 * factory, so it has to succeed before the other helpers are used. Calls are placed or offered
 * through waitForSession(), which returns the session they create, and are then driven until they
 * are active. Helpers that return a session give null when a step fails or takes too long.
 * endAll() closes what is open and empties the recorder, so a test can go on from a clean count.
 */
#include "session_actions_fixture.h"

#include "created_sessions.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

namespace Fixture {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

SessionActions::SessionActions(const std::function<void(Zelcor::Simulation::ServiceData&)>& edit)
{
    Zelcor::Simulation::ServiceData data
        = TestSupport::SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
    // The caller changes the data before the simulated session is made from it; an empty function
    // leaves it as read.
    if (edit)
        edit(data);
    m_Simulated = std::make_unique<TestSupport::SimulatedSession>(data, QStringLiteral("demo"));
}

namespace {

// Makes the UI data of every session but shows no window.
class QuietWindowManager : public Utils::CommunicationsWindowManager
{
public:
    using CommunicationsWindowManager::CommunicationsWindowManager;
    // The base class opens the communication windows through this call. Leaving it empty keeps the
    // rest of the manager at work without anything on screen.
    void showCommsUi(Zelcor::Controllers::CommunicationSession*, bool) override { }
};

} // namespace

SessionActions::~SessionActions()
{
    // The window manager was given the notifications, the session and the factory as plain
    // pointers, so it goes first, and the simulated session they all rest on goes last.
    m_WindowManager.reset();
    m_Factory.reset();
    m_Notifications.reset();
    m_Simulated.reset();
}

bool SessionActions::start(bool withWindowManager)
{
    // Signing in is not enough: the contacts arrive later, and the factory is built only once the
    // roster is there.
    if (!m_Simulated->start() || !QTest::qWaitFor([this] { return session()->contactsManager()->isRosterReceived(); }))
        return false;
    if (withWindowManager) {
        m_Notifications = std::make_unique<NotificationManager>();
        m_WindowManager
            = std::make_unique<QuietWindowManager>(m_Notifications.get(), session()->contactsManager(), nullptr);
    }
    // The two need each other: the factory takes the manager's pointer when it is built, and the
    // manager gets the factory afterwards in Initialize(). Without a manager the pointer is null
    // and start() succeeds at this point.
    m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), m_WindowManager.get());
    return !m_WindowManager || m_WindowManager->Initialize(session(), m_Factory.get());
}

Zelcor::Simulation::Recorder* SessionActions::recorder() const
{
    return m_Simulated->server()->recorder();
}

Zelcor::Controllers::CommsSessionController* SessionActions::comms() const
{
    return session()->commsSessionController();
}

Zelcor::Configuration::Config* SessionActions::config() const
{
    return session()->config();
}

CommunicationSession* SessionActions::waitForSession(const std::function<bool()>& offer)
{
    // Starts watching before the offer is made, because the session may be created while offer()
    // is still running.
    TestSupport::CreatedSessions created(comms());
    // A session that is already there is taken at once; otherwise up to 1000 ms are allowed. An
    // offer that returns false is not waited for.
    if (!offer() || (created.isEmpty() && !created.wait(1000)))
        return nullptr;
    return created.first();
}

CommunicationSession* SessionActions::placeAnsweredCall(const QString& address, int callActionType)
{
    CommunicationSession* placed
        = waitForSession([this, address, callActionType] { return comms()->createCall(address, callActionType); });
    // The call may not be attached to the session yet, so it is tested for null on each poll
    // before its state is read.
    if (!placed || !QTest::qWaitFor([placed] {
            return placed->getCall() && placed->getCall()->getCallState() == CallBasePtr::InACall;
        }))
        return nullptr;
    return placed;
}

CommunicationSession* SessionActions::answerCallFrom(const QString& fromId, const QString& divertedFromId)
{
    CommunicationSession* offered = waitForSession([this, fromId, divertedFromId] {
        // An empty second id means a direct call; otherwise the call arrives as one diverted from
        // that person.
        return divertedFromId.isEmpty() ? driver()->offerIncomingCall(fromId)
                                        : driver()->offerDivertedCall(fromId, divertedFromId);
    });
    if (!offered || !offered->getCall())
        return nullptr;
    CallBasePtr* call = offered->getCall();
    call->accept();
    // With another call active the user confirms; that call is held.
    if (call->getCallState() == CallBasePtr::IncomingWaiting)
        call->cbCallConfirmed();
    // Accepting only starts the change of state, so the session is handed out once the call is
    // really active.
    if (!QTest::qWaitFor([call] { return call->getCallState() == CallBasePtr::InACall; }))
        return nullptr;
    return offered;
}

CommunicationSession* SessionActions::acceptChatFrom(const QString& fromId)
{
    const QString text = QStringLiteral("Hello");
    CommunicationSession* found = nullptr;
    if (!driver()->sendChat(fromId, text))
        return nullptr;
    const bool arrived = QTest::qWaitFor([this, &found] {
        for (CommunicationSession* candidate : comms()->commsList()) {
            // Sessions with a call are passed over, so a chat that belongs to an open call is not
            // mistaken for the new one. If several match, the last in the list is taken.
            if (candidate->getChatInterface() && !candidate->getCall())
                found = candidate;
        }
        return found != nullptr;
    });
    if (!arrived)
        return nullptr;
    found->acceptChat();
    // Accepting the chat takes effect later as well; null is returned if it does not become active
    // in time.
    return QTest::qWaitFor([found] { return found->chatActive(); }) ? found : nullptr;
}

std::unique_ptr<Utils::CommunicationSessionUiData> SessionActions::uiDataFor(CommunicationSession* session)
{
    // The parameter hides the method of the same name, which is why the signed-in session is
    // reached through this->.
    auto uiData = std::make_unique<Utils::CommunicationSessionUiData>(session, m_Factory.get(), this->session());
    // A null session is allowed here, and one without a call, such as a plain chat, gets its data
    // without a call being activated.
    if (session && session->getCall())
        uiData->activateCall();
    return uiData;
}

void SessionActions::endAll()
{
    for (CommunicationSession* open : comms()->commsList())
        open->close();
    // The caller judges by what it finds.
    static_cast<void>(QTest::qWaitFor([this] { return comms()->commsList().isEmpty(); }));
    // Objects released with deleteLater() are destroyed now instead of at some later turn of the
    // event loop, in the middle of the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared last, so the requests made by closing the sessions do not count in what the test
    // checks next.
    recorder()->clear();
}

} // namespace Fixture
