// Today's one-to-one chats reach the account's chat history as they happen, both ways: one entry
// per colleague and day, carrying the last message; what came in is new until seen, what the user
// sent is not. The entries are in the state file, so the next start lists them.

#include "client_fixture.h"
#include "settle.h"
#include "stderr_capture.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/timeline.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QTemporaryDir>
#include <QtTest>

using Fixture::ClientFixture;
using Zelcor::Simulation::Direction;
using Zelcor::Simulation::Driver;
using Zelcor::Simulation::HistoryEntry;
using Zelcor::Simulation::HistoryKind;

namespace {
const QString Account = QStringLiteral("demo");
const QString Echo = QStringLiteral("echo.service@velmora.test");
} // namespace

class TestChatHistoryEntries : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Folder;
    QScopedPointer<ClientFixture> m_Fixture;

    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture->client()->currentSession(); }
    Zelcor::Simulation::Server* server() const { return Driver::instance()->server(); }

    bool signedIn()
    {
        m_Fixture.reset(new ClientFixture(QByteArray(), m_Folder.path()));
        return m_Fixture->initialize() && m_Fixture->reachSignedOut() && m_Fixture->signIn(Account, Account)
            && m_Fixture->waitForSubSessions();
    }

    // Today's chat entries of the account, by peer.
    QMap<QString, HistoryEntry> todaysChats() const
    {
        QMap<QString, HistoryEntry> entries;
        const QDate today = QDate::currentDate();
        for (const HistoryEntry& entry : server()->records().history(Account)) {
            if (entry.kind == HistoryKind::Chat && entry.time.toLocalTime().date() == today)
                entries.insert(entry.peerId, entry);
        }
        return entries;
    }

    int chatEntriesWith(const QString& peerId) const
    {
        int count = 0;
        for (const HistoryEntry& entry : server()->records().history(Account))
            count += entry.kind == HistoryKind::Chat && entry.peerId == peerId ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase() { TestSupport::StderrCapture::mirrorLogToStderr(); }
    void init()
    {
        QVERIFY(m_Folder.isValid());
        QVERIFY(signedIn());
    }
    void cleanup() { m_Fixture.reset(); }

    void chatsBothWaysAreKeptOverARestart()
    {
        const int aliceEntries = chatEntriesWith(QStringLiteral("alice.martin"));
        const bool aliceToday = todaysChats().contains(QStringLiteral("alice.martin"));

        // Two messages from a colleague make one entry of today, with the later one.
        QVERIFY(Driver::instance()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hi")));
        QVERIFY(Driver::instance()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Lunch at one?")));
        QTRY_COMPARE(todaysChats().value(QStringLiteral("alice.martin")).text, QStringLiteral("Lunch at one?"));
        QCOMPARE(chatEntriesWith(QStringLiteral("alice.martin")), aliceEntries + (aliceToday ? 0 : 1));
        HistoryEntry alice = todaysChats().value(QStringLiteral("alice.martin"));
        QCOMPARE(alice.direction, Direction::Incoming);
        QVERIFY(!alice.seen);

        // The user's answer goes into the same entry, as seen.
        Zelcor::Controllers::XmppChat* chat = nullptr;
        QTRY_VERIFY((chat = session()->xmppChatController()->getChat(QStringLiteral("alice.martin@velmora.test"))));
        QVERIFY(chat->sendMessage(QStringLiteral("Yes, at one")));
        QTRY_COMPARE(todaysChats().value(QStringLiteral("alice.martin")).text, QStringLiteral("Yes, at one"));
        alice = todaysChats().value(QStringLiteral("alice.martin"));
        QCOMPARE(alice.direction, Direction::Outgoing);
        QVERIFY(alice.seen);
        QCOMPARE(chatEntriesWith(QStringLiteral("alice.martin")), aliceEntries + (aliceToday ? 0 : 1));

        // A chat the user starts: the echo's answer is its last message.
        QTRY_VERIFY((chat = session()->xmppChatController()->getCreateChat(Echo)));
        QVERIFY(chat->sendMessage(QStringLiteral("ping")));
        QTRY_COMPARE(todaysChats().value(QStringLiteral("echo.service")).text, QStringLiteral("Echo: ping"));
        QCOMPARE(todaysChats().value(QStringLiteral("echo.service")).direction, Direction::Incoming);

        // The history view's model lists the conversation with its last message.
        Zelcor::Models::Timeline timeline(session(), session()->contactsManager(), 0, true);
        const QString echoId = QStringLiteral("chat:%1").arg(todaysChats().value(QStringLiteral("echo.service")).id);
        QTRY_VERIFY(timeline.entry(echoId));
        QCOMPARE(timeline.entry(echoId)->text(), QStringLiteral("Echo: ping"));

        m_Fixture.reset();
        QVERIFY(signedIn());
        QCOMPARE(todaysChats().value(QStringLiteral("alice.martin")).text, QStringLiteral("Yes, at one"));
        QCOMPARE(todaysChats().value(QStringLiteral("echo.service")).text, QStringLiteral("Echo: ping"));
    }
};

QTEST_MAIN(TestChatHistoryEntries)
#include "tst_chat_history_entries.moc"
