// The session's call-service objects over the simulated server: content after the first answer,
// changes that the server accepts or refuses, numbers refused before anything is sent, services
// the server takes away, the voicemail settings and the two location controllers.

#include "../services_session.h"
#include "settle.h"
#include "stderr_capture.h"

#include "zelcor/controllers/halvane_anywhere_controller.h"
#include "zelcor/controllers/morv_location.h"
#include "zelcor/controllers/simultaneous_ring_controller.h"
#include "zelcor/controllers/simultaneous_ring_detail.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/services/call_settings_object.h"
#include "zelcor/services/voicemail_settings_handler.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using TestSupport::StderrCapture;
using Zelcor::Services::CallSettingsObject;
using Zelcor::Simulation::CallServiceType;
using Zelcor::Simulation::ServiceData;

namespace {

// Counts how often a request of this kind was recorded. The tests compare counts to tell a change
// that was sent from one stopped before sending.
int requestsOf(const ServicesSession& fixture, const QString& kind)
{
    return fixture.recorder()->kinds().count(kind);
}

} // namespace

// Most tests follow one path: a setter sends a change, settle() lets the server answer, and then
// the object on the client's side and stored() on the server's side are compared. Between the
// setter and settle() the object still shows the old state.
class TestCallServiceObjects : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ServicesSession> m_Fixture;
    Zelcor::Services::CallSettingsHandler* handler() const { return m_Fixture->session()->getCallSettingsHandler(); }
    // Null before the first answer and for a service that the server does not offer.
    CallSettingsObject* service(CallSettingsObject::Type type) const { return handler()->getCallSettingsObject(type); }
    // What the server holds at this moment, read past the session, so it can differ from what the
    // client's object shows.
    Zelcor::Simulation::CallService stored(CallServiceType type) const
    {
        return m_Fixture->server()->callServices().callService(ServicesSession::account(), type);
    }

