// The history timeline over the server's calls, chats and voicemail: rows and counts from the
// data, the filter by kind, pushes as row changes, and the requests it sends (clearing, marking
// read, deleting) with the server's refusals.

#include "kelo_build_paths.h"
#include "recorded_changes.h"
#include "settle.h"
#include "simulated_session.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/timeline.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/models/timeline_entry_voice_mail.h"
#include "zelcor/models/timeline_filter.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using TestSupport::SimulatedSession;
using Zelcor::Models::Timeline;
using Zelcor::Models::TimelineEntry;
using Zelcor::Models::TimelineEntryVoiceMail;
using Zelcor::Models::TimelineFilter;
using Zelcor::Simulation::ServiceData;

namespace {

// The rows expected from the fixture, newest first, so a position here is also a row number. The
// prefix is the kind and the number is the server's id: calls and chats share one numbering (1, 2,
// 3, 4, 5) while voicemail has its own, which is why call:1 and voicemail:1 can both exist.
const QStringList AllIds { "voicemail:1", "call:1", "voicemail:2", "call:2", "chat:3", "voicemail:3", "call:4",
    "voicemail:4", "chat:5" };

ServiceData historyData()
{
    // The path is built from the source directory at compile time, so the test can run from any
    // working directory.
    return SimulatedSession::readData(
        QStringLiteral(KELO_SOURCE_DIR "/tests/platform/zelcor/models/history_service.json"));
}

// Takes any item model, so the same check serves the timeline and the filter on top of it, which
// has to pass IdRole through.
QStringList idsOf(const QAbstractItemModel& model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, 0).data(Timeline::IdRole).toString());
    return ids;
}

// Works on its own copy of the list, so AllIds stays whole for the other data rows.
QStringList without(QStringList ids, const QString& prefix)
{
    // Keeps the order of what remains: of the nine ids, removing "chat:" leaves seven and removing
    // "voicemail:" leaves five.
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&prefix](const QString& id) { return id.startsWith(prefix); }),
        ids.end());
    return ids;
}

} // namespace

