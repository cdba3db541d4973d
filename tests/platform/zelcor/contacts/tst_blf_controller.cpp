// Busy-lamp lines: the controller is there only with busy lamps offered and a watched line, is
// available while SIP is connected, and carries the remote callers of ringing lines.

#include "../services_session.h"
#include "stderr_capture.h"

#include "zelcor/contacts/blf_controller.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using TestSupport::StderrCapture;
using Zelcor::Contacts::BlfController;
using Zelcor::Sessions::Sip::Utils::BlfHolder;

namespace {
// These directory ids also name the watched lines and serve as the key for looking up a roster
// contact.
const QString Alice = QStringLiteral("alice.martin");
const QString Bruno = QStringLiteral("bruno.keller");
} // namespace

class TestBlfController : public QObject
{
    Q_OBJECT
private:
    // Every test starts with a fresh session from init. storeAlice replaces it, so pointers taken
    // from the earlier one are invalid afterwards; call it before fetching anything.
    QScopedPointer<ServicesSession> m_Fixture;

    // Alice's contact in the roster, stored under an older name than the directory's.
    int storeAlice()
    {
        // The older name is put into the service data through the callback, so it is in place when
        // the roster is requested. The new session is built before reset deletes the one from
        // init.
        m_Fixture.reset(new ServicesSession([](Zelcor::Simulation::ServiceData& data) {
            for (Zelcor::Simulation::Contact& contact : data.accountData[ServicesSession::account()].contacts) {
                if (contact.directoryId == Alice)
                    contact.displayName = QStringLiteral("Alice Martin-Old");
            }
        }));
        Zelcor::Contacts::Contacts* contacts = m_Fixture->session()->contactsManager().data();
        contacts->requestRoster();
        // The contact can only be looked up once the roster has arrived. A timeout or a missing
        // contact gives 0, which is why callers check for an id above 0.
        if (!QTest::qWaitFor([contacts] { return contacts->isRosterReceived(); }))
            return 0;
        Zelcor::Contacts::IContact* alice = contacts->getContactByKey(Alice).data();
        return alice ? alice->id() : 0;
    }

private slots:
    // The last test reads log lines through StderrCapture, which needs the log to reach stderr.
    void initTestCase() { StderrCapture::mirrorLogToStderr(); }
    // The sub-sessions are not connected here, so a test can check the state before SIP is up and
    // place its spies first.
    void init() { m_Fixture.reset(new ServicesSession); }
    void cleanup() { m_Fixture.reset(); }

