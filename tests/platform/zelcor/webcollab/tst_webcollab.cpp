// Screen shares of a session: the user's own share from preparing to stopping, another
// participant taking the floor, capture errors, closing rooms and invitations to outside shares.

#include "../services_session.h"
#include "created_sessions.h"
#include "settle.h"
#include "stderr_capture.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/share_handler.h"
#include "zelcor/webcollab/sub_session.h"
#include "zelcor/webcollab/webcollab_controller_new.h"
#include "zelcor/webcollab/webcollab_external.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using TestSupport::StderrCapture;
using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::ShareHandler;
using Zelcor::Webcollab::WebcollabControllerNew;
using Zelcor::Webcollab::WebcollabExternal;
using Zelcor::Webcollab::WebcollabNew;

namespace {
// The driver's calls and the controller's lookups have to use this same id, because a share event
// finds its room by it.
const QString ShareId = QStringLiteral("share-1@conference.velmora.test");
const QString AliceJid = QStringLiteral("alice.martin@velmora.test");

// Runs the event loop while it polls, because joins, starts and stops are answered later, and
// gives false once the default wait of qWaitFor is over. It sees just the state at the moment of a
// poll, so a state that is passed through quickly can be missed. The pointer is dereferenced at
// every poll and has to stay valid for the whole wait.
bool reaches(const WebcollabNew* webcollab, int state)
{
    return QTest::qWaitFor([webcollab, state] { return webcollab->getState() == state; });
}
} // namespace

// Each test function, and each row of a data-driven one, runs between init and cleanup on a
// session of its own. The tests act in two ways: through the room, its handler or the controller
// as the user does, and through the fixture's driver as the other participants and the service do.
// The recorder then tells which requests reached the service.
class TestWebcollab : public QObject
{
    Q_OBJECT
private:
    // Replaced for every test function, so no room, sharer or recorded request is carried over.
    // Pointers fetched through it must not be kept beyond the function.
    QScopedPointer<ServicesSession> m_Fixture;

    // Null when the session has no web collaboration, which offeredOnlyWithWebCollaboration
    // checks. The other tests use the result unchecked because the default fixture offers it.
    WebcollabControllerNew* controller() const { return m_Fixture->session()->webcollabController(); }

    // A joined share room of the user's session.
    WebcollabNew* joinedShare(bool owner = true)
    {
        // The room comes back before it is joined, so the wait below is part of the job. Null
        // means the join was not answered in time, and callers check for it before going on.
        WebcollabNew* webcollab = controller()->getCreateWebcollab(ShareId, owner);
        return reaches(webcollab, WebcollabNew::Joined) ? webcollab : nullptr;
    }

    // The user shares the first screen.
    WebcollabNew* ownShare()
    {
        WebcollabNew* webcollab = joinedShare();
        if (!webcollab)
            return nullptr;
        // The order matters: the room is put into preparing first and the handler starts from
        // there. The start is answered later, hence the wait for Sharing before the room is handed
        // out.
        webcollab->setPreparingShare();
        webcollab->getShareHandler()->startShare();
        return reaches(webcollab, WebcollabNew::Sharing) ? webcollab : nullptr;
    }

private slots:
    // Has to run before a StderrCapture is read: unknownShareOrSharerIsLoggedAndIgnored counts log
    // records that it takes from stderr.
    void initTestCase() { StderrCapture::mirrorLogToStderr(); }
    // The new session is built before reset drops the old one. As cleanup has already emptied the
    // pointer, also after a failed test, two fixture sessions do not overlap here.
    void init() { m_Fixture.reset(new ServicesSession); }
    void cleanup() { m_Fixture.reset(); }

    void offeredOnlyWithWebCollaboration()
    {
        QVERIFY(controller());
        // A second session beside the fixture's own. The callback takes the feature out of the
        // service data for this one, so the check above still sees a controller while this session
        // has none.
        ServicesSession without([](Zelcor::Simulation::ServiceData& data) {
            data.features.remove(Zelcor::Simulation::Feature::WebCollaboration);
        });
        QVERIFY(!without.session()->webcollabController());
    }

