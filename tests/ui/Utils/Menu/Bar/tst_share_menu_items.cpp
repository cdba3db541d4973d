// A communication's Sharing menu over the demo account. Its entries act on the share room and
// share handler the session has when an entry is chosen: a room opened after the menu was built
// is reached, one that has closed is not, and an entry without a room only logs.

#include "log_file.h"
#include "session_fixture.h"
#include "settle.h"
#include "top_level.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "libqml/components/orsk_share_selector.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/orsk_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QtTest>

#include <memory>

using Utils::CommunicationSessionUiData;
using Utils::Menu::MenuItem;
using Utils::MenuBar::ActionId;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Webcollab::WebcollabNew;

// QTest::addColumn and QFETCH keep values in QVariant, which needs the enum to be a known
// metatype. The declaration has to stand outside any namespace and before the first use; the list
// column of viewedShareEntries depends on it too.
Q_DECLARE_METATYPE(ActionId::Value)

namespace {
// The simulation's driver is given the bare user name "alice.martin", while sessions and recorded
// requests use this full form. Both must go on naming the same user.
const QString AliceJid = QStringLiteral("alice.martin@velmora.test");

// Gives null when the session has no menu bar handler. The item comes from the handler's built
// menu, so the same item can be held while rooms come and go.
MenuItem* entry(const CommunicationSessionUiData& uiData, ActionId::Value id)
{
    return uiData.getMenuBarHandler() ? uiData.getMenuBarHandler()->menuItem(id) : nullptr;
}

// Null when the session has no share room, and also when what it has is not a WebcollabNew. The
// session itself must not be null.
WebcollabNew* webcollabOf(const CommunicationSession* session)
{
    return qobject_cast<WebcollabNew*>(session->getWebCollab());
}

// Waits for the state with the event loop running and returns at once if it already holds. A null
// room or the default timeout of qWaitFor, five seconds, gives false.
bool reaches(const WebcollabNew* webcollab, int state)
{
    return webcollab && QTest::qWaitFor([webcollab, state] { return webcollab->getState() == state; });
}
} // namespace

class TestShareMenuItems : public QObject
{
    Q_OBJECT

    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<TestSupport::LogFile> m_Log;

    // Asked of the fixture on each call rather than stored, because every test function ends the
    // session and the next one starts the fixture again.
    Zelcor::Controllers::CommsSessionController* comms() const { return m_Fixture.session()->commsSessionController(); }

    // The user's share room in the session, joined.
    WebcollabNew* openRoom(CommunicationSession* session) const
    {
        if (!comms()->startWebcollab(session))
            return nullptr;
        WebcollabNew* webcollab = webcollabOf(session);
        // startWebcollab() only begins the entry; the room is handed out once it is joined, so
        // callers can act on it without waiting. Null means that the start was refused or the room
        // was not joined in time.
        return reaches(webcollab, WebcollabNew::Joined) ? webcollab : nullptr;
    }

    // Alice shares in the session's share room.
    WebcollabNew* viewAlicesShare(CommunicationSession* session) const
    {
        WebcollabNew* webcollab = openRoom(session);
        // The room must be joined first, since the driver finds it by its share id and makes Alice
        // the sharer in it.
        if (!webcollab || !m_Fixture.driver()->changeSharer(webcollab->getShareId(), QStringLiteral("alice.martin")))
            return nullptr;
        // Read without a wait: the driver's change must have reached the room by the time it
        // returns.
        return webcollab->getState() == WebcollabNew::ViewingShare ? webcollab : nullptr;
    }

