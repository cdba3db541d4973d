// Many people writing at once: every message of the burst reaches its chat, in the order each
// person wrote, each chat in the session with that person (the one already open when there is
// one), and the burst is taken in over several turns of the event loop rather than in one.

#include "chat_fixture.h"
#include "created_sessions.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/paced_queue.h"

#include <QtTest>

#include <algorithm>

using Fixture::ChatFixture;
using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::XmppChat;
using Zelcor::Models::ChatModel;

namespace {
const int Timeout = 10000;
const QString Domain = QStringLiteral("@velmora.test");
const QStringList Writers = { QStringLiteral("alice.martin"), QStringLiteral("bruno.keller"),
    QStringLiteral("chloe.dubois"), QStringLiteral("daniel.novak"), QStringLiteral("hugo.silva"),
    QStringLiteral("nina.sorensen"), QStringLiteral("victor.mendes"), QStringLiteral("maria.lopez") };
const int MessagesEach = 12;

QString textOf(const QString& writer, int number)
{
    return QStringLiteral("%1 says #%2").arg(writer).arg(number);
}

// The burst's texts in the chat, in the chat's order (the chat may hold older messages too).
QStringList burstTexts(const XmppChat* chat, const QString& writer)
{
    QStringList texts;
    const ChatModel* model = chat ? chat->getChatModel() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QString text = model->index(row).data(ChatModel::TextRole).toString();
        if (text.startsWith(writer + QStringLiteral(" says #")))
            texts.append(text);
    }
    return texts;
}
} // namespace

class TestChatBursts : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ChatFixture> m_Chat;

    CommsSessionController* comms() const { return m_Chat->session()->commsSessionController(); }
    XmppChat* chatOf(const QString& writer) const { return m_Chat->chats()->getChat(writer + Domain); }

private slots:
    void init()
    {
        m_Chat.reset(new ChatFixture);
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    void aBurstReachesEveryChatWholeInOrderOverSeveralTurns()
    {
        // The user has a chat with Alice open and is in a call with Bruno before the burst.
        QVERIFY(m_Chat->chats()->getCreateChat(Writers.at(0) + Domain));
        TestSupport::CreatedSessions created(comms());
        QVERIFY(m_Chat->driver()->offerIncomingCall(Writers.at(1)));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, Timeout);
        CommunicationSession* aliceSession = comms()->getSession(Writers.at(0) + Domain);
        CommunicationSession* brunoSession = created.at(0);
        QVERIFY(aliceSession);

        // No time for messages in a turn: the burst cannot be taken in all at once.
        m_Chat->chats()->incomingQueue()->setBudgetMs(0);
        for (int number = 1; number <= MessagesEach; ++number)
            for (const QString& writer : Writers)
                QVERIFY(m_Chat->driver()->sendChat(writer, textOf(writer, number)));

        int mostWaiting = 0;
        const auto allIn = [this, &mostWaiting] {
            mostWaiting = std::max(mostWaiting, m_Chat->chats()->incomingQueue()->pending());
            return std::all_of(Writers.cbegin(), Writers.cend(),
                [this](const QString& writer) { return burstTexts(chatOf(writer), writer).size() >= MessagesEach; });
        };
        QVERIFY(QTest::qWaitFor(allIn, Timeout));
        QVERIFY2(mostWaiting > 0, "the burst was taken in within one turn");
        QCOMPARE(m_Chat->chats()->incomingQueue()->pending(), 0);

        for (const QString& writer : Writers) {
            QStringList expected;
            for (int number = 1; number <= MessagesEach; ++number)
                expected.append(textOf(writer, number));
            QCOMPARE(burstTexts(chatOf(writer), writer), expected);
        }
        // One session per person: the open ones took their person's chat, the others are new.
        QCOMPARE(created.count(), Writers.size() - 1);
        QCOMPARE(aliceSession->getChatInterface(), chatOf(Writers.at(0)));
        QCOMPARE(brunoSession->getChatInterface(), chatOf(Writers.at(1)));
        for (int i = 1; i < created.count(); ++i) {
            QVERIFY(created.incoming(i));
            QCOMPARE(created.at(i)->getChatInterface(), chatOf(Writers.at(i + 1)));
        }
        for (const QString& writer : Writers)
            QCOMPARE(comms()->getSession(writer + Domain)->getChatInterface(), chatOf(writer));
    }
};

QTEST_MAIN(TestChatBursts)
#include "tst_chat_bursts.moc"
