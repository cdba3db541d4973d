// The session's service objects exist only when the server offers them, and turn the server's
// answers and pushes into their signals: the personal room, executives and the personal
// assistant, call services, the call centre, page reloads, web buttons, the dialling shortcut,
// the messenger and the desktop.

#include "../services_session.h"
#include "stderr_capture.h"

#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/controllers/lync_controller.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/services/call_center_agent_handler.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/services/web_button_handler.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/utils/network_interface_monitor.h"
#include "zelcor/utils/url_reload_manager.h"

#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using TestSupport::StderrCapture;
using Zelcor::Simulation::Feature;
using Zelcor::Simulation::ServiceData;

// Most tests use the shared session from init(); those that need other server data build a second
// ServicesSession with a callback that edits it. Spies are connected before the action they watch,
// and a check made without waiting shows that a signal is sent inside the call, while wait() marks
// an answer that needs the event loop.
class TestSessionServices : public QObject
{
    Q_OBJECT
private:
    // Holds the session, server, driver and recorder of the running test. Pointers taken from it
    // are valid only until cleanup().
    QScopedPointer<ServicesSession> m_Fixture;
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture->session(); }

private slots:
    // Done once, before the first session exists; shortcutDialReachesTheProgram() reads the log
    // through stderr and would find nothing without it.
    void initTestCase() { StderrCapture::mirrorLogToStderr(); }
    // QtTest calls this before each test function and before each data row, so no request count or
    // signal carries over from one to the next.
    void init() { m_Fixture.reset(new ServicesSession); }
    void cleanup()
    {
        // The session goes first, so it does not react to the network coming back. The monitor is
        // shared by the whole process, and a test that stops halfway with the network off would
        // otherwise leave it off for the next one.
        m_Fixture.reset();
        Zelcor::Utils::NetworkInterfaceMonitor::instance()->setNetworkAvailable(true);
    }

    void objectsOnlyWhenOffered_data()
    {
        // The feature travels as an int, which needs no metatype declaration, and is cast back
        // when it is removed from the server's data.
        QTest::addColumn<int>("feature");
        QTest::addColumn<QString>("object");
        QTest::newRow("executive") << int(Feature::Executive) << "executive";
        QTest::newRow("call settings") << int(Feature::CallSettings) << "call settings";
        QTest::newRow("call centre") << int(Feature::CallCentreAgent) << "call centre";
        QTest::newRow("my room") << int(Feature::MyRoom) << "my room";
    }

    void objectsOnlyWhenOffered()
    {
        QFETCH(int, feature);
        QFETCH(QString, object);
        // The getters return different pointer types, so the lambda names QObject* as its result.
        // A name that matches none of the three comparisons ends at the room controller, so a new
        // row needs its own branch here.
        auto objectOf = [&object](Zelcor::Sessions::SessionManagerBase* session) -> QObject* {
            if (object == QLatin1String("executive"))
                return session->getExecutiveHandler();
            if (object == QLatin1String("call settings"))
                return session->getCallSettingsHandler();
            if (object == QLatin1String("call centre"))
                return session->callCenterAgentHandler();
            return session->myroomController();
        };
        QVERIFY(objectOf(session()));
        // Differs from the default session in one feature only, so a null object here can be put
        // down to that feature.
        ServicesSession without([feature](ServiceData& data) { data.features.remove(static_cast<Feature>(feature)); });
        QVERIFY(!objectOf(without.session()));
    }

    void executiveHandlerNeedsExecutivesOrAssistants()
    {
        // The executive feature stays on; only the two lists are emptied, so the missing handler
        // comes from the account's data.
        ServicesSession alone([](ServiceData& data) {
            data.accountData[ServicesSession::account()].executiveIds.clear();
            data.accountData[ServicesSession::account()].assistantIds.clear();
        });
        QVERIFY(!alone.session()->getExecutiveHandler());
    }

    void myRoomInvitationGuestLinkAndReady()
    {
        Zelcor::MyRoom::Controller* room = session()->myroomController();
        QSignalSpy invitations(room, &Zelcor::MyRoom::Controller::invitationGenerated);
        QSignalSpy resets(session(), &Zelcor::Sessions::SessionManagerBase::guestLinkReset);
        QSignalSpy ready(room, &Zelcor::MyRoom::Controller::myRoomReady);

        room->retrieveInvitation();
        // The answer must not come inside the call. This also matters for the next line, since
        // wait() counts only signals that arrive after it starts.
        QVERIFY(invitations.isEmpty());
        QVERIFY(invitations.wait(2000));
        QCOMPARE(invitations.first().at(0).toString(), QStringLiteral("Demo User"));
        const QString link = invitations.first().at(1).toString();
        QVERIFY2(link.startsWith(QLatin1String("https://velmora.test/guest/")), qPrintable(link));

        room->resetGuestLink();
        // The session announces the reset, while the new link is read from the room, so this
        // covers the path between the two.
        QVERIFY(resets.wait(2000));
        QVERIFY(!room->guestLink().isEmpty());
        QVERIFY(room->guestLink() != link);
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("guest link reset")).size(), 1);
        // The old link must not turn up as a value in any recorded request, the reset included.
        for (const auto& request : m_Fixture->recorder()->requests())
            QVERIFY(!request.details.values().contains(link));

        QSignalSpy dialIn(room, &Zelcor::MyRoom::Controller::conferenceDataChanged);
        // The announcement succeeds because the account has a room, but the room holds it back
        // until its chat is connected.
        QVERIFY(m_Fixture->driver()->announceMyRoomReady(ServicesSession::account()));
        QCOMPARE(ready.count(), 0); // its chat is not connected yet
        QVERIFY(room->conferenceData().dialinNumber.isEmpty());
        // No second announcement is made: connecting the chat is enough to release the one held
        // back, which takes the count from 0 to 1.
        m_Fixture->connectSubSessions();
        QCOMPARE(ready.count(), 1);
        // Ready, the room has the server's dial-in data, announced before it is ready.
        QCOMPARE(dialIn.count(), 1);
        // The last of the five values is the security PIN, which the next line reads again from
        // the stored conference data.
        QCOMPARE(dialIn.first(), QVariantList({ "bridge-1", "+15550600", "4711", "2468", "1357" }));
        QCOMPARE(room->conferenceData().securityPin, QStringLiteral("1357"));
        // With the chat connected, a further announcement is passed on at once and the count goes
        // to 2.
        QVERIFY(m_Fixture->driver()->announceMyRoomReady(ServicesSession::account()));
        QCOMPARE(ready.count(), 2);
        QVERIFY(!m_Fixture->driver()->announceMyRoomReady(QStringLiteral("alice"))); // has no room
        // An unknown account fails in the same way as one without a room, and neither reaches this
        // session's room.
        QVERIFY(!m_Fixture->driver()->announceMyRoomReady(QStringLiteral("nobody")));
        QCOMPARE(ready.count(), 2);
    }

    void noGuestLinkWithoutGuestLinks()
    {
        ServicesSession without([](ServiceData& data) { data.features.remove(Feature::GuestLinks); });
        Zelcor::MyRoom::Controller* room = without.session()->myroomController();
        QSignalSpy invitations(room, &Zelcor::MyRoom::Controller::invitationGenerated);
        room->retrieveInvitation();
        // The invitation still arrives, with an empty link in place of an address, so a caller
        // waiting for it is not left hanging.
        QVERIFY(invitations.wait(2000));
        QVERIFY(invitations.first().at(1).toString().isEmpty());
    }

    void executiveCallContactAndAssistantStatus()
    {
        Zelcor::Controllers::ExecutiveHandler* handler = session()->getExecutiveHandler();
        QCOMPARE(handler->executiveIds(), QStringList({ "maria.lopez" }));
        Zelcor::Contacts::Contacts* contacts = session()->contactsManager().data();
        // Contacts can be looked up by key only after the roster has come; QTRY_VERIFY keeps the
        // event loop running until then or until its timeout.
        contacts->requestRoster();
        QTRY_VERIFY(contacts->isRosterReceived());
        Zelcor::Contacts::IContact* maria = contacts->getContactByKey(QStringLiteral("maria.lopez")).data();
        QVERIFY(maria);
        Zelcor::Contacts::IContact* alice = contacts->getContactByKey(QStringLiteral("alice.martin")).data();
        QVERIFY(alice);
        // Maria is among the handler's executives and Alice is not, which is what the two modes
        // tell apart.
        QCOMPARE(handler->getNameMode(maria->id()), QStringLiteral("Executive"));
        QCOMPARE(handler->getNumberMode(alice->id()), QStringLiteral("Originator"));

        QSignalSpy chosen(handler, &Zelcor::Controllers::ExecutiveHandler::executiveCallContactChanged);
        handler->setExecutiveCallContact(maria);
        QCOMPARE(handler->getExecutiveCallContact(), maria);
        QCOMPARE(chosen.count(), 1);
        // The handler must notice that its chosen contact is destroyed and answer null, not a
        // dangling pointer. maria must not be used after this line.
        delete maria;
        QVERIFY(!handler->getExecutiveCallContact());

        // The session's request and the handler's are one: the handler hears the answer, and the
        // session reads the status it keeps, pushes included.
        QSignalSpy status(handler, &Zelcor::Controllers::ExecutiveHandler::personalAssistantStatusReceived);
        session()->fetchPersonalAssistantQVIStatus();
        QVERIFY(status.wait(2000));
        // One recorded request shows that the session and the handler do not each send their own.
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("assistant status requested")).size(), 1);
        QVERIFY(handler->getPersonalAssistantQVIStatus()); // the account has an assistant
        QVERIFY(session()->personalAssistantActive());
        // A push arrives inside the driver's call, so the count goes from 1 to 2 without a wait.
        QVERIFY(m_Fixture->driver()->changePersonalAssistantStatus(ServicesSession::account(), false));
        QCOMPARE(status.count(), 2);
        QVERIFY(!handler->getPersonalAssistantQVIStatus());
        QVERIFY(!session()->personalAssistantActive());
        // The server accepts the change for the other account, but this session hears nothing of
        // it and the count stays at 2.
        QVERIFY(m_Fixture->driver()->changePersonalAssistantStatus(QStringLiteral("alice"), true));
        QCOMPARE(status.count(), 2);
    }

    void callServicesAndCallCentreAnswerLater()
    {
        Zelcor::Services::CallSettingsHandler* settings = session()->getCallSettingsHandler();
        Zelcor::Services::CallCenterAgentHandler* centre = session()->callCenterAgentHandler();
        // Has to be checked before anything runs the event loop, because both answers are already
        // on their way.
        QVERIFY(!settings->isReady());
        QVERIFY(!centre->isServiceAssigned());
        QSignalSpy ready(settings, &Zelcor::Services::CallSettingsHandler::servicesReady);
        QSignalSpy assigned(centre, &Zelcor::Services::CallCenterAgentHandler::callCenterServiceAssigned);
        QVERIFY(ready.wait(2000));
        // The second answer may have come during the wait for the first. wait() would then look
        // for another signal and time out, so the count is checked before it.
        QVERIFY(assigned.count() == 1 || assigned.wait(2000));
        QCOMPARE(settings->serviceTypes().size(),
            m_Fixture->server()->callServices().callServices(ServicesSession::account()).size());
        QVERIFY(!settings->serviceTypes().isEmpty());
        // The expected value is asked of the server, not written here, so the test still holds
        // when the built-in data changes.
        QCOMPARE(assigned.first().at(0).toBool(),
            m_Fixture->server()->callServices().hasCallCentre(ServicesSession::account()));
        QCOMPARE(
            centre->isServiceAssigned(), m_Fixture->server()->callServices().hasCallCentre(ServicesSession::account()));
    }

    void reloadManagerFollowsTheNetworkAndTheServer()
    {
        Zelcor::Utils::UrlReloadManager* reloads = session()->getUrlReloadManager();
        QVERIFY(reloads);
        QVERIFY(reloads->ostrelTokenRequired());
        // The two calls differ only in the second argument: with it set, a reload is refused until
        // the token has arrived.
        QVERIFY(reloads->canReload(false, false));
        QVERIFY(!reloads->canReload(false, true)); // no Ostrel token yet
        QSignalSpy ifNeeded(reloads, &Zelcor::Utils::UrlReloadManager::doReloadIfNeeded);
        QSignalSpy forced(reloads, &Zelcor::Utils::UrlReloadManager::doForceReloadView);
        QSignalSpy down(reloads, &Zelcor::Utils::UrlReloadManager::indicateNetworkDown);

        session()->getOstrelLogin()->requestToken();
        // The token's arrival also asks for a reload, the first of the three that ifNeeded counts
        // in this test.
        QVERIFY(ifNeeded.wait(2000));
        QVERIFY(reloads->canReload(false, true));

        Zelcor::Utils::NetworkInterfaceMonitor* network = Zelcor::Utils::NetworkInterfaceMonitor::instance();
        network->setNetworkAvailable(false);
        QCOMPARE(down.count(), 1);
        QVERIFY(!reloads->canReload(false, false));
        // A page that fails while the network is down only reports the network again. The failure
        // is remembered, and the forced reload waits for the network to return.
        reloads->onUrlLoadFailed();
        QCOMPARE(down.count(), 2);
        QCOMPARE(forced.count(), 0);
        network->setNetworkAvailable(true);
        QCOMPARE(forced.count(), 1); // the failed page comes back
        QCOMPARE(ifNeeded.count(), 2);

        // With the network up, a failed page is reloaded by force, but later and not inside the
        // call, hence the wait.
        reloads->onUrlLoadFailed();
        QVERIFY(forced.wait(2000));
        m_Fixture->driver()->requestPageReload(true);
        m_Fixture->driver()->requestPageReload(false);
        // The forced reloads are the network's return, the failed page and the server's request
        // with true. The others are the token, the network's return and the server's request with
        // false.
        QCOMPARE(forced.count(), 3);
        QCOMPARE(ifNeeded.count(), 3);
    }

    void webButtonWithoutAddressIsNotReady()
    {
        Zelcor::Services::WebButtonHandler button(
            session(), session()->config(), session()->contactsManager(), QStringLiteral("en"), 0);
        QVERIFY(button.isEnabled());
        // Enabled and ready are separate: the button exists, but having no address it reports a
        // configuration error.
        QVERIFY(!button.getReady());
        QCOMPARE(button.getError(), int(Zelcor::Services::WebButtonHandler::ConfigurationError));
        QString url = QStringLiteral("https://portal.test/?lang={language}&t={token}");
        QVERIFY(button.isLoginTokenRequired(url));
        // Replaces the placeholders in the string passed in. The token is percent-encoded, so its
        // space becomes %20 and its & becomes %26 and cannot begin another query parameter.
        button.resolveUrl(url, QStringLiteral("a b&c"));
        QCOMPARE(url, QStringLiteral("https://portal.test/?lang=en&t=a%20b%26c"));

        // Index 4 has no button behind it. That counts as disabled and not as a mistake in the
        // configuration, so no error is reported.
        Zelcor::Services::WebButtonHandler outOfRange(
            session(), session()->config(), session()->contactsManager(), QStringLiteral("en"), 4);
        QVERIFY(!outOfRange.isEnabled());
        QCOMPARE(outOfRange.getError(), int(Zelcor::Services::WebButtonHandler::NoError));
    }

    void webButtonTokenArrivesUnderItsRequestId()
    {
        m_Fixture->connectSubSessions();
        Zelcor::Services::WebButtonHandler button(
            session(), session()->config(), session()->contactsManager(), QStringLiteral("en"), 1);
        QSignalSpy tokens(&button, &Zelcor::Services::WebButtonHandler::loginTokenReceived);
        // The id returned here comes back as the signal's first argument, which lets a caller
        // match an answer to its request.
        const int first = button.requestToken();
        QVERIFY(tokens.wait(2000));
        QCOMPARE(tokens.at(0).at(0).toInt(), first);
        QVERIFY(!tokens.at(0).at(1).toString().isEmpty());
        // From here the server refuses tokens. The signal still comes under the right id, and the
        // empty token is the only sign of the refusal.
        m_Fixture->driver()->answerTokenRequests(false);
        const int second = button.requestToken();
        QVERIFY(second != first);
        QVERIFY(tokens.wait(2000));
        QCOMPARE(tokens.at(1).at(0).toInt(), second);
        QVERIFY(tokens.at(1).at(1).toString().isEmpty()); // refused: no token
    }

    void shortcutDialReachesTheProgram()
    {
        Zelcor::Services::ShortcutDialController dial;
        dial.init(session());
        session()->setShortcutDialController(&dial);
        QStringList asked;
        // accepted is a reference that the sender reads after emitting, so the slot has to run
        // directly, inside the emit. A queued connection would answer too late.
        connect(&dial, &Zelcor::Services::ShortcutDialController::callToAddress, this,
            [&asked](const QString& address, bool& accepted, bool confirm) {
                asked << address + (confirm ? " confirm" : "");
                accepted = true;
            });
        m_Fixture->driver()->dialFromShortcut(QStringLiteral("+15550123"), true);
        QCOMPARE(asked, QStringList({ "+15550123 confirm" }));
        // Must happen before dial goes out of scope, since the session was given a pointer to this
        // local object. It also sets up the case of a dial with nobody to take it.
        session()->setShortcutDialController(nullptr);
        // Started only now, so the captured text belongs to the second dial alone.
        StderrCapture log;
        m_Fixture->driver()->dialFromShortcut(QStringLiteral("+15550124"), false);
        QCOMPARE(asked.size(), 1);
        QVERIFY(log.text().contains("No shortcut-dial controller"));
    }

    void messengerCallsOnlyWhileConnected()
    {
        ServicesSession withMessenger([](ServiceData& data) { data.features.insert(Feature::Lync); });
        Zelcor::Controllers::LyncController* lync = withMessenger.session()->getLyncController();
        QVERIFY(lync);
        QVERIFY(!lync->isConnected());
        QSignalSpy calls(lync, &Zelcor::Controllers::LyncController::aboutToCreateCall);
        withMessenger.driver()->callFromMessenger(QStringLiteral("alice.martin@velmora.test"));
        // A call made while disconnected is dropped, not queued: after connecting, the count is 1
        // for the second call and not 2.
        QCOMPARE(calls.count(), 0);
        withMessenger.driver()->changeMessengerConnection(true);
        QVERIFY(lync->isConnected());
        withMessenger.driver()->callFromMessenger(QStringLiteral("alice.martin@velmora.test"));
        QCOMPARE(calls.count(), 1);
        QCOMPARE(calls.first().at(0).toString(), QStringLiteral("alice.martin@velmora.test"));
    }
};

QTEST_MAIN(TestSessionServices)
#include "tst_session_services.moc"