// Two kinds of timing run through these tests. What the timeline asks for is answered later
// through the event loop, so those results are waited for with QTRY_ macros or settle(). What the
// server pushes through the driver or its records reaches the model before the call returns, so
// those results are compared at once.
class TestTimeline : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<SimulatedSession> m_Simulated;
    QScopedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QScopedPointer<Timeline> m_Timeline;
    QScopedPointer<QAbstractItemModelTester> m_Tester;
    QScopedPointer<QSignalSpy> m_Inserted; // the timeline's insertions since it was made

    // Valid only after loaded() has made the session.
    Zelcor::Simulation::Server* server() const { return m_Simulated->server(); }

    // A timeline over the fixture's account, filled by the server's answer.
    bool loaded(int vvmType = Timeline::FullVisualVoiceMail, bool chatEnabled = true, int rows = AllIds.size())
    {
        // cleanup() has emptied all the pointers before this point, so nothing still refers to an
        // earlier session when a new one is made.
        m_Simulated.reset(new SimulatedSession(historyData(), QStringLiteral("ann")));
        if (!m_Simulated->start())
            return false;
        m_Contacts.reset(new Zelcor::Contacts::Contacts);
        m_Timeline.reset(new Timeline(m_Simulated->session(),
            Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(m_Contacts.data()), vvmType, chatEnabled));
        // The tester watches from before the first row arrives, so the initial fill is checked for
        // model consistency as well.
        m_Tester.reset(
            new QAbstractItemModelTester(m_Timeline.data(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        // Has to be connected before the event loop runs again, or the insertion of the first
        // answer would be missed.
        m_Inserted.reset(new QSignalSpy(m_Timeline.data(), &QAbstractItemModel::rowsInserted));
        if (m_Timeline->rowCount() != 0)
            return false; // the answer comes later
        // Waits for an exact row count and gives up with false after the default timeout. A
        // session that lacks a kind therefore needs its own smaller count in rows.
        return QTest::qWaitFor([this, rows] { return m_Timeline->rowCount() == rows; });
    }

    TimelineEntry* entry(const QString& id) const { return m_Timeline->entry(id); }

private slots:
    // Qt Test runs this after every test function and every data row, failed ones included. The
    // order is the reverse of loaded(): the spy and the tester watch the timeline, and the
    // timeline was built on the contacts and the session.
    void cleanup()
    {
        m_Inserted.reset();
        m_Tester.reset();
        m_Timeline.reset();
        m_Contacts.reset();
        m_Simulated.reset();
    }

    void rowsAndCountsFromTheData()
    {
        QVERIFY(loaded());
        QCOMPARE(idsOf(*m_Timeline), AllIds);
        // The first answer, in the server's order, becomes the sorted rows in one insertion.
        QCOMPARE(m_Inserted->count(), 1);
        // Only call:1 counts here; call:4 was missed too, but it has been seen.
        QCOMPARE(m_Timeline->newCallsCount(), 1);
        QCOMPARE(m_Timeline->newChatsCount(), 1);
        QCOMPARE(m_Timeline->unreadVoiceMailsCount(), 2);

        const QModelIndex missed = m_Timeline->index(AllIds.indexOf("call:1"));
        // data() without a role asks for the display role, which gives the peer's name here and
        // falls back to the bare number for call:4 below.
        QCOMPARE(missed.data().toString(), QStringLiteral("Bruno Keller"));
        QCOMPARE(missed.data(Timeline::AddressRole).toString(), QStringLiteral("+1002"));
        QCOMPARE(missed.data(Timeline::DirectionRole).toInt(), 1);
        QVERIFY(missed.data(Timeline::MissedRole).toBool());
        QVERIFY(missed.data(Timeline::HasNewCommsRole).toBool());
        // The role hands out the entry object itself, the same one that entry() finds by id, not a
        // copy.
        QCOMPARE(missed.data(Timeline::EntryRole).value<QObject*>(), entry("call:1"));
        const QModelIndex outside = m_Timeline->index(AllIds.indexOf("call:4"));
        QCOMPARE(outside.data().toString(), QStringLiteral("+15557770123"));
        QVERIFY(!outside.data(Timeline::HasNewCommsRole).toBool()); // missed, but seen
        QCOMPARE(entry("chat:3")->address(), QStringLiteral("maria@test.org"));
        QCOMPARE(entry("chat:3")->text(), QStringLiteral("Slides are in the shared folder."));
        QCOMPARE(entry("call:2")->subType(), int(TimelineEntry::Video));
        QCOMPARE(entry("call:2")->durationSeconds(), 95);
        QCOMPARE(entry("voicemail:2")->subType(), int(TimelineEntry::Video));
        QCOMPARE(entry("voicemail:4")->subType(), int(TimelineEntry::Fax));
        QCOMPARE(entry("voicemail:1")->type(), int(TimelineEntry::Voicemail));
        // Voicemail rows are of a derived type, and the playback and read-state test depends on
        // this cast.
        QVERIFY(qobject_cast<TimelineEntryVoiceMail*>(entry("voicemail:1")));
    }

    void kindsTheSessionLacksAreNotListed_data()
    {
        QTest::addColumn<int>("vvmType");
        QTest::addColumn<bool>("chatEnabled");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<int>>("counts"); // calls, chats, voicemail
        // The voicemail count must be 0 although the data still holds two unread messages: what is
        // not listed is not counted either.
        QTest::newRow("no visual voicemail") << 0 << true << without(AllIds, "voicemail:") << QList<int> { 1, 1, 0 };
        QTest::newRow("no chat") << 1 << false << without(AllIds, "chat:") << QList<int> { 1, 0, 2 };
    }
    void kindsTheSessionLacksAreNotListed()
    {
        QFETCH(int, vvmType);
        QFETCH(bool, chatEnabled);
        QFETCH(QStringList, ids);
        QFETCH(QList<int>, counts);
        // The number of expected ids is the row count to wait for, five or seven instead of nine.
        QVERIFY(loaded(vvmType, chatEnabled, ids.size()));
        QCOMPARE(idsOf(*m_Timeline), ids);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QList<int> {
                     m_Timeline->newCallsCount(), m_Timeline->newChatsCount(), m_Timeline->unreadVoiceMailsCount() }),
            counts);
        // Pushes of an unlisted kind add nothing.
        m_Simulated->driver()->leaveVoicemail(QStringLiteral("ann"), QStringLiteral("bruno"));
        Zelcor::Simulation::HistoryEntry chat;
        chat.kind = Zelcor::Simulation::HistoryKind::Chat;
        chat.peerId = QStringLiteral("bruno");
        server()->records().addHistoryEntry(QStringLiteral("ann"), chat);
        // In each data row exactly one of the two pushes is of a listed kind, so exactly one row
        // is added: five become six without voicemail, seven become eight without chat.
        QCOMPARE(m_Timeline->rowCount(), ids.size() + 1);
    }

    void filterShowsOneKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("chat") << int(TimelineFilter::Chat) << QStringList { "chat:3", "chat:5" };
        QTest::newRow("calls") << int(TimelineFilter::Call) << QStringList { "call:1", "call:2", "call:4" };
        QTest::newRow("voicemail") << int(TimelineFilter::VoiceMail)
                                   << QStringList { "voicemail:1", "voicemail:2", "voicemail:3", "voicemail:4" };
        // A type that matches no kind gives an empty list; it does not fall back to chat or to all
        // rows.
        QTest::newRow("unknown") << 7 << QStringList();
    }
    void filterShowsOneKind()
    {
        QFETCH(int, type);
        QFETCH(QStringList, ids);
        QVERIFY(loaded());
        TimelineFilter filter;
        // Attached before the source model is set, so the switch of source is checked along with
        // the later filter change.
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setSourceModel(m_Timeline.data());
        QCOMPARE(idsOf(filter), (QStringList { "chat:3", "chat:5" })); // chat until told otherwise
        QSignalSpy typeChanged(&filter, &TimelineFilter::filterTypeChanged);
        filter.resetFilter(type);
        QCOMPARE(idsOf(filter), ids);
        // Setting the type the filter already has must not signal a change, which only the "chat"
        // row exercises.
        QCOMPARE(typeChanged.count(), type == TimelineFilter::Chat ? 0 : 1);
    }

    void pushesChangeRowsOneByOne()
    {
        QVERIFY(loaded());
        // New spies start from zero here, whereas m_Inserted already holds the initial fill.
        QSignalSpy inserted(m_Timeline.data(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(m_Timeline.data(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(m_Timeline.data(), &QAbstractItemModel::modelReset);
        QSignalSpy voicemailCount(m_Timeline.data(), &Timeline::newVoiceMailsCountChanged);
        QSignalSpy callCount(m_Timeline.data(), &Timeline::newCallsCountChanged);

        // A new voicemail is the newest row.
        QVERIFY(m_Simulated->driver()->leaveVoicemail(QStringLiteral("ann"), QStringLiteral("maria"), true));
        // No waiting here or after the other pushes below: the row exists as soon as the push
        // returns.
        QCOMPARE(inserted.count(), 1);
        // The arguments of rowsInserted are parent, first and last, so at(1) is the first new row.
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(m_Timeline->unreadVoiceMailsCount(), 3);
        QCOMPARE(voicemailCount.count(), 1);
        QCOMPARE(m_Timeline->index(0).data().toString(), QStringLiteral("Maria Lopez"));

        // An older entry goes in at its time.
        Zelcor::Simulation::HistoryEntry call;
        call.direction = Zelcor::Simulation::Direction::Incoming;
        call.peerId = QStringLiteral("maria");
        call.missed = true;
        call.seen = false;
        // The time is given in UTC so that its place among the fixture's entries does not depend
        // on the machine's time zone.
        call.time = QDateTime(QDate(2026, 1, 4), QTime(17, 0), Qt::UTC);
        const int id = server()->records().addHistoryEntry(QStringLiteral("ann"), call);
        QVERIFY(id > 0);
        QCOMPARE(inserted.count(), 2);
        // Reads the row that the signal named, which shows that the announced position is the real
        // one.
        QCOMPARE(m_Timeline->index(inserted.last().at(1).toInt()).data(Timeline::IdRole).toString(),
            QStringLiteral("call:%1").arg(id));
        // voicemail:2 is at 2 in AllIds. The new voicemail on top has moved it to row 3, and the
        // older call goes directly below it, at row 4, which is 2 + 2.
        QCOMPARE(idsOf(*m_Timeline).indexOf(QStringLiteral("call:%1").arg(id)), AllIds.indexOf("voicemail:2") + 2);
        QCOMPARE(m_Timeline->newCallsCount(), 2);

        // Seen on another device: the row changes in place.
        QVERIFY(server()->records().setHistorySeen(QStringLiteral("ann"), 1, true));
        QCOMPARE(changed.count(), 1);
        // The arguments of dataChanged begin with the top left index, so this names the row that
        // was announced.
        QCOMPARE(changed.first().at(0).toModelIndex().data(Timeline::IdRole).toString(), QStringLiteral("call:1"));
        QCOMPARE(m_Timeline->newCallsCount(), 1);
        // One signal for the missed call that was added (1 to 2) and one for the call seen
        // elsewhere (2 to 1).
        QCOMPARE(callCount.count(), 2);

        // The server's id 5 is the entry listed as chat:5.
        QVERIFY(server()->records().removeHistoryEntry(QStringLiteral("ann"), 5));
        QVERIFY(!m_Timeline->entry("chat:5"));
        QCOMPARE(reset.count(), 0);
        // Nine rows, plus the voicemail and the call, less the removed chat, make ten. With no
        // reset counted, a view keeps its position and selection through all of this.
        QCOMPARE(m_Timeline->rowCount(), AllIds.size() + 1);

        // Asking for the call logs again changes nothing that is already current.
        changed.clear();
        m_Timeline->fetchCallLogs();
        QTRY_COMPARE(server()->recorder()->requests("call logs requested").size(), 1);
        // The request has been recorded but its answer may still be on the way; the row count
        // would prove nothing if it were read before the answer was handled.
        QVERIFY(TestSupport::settle());
        QCOMPARE(m_Timeline->rowCount(), AllIds.size() + 1);
        QCOMPARE(reset.count(), 0);
    }

    void clearingAsksTheServer()
    {
        QVERIFY(loaded());
        QSignalSpy chatCount(m_Timeline.data(), &Timeline::newChatsCountChanged);
        // Covers calls and voicemail only. The chat count is checked further down to be still 1
        // until clearMissedChatItems() is called.
        m_Timeline->clearMissedCallsAndVoiceMails();
        QCOMPARE(m_Timeline->newCallsCount(), 1); // the server answers later
        QTRY_COMPARE(m_Timeline->newCallsCount(), 0);
        QTRY_COMPARE(m_Timeline->unreadVoiceMailsCount(), 0);
        // Checks the server's own records too, so a timeline that merely zeroed its counters would
        // fail.
        QCOMPARE(server()->records().unreadVoicemailCount(QStringLiteral("ann")), 0);
        QCOMPARE(m_Timeline->newChatsCount(), 1);
        m_Timeline->clearMissedChatItems();
        QTRY_COMPARE(m_Timeline->newChatsCount(), 0);
        QCOMPARE(chatCount.count(), 1);
        for (const Zelcor::Simulation::HistoryEntry& held : server()->records().history(QStringLiteral("ann")))
            QVERIFY(held.seen);
        // The requests in order: one for the calls, one for each of the two unread voicemails, and
        // one for the chats. Calls and chats are marked in bulk, voicemail message by message.
        QCOMPARE(TestSupport::changesAsked(*server()->recorder()),
            (QStringList { "history seen", "voicemail read state", "voicemail read state", "history seen" }));

        // Nothing new: nothing asked.
        m_Timeline->clearMissedHistory();
        QCOMPARE(TestSupport::changesAsked(*server()->recorder()).size(), 4);
        const QDateTime visited(QDate(2026, 2, 1), QTime(9, 0));
        m_Timeline->setLastCallLogsVisitedTime(visited);
        QCOMPARE(m_Timeline->lastCallLogsVisitedTime(), visited);
    }

    void deletingVoicemail()
    {
        QVERIFY(loaded());
        QSignalSpy failed(m_Timeline.data(), &Timeline::voicemailDeleteFailed);
        m_Timeline->deleteVoiceMail(QStringLiteral("voicemail:3"));
        // The row stays until the server has agreed, so a refused deletion has nothing to put
        // back.
        QVERIFY(m_Timeline->entry("voicemail:3"));
        QTRY_VERIFY(!m_Timeline->entry("voicemail:3"));
        QCOMPARE(server()->records().voicemails(QStringLiteral("ann")).size(), 3);
        QCOMPARE(failed.count(), 0);
        const auto deleted = server()->recorder()->requests("voicemail deleted");
        QCOMPARE(deleted.size(), 1);
        // The number after the prefix is what is sent as the id.
        QCOMPARE(deleted.first().details.value("id").toInt(), 3);

        // Gone on the server before the answer (deleted elsewhere), or never there: refused.
        m_Timeline->deleteVoiceMail(QStringLiteral("voicemail:1"));
        // Runs before control returns to the event loop, so the message is already gone when the
        // server comes to answer the request above.
        QVERIFY(server()->records().deleteVoicemail(QStringLiteral("ann"), 1));
        QTRY_COMPARE(failed.count(), 1);
        m_Timeline->deleteVoiceMail(QStringLiteral("voicemail:99"));
        QTRY_COMPARE(failed.count(), 2);

        // An entry that is no voicemail is not asked about.
        m_Timeline->deleteVoiceMail(QStringLiteral("call:1"));
        // That something is not sent can only be shown after giving it time to happen.
        QVERIFY(TestSupport::settle());
        QCOMPARE(failed.count(), 2);
        // The requests for 3, 1 and 99. The unknown 99 is sent and refused by the server, while
        // call:1 is stopped in the timeline without even a failure signal.
        QCOMPARE(server()->recorder()->requests("voicemail deleted").size(), 3);
        QVERIFY(m_Timeline->entry("call:1"));
    }

    void voicemailReadStateAndPlayback()
    {
        QVERIFY(loaded());
        auto* video = qobject_cast<TimelineEntryVoiceMail*>(entry("voicemail:2"));
        auto* audio = qobject_cast<TimelineEntryVoiceMail*>(entry("voicemail:1"));
        auto* fax = qobject_cast<TimelineEntryVoiceMail*>(entry("voicemail:4"));
        // Stops the test here if an entry is missing or has the wrong type, since all three
        // pointers are used below without further checks.
        QVERIFY(video && audio && fax);
        QSignalSpy failed(m_Timeline.data(), &Timeline::voicemailSetReadStatusFailed);
        video->voiceMailRead();
        QTRY_VERIFY(video->isRead());
        // Two were unread at the start, and voicemail:2 was one of them.
        QCOMPARE(m_Timeline->unreadVoiceMailsCount(), 1);
        video->voiceMailUnRead();
        QTRY_VERIFY(!video->isRead());

        // Removed on the server before the answer: refused.
        video->voiceMailRead();
        // Same order as in deletingVoicemail(): the message goes before the pending request is
        // answered. The test does not use video after this.
        QVERIFY(server()->records().deleteVoicemail(QStringLiteral("ann"), 2));
        QTRY_COMPARE(failed.count(), 1);

        // One message plays at a time; a call pauses it; a fax does not play.
        audio->playMedia();
        QCOMPARE(audio->getMediaState(), int(TimelineEntryVoiceMail::MediaPlaying));
        m_Timeline->pauseMedia();
        QCOMPARE(audio->getMediaState(), int(TimelineEntryVoiceMail::MediaPaused));
        fax->playMedia();
        // Asking a fax to play is ignored and leaves it stopped, with no error to handle.
        QCOMPARE(fax->getMediaState(), int(TimelineEntryVoiceMail::MediaStopped));
        auto* third = qobject_cast<TimelineEntryVoiceMail*>(entry("voicemail:3"));
        audio->playMedia();
        third->playMedia();
        // Starting another message pauses the first one; it is not stopped.
        QCOMPARE(audio->getMediaState(), int(TimelineEntryVoiceMail::MediaPaused));
        QCOMPARE(third->getMediaState(), int(TimelineEntryVoiceMail::MediaPlaying));
        m_Timeline->mediaVolumeChanged(140);
        // Values above the range are cut to its end: 140 becomes 100.
        QCOMPARE(m_Timeline->mediaVolume(), 100);
        m_Timeline->mediaMuteChanged(true);
        QVERIFY(m_Timeline->isMediaMuted());
    }

    // The contacts are added after the entries exist, so an entry must find a contact that arrives
    // late. The three are told apart by different data: bruno by a field value, maria by her key,
    // plumber by the number of the call.
    void entriesFindTheirContact()
    {
        QVERIFY(loaded());
        auto* bruno = new Zelcor::Contacts::IContact;
        bruno->setFieldValue(34, QStringLiteral("bruno@test.org"));
        m_Contacts->addContact(bruno);
        auto* maria = new Zelcor::Contacts::IContact;
        maria->setKey(QStringLiteral("maria"));
        m_Contacts->addContact(maria);
        auto* plumber = new Zelcor::Contacts::IContact;
        plumber->setFieldValue(20, QStringLiteral("+15557770123"));
        m_Contacts->addContact(plumber);

        // The address of this call is +1002, which the contact does not hold, so the match does
        // not rest on the address alone.
        QCOMPARE(entry("call:1")->getContact().data(), bruno);
        QCOMPARE(entry("voicemail:2")->getContact().data(), maria);
        QCOMPARE(entry("call:4")->getContact().data(), plumber);
        QVERIFY(!entry("voicemail:4")->getContact());
        delete bruno;
        // After the contact is deleted the entry must give null and not a pointer to the dead
        // object.
        QVERIFY(!entry("call:1")->getContact());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTimeline)
#include "tst_timeline.moc"