    void ownShareRunsFromPreparingToStop()
    {
        WebcollabNew* webcollab = joinedShare();
        QVERIFY(webcollab);
        // The spies have to exist before the first step, as the counts at the end cover the whole
        // run from preparing to stop.
        QSignalSpy sharers(webcollab, &WebcollabNew::currentSharerChanged);
        QSignalSpy ongoing(controller(), &WebcollabControllerNew::shareOngoingChanged);
        QSignalSpy stopped(webcollab, &WebcollabNew::shareStopped);

        ShareHandler* handler = webcollab->getShareHandler();
        webcollab->setPreparingShare();
        QVERIFY(webcollab->isPreparingShare());
        QVERIFY(handler->isPreparing());
        QVERIFY(handler->isSessionOwner());
        // Either condition will do: the room says it can start, or it has at least one display to
        // offer.
        QVERIFY(QTest::qWaitFor([webcollab] { return webcollab->canStart() || !webcollab->displays().isEmpty(); }));
        handler->startShare();
        // No event loop has run since startShare, so the answer cannot have been handled yet. In
        // this gap the handler is active while the room is still Joined; once Sharing is reached,
        // isActive is false again and isPresenter takes over.
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Joined)); // the answer comes later
        QVERIFY(handler->isActive());
        QVERIFY(reaches(webcollab, WebcollabNew::Sharing));
        QVERIFY(!handler->isActive());
        QVERIFY(handler->isPresenter());
        QVERIFY(webcollab->isFloorHolder());
        QVERIFY(!webcollab->isPreparingShare());
        QCOMPARE(webcollab->currentSharer(), ServicesSession::ownJid());
        QVERIFY(controller()->isShareOngoing());
        // The test chose no screen, so the share is expected to cover the first one.
        QCOMPARE(controller()->getSharedScreen(), QGuiApplication::screens().first()->geometry());

        // A paused share still counts as ongoing, so the controller's shareOngoingChanged must
        // stay silent here and at the resume.
        webcollab->pauseShare();
        QVERIFY(reaches(webcollab, WebcollabNew::SharePaused));
        QVERIFY(controller()->isShareOngoing());
        // The same call that starts a share resumes a paused one. The difference shows in the
        // recorder, which lists "share resumed" and not a second "share started".
        webcollab->getShareHandler()->startShare();
        QVERIFY(reaches(webcollab, WebcollabNew::Sharing));
        webcollab->getShareHandler()->stopShare();
        QVERIFY(reaches(webcollab, WebcollabNew::Joined));

        QVERIFY(!webcollab->isFloorHolder());
        QVERIFY(!controller()->isShareOngoing());
        QVERIFY(controller()->getSharedScreen().isNull());
        QCOMPARE(stopped.count(), 1);
        // Two changes of ongoing: on at the start and off at the stop. The sharer also changes
        // twice, from nobody to the user and back, with the old address as the first argument and
        // the new one as the second. Pause and resume add to neither count.
        QCOMPARE(ongoing.count(), 2);
        QCOMPARE(sharers.count(), 2);
        QCOMPARE(sharers.last().at(0).toString(), ServicesSession::ownJid());
        QCOMPARE(sharers.last().at(1).toString(), QString());
        // The whole list is compared, so an extra or repeated request fails the test too. The
        // first two entries come from the session itself and not from a step of this test.
        QCOMPARE(m_Fixture->recorder()->kinds(),
            QStringList({ "call services requested", "call centre requested", "share joined", "share started",
                "share paused", "share resumed", "share stopped" }));
    }

    void peerShareDrivesStateAndSharer()
    {
        WebcollabNew* webcollab = joinedShare();
        QVERIFY(webcollab);
        // Preparing is what makes the peer's share announce joinedShareWhilePreparing below.
        webcollab->setPreparingShare();
        QSignalSpy sharers(webcollab, &WebcollabNew::currentSharerChanged);
        QSignalSpy joinedWhilePreparing(webcollab, &WebcollabNew::joinedShareWhilePreparing);

        // The driver takes the short user name, while the room reports the full address. There is
        // no wait before the checks: the change has been applied when the call returns.
        QVERIFY(m_Fixture->driver()->changeSharer(ShareId, QStringLiteral("alice.martin")));
        QCOMPARE(webcollab->getState(), int(WebcollabNew::ViewingShare));
        QCOMPARE(webcollab->currentSharer(), AliceJid);
        QVERIFY(!webcollab->isFloorHolder());
        QCOMPARE(joinedWhilePreparing.count(), 1);
        // takeFirst removes the entry, so the next takeFirst reads the following change and not
        // this one again.
        QCOMPARE(sharers.takeFirst(), QVariantList({ QString(), AliceJid }));

        // An empty name means that nobody shares any more, which brings the room back to Joined.
        QVERIFY(m_Fixture->driver()->changeSharer(ShareId, QString()));
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Joined));
        QCOMPARE(sharers.takeFirst(), QVariantList({ AliceJid, QString() }));
        QVERIFY(!controller()->isShareOngoing());
    }

    void peerTakingTheFloorEndsOwnShare()
    {
        WebcollabNew* webcollab = ownShare();
        QVERIFY(webcollab);
        QSignalSpy stopped(webcollab, &WebcollabNew::shareStopped);
        // The user does not stop first: the change of sharer alone has to end the own share,
        // announce it once and leave the room viewing Alice.
        QVERIFY(m_Fixture->driver()->changeSharer(ShareId, QStringLiteral("alice.martin")));
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(webcollab->getState(), int(WebcollabNew::ViewingShare));
        // Ongoing refers to the user's own share, so it is false although Alice is sharing in the
        // room at this moment.
        QVERIFY(!controller()->isShareOngoing());
    }

    void captureErrorsReachTheShare_data()
    {
        // Three capture errors lead to two handler errors: a failed start and a failed initiation
        // both become StartFailed, a connect error becomes ConnectionLost. The enums travel as int
        // because the columns are declared so.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("handlerError");
        QTest::newRow("start") << int(OrskClient::StartError) << int(ShareHandler::StartFailed);
        QTest::newRow("connect 409") << int(OrskClient::ConnectError) << int(ShareHandler::ConnectionLost);
        QTest::newRow("initiate") << int(OrskClient::InitiateError) << int(ShareHandler::StartFailed);
    }

    void captureErrorsReachTheShare()
    {
        QFETCH(int, type);
        QFETCH(int, handlerError);
        // The user has to be the one sharing, since the handler reports nothing while another
        // participant's share is viewed, as errorWhileViewingStopsNothing shows.
        WebcollabNew* webcollab = ownShare();
        QVERIFY(webcollab);
        QSignalSpy errors(webcollab, &WebcollabNew::orskError);
        QSignalSpy handlerErrors(webcollab->getShareHandler(), &ShareHandler::stoppedOnError);

        // The code 409 is the same for all three rows and must arrive unchanged in orskError. What
        // differs between the rows, and decides the handler's error, is the type.
        QVERIFY(m_Fixture->driver()->failShare(ShareId, 409, type));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toUInt(), 409u);
        QCOMPARE(int(errors.first().at(1).value<OrskClient::ErrorType>()), type);
        QCOMPARE(handlerErrors.count(), 1);
        QCOMPARE(int(handlerErrors.first().at(0).value<ShareHandler::Error>()), handlerError);
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Error));
        // The error shows in two places, the room's own state and that of its sub session, and
        // both are checked.
        QCOMPARE(webcollab->getOrskSession()->getState(), int(Zelcor::Webcollab::SubSession::Failed));
        QVERIFY(!controller()->isShareOngoing());
    }

    void errorWhileViewingStopsNothing()
    {
        WebcollabNew* webcollab = joinedShare();
        QVERIFY(m_Fixture->driver()->changeSharer(ShareId, QStringLiteral("alice.martin")));
        QSignalSpy handlerErrors(webcollab->getShareHandler(), &ShareHandler::stoppedOnError);
        // The driver accepts the error and returns true, yet the viewed share goes on: no capture
        // of the user's is running that it could stop.
        QVERIFY(m_Fixture->driver()->failShare(ShareId, 500, OrskClient::ConnectError));
        QCOMPARE(handlerErrors.count(), 0);
        QCOMPARE(webcollab->getState(), int(WebcollabNew::ViewingShare));
    }

    void lostContentStopsTheShare()
    {
        WebcollabNew* webcollab = ownShare();
        QVERIFY(webcollab);
        QSignalSpy lost(webcollab, &WebcollabNew::stoppedForContentDestroyed);
        // The test calls the slot itself in place of a real loss of the shared content. The room
        // is back in Joined on return, unlike after stopShare, which has to be waited for.
        webcollab->handleSelectedScraperDestroyed();
        QCOMPARE(lost.count(), 1);
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Joined));
        QVERIFY(!controller()->isShareOngoing());
    }

    void roomClosesWarnedThenForGood()
    {
        WebcollabNew* webcollab = ownShare();
        QVERIFY(webcollab);
        QSignalSpy closing(webcollab, &WebcollabNew::roomIsClosing);
        QSignalSpy closed(webcollab, &WebcollabNew::roomClosed);
        // A warning leaves the share running; its number is passed on to roomIsClosing as it is.
        m_Fixture->driver()->closeShareRoom(ShareId, 120);
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.first().at(0).toUInt(), 120u);
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Sharing));
        // With 0 and true the room closes for good: the state drops to None, the owner is named as
        // the cause and the running share ends with it. The room object is still read afterwards,
        // before the event loop runs again.
        m_Fixture->driver()->closeShareRoom(ShareId, 0, true);
        QCOMPARE(closed.count(), 1);
        QVERIFY(webcollab->isStoppedByOwner());
        QCOMPARE(webcollab->getState(), int(WebcollabNew::None));
        QVERIFY(!controller()->isShareOngoing());
    }

    void unknownShareOrSharerIsLoggedAndIgnored()
    {
        WebcollabNew* webcollab = joinedShare();
        // Capturing starts after the join, so the three records counted below come from the three
        // driver calls.
        StderrCapture log;
        // An unknown room still gives true, whereas an unknown sharer or error type in a known
        // room gives false. Each of the three leaves one log record and the room stays Joined.
        QVERIFY(m_Fixture->driver()->changeSharer(QStringLiteral("no-such-share"), QStringLiteral("alice.martin")));
        QVERIFY(!m_Fixture->driver()->changeSharer(ShareId, QStringLiteral("nobody")));
        QVERIFY(!m_Fixture->driver()->failShare(ShareId, 1, 7));
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Joined));
        const QStringList records = log.records(QStringLiteral("ZelcorLogger"));
        QCOMPARE(records.size(), 3);
        QVERIFY(records.at(0).contains(QLatin1String("No share 'no-such-share'")));
    }

    void sessionsShareThroughTheController()
    {
        CommsSessionController* comms = m_Fixture->session()->commsSessionController();
        TestSupport::CreatedSessions created(comms);
        // The refused call comes first on purpose: the count of one session after the second call
        // shows that the unknown peer opened none.
        QVERIFY(!m_Fixture->driver()->startShareFromPeer(QStringLiteral("nobody"), ShareId));
        QVERIFY(m_Fixture->driver()->startShareFromPeer(QStringLiteral("alice.martin"), ShareId));
        QCOMPARE(created.count(), 1);
        QVERIFY(created.incoming(0));
        CommunicationSession* session = created.at(0);
        auto* webcollab = qobject_cast<WebcollabNew*>(session->getWebCollab());
        QVERIFY(webcollab);
        // Session and controller must hand out the same object, otherwise one share would have two
        // rooms with separate states.
        QCOMPARE(webcollab, controller()->getWebcollab(ShareId));
        QVERIFY(!webcollab->isOwner());
        QCOMPARE(session->getShareHandler(), webcollab->shareHandlerObject());
        // The state is a set of flags, so comparing for equality also says that the session holds
        // nothing but the share, for instance no call.
        QCOMPARE(session->getState(), uint(CommunicationSession::Share));
        QVERIFY(reaches(webcollab, WebcollabNew::ViewingShare));
        QCOMPARE(webcollab->currentSharer(), AliceJid);
        // Sharing from that session uses its collaboration.
        QVERIFY(comms->startWebcollab(session));
        QCOMPARE(session->getWebCollab(), webcollab);
        // The room closes: nothing is left in the session and it goes.
        QPointer<CommunicationSession> closed(session);
        // The session is destroyed later from the event loop, so the QPointer is polled until it
        // turns null.
        m_Fixture->driver()->closeShareRoom(ShareId, 0, true);
        QTRY_VERIFY(!closed);

        // A share the user starts where none runs is a room of the user's own.
        CommunicationSession* own = comms->getOrCreateSession(AliceJid, false);
        // Alice's earlier session is gone by now, so this one starts with a room that the user
        // owns, in contrast to the room she opened above.
        QVERIFY(comms->startWebcollab(own));
        // This local name hides the helper ownShare() for the rest of the function.
        auto* ownShare = qobject_cast<WebcollabNew*>(own->getWebCollab());
        QVERIFY(ownShare);
        QVERIFY(ownShare->isOwner());
        QVERIFY(reaches(ownShare, WebcollabNew::Joined));
        QCOMPARE(own->getState(), uint(CommunicationSession::Share));
        closed = own;
        own->closeWebcollab();
        QTRY_VERIFY(!closed);
    }

    // A session has its share room from the start, not entered: no share is on, and it can be
    // started at once. A peer's share in a new room takes the place of the unused room in the
    // session with that peer; a room in use keeps it and the peer's share gets a session of its own.
    void sessionsHaveAnUnusedRoomFromTheStart()
    {
        CommsSessionController* comms = m_Fixture->session()->commsSessionController();
        CommunicationSession* session = comms->getOrCreateSession(AliceJid, false);
        // A QPointer, because a session may replace and delete its unused room, as happens to
        // Bruno's further down.
        QPointer<WebcollabNew> unused = qobject_cast<WebcollabNew*>(session->getWebCollab());
        QVERIFY(unused);
        QVERIFY(unused->isOwner());
        QVERIFY(!unused->isInUse());
        QVERIFY(unused->canStart());
        QVERIFY(!session->webCollabActive());
        QCOMPARE(session->getShareHandler(), unused->shareHandlerObject());
        // Gives a join that was wrongly requested the time to show itself; without this the two
        // checks below would pass too early.
        QVERIFY(TestSupport::settle());
        QCOMPARE(unused->getState(), int(WebcollabNew::None));
        QVERIFY(m_Fixture->recorder()->requests(QStringLiteral("share joined")).isEmpty());

        // Starting a share at once is answered after the join.
        unused->setPreparingShare();
        QVERIFY(comms->startWebcollab(session));
        QVERIFY(unused->isJoiningRoom() && session->webCollabActive());
        // The room is still being joined here. The start must be held until the join is answered
        // and not be lost, so the test goes straight to waiting for Sharing.
        unused->startShare();
        QVERIFY(reaches(unused, WebcollabNew::Sharing));
        unused->stopShare();
        QVERIFY(reaches(unused, WebcollabNew::Joined));
        // A room that was entered stays in use after the share has stopped. That is why Alice's
        // next share cannot take its place at the end of this test.
        QVERIFY(session->webCollabActive());

        // Bruno's session has an unused room: Bruno's share takes its place there.
        const QString brunoJid = QStringLiteral("bruno.keller@velmora.test");
        CommunicationSession* bruno = comms->getOrCreateSession(brunoJid, false);
        QPointer<QObject> brunosUnused = bruno->getWebCollab();
        // Created after both sessions exist, so its count covers just the sessions that the peers'
        // shares open: 0 after Bruno's and 1 after Alice's.
        TestSupport::CreatedSessions created(comms);
        QCOMPARE(comms->joinShareOfPeer(brunoJid, ShareId), bruno);
        QCOMPARE(created.count(), 0);
        QCOMPARE(bruno->getWebCollab(), controller()->getWebcollab(ShareId));
        // The replaced room must be deleted as well, not merely detached from the session; that
        // happens later, hence the polling.
        QTRY_VERIFY(!brunosUnused);
        // Alice's room is in use: her share comes in a session of its own.
        QVERIFY(comms->joinShareOfPeer(AliceJid, QStringLiteral("share-2@conference.velmora.test")) != session);
        QCOMPARE(created.count(), 1);
        QCOMPARE(session->getWebCollab(), unused.data());
    }

    void endingTheCallEndsAnIdleShareRoom_data()
    {
        QTest::addColumn<bool>("stillSharing");
        QTest::newRow("share stopped before the call ends") << false;
        QTest::newRow("share still running") << true;
    }
    // A call's share room where nobody shares any more goes with the call, so the session closes
    // as after any call; a running share outlives the call.
    void endingTheCallEndsAnIdleShareRoom()
    {
        QFETCH(bool, stillSharing);
        CommsSessionController* comms = m_Fixture->session()->commsSessionController();
        QVERIFY(comms->createCall(AliceJid, 4));
        QPointer<CommunicationSession> session(comms->getSession(AliceJid));
        QVERIFY(session);
        QVERIFY(session->getCall());
        // The call and the share now live in one session, so its state carries both and ending the
        // call removes just one part.
        QVERIFY(comms->startWebcollab(session));
        auto* webcollab = qobject_cast<WebcollabNew*>(session->getWebCollab());
        QVERIFY(webcollab);
        QVERIFY(reaches(webcollab, WebcollabNew::Joined));
        webcollab->setPreparingShare();
        webcollab->getShareHandler()->startShare();
        QVERIFY(reaches(webcollab, WebcollabNew::Sharing));
        if (!stillSharing) {
            webcollab->getShareHandler()->stopShare();
            QVERIFY(reaches(webcollab, WebcollabNew::Joined));
        }

        session->getCall()->close();
        // The session may already be destroyed when the share was stopped before, so the pointer
        // is tested ahead of the state. Masking with CallState looks at the call's flags alone and
        // ignores Share.
        QTRY_VERIFY(!session || !(session->getState() & CommunicationSession::CallState));
        // With the share still running the session has to survive with Share as its whole state;
        // with an idle room it has nothing left and must go.
        if (stillSharing) {
            QVERIFY(session);
            QCOMPARE(session->getState(), uint(CommunicationSession::Share));
            QCOMPARE(webcollab->getState(), int(WebcollabNew::Sharing));
        } else {
            QTRY_VERIFY(!session);
        }
    }

    void externalInvitationIsJoinedOnRequest()
    {
        QSignalSpy invitations(controller(), &WebcollabControllerNew::externalInvitationReceived);
        const QString url = QStringLiteral("https://meet.example.test/join/42");
        QVERIFY(m_Fixture->driver()->inviteToExternalShare(QStringLiteral("alice.martin"), url));
        QCOMPARE(invitations.count(), 1);
        WebcollabExternal* external = controller()->getExternalWebcollab(AliceJid);
        QVERIFY(external);
        // An invitation can be joined once: it is ready until join() and not afterwards. Receiving
        // it joins nothing by itself.
        QVERIFY(external->getReadyToJoin());
        QSignalSpy joined(external, &WebcollabExternal::joined);
        external->join();
        QCOMPARE(joined.count(), 1);
        QCOMPARE(joined.first(), QVariantList({ AliceJid, url }));
        QVERIFY(!external->getReadyToJoin());
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("external share joined")).size(), 1);
    }

    void externalInvitationToNonWebAddressIsRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///usr/bin/xterm";
        QTest::newRow("custom scheme") << "ms-settings:privacy";
        QTest::newRow("no host") << "https:///join";
        QTest::newRow("not an address") << "join me";
    }

    void externalInvitationToNonWebAddressIsRefused()
    {
        QFETCH(QString, url);
        QSignalSpy invitations(controller(), &WebcollabControllerNew::externalInvitationReceived);
        // The driver returns true because the invitation was delivered. The refusal shows in the
        // missing signal and in the controller keeping no external share for Alice.
        QVERIFY(m_Fixture->driver()->inviteToExternalShare(QStringLiteral("alice.martin"), url));
        QCOMPARE(invitations.count(), 0);
        QVERIFY(!controller()->getExternalWebcollab(AliceJid));
    }

    void shareTagsInChatText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tagged");
        // Text counts as tagged when the opening tag is followed later by the closing one. Finding
        // both somewhere is not enough, as the reversed row shows.
        QTest::newRow("invitation") << "Join: [share]https://x.test/s/1[/share]" << true;
        QTest::newRow("plain") << "let us share the screen" << false;
        QTest::newRow("opening only") << "[share] no end" << false;
        QTest::newRow("reversed") << "[/share] before [share]" << false;
    }

    void shareTagsInChatText()
    {
        QFETCH(QString, text);
        QFETCH(bool, tagged);
        QCOMPARE(WebcollabControllerNew::containsShareTags(text), tagged);
    }

    void handlerErrorsHaveNames()
    {
        QCOMPARE(ShareHandler::enumToString(ShareHandler::ConnectionLost), QStringLiteral("ConnectionLost"));
        QCOMPARE(ShareHandler::enumToString(ShareHandler::ContentLost), QStringLiteral("ContentLost"));
    }
};

// The application made here has to be a GUI one, as the tests read QGuiApplication::screens(). The
// moc include must follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWebcollab)
#include "tst_webcollab.moc"
