// What a session's UI data tells of its share, driven by the simulated server: the error text of a
// failed capture or share and of a room about to close, who shares, the share's notices in the
// chat and the window's alert, an invitation to a share elsewhere, and what the session's page
// shows of it.

#include "log_file.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recorded_changes.h"
#include "scene.h"
#include "session_fixture.h"

#include "Models/Chat/message_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/webcollab/sub_session.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Webcollab::WebcollabNew;

namespace {
// The 2 belongs to the 150 that aClosingRoomWarnsItsOwnerOnly hands to closeShareRoom; change one
// and the other must follow.
const QString ClosingText = QStringLiteral(
    "Your share will close in 2 minute(s) due to inactivity unless you continue using the share before that.");
} // namespace

// Runs its tests against one simulated server and signed-in session, started once and kept until
// the end. Most tests let a directory user ring, attach UI data to the resulting session, bring a
// share into it and then have the driver fail, close or hand over that share. Joining and starting
// are waited for with QTRY macros, while the effect of a driver call such as failShare is compared
// at once, so it has to arrive before the call returns. Only the test of the share flag builds its
// session and share by hand.
class TestSessionShareNotices : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture;
    // Counts up over the whole run and is never reset, so the rooms are peer-room-1, peer-room-2
    // and so on, and no data row meets the room of an earlier one.
    int m_NextRoom = 0;

    Zelcor::Simulation::Driver* driver() const { return m_Fixture.driver(); }
    Zelcor::Controllers::CommsSessionController* controller() const
    {
        return m_Fixture.session()->commsSessionController();
    }
    QString jidOf(const QString& id) const { return m_Fixture.server()->directory().user(id).jid; }

    // A ringing call from the user: a session the UI data can follow before its share starts.
    CommunicationSession* sessionWith(const QString& id) { return m_Fixture.simulated()->offerIncomingCall(id); }

    // Gives null both when the session has no share and when its share is of another type, so a
    // test can poll it until the share has come.
    static WebcollabNew* webcollabOf(const CommunicationSession* session)
    {
        return session ? qobject_cast<WebcollabNew*>(session->getWebCollab()) : nullptr;
    }

    // The user `id` shares with the session's party in a new room; the session views it.
    QString joinPeersShare(const QString& id)
    {
        const QString room = QStringLiteral("peer-room-%1").arg(++m_NextRoom);
        // The session may not hold the share yet when this returns. Callers wait for webcollabOf()
        // or for a signal before they act on the room.
        driver()->startShareFromPeer(id, room);
        return room;
    }

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        // A failure here makes Qt Test skip all the test functions, so none of them has to check
        // that the fixture runs.
        QVERIFY(m_Fixture.start());
    }

    // Each test's call and share end with it, so the next call rings on a free line.
    void cleanup()
    {
        // Works on a copy because closing a share or call may take its session off the
        // controller's list during the loop. The QPointers turn null if a session is deleted
        // meanwhile.
        QList<QPointer<CommunicationSession>> sessions;
        for (CommunicationSession* session : controller()->commsList())
            sessions.append(session);
        for (const QPointer<CommunicationSession>& session : qAsConst(sessions)) {
            if (session)
                session->closeWebcollab();
            // The session is checked a second time, since closing its share may already have
            // deleted it.
            if (session && session->getCall())
                session->getCall()->close();
        }
        // A call may end some time after close() returns. A deleted session counts as finished,
        // and an empty list passes at once.
        QTRY_VERIFY(std::none_of(sessions.cbegin(), sessions.cend(),
            [](const QPointer<CommunicationSession>& session) { return session && session->getCall(); }));
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    // The type picks the sentence and the code follows in brackets: type 1 with 503 gives "Unable
    // to connect to share session. (503)". Type 1 with 409 has a sentence of its own, and the same
    // pair in a live meeting gives no text.
    void captureErrorsOfAViewedShare_data()
    {
        QTest::addColumn<int>("type");
        // Each value must have exactly its column's type, hence the u suffix on the codes below;
        // Qt Test turns the plain literals into QString.
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("liveMeeting");
        QTest::addColumn<QString>("text");
        QTest::newRow("already in the share elsewhere")
            << 1 << 409u << false << "You are already in the share. Please log out from your other clients. (409)";
        QTest::newRow("no connection") << 1 << 503u << false << "Unable to connect to share session. (503)";
        QTest::newRow("start") << 0 << 7u << false << "Error starting share. (7)";
        QTest::newRow("initiation") << 2 << 5u << false << "Error initiating share. (5)";
        QTest::newRow("a live meeting's") << 1 << 409u << true << "";
    }

    void captureErrorsOfAViewedShare()
    {
        QFETCH(int, type);
        QFETCH(uint, code);
        QFETCH(bool, liveMeeting);
        CommunicationSession* session = sessionWith(QStringLiteral("alice.martin"));
        QVERIFY(session);
        session->setLiveMeetingSession(liveMeeting);
        // Being local, the UI data is gone before cleanup() closes the session's share and call.
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        const QString room = joinPeersShare(QStringLiteral("alice.martin"));
        // The failure must find the share already in the session, or there would be nothing for
        // the UI data to report on.
        QTRY_VERIFY(webcollabOf(session));

        QVERIFY(driver()->failShare(room, code, type));
        QFETCH(QString, text);
        QCOMPARE(uiData.orskError(), text);
    }

    // The user's own share stops on the error; the share handler's word is what stays.
    void handlerErrorsOfTheOwnShare_data()
    {
        // Both rows expect (4) although the test fails the share with 409: the type still chooses
        // the sentence, but the number shown is not the one the driver was given.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("connection lost") << 1 << "Unable to connect to share session. (4)";
        QTest::newRow("start failed") << 0 << "Error starting share. (4)";
    }

    void handlerErrorsOfTheOwnShare()
    {
        QFETCH(int, type);
        CommunicationSession* session = sessionWith(QStringLiteral("bruno.keller"));
        QVERIFY(session);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        // Here the share is in the session as soon as startWebcollab returns, so webcollabOf() is
        // read without waiting, unlike after joinPeersShare().
        QVERIFY(controller()->startWebcollab(session));
        WebcollabNew* webcollab = webcollabOf(session);
        // The steps go in order, each after the state before it is reached: room joined, capture
        // prepared, its sub-session connected, share started. The enum is cast because
        // QTRY_COMPARE needs the same type on both sides.
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Joined));
        webcollab->updateScrapers();
        webcollab->setPreparingShare();
        QTRY_COMPARE(webcollab->getOrskSession()->getState(), int(Zelcor::Webcollab::SubSession::Connected));
        webcollab->startShare();
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Sharing));

        // The room of the user's own share was not named by the test, so its id is read from the
        // share.
        QVERIFY(driver()->failShare(webcollab->getShareId(), 409, type));
        QFETCH(QString, text);
        QCOMPARE(uiData.orskError(), text);

        // Sharing again clears it once the capture is up.
        webcollab->setPreparingShare();
        // The second round uses the same share object and goes through preparing and connecting
        // again. The text is compared only after Sharing is reached, so nothing is said of the
        // moment it clears.
        QTRY_COMPARE(webcollab->getOrskSession()->getState(), int(Zelcor::Webcollab::SubSession::Connected));
        webcollab->startShare();
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Sharing));
        QCOMPARE(uiData.orskError(), QString());
    }

    void aClosingRoomWarnsItsOwnerOnly_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("text");
        QTest::newRow("owner") << true << ClosingText;
        QTest::newRow("viewer") << false << "";
    }

    void aClosingRoomWarnsItsOwnerOnly()
    {
        QFETCH(bool, owner);
        CommunicationSession* session = sessionWith(QStringLiteral("chloe.dubois"));
        QVERIFY(session);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        // The two ways into a share make the difference: starting it makes the user the owner,
        // joining a peer's makes the user a viewer.
        if (owner)
            QVERIFY(controller()->startWebcollab(session));
        else
            joinPeersShare(QStringLiteral("chloe.dubois"));
        QTRY_VERIFY(webcollabOf(session));
        // Checks the premise first, so that the viewer row's empty text is known to come from a
        // viewer.
        QCOMPARE(webcollabOf(session)->isOwner(), owner);

        driver()->closeShareRoom(webcollabOf(session)->getShareId(), 150);
        QFETCH(QString, text);
        QCOMPARE(uiData.orskError(), text);
    }

    // The sharer is named as the user's contacts name them.
    void theSharerIsNamed()
    {
        CommunicationSession* session = sessionWith(QStringLiteral("alice.martin"));
        QVERIFY(session);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        // The spy must exist before the share is joined, or the first announcement would be
        // missed.
        QSignalSpy sharers(&uiData, &CommunicationSessionUiData::currentSharerChanged);
        const QString room = joinPeersShare(QStringLiteral("alice.martin"));
        QTRY_COMPARE(sharers.size(), 1);
        const Zelcor::Contacts::ContactPtr alice
            = m_Fixture.session()->contactsManager()->getContactByJid(jidOf(QStringLiteral("alice.martin")));
        // Without this check a missing contact would crash the comparison below, and a nameless
        // one would let an empty sharer pass.
        QVERIFY(alice && !alice->displayName().isEmpty());
        QCOMPARE(sharers.first().first().toString(), alice->displayName());
        // The second argument tells whether the sharer is the user. takeFirst() also empties the
        // spy, so the sizes compared below count only what came since.
        QVERIFY(!sharers.takeFirst().at(1).toBool());

        // The user's own share is told as the user's, not under the user's address.
        QVERIFY(driver()->changeSharer(room, QStringLiteral("demo.user")));
        QCOMPARE(sharers.size(), 1);
        QVERIFY(sharers.takeFirst().at(1).toBool());

        // Nobody sharing any more names nobody.
        QVERIFY(driver()->changeSharer(room, QString()));
        // An empty sharer sends no currentSharerChanged at all, so a listener must not wait for
        // one with an empty name.
        QCOMPARE(sharers.size(), 0);
    }

    // The session's page tells who shares and why the share failed.
    void theSessionPageShowsTheSharerAndTheError()
    {
        // Made before the page is loaded, so warnings from loading count as well as those from the
        // later changes.
        TestSupport::QmlWarningGuard guard;
        CommunicationSession* session = sessionWith(QStringLiteral("daniel.novak"));
        QVERIFY(session);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        // Declared after uiData and so destroyed before it: the page's bindings never outlive the
        // object they read.
        TestSupport::QmlTestWindow window;
        // Context properties are set before loading because the page's bindings look the names up
        // as it is created. The handler is given as null so that its name is at least defined.
        window.setContextProperty(QStringLiteral("commsSessionUiData"), &uiData);
        window.setContextProperty(QStringLiteral("commsDragDropHandler"), nullptr);
        QVERIFY(window.loadDocument(QStringLiteral("qrc:/windows/CommunicationsWindow/CommunicationUi.qml")));
        QQuickItem* sharer = TestSupport::findItem(&window, QStringLiteral("sharerText"));
        QQuickItem* error = TestSupport::findItem(&window, QStringLiteral("shareError"));
        QVERIFY(sharer && error);
        QVERIFY(!sharer->isVisible() && !error->isVisible());

        const QString room = joinPeersShare(QStringLiteral("daniel.novak"));
        const QString name = m_Fixture.server()->directory().user(QStringLiteral("daniel.novak")).displayName;
        // Only the joining needs a wait. Once the sharer shows, each driver call below is expected
        // to have changed the page by the time it returns.
        QTRY_VERIFY(sharer->isVisible());
        QCOMPARE(sharer->property("text").toString(), QStringLiteral("%1 is sharing").arg(name));

        QVERIFY(driver()->failShare(room, 409, 1));
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(),
            QStringLiteral("You are already in the share. Please log out from your other clients. (409)"));

        QVERIFY(driver()->changeSharer(room, QStringLiteral("demo.user")));
        QCOMPARE(sharer->property("text").toString(), QStringLiteral("You are sharing"));

        QVERIFY(driver()->changeSharer(room, QString()));
        QVERIFY(!sharer->isVisible());
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // A share that starts alerts a shown window and tells the chat who shares; once the share
    // left the session, the chat hears no more of it.
    void shareNoticesFollowTheShareFlag_data()
    {
        QTest::addColumn<bool>("shareEnds");
        QTest::newRow("share goes on") << false;
        QTest::newRow("share ends") << true;
    }

    // Walks a hand-made share through its stages and counts alerts and chat lines. The alert comes
    // with joinRoom(), neither earlier with setWebCollab() nor later with setJoined().
    void shareNoticesFollowTheShareFlag()
    {
        QFETCH(bool, shareEnds);
        CommunicationSession session;
        CommunicationSessionUiData uiData(&session);
        uiData.setUiShowMode(Utils::CommsUIDefs::ShownInTab);
        auto* chat = new Zelcor::Models::ChatModel(nullptr, nullptr, 1, false, &uiData);
        auto* messages = new Models::Chat::MessageModel(chat, nullptr, nullptr, {});
        uiData.setMessageModel(messages);
        // The model's own starting lines are left out of the count: from n lines the notice makes
        // n + 1, or still n when the share has ended.
        const int linesBefore = messages->rowCount();
        QSignalSpy alerts(&uiData, qOverload<int>(&CommunicationSessionUiData::alertWindow));

        WebcollabNew webcollab(QStringLiteral("noticed"), nullptr, false);
        session.setWebCollab(&webcollab);
        // A room the user has not entered is no share yet.
        QCOMPARE(alerts.size(), 0);
        webcollab.joinRoom();
        QCOMPARE(alerts.size(), 1);
        webcollab.setJoined();
        if (shareEnds)
            session.setShareActive(false);

        // The share object reports its sharer in both rows; only the session's flag decides
        // whether the chat gets a line.
        webcollab.peerShareStarted(QStringLiteral("bruno.keller@velmora.test"));
        QCOMPARE(messages->rowCount(), shareEnds ? linesBefore : linesBefore + 1);
    }

    void anInvitationToAShareElsewhereIsJoinedWhileTheSessionIsSeen_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::newRow("seen") << true;
        QTest::newRow("not seen") << false;
    }

    void anInvitationToAShareElsewhereIsJoinedWhileTheSessionIsSeen()
    {
        QFETCH(bool, visible);
        // Each row has its own inviter, so the second does not depend on what the first left of
        // its session.
        const QString inviter = visible ? QStringLiteral("bruno.keller") : QStringLiteral("chloe.dubois");
        CommunicationSession* session = sessionWith(inviter);
        QVERIFY(session);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        // Visibility is set before the invitation because the decision to join is made as the
        // invitation arrives.
        uiData.setUiVisible(visible);
        // Drops what the recorder holds from sign-in and the ringing call, leaving only requests
        // that follow the invitation.
        m_Fixture.recorder()->clear();

        QVERIFY(driver()->inviteToExternalShare(inviter, QStringLiteral("https://meet.example.test/j/1")));
        // The session holds the external share in both rows; being seen decides only whether
        // joining is asked for.
        QVERIFY(session->getExternalWebCollab());
        QCOMPARE(TestSupport::changesAsked(*m_Fixture.recorder()).contains("external share joined"), visible);
    }
};

QTEST_MAIN(TestSessionShareNotices)
#include "tst_session_share_notices.moc"