    void availableWhileSipIsConnected()
    {
        // The holder exists before SIP connects, the controller does not: the holder is what
        // announces it.
        BlfHolder* holder = m_Fixture->session()->getBlf();
        QVERIFY(holder);
        QVERIFY(!m_Fixture->session()->getBlfController());
        QSignalSpy available(holder, &BlfHolder::blfControllerAvailable);
        m_Fixture->connectSubSessions();
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.first().at(0).toBool(), true);
        BlfController* controller = m_Fixture->session()->getBlfController();
        QVERIFY(controller);
        QVERIFY(controller->isControllerReady());
        QCOMPARE(
            controller->monitoredLines(), m_Fixture->server()->callServices().busyLampIds(ServicesSession::account()));
    }

    void absentWithoutBusyLamps()
    {
        // A second session beside the one from init, differing only in the removed feature. Here
        // even the holder is missing, unlike a session that merely is not connected yet.
        ServicesSession without([](Zelcor::Simulation::ServiceData& data) {
            data.features.remove(Zelcor::Simulation::Feature::BusyLamps);
        });
        without.connectSubSessions();
        QVERIFY(!without.session()->getBlf());
        QVERIFY(!without.session()->getBlfController());
    }

    void ringingLineReachesTheRemoteCallerMap()
    {
        // Needed before connecting: the caller map is keyed by contact id, so without a stored
        // contact the ringing line would leave no entry.
        const int AliceContactId = storeAlice();
        QVERIFY(AliceContactId > 0);
        m_Fixture->connectSubSessions();
        // Fetched after connecting, since getBlfController gives null before that.
        BlfController* controller = m_Fixture->session()->getBlfController();
        QSignalSpy mapChanges(controller, &BlfController::remoteCallerMapChanged);
        QSignalSpy lineChanges(controller, &BlfController::lineStateChanged);
        QSignalSpy syncs(controller, &BlfController::syncRequestedForContact);

        QVERIFY(m_Fixture->driver()->changeBusyLampCall(Alice, BlfController::Ringing, QStringLiteral("Zoe Caller")));
        QCOMPARE(lineChanges.count(), 1);
        QCOMPARE(controller->lineState(Alice), int(BlfController::Ringing));
        QCOMPARE(mapChanges.count(), 1);
        // The key is the contact's numeric id, not the directory id that lineState takes.
        QCOMPARE(controller->getRemoteCallerMap(), (QMap<int, QString> { { AliceContactId, "Zoe Caller" } }));
        QCOMPARE(controller->getBlfRemoteCallerName(AliceContactId), QStringLiteral("Zoe Caller"));
        // The directory calls her "Alice Martin": the stored contact asks for a sync.
        QCOMPARE(syncs.count(), 1);

        QVERIFY(m_Fixture->driver()->changeBusyLampCall(Alice, BlfController::InCall, QStringLiteral("Zoe Caller")));
        QCOMPARE(mapChanges.count(), 1); // same caller, nothing new
        // Going idle drops the caller, which is the second map change: one for the caller
        // appearing, none for the step from Ringing to InCall, one for the caller leaving.
        QVERIFY(m_Fixture->driver()->changeBusyLamp(Alice, BlfController::Available));
        QCOMPARE(mapChanges.count(), 2);
        QVERIFY(controller->getRemoteCallerMap().isEmpty());
        QVERIFY(controller->getBlfRemoteCallerName(AliceContactId).isEmpty());
    }

    // Picking up a ringing line (the pick-up code and the line's extension) connects the user with
    // the line's caller, and the line stops ringing; a line that does not ring is called as dialled.
    void pickUpConnectsTheLinesCaller()
    {
        m_Fixture->connectSubSessions();
        BlfController* controller = m_Fixture->session()->getBlfController();
        Zelcor::Simulation::Server* server = m_Fixture->driver()->server();
        // The dialled text is the code directly followed by the extension: a code "*8" and an
        // extension "12" would give "*812".
        const QString pickup = server->behaviour().callPickupCode() + server->directory().user(Alice).extension;
        // Without an extension for Alice the text would be the code alone and would name no line.
        QVERIFY(pickup.size() > server->behaviour().callPickupCode().size());
        Zelcor::MediaEngine::CallController* calls = m_Fixture->session()->callController();

        // The same number is dialled first while the line is idle, so the only difference to the
        // second call is the ringing. The caller name then stays the dialled text.
        const Zelcor::MediaEngine::Call unrung = calls->placeCall(pickup, Zelcor::MediaEngine::CallBasePtr::Audio);
        QVERIFY(unrung);
        QCOMPARE(unrung->callerName(), pickup);
        // Closed before the second call, so the two do not overlap.
        unrung->close();

        QVERIFY(m_Fixture->driver()->changeBusyLampCall(Alice, BlfController::Ringing, QStringLiteral("Zoe Hart")));
        const Zelcor::MediaEngine::Call call = calls->placeCall(pickup, Zelcor::MediaEngine::CallBasePtr::Audio);
        QVERIFY(call);
        QCOMPARE(call->callerName(), QStringLiteral("Zoe Hart"));
        // The call gets connected only after placeCall has returned, so the state is polled. The
        // line's own state is checked after that.
        QTRY_COMPARE(call->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::InACall));
        QCOMPARE(controller->lineState(Alice), int(BlfController::Available));
        // Both sides must forget the caller: the controller in the client and the directory on the
        // server.
        QVERIFY(controller->remoteCaller(Alice).isEmpty());
        QVERIFY(server->directory().busyLampCaller(Alice).isEmpty());
        call->close();
    }

    void callerOfALineWithoutContactStaysOutOfTheMap()
    {
        m_Fixture->connectSubSessions();
        BlfController* controller = m_Fixture->session()->getBlfController();
        QVERIFY(m_Fixture->driver()->changeBusyLampCall(Bruno, BlfController::Ringing, QStringLiteral("Max")));
        // The name is kept per line even without a contact. Only the map leaves it out, because it
        // has no contact id to file it under.
        QCOMPARE(controller->remoteCaller(Bruno), QStringLiteral("Max"));
        QVERIFY(controller->getRemoteCallerMap().isEmpty());
    }

    void callerOfAnIdleOrUnwatchedLineIsIgnored()
    {
        // With Alice stored, her line could enter the map. Otherwise the map would stay unchanged
        // merely for want of a contact, and the idle case would prove nothing.
        QVERIFY(storeAlice() > 0);
        m_Fixture->connectSubSessions();
        BlfController* controller = m_Fixture->session()->getBlfController();
        QSignalSpy mapChanges(controller, &BlfController::remoteCallerMapChanged);
        // Must exist before the driver calls below, whose log lines it collects.
        StderrCapture log;
        // An idle line with a caller is accepted by the driver, and so is the unwatched line of a
        // known user. Only the unknown user makes the call return false. None of the three may
        // change the map.
        QVERIFY(m_Fixture->driver()->changeBusyLampCall(Alice, BlfController::Available, QStringLiteral("Zoe")));
        QVERIFY(m_Fixture->driver()->changeBusyLampCall(
            QStringLiteral("chloe.dubois"), BlfController::Ringing, QStringLiteral("Zoe")));
        QVERIFY(!m_Fixture->driver()->changeBusyLampCall(QStringLiteral("nobody"), BlfController::Ringing, "Zoe"));
        QCOMPARE(mapChanges.count(), 0);
        QVERIFY(log.text().contains("Line 'chloe.dubois' is not watched"));
        QVERIFY(log.text().contains("no directory user 'nobody'"));
    }
};

QTEST_MAIN(TestBlfController)
#include "tst_blf_controller.moc"
