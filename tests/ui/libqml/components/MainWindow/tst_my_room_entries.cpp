// The main window's My Room entries over the demo account: the guest-link helper is made on first
// use (and again when it went) with the session it reports to, the installed calls decide what
// each entry does, the tool tip reads the room switches of the configuration, and without a
// session or an installed helper the entries log and do nothing.

#include "log_file.h"
#include "message_boxes.h"
#include "simulated_session.h"

#include "Dialogs/message_window.h"
#include "libqml/components/MainWindow/my_room_entries.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

#include <memory>

using QML::MyRoomEntries;
using TestSupport::SimulatedSession;
using Zelcor::Contacts::IContact;
namespace Ids = Zelcor::Configuration::Ids;

// Drives MyRoomEntries against one simulated demo session, with a counting QObject in place of the
// guest-link helper. Tests that need helper calls fill a HelperCalls set and install it through
// the static setHelperCalls(), so it is shared by the entries objects and has to be emptied after
// each test. What reaches the session is read from the recorder of the simulated server, what
// fails for want of a helper or session from the log. The session is started once and must outlast
// the entries objects that point to it.
class CountingHelper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Counts the calls of all three guest-link entries together. A new helper starts at 0 again,
    // which is how the test tells the second helper from the first.
    int uses = 0;
signals:
    // The entries get the helper as a plain QObject, so they can find this signal only by its name
    // through the meta-object; renaming it here breaks the report to the session.
    void guestInvitationCopied();
};

class TestMyRoomEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A QVERIFY that fails in initTestCase() makes Qt Test skip the test functions, so none of
        // them runs on a session that did not start.
        m_Simulated = SimulatedSession::demo();
        QVERIFY(m_Simulated->start());
    }
    void cleanup()
    {
        // The installed calls are static and may hold references to locals of the finished test,
        // so they must not stay for the next one.
        MyRoomEntries::setHelperCalls({});
        // Closes the question that resetGuestLink() leaves open, since no test answers it.
        TestSupport::closeMessageWindows();
    }
    void cleanupTestCase() { m_Simulated.reset(); }

    void helperIsMadeOnFirstUseAndAgainWhenGone()
    {
        MyRoomEntries entries(session(), session()->config(), nullptr);
        QVERIFY(entries.hasMyRoom());
        int made = 0;
        // The helper is a child of the entries object, which deletes it; the QPointer only watches
        // and turns null when the helper goes.
        QPointer<CountingHelper> helper;
        MyRoomEntries::HelperCalls calls;
        calls.create = [&](Zelcor::Sessions::SessionManagerBase* given, QObject* parent) -> QObject* {
            ++made;
            // QCOMPARE leaves the function with a bare return when it fails, which does not
            // compile in a lambda returning a pointer. The inner void lambda takes that return, so
            // a mismatch is recorded and the helper is still made.
            [&] { QCOMPARE(given, session()); }();
            [&] { QCOMPARE(parent, static_cast<QObject*>(&entries)); }();
            return helper = new CountingHelper(parent);
        };
        const auto use = [](QObject* h) { ++qobject_cast<CountingHelper*>(h)->uses; };
        // The same lambda serves all three entries, so three different entries on one helper add
        // up to 3 uses.
        calls.copyInvitation = calls.emailGuestLink = calls.getInvitation = use;
        MyRoomEntries::setHelperCalls(calls);

        entries.copyGuestLink();
        entries.emailGuestLink();
        entries.getInvitation();
        QCOMPARE(made, 1);
        QCOMPARE(helper->uses, 3);
        // A copied invitation is reported to the session.
        m_Simulated->server()->recorder()->clear();
        // The recorder was emptied just before, so the single request counted next comes from this
        // signal.
        emit helper->guestInvitationCopied();
        QCOMPARE(m_Simulated->server()->recorder()->requests(QStringLiteral("guest link copied")).size(), 1);

        // Deleting the helper behind the entries' back must make them call create again: made goes
        // from 1 to 2, and the new helper has 1 use, not 4.
        delete helper.data();
        entries.getInvitation();
        QCOMPARE(made, 2);
        QCOMPARE(helper->uses, 1);
    }

    void withoutHelperOrSessionTheEntriesOnlyLog()
    {
        TestSupport::LogFile log;
        // No calls are installed at this point, because cleanup() of the previous test left an
        // empty set.
        MyRoomEntries noHelper(session(), session()->config(), nullptr);
        log.mark();
        noHelper.copyGuestLink();
        QVERIFY(log.contains(QStringLiteral("No My Room helper installed; guest-link request ignored")));

        MyRoomEntries::HelperCalls calls;
        // With a creator installed, a missing helper can no longer be the reason for what the
        // entries log from here on.
        calls.create = [](Zelcor::Sessions::SessionManagerBase*, QObject* parent) { return new QObject(parent); };
        MyRoomEntries::setHelperCalls(calls);
        MyRoomEntries noSession(nullptr, nullptr, nullptr);
        QVERIFY(!noSession.hasMyRoom());
        QVERIFY(noSession.toolTip(ownContact()).isEmpty());
        log.mark();
        noSession.emailGuestLink();
        QVERIFY(log.contains(
            QStringLiteral("(m_Session) failed. \"Signal receiver must not be NULL because it causes a crash.\"")));
        noSession.showOwnContactCard(ownContact());
        QVERIFY(log.contains(QStringLiteral("m_Session failed")));
        // The question still comes; without a room controller its answer reaches no one.
        noSession.resetGuestLink();
        // The window may come only after the event loop has run, so QTRY_VERIFY keeps polling for
        // it.
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Generate New Meeting Link")));
        // Nobody has answered yet, so this message is logged while the question is put up, not
        // when it is answered.
        QVERIFY(log.contains(QStringLiteral("(m_Session->myroomController()) failed.")));
    }

    void toolTipReadsTheRoomSwitches_data()
    {
        QTest::addColumn<bool>("projectRooms");
        QTest::addColumn<bool>("vindel");
        // No row sets both switches alike except this one, so swapped arguments would show:
        // project rooms gives "0 1 0", the conference service "0 0 1".
        QTest::newRow("neither") << false << false;
        QTest::newRow("project rooms") << true << false;
        QTest::newRow("conference service") << false << true;
    }
    void toolTipReadsTheRoomSwitches()
    {
        QFETCH(bool, projectRooms);
        QFETCH(bool, vindel);
        // A configuration of its own keeps the switches away from the one the shared session uses.
        Zelcor::Configuration::Config config;
        config.setValue(Ids::ProjectRoomsEnabled, projectRooms);
        config.setValue(Ids::RoomsUseVindel, vindel);
        MyRoomEntries::HelperCalls calls;
        // Echoes its arguments as text, so the tool tip itself shows which switch went into which
        // parameter.
        calls.detailsText = [](IContact* own, bool emptyWithoutRoom, bool omitModeratorPin) {
            return QStringLiteral("%1 %2 %3").arg(own->id()).arg(emptyWithoutRoom).arg(omitModeratorPin);
        };
        MyRoomEntries::setHelperCalls(calls);
        MyRoomEntries entries(session(), &config, nullptr);
        QCOMPARE(entries.toolTip(ownContact()), QStringLiteral("0 %1 %2").arg(int(projectRooms)).arg(int(vindel)));
        // The installed lambda dereferences the contact, so a null one has to be stopped before
        // detailsText is called.
        QVERIFY(entries.toolTip(nullptr).isEmpty());
    }

    void ownCardIsAskedOfTheSessionController()
    {
        // QSignalSpy stores the arguments as QVariants, so the pointer type must be registered
        // before the spy is made.
        qRegisterMetaType<IContact*>();
        MyRoomEntries entries(session(), session()->config(), nullptr);
        QSignalSpy asked(
            session()->commsSessionController(), &Zelcor::Controllers::CommsSessionController::contactCardRequested);
        entries.showOwnContactCard(ownContact());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).value<IContact*>(), ownContact());
        QCOMPARE(asked.at(0).at(1).toBool(), false);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    // Asks for contact 0, the id the tool tip test expects at the start of its text. The raw
    // pointer does not own the contact, so it must not be kept beyond the session.
    IContact* ownContact() const { return session()->contactsManager()->getContact(0).data(); }

    std::unique_ptr<SimulatedSession> m_Simulated;
};

QTEST_MAIN(TestMyRoomEntries)
#include "tst_my_room_entries.moc"