private slots:
    void initTestCase() { StderrCapture::mirrorLogToStderr(); }
    void init()
    {
        m_Fixture.reset(new ServicesSession);
        QSignalSpy ready(handler(), &Zelcor::Services::CallSettingsHandler::servicesReady);
        // The session starts without content, so no object exists before the event loop has run.
        QVERIFY(!service(CallSettingsObject::DoNotDisturb));
        QVERIFY(TestSupport::settle());
        // Ready is reported once for the whole set, not once per service. Every test starts from
        // this point, with the objects in place.
        QCOMPARE(ready.count(), 1);
    }
    void cleanup() { m_Fixture.reset(); }

    void objectsCarryTheServersContent()
    {
        QVERIFY(handler()->isReady());
        QCOMPARE(handler()->serviceTypes().size(),
            m_Fixture->server()->callServices().callServices(ServicesSession::account()).size());
        CallSettingsObject* busy = service(CallSettingsObject::CallForwardingBusy);
        QVERIFY(busy);
        QCOMPARE(busy->getType(), CallSettingsObject::CallForwardingBusy);
        QCOMPARE(busy->getForwardToPhoneNumber(), QStringLiteral("+15550131"));
        // -1 marks a service that has no ring count, unlike forwarding on no answer with its 3
        // rings.
        QCOMPARE(busy->getNumberOfRings(), -1);
        QCOMPARE(service(CallSettingsObject::CallForwardingNoAnswer)->getNumberOfRings(), 3);
        QVERIFY(service(CallSettingsObject::CallWaiting)->getActive());

        // A second session whose account lacks one service; the change is made to the data before
        // the session uses it.
        ServicesSession without([](ServiceData& data) {
            data.accountData[ServicesSession::account()].callServices.removeAt(0); // do not disturb
        });
        QVERIFY(TestSupport::settle());
        // A missing service must not hold up readiness; only its object is absent.
        QVERIFY(without.session()->getCallSettingsHandler()->isReady());
        QVERIFY(!without.session()->getCallSettingsHandler()->getCallSettingsObject(CallSettingsObject::DoNotDisturb));
    }

    void acceptedChangeReachesServerAndSignals()
    {
        CallSettingsObject* dnd = service(CallSettingsObject::DoNotDisturb);
        QSignalSpy active(dnd, &CallSettingsObject::activeChanged);
        QSignalSpy done(dnd, &CallSettingsObject::doneChanged);
        // True means that the change was sent, not that the server accepted it.
        QVERIFY(dnd->setActive(true));
        QVERIFY(!dnd->getDone());
        QVERIFY(!dnd->getActive()); // nothing shown before the server answered
        QVERIFY(TestSupport::settle());
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0).at(0).toBool(), true);
        // Once when the change went out and once when the answer came.
        QCOMPARE(done.count(), 2);
        QVERIFY(dnd->getDone());
        QVERIFY(stored(CallServiceType::DoNotDisturb).active);
        int code = -1;
        QString text;
        // 0 means that there is no error.
        QCOMPARE(dnd->getError(code, text), 0);

        // The forwarding number and the ring count travel the same way.
        CallSettingsObject* noAnswer = service(CallSettingsObject::CallForwardingNoAnswer);
        QSignalSpy rings(noAnswer, &CallSettingsObject::numberOfRingsChanged);
        QVERIFY(noAnswer->setForwardToPhoneNumber(QStringLiteral("+15550177")));
        // Sent before the first change has been answered. Both must last on the server, so the
        // second may not carry the old forwarding number back.
        QVERIFY(noAnswer->setNumberOfRings(5));
        QVERIFY(TestSupport::settle());
        QCOMPARE(stored(CallServiceType::ForwardNoAnswer).forwardTo, QStringLiteral("+15550177"));
        QCOMPARE(stored(CallServiceType::ForwardNoAnswer).rings, 5);
        // Two answers arrive, but the ring count changed only once.
        QCOMPARE(rings.count(), 1);
    }

    void refusedChangeKeepsAndAnnouncesTheOldState_data()
    {
        // The same refusal reaches the server in two ways, through the driver for the next change
        // only or through the service data, and must look the same to the client.
        QTest::addColumn<bool>("scriptedInData");
        QTest::newRow("refused once") << false;
        QTest::newRow("refused by the data file") << true;
    }

    void refusedChangeKeepsAndAnnouncesTheOldState()
    {
        QFETCH(bool, scriptedInData);
        if (scriptedInData) {
            // Replaces the session made by init(), so everything taken from the old one is gone.
            // That is why the service is looked up only after this block and the new session has
            // to settle first.
            m_Fixture.reset(new ServicesSession([](ServiceData& data) {
                data.behaviour.refusedChanges << Zelcor::Simulation::RefusedChange { QStringLiteral("1"), 503,
                    QStringLiteral("Service unavailable") };
            }));
            QVERIFY(TestSupport::settle());
        } else {
            m_Fixture->driver()->refuseNextServiceChange(
                QStringLiteral("1"), 503, QStringLiteral("Service unavailable"));
        }
        CallSettingsObject* dnd = service(CallSettingsObject::DoNotDisturb);
        QSignalSpy active(dnd, &CallSettingsObject::activeChanged);
        QSignalSpy error(dnd, &CallSettingsObject::errorChanged);
        // Still true: the refusal comes from the server and is not known when the change is sent.
        QVERIFY(dnd->setActive(true));
        QVERIFY(TestSupport::settle());
        QVERIFY(!stored(CallServiceType::DoNotDisturb).active);
        QVERIFY(!dnd->getActive());
        QCOMPARE(active.count(), 1);
        // The value never changed, yet the signal is raised with the old one, so that a switch
        // already moved on screen can go back.
        QCOMPARE(active.at(0).at(0).toBool(), false);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).toInt(), 6);
        int code = 0;
        QString text;
        // The return value 6 is the same one the signal carried; the server's own code and text
        // come back through the two arguments.
        QCOMPARE(dnd->getError(code, text), 6);
        QCOMPARE(code, 503);
        QCOMPARE(text, QStringLiteral("Service unavailable"));
        // A refused change is finished too; without this the object would seem busy for good.
        QVERIFY(dnd->getDone());
    }

    void doNotDisturbKeepsIncomingCallsAway()
    {
        const QString keptAway = QStringLiteral("incoming call kept away by call services");
        QVERIFY(m_Fixture->driver()->offerIncomingCall(QStringLiteral("alice.martin")));
        QVERIFY(TestSupport::settle());
        // The first call, with the service off, shows that the count moves only because of the
        // service.
        QCOMPARE(requestsOf(*m_Fixture, keptAway), 0);
        QVERIFY(service(CallSettingsObject::DoNotDisturb)->setActive(true));
        QVERIFY(TestSupport::settle());
        // Offering still succeeds; the call is held back afterwards, which only the recorded entry
        // shows.
        QVERIFY(m_Fixture->driver()->offerIncomingCall(QStringLiteral("alice.martin")));
        QVERIFY(TestSupport::settle());
        QCOMPARE(requestsOf(*m_Fixture, keptAway), 1);
    }

    void numbersTheServerCannotDialAreNotSent_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("sent");
        QTest::newRow("international") << "+15550123" << true;
        QTest::newRow("feature code") << "*72#" << true;
        // An empty number is a valid change: it takes the forwarding number away.
        QTest::newRow("cleared") << "" << true;
        QTest::newRow("blanks") << "+1 555 0123" << false;
        QTest::newRow("letters") << "555-CALL" << false;
        // A plus is accepted at the start only, as in the first row.
        QTest::newRow("plus inside") << "555+0123" << false;
    }

    void numbersTheServerCannotDialAreNotSent()
    {
        QFETCH(QString, number);
        QFETCH(bool, sent);
        CallSettingsObject* always = service(CallSettingsObject::CallForwardingAlways);
        CallSettingsObject* remote = service(CallSettingsObject::RemoteOffice);
        QSignalSpy error(always, &CallSettingsObject::errorChanged);
        // Counted as a difference, so requests made earlier in the session do not matter.
        const int before = requestsOf(*m_Fixture, QStringLiteral("call service changed"));
        // The setter gives the verdict at once, before anything goes to the server.
        QCOMPARE(always->setForwardToPhoneNumber(number), sent);
        QCOMPARE(remote->setRemoteOfficeNumber(number), sent);
        QVERIFY(TestSupport::settle());
        // One request from each of the two objects, or none at all.
        QCOMPARE(requestsOf(*m_Fixture, QStringLiteral("call service changed")) - before, sent ? 2 : 0);
        // For a refused number the server keeps the empty value it had.
        QCOMPARE(stored(CallServiceType::ForwardAlways).forwardTo, sent ? number : QString());
        QCOMPARE(error.count(), sent ? 0 : 1);
        if (!sent) {
            int code = 0;
            QString text;
            // A number refused on the client's side gives the same return value as a refusal by
            // the server, so callers need only one way of handling errors.
            QCOMPARE(always->getError(code, text), 6);
            QVERIFY(!text.isEmpty());
        }
    }

    void serverPushesAndRemovalsReachTheObjects()
    {
        // A QPointer turns null when its object is destroyed, which is how the removal is noticed
        // below.
        QPointer<CallSettingsObject> hide = service(CallSettingsObject::HideNumber);
        QSignalSpy active(hide.data(), &CallSettingsObject::activeChanged);
        QSignalSpy ready(handler(), &Zelcor::Services::CallSettingsHandler::servicesReady);
        // The server takes a whole service, so the change starts from a copy of what it holds and
        // alters one field.
        Zelcor::Simulation::CallService changed = stored(CallServiceType::HideNumber);
        changed.active = true;
        QVERIFY(m_Fixture->server()->callServices().changeCallService(ServicesSession::account(), changed).accepted);
        // No settle() in between: the server's push has reached the object when the call returns.
        QCOMPARE(active.count(), 1);
        QVERIFY(hide->getActive());

        // Asking again with the same set of services reports no new readiness.
        handler()->fetchAllServicesContents();
        QVERIFY(TestSupport::settle());
        QCOMPARE(ready.count(), 0);

        QVERIFY(m_Fixture->server()->callServices().removeCallService(
            ServicesSession::account(), CallServiceType::HideNumber));
        // The removal destroys the object, so code that keeps such a pointer must be ready to lose
        // it at any push.
        QVERIFY(hide.isNull());
        QVERIFY(!service(CallSettingsObject::HideNumber));
        // Asking for the content of a service that is gone is turned down at once.
        QVERIFY(!handler()->fetchServiceContent(CallSettingsObject::HideNumber));
        // Readiness is reported again because the set of services has changed, in contrast to the
        // repeated fetch above.
        QCOMPARE(ready.count(), 1);
    }

    void voicemailSettingsFollowTheServer()
    {
        Zelcor::Services::VoicemailSettingsHandler* voicemail = m_Fixture->session()->getVoicemailSettingsHandler();
        QVERIFY(voicemail);
        QSignalSpy rings(voicemail, &Zelcor::Services::VoicemailSettingsHandler::noAnswerNumberOfRingsChanged);
        QSignalSpy active(voicemail, &Zelcor::Services::VoicemailSettingsHandler::activeChanged);
        // These settings are asked for explicitly here, after the spies are connected, so the
        // signal below belongs to this answer.
        voicemail->fetchSettings();
        QVERIFY(TestSupport::settle());
        QVERIFY(voicemail->getActive());
        QCOMPARE(voicemail->getNoAnswerNumberOfRings(), 3);
        QCOMPARE(voicemail->getDeliveryEmailAddress(), QStringLiteral("demo.user@velmora.test"));
        QCOMPARE(rings.count(), 1);
        QCOMPARE(rings.at(0).at(0).toInt(), 3);

        voicemail->setNoAnswerNumberOfRings(6);
        QVERIFY(TestSupport::settle());
        QCOMPARE(voicemail->getNoAnswerNumberOfRings(), 6);

        m_Fixture->driver()->refuseNextServiceChange(
            QStringLiteral("voicemailSettings"), 409, QStringLiteral("Locked"));
        // Drops what was signalled earlier, so that the count below covers the refusal alone.
        active.clear();
        voicemail->setActive(false);
        QVERIFY(TestSupport::settle());
        QVERIFY(voicemail->getActive());
        QCOMPARE(active.count(), 1);
        // As with the call services, a refusal raises the signal with the value that was kept,
        // here true.
        QCOMPARE(active.at(0).at(0).toBool(), true);
        int code = 0;
        QString text;
        QCOMPARE(voicemail->getError(code, text), 6);
        QCOMPARE(code, 409);

        const int before = requestsOf(*m_Fixture, QStringLiteral("voicemail settings changed"));
        // Letters cannot be dialled, so nothing is sent and the stored number stays empty.
        voicemail->setTransferPhoneNumber(QStringLiteral("call me"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(requestsOf(*m_Fixture, QStringLiteral("voicemail settings changed")), before);
        QCOMPARE(voicemail->getTransferPhoneNumber(), QString());
    }

    void anywhereLocationsAreRowsThatSendTheirChanges()
    {
        Zelcor::Controllers::HalvaneAnywhereController* anywhere = m_Fixture->session()->getHalvaneAnywhereController();
        QVERIFY(anywhere);
        QAbstractItemModel* locations = anywhere->getLocations();
        QVERIFY(locations);
        QAbstractItemModelTester tester(locations, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(anywhere->getActive());
        // The rows are there without any request from the test; the first answer awaited in init()
        // has filled them.
        QCOMPARE(locations->rowCount(), 2);
        // The role hands out the location object of the row, which carries the setters and signals
        // used below.
        auto* mobile = qobject_cast<Zelcor::Controllers::MorvLocation*>(
            locations->index(1, 0).data(Qt::UserRole + 12).value<QObject*>());
        QVERIFY(mobile);
        QCOMPARE(mobile->getDescription(), QStringLiteral("Mobile"));
        QVERIFY(!mobile->getActive());

        QSignalSpy changed(mobile, &Zelcor::Controllers::MorvLocation::locationChanged);
        QSignalSpy ready(anywhere, &Zelcor::Controllers::HalvaneAnywhereController::serviceStatusReady);
        mobile->setActive(true);
        // The row does not show the change before the server has agreed.
        QVERIFY(!mobile->getActive());
        QVERIFY(TestSupport::settle());
        QVERIFY(mobile->getActive());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ready.count(), 1);
        // Row 1 of the model is also location 1 on the server.
        QVERIFY(stored(CallServiceType::Anywhere).locations.at(1).active);

        // A refusal announces the kept state again.
        m_Fixture->driver()->refuseNextServiceChange(QStringLiteral("7"), 500, QStringLiteral("Down"));
        QSignalSpy failed(anywhere, &Zelcor::Controllers::HalvaneAnywhereController::operationFailed);
        changed.clear();
        mobile->setActive(false);
        QVERIFY(TestSupport::settle());
        QVERIFY(mobile->getActive());
        // Announced although the state is the same as before, so that the view shows the kept
        // state again.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(failed.count(), 1);
        // The third argument of the signal carries the error, with the server's code in it.
        QCOMPARE(failed.at(0).at(2).value<Zelcor::Qvi::QviErrorInfo>().code(), 500);
    }

    void simultaneousRingNumbersAreAddedAndChecked()
    {
        Zelcor::Controllers::SimultaneousRingController* ring = m_Fixture->session()->getSimultaneousRingController();
        QVERIFY(ring);
        auto* numbers = qobject_cast<Zelcor::Controllers::SimultaneousRingDetailList*>(ring->getLocations());
        QVERIFY(numbers);
        QAbstractItemModelTester tester(numbers, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(numbers->rowCount(), 1);
        QVERIFY(ring->getDoNotRing());

        QSignalSpy failed(ring, &Zelcor::Controllers::SimultaneousRingController::operationFailed);
        // The blank makes this number unacceptable: the failure is reported and no row appears.
        ring->addNewLocation(QStringLiteral("0171 23"), true);
        QVERIFY(TestSupport::settle());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(numbers->rowCount(), 1);

        QSignalSpy inserted(numbers, &QAbstractItemModel::rowsInserted);
        // The new number and the activation go out one after the other with no answer in between,
        // and neither may undo the other.
        ring->addNewLocation(QStringLiteral("+15552220009"), false);
        ring->setActive(true);
        QVERIFY(TestSupport::settle());
        // Only that rows were inserted is checked, not in how many steps; the row count below
        // settles the result.
        QVERIFY(inserted.count() >= 1);
        QCOMPARE(numbers->rowCount(), 2);
        // The added number comes after the existing one, in row 1.
        auto* added = qobject_cast<Zelcor::Controllers::SimultaneousRingDetail*>(
            numbers->index(1, 0).data(Qt::UserRole + 3).value<QObject*>());
        QVERIFY(added);
        QCOMPARE(added->getPhoneNumber(), QStringLiteral("+15552220009"));
        QVERIFY(ring->getActive());
        QCOMPARE(stored(CallServiceType::SimultaneousRing).locations.size(), 2);
    }

    void controllersWithoutTheServiceHaveNoLocations()
    {
        ServicesSession without([](ServiceData& data) {
            QList<Zelcor::Simulation::CallService>& services
                = data.accountData[ServicesSession::account()].callServices;
            // Goes from the end to the start, because removeAt() moves the later elements down and
            // a forward loop would skip one.
            for (int i = services.size() - 1; i >= 0; --i) {
                if (services.at(i).type == CallServiceType::Anywhere)
                    services.removeAt(i);
            }
        });
        // Connected before settle(), since the status arrives with the first answer.
        QSignalSpy ready(without.session()->getHalvaneAnywhereController(),
            &Zelcor::Controllers::HalvaneAnywhereController::serviceStatusReady);
        QVERIFY(TestSupport::settle());
        // Ready is reported for a missing service as well, so whoever waits for it does not wait
        // for ever.
        QCOMPARE(ready.count(), 1);
        // The controller itself exists; the null list of locations is what tells that the service
        // is absent.
        QVERIFY(!without.session()->getHalvaneAnywhereController()->getLocations());
        // The other controller, whose service is still in the data, is not affected.
        QVERIFY(without.session()->getSimultaneousRingController()->getLocations());
    }
};

QTEST_GUILESS_MAIN(TestCallServiceObjects)
#include "tst_call_service_objects.moc"