    // The configuration filter cuts Show Application When Sharing from every built menu: a bare
    // item is wired to it as the menu bar would wire one.
    MenuItem* wire(Utils::MenuActionStore* store, ActionId::Value id) const
    {
        auto* item = new MenuItem(store, 0);
        store->connectMenuItem(id, item);
        return item;
    }

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }
    void init()
    {
        // Runs before each test function and each data row, whereas stop() runs only once at the
        // very end. start() is therefore called repeatedly on the same fixture.
        QVERIFY(m_Fixture.start());
        m_Fixture.beginTest();
        m_Log->mark();
    }
    void cleanup()
    {
        // The selectors are top-level windows that the tests leave open. They go before the
        // session ends, and one left over would spoil the next row, which expects exactly one.
        qDeleteAll(TestSupport::topLevels<QML::OrskShareSelector>());
        m_Fixture.endTest();
        m_Fixture.endSession();
    }
    void cleanupTestCase()
    {
        m_Fixture.stop();
        m_Log.reset();
    }

    void startOpensTheSelector_data()
    {
        // The "room" column says what is done before the entry is chosen: "entered" joins the
        // room, "none" closes it, and "unused" leaves the session as it was created.
        QTest::addColumn<ActionId::Value>("id");
        QTest::addColumn<QString>("room");
        QTest::newRow("start, the room not entered yet") << ActionId::EStartShare << "unused";
        QTest::newRow("start in the entered room") << ActionId::EStartShare << "entered";
        QTest::newRow("start after the room was let go") << ActionId::EStartShare << "none";
        QTest::newRow("resume with no share room") << ActionId::EResumeShare << "none";
    }
    // Start Sharing (and Resume with nothing to resume) take the user into the session's room,
    // one the user owns, and open the selector of what to share; nothing is shared before the
    // choice.
    void startOpensTheSelector()
    {
        QFETCH(ActionId::Value, id);
        QFETCH(QString, room);
        CommunicationSession* session = comms()->getOrCreateSession(AliceJid, false);
        // The menu is built before the room is entered or closed, so its entries must look the
        // room up when chosen.
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        if (room == QLatin1String("entered"))
            QVERIFY(openRoom(session));
        else if (room == QLatin1String("none"))
            session->closeWebcollab();
        // Checks the starting point of each row: a new session already has a room, though not an
        // entered one, and only "none" is without.
        QCOMPARE(!session->getWebCollab(), room == QLatin1String("none"));
        MenuItem* item = entry(uiData, id);
        QVERIFY(item);
        item->trigger();
        // Entering the room takes a few turns of the event loop, so the selector is waited for
        // rather than expected at once.
        QTRY_COMPARE(TestSupport::topLevels<QML::OrskShareSelector>().size(), 1);
        QVERIFY(uiData.shareDialogVisible());
        // Fetched only after the entry was chosen, because in the "none" rows the choice itself
        // makes the room.
        WebcollabNew* webcollab = webcollabOf(session);
        QVERIFY(webcollab && webcollab->isOwner() && webcollab->isPreparingShare());
        QVERIFY(TestSupport::settle());
        // Preparing is a flag beside the state: the room stays Joined while the selector is open.
        // The cast gives QCOMPARE two operands of the same type.
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Joined));
        QVERIFY(session->webCollabActive());
        QVERIFY(m_Fixture.recorder()->requests(QStringLiteral("share started")).isEmpty());
    }

    // With an invitation to another system's share, Start Sharing joins that share.
    void startJoinsAnInvitedShare()
    {
        CommunicationSession* session = comms()->getOrCreateSession(AliceJid, false);
        QVERIFY(m_Fixture.driver()->inviteToExternalShare(
            QStringLiteral("alice.martin"), QStringLiteral("https://meet.example.test/join/42")));
        // The invitation arrives asynchronously. The whole condition is evaluated anew on each
        // try, and the pointer is tested before its property is read.
        QTRY_VERIFY(
            session->getExternalWebCollab() && session->getExternalWebCollab()->property("readyToJoin").toBool());
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        entry(uiData, ActionId::EStartShare)->trigger();
        QVERIFY(TestSupport::settle());
        // Exactly one join must reach the service, and no selector may open, since there is
        // nothing of the user's own to choose.
        QCOMPARE(m_Fixture.recorder()->requests(QStringLiteral("external share joined")).size(), 1);
        QVERIFY(TestSupport::topLevels<QML::OrskShareSelector>().isEmpty());
        // The session's own room is left as it was: not entered.
        QVERIFY(webcollabOf(session) && !webcollabOf(session)->isInUse());
        QVERIFY(!session->webCollabActive());
    }

    // The menu is built before any share room exists; pause, resume and stop reach the room of
    // the moment, the second room after the first has closed included.
    void pauseResumeAndStopReachTheCurrentRoom()
    {
        // The call keeps the session when its share room closes.
        QVERIFY(comms()->createCall(AliceJid, 4));
        // Gets the session without creating one, so it is the very session that the call made.
        CommunicationSession* session = comms()->getSession(AliceJid);
        QVERIFY(session);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        // The items are looked up once, before the loop, so the second round proves that they hold
        // on to no room from the first.
        MenuItem* pause = entry(uiData, ActionId::EPauseShare);
        MenuItem* resume = entry(uiData, ActionId::EResumeShare);
        MenuItem* stop = entry(uiData, ActionId::EStopShare);
        QVERIFY(pause && resume && stop);
        for (int room = 0; room < 2; ++room) {
            WebcollabNew* webcollab = openRoom(session);
            QVERIFY(webcollab);
            // Does by hand what the selector would lead to: the room is put into preparation
            // first, then its share handler starts the share.
            webcollab->setPreparingShare();
            webcollab->getShareHandler()->startShare();
            QVERIFY(reaches(webcollab, WebcollabNew::Sharing));
            pause->trigger();
            QVERIFY(reaches(webcollab, WebcollabNew::SharePaused));
            resume->trigger();
            QVERIFY(reaches(webcollab, WebcollabNew::Sharing));
            stop->trigger();
            // Stopping ends the share but not the membership: the room falls back to Joined, from
            // where it is closed.
            QVERIFY(reaches(webcollab, WebcollabNew::Joined));
            session->closeWebcollab();
            QVERIFY(!session->getWebCollab());
        }
        // One pause and one resume in each of the two rounds make two requests of each kind. A
        // request that went to the closed first room could not make up the number, as each state
        // is also awaited on the current room.
        QCOMPARE(m_Fixture.recorder()->requests(QStringLiteral("share paused")).size(), 2);
        QCOMPARE(m_Fixture.recorder()->requests(QStringLiteral("share resumed")).size(), 2);
    }

    void viewedShareEntries_data()
    {
        // The entries in "chosen" are triggered in order; "scale" and "fitted" are what the room
        // must report after the last one.
        QTest::addColumn<QList<ActionId::Value>>("chosen");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("fitted");
        using List = QList<ActionId::Value>;
        QTest::newRow("50%") << List { ActionId::E50PercentShare } << 50 << false;
        QTest::newRow("200%") << List { ActionId::E200PercentShare } << 200 << false;
        QTest::newRow("back to 100%") << List { ActionId::E200PercentShare, ActionId::E100PercentShare } << 100
                                      << false;
        // Zooming moves by 25 points from the starting 100, so in gives 125 and out gives 75.
        QTest::newRow("zoom in") << List { ActionId::EZoomInShare } << 125 << false;
        QTest::newRow("zoom out") << List { ActionId::EZoomOutShare } << 75 << false;
        // Fitting sets only its own flag: the scale chosen before stays at 200.
        QTest::newRow("fit to screen") << List { ActionId::E200PercentShare, ActionId::EFitToScreenShare } << 200
                                       << true;
    }
    void viewedShareEntries()
    {
        QFETCH(QList<ActionId::Value>, chosen);
        CommunicationSession* session = comms()->getOrCreateSession(AliceJid, false);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        WebcollabNew* webcollab = viewAlicesShare(session);
        QVERIFY(webcollab);
        for (ActionId::Value id : chosen)
            entry(uiData, id)->trigger();
        // QTEST compares with the column of the current data row. The values are read right after
        // the last trigger, so the entries must act on the room synchronously.
        QTEST(webcollab->scalePercentage(), "scale");
        QTEST(webcollab->isFitToScreen(), "fitted");
    }

    // The room's owner ends Alice's share.
    void endParticipantShare()
    {
        CommunicationSession* session = comms()->getOrCreateSession(AliceJid, false);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        WebcollabNew* webcollab = viewAlicesShare(session);
        QVERIFY(webcollab);
        // The user owns this room, as viewAlicesShare() opened it, and so may end a share that is
        // somebody else's.
        entry(uiData, ActionId::EStopParticipantShare)->trigger();
        QVERIFY(reaches(webcollab, WebcollabNew::Joined));
        const auto stopped = m_Fixture.recorder()->requests(QStringLiteral("participant share stopped"));
        // Comes before first(), which must not be called on an empty list; a failed QCOMPARE
        // leaves the function.
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(stopped.first().details.value("sharer").toString(), AliceJid);
    }

    void withoutAShareRoomEntriesOnlyLog_data()
    {
        QTest::addColumn<ActionId::Value>("id");
        QTest::addColumn<QString>("record");
        const QString noRoom = QStringLiteral("webCollab failed. break with failed assertion");
        // Start and Resume are missing here on purpose: without a room they make one and open the
        // selector, as startOpensTheSelector() checks.
        for (ActionId::Value id : { ActionId::EPauseShare, ActionId::EFitToScreenShare, ActionId::E50PercentShare,
                 ActionId::E100PercentShare, ActionId::E200PercentShare, ActionId::EZoomInShare,
                 ActionId::EZoomOutShare, ActionId::EStopParticipantShare })
            QTest::addRow("%s", qPrintable(Utils::MenuBar::enumToString(id))) << id << noRoom;
        // Stop goes by way of the share handler rather than the room, so a different check fails
        // and leaves another record. These texts must match the logged ones word for word.
        QTest::newRow("EStopShare") << ActionId::EStopShare
                                    << QStringLiteral("shareHandler failed. break with failed assertion");
        QTest::newRow("EShowAppWhenSharing")
            << ActionId::EShowAppWhenSharing
            << QStringLiteral("(webCollab) failed. \"Signal receiver must not be NULL because it causes a crash.\"");
        QTest::newRow("EAllowParticipantShare")
            << ActionId::EAllowParticipantShare << QStringLiteral("orsk failed. break with failed assertion");
    }
    void withoutAShareRoomEntriesOnlyLog()
    {
        QFETCH(ActionId::Value, id);
        QFETCH(QString, record);
        CommunicationSession* session = comms()->getOrCreateSession(AliceJid, false);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        Utils::MenuActionStore store(nullptr, nullptr, session, nullptr, nullptr);
        // Show Application When Sharing is not in the built menu, so it is wired to the local
        // store. The other entries come from the session's own menu, and the store then plays no
        // part.
        MenuItem* item = id == ActionId::EShowAppWhenSharing ? wire(&store, id) : entry(uiData, id);
        QVERIFY(item);
        // The session lets its share room go.
        session->closeWebcollab();
        // Recorder and log are reset after the room has closed, so that only what the entry itself
        // causes is counted.
        m_Fixture.recorder()->clear();
        m_Log->mark();
        item->trigger();
        QVERIFY(TestSupport::settle());
        QVERIFY2(m_Log->contains(record, QStringLiteral("AppLogger")), qPrintable(m_Log->records().join('\n')));
        // The entry must not bring a room back, nor may a checkable entry be left ticked by the
        // choice or any request go out.
        QVERIFY(!session->getWebCollab());
        QVERIFY(!item->isChecked());
        QCOMPARE(m_Fixture.recorder()->kinds(), QStringList());
    }

    // Show Application When Sharing and Allow Participant to Share show the room's state, also
    // one the user never changed, and choosing them asks for the other state.
    void checkedEntriesFollowTheRoom()
    {
        CommunicationSession* session = comms()->getOrCreateSession(AliceJid, false);
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        Utils::MenuActionStore store(nullptr, nullptr, session, nullptr, nullptr);
        MenuItem* showApp = wire(&store, ActionId::EShowAppWhenSharing);
        MenuItem* allow = entry(uiData, ActionId::EAllowParticipantShare);
        QVERIFY(showApp && allow);
        QVERIFY(showApp->isCheckable() && allow->isCheckable());
        // The session's room, not entered yet, lets participants share.
        QVERIFY(!showApp->isChecked() && allow->isChecked());

        WebcollabNew* webcollab = openRoom(session);
        QVERIFY(webcollab);
        QVERIFY(allow->isChecked());
        // Set on the room itself and not through the entry, so the tick can come only from
        // following the room's own change.
        webcollab->setShareMeridel(true);
        QVERIFY(showApp->isChecked());
        // The room's value is true here, so choosing the entry asks for false. The change is local
        // to the room and is checked without waiting.
        showApp->trigger();
        QVERIFY(!webcollab->getShareMeridel());
        QVERIFY(!showApp->isChecked());

        allow->trigger();
        // This one is a request to the service, so the new state and the tick are read only after
        // the answer has come back.
        QVERIFY(TestSupport::settle());
        QVERIFY(!webcollab->isParticipantShareEnabled());
        QVERIFY(!allow->isChecked());
        const auto asked = m_Fixture.recorder()->requests(QStringLiteral("participant share enabled"));
        QCOMPARE(asked.size(), 1);
        // The request carries the wanted state, false, the opposite of what the room allowed
        // before.
        QCOMPARE(asked.first().details.value("enabled").toBool(), false);

        session->closeWebcollab();
        // With no room there is no state to show, so neither entry is ticked.
        QVERIFY(!showApp->isChecked() && !allow->isChecked());
    }

    // A participant of somebody else's room is refused by the service: the entry goes on showing
    // what the room allows.
    void allowParticipantShareRefusedToAParticipant()
    {
        // Alice's share in her own room brings the session about, so it is fetched afterwards and
        // not created by the test.
        QVERIFY(m_Fixture.driver()->startShareFromPeer(QStringLiteral("alice.martin"), QStringLiteral("alice-room")));
        CommunicationSession* session = comms()->getSession(AliceJid);
        QVERIFY(session);
        WebcollabNew* webcollab = webcollabOf(session);
        QVERIFY(webcollab && !webcollab->isOwner());
        CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        MenuItem* allow = entry(uiData, ActionId::EAllowParticipantShare);
        QVERIFY(allow->isChecked());
        // The spy is in place before the entry is chosen, so a refusal that comes at once is
        // counted too.
        QSignalSpy refused(webcollab, &WebcollabNew::requestRefused);
        allow->trigger();
        QVERIFY(TestSupport::settle());
        QCOMPARE(refused.count(), 1);
        // Choosing a checkable entry must not leave its tick flipped: after the refusal it agrees
        // again with the room, which still allows sharing.
        QVERIFY(allow->isChecked());
        QVERIFY(webcollab->isParticipantShareEnabled());
        QVERIFY(m_Fixture.recorder()->requests(QStringLiteral("participant share enabled")).isEmpty());
    }
};

QTEST_MAIN(TestShareMenuItems)
#include "tst_share_menu_items.moc"
