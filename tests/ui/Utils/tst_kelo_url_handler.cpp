// The link handler against a session of the simulated server: what it waits for, when it asks for
// the room, the vCard road, and the box when the wait runs out.

#include "Dialogs/message_window.h"
#include "Utils/kelo_url_handler.h"
#include "message_boxes.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/server.h"

#include <QApplication>
#include <QLabel>
#include <QScopedPointer>
#include <QtTest>

using Zelcor::Sessions::SubSession;

namespace {
const QString kRoom = QStringLiteral("annroom@conference.example.com");
const QString kOtherRoom = QStringLiteral("team@conference.example.com");

Zelcor::Simulation::ServiceData serviceData()
{
    using namespace Zelcor::Simulation;
    ServiceData data;
    data.serverName = QStringLiteral("Test");
    data.domain = QStringLiteral("example.com");
    Account ann;
    ann.userName = QStringLiteral("ann");
    ann.password = QStringLiteral("pw");
    ann.displayName = QStringLiteral("Ann");
    ann.directoryId = QStringLiteral("u1");
    data.accounts << ann;
    DirectoryUser user;
    user.id = QStringLiteral("u1");
    user.displayName = QStringLiteral("Ann");
    user.jid = QStringLiteral("ann@example.com");
    data.directory << user;
    AccountData own;
    own.hasMyRoom = true;
    own.myRoom.roomId = kRoom;
    data.accountData.insert(QStringLiteral("ann"), own);
    data.subSessions << SubSessionKind::Sip << SubSessionKind::Xmpp;
    data.features << Feature::MyRoom;
    return data;
}

QString payload(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

Dialogs::MessageWindow* failureBox()
{
    for (Dialogs::MessageWindow* box : TestSupport::messageWindows()) {
        if (TestSupport::messageText(box).startsWith(QStringLiteral("Failed to join")))
            return box;
    }
    return nullptr;
}
} // namespace

class TestKeloUrlHandler : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<Zelcor::Simulation::Server> m_Server;
    QScopedPointer<Zelcor::Sessions::SessionManagerBase> m_Session;

private slots:
    void init()
    {
        m_Server.reset(new Zelcor::Simulation::Server(serviceData(), QString()));
        m_Session.reset(
            new Zelcor::Sessions::SessionManagerBase(m_Server.data(), QStringLiteral("ann"), nullptr, nullptr));
        QVERIFY(m_Session->getSipSession());
        QVERIFY(m_Session->getXmppSession());
        QVERIFY(m_Session->myroomController());
    }
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        m_Session.reset();
        m_Server.reset();
    }

    void chatOnlyWithConnectedXmppAsksAtOnce()
    {
        m_Session->getXmppSession()->setState(SubSession::Connected);
        Utils::KeloUrlHandler handler(payload(QStringLiteral("chat=\"%1\"").arg(kOtherRoom)));
        QSignalSpy spy(&handler, &Utils::KeloUrlHandler::createMyRoomSession);
        handler.initialize(m_Session.data());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QVariantList { QString(), kOtherRoom, QString() }));
        QVERIFY(!handler.isWaiting());
    }

    void waitsForEveryNeededPart()
    {
        // Call and my-room chat: SIP, XMPP and the room must all be ready.
        Utils::KeloUrlHandler handler(
            payload(QStringLiteral("call=\"sip:r@example.com\";chat=\"%1\";webcollab=\"https://w/r\"").arg(kRoom)));
        QSignalSpy spy(&handler, &Utils::KeloUrlHandler::createMyRoomSession);
        handler.initialize(m_Session.data());
        QVERIFY(handler.isWaiting());
        m_Session->getSipSession()->setState(SubSession::Connected);
        QCOMPARE(spy.count(), 0);
        QVERIFY(handler.isWaiting());
        m_Session->getXmppSession()->setState(SubSession::Connected); // also makes the room ready
        QCOMPARE(spy.count(), 1);
        QCOMPARE(
            spy.at(0), (QVariantList { QStringLiteral("sip:r@example.com"), kRoom, QStringLiteral("https://w/r") }));
        QVERIFY(!handler.isWaiting());
        // Later changes no longer reach the finished handler.
        m_Session->getSipSession()->setState(SubSession::Connecting);
        m_Session->getSipSession()->setState(SubSession::Connected);
        QCOMPARE(spy.count(), 1);
    }

    void jidWithoutContactAsksForTheVCardOnceXmppConnects()
    {
        Utils::KeloUrlHandler handler(
            payload(QStringLiteral("chat=\"ignored@conference.example.com\";jid=\"ann@example.com\"")));
        QSignalSpy spy(&handler, &Utils::KeloUrlHandler::createMyRoomSession);
        handler.initialize(m_Session.data());
        QVERIFY(handler.chat().isEmpty()); // the link's chat is not used when a jid is given
        QVERIFY(!handler.isWaiting()); // nothing to wait for until a chat address is known
        // A real sign-in to the simulated chat server, whose vCard of the address names the room.
        m_Session->getXmppSession()->start();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toString(), kRoom);
    }

    void timeoutShowsTheBoxOnceAndEndsTheWait()
    {
        Utils::KeloUrlHandler handler(payload(QStringLiteral("chat=\"%1\"").arg(kOtherRoom)));
        handler.setTimeoutMs(50);
        QSignalSpy spy(&handler, &Utils::KeloUrlHandler::createMyRoomSession);
        handler.initialize(m_Session.data());
        QVERIFY(handler.isWaiting());
        QTRY_VERIFY(failureBox());
        QVERIFY(failureBox()->messageLabel()->text().contains(QStringLiteral("team@conference.example.com")));
        QVERIFY(!handler.isWaiting());
        QCOMPARE(spy.count(), 0);
        // The wait is over: a late connection asks for nothing.
        m_Session->getXmppSession()->setState(SubSession::Connected);
        QCOMPARE(spy.count(), 0);
    }

    void replacedHandlerEndsWithoutABox()
    {
        auto* first = new Utils::KeloUrlHandler(payload(QStringLiteral("chat=\"%1\"").arg(kOtherRoom)));
        first->setTimeoutMs(20);
        first->initialize(m_Session.data());
        QVERIFY(first->isWaiting());
        delete first;
        QTest::qWait(100); // past the deleted handler's 20 ms timeout: its timer is gone with it
        QVERIFY(!failureBox());
        m_Session->getXmppSession()->setState(SubSession::Connected); // must not touch the deleted handler
    }

    void linkKeptOverSessionsStartsAfresh()
    {
        // The first session waits for SIP; the next one has no SIP at all and must not wait for it.
        Utils::KeloUrlHandler handler(
            payload(QStringLiteral("call=\"sip:r@example.com\";chat=\"%1\"").arg(kOtherRoom)));
        QSignalSpy spy(&handler, &Utils::KeloUrlHandler::createMyRoomSession);
        handler.initialize(m_Session.data());
        QVERIFY(handler.isWaiting());
        m_Session.reset();

        Zelcor::Simulation::ServiceData data = serviceData();
        data.subSessions = { Zelcor::Simulation::SubSessionKind::Xmpp };
        Zelcor::Simulation::Server server(data, QString());
        Zelcor::Sessions::SessionManagerBase next(&server, QStringLiteral("ann"), nullptr, nullptr);
        next.getXmppSession()->setState(SubSession::Connected);
        handler.initialize(&next);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!handler.isWaiting());
    }

    void badLinksDoNothing_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("empty") << QString();
        QTest::newRow("not base64") << QStringLiteral("***");
        QTest::newRow("no attributes") << payload(QStringLiteral("nothing here"));
    }
    void badLinksDoNothing()
    {
        QFETCH(QString, link);
        m_Session->getXmppSession()->setState(SubSession::Connected);
        Utils::KeloUrlHandler handler(link);
        QSignalSpy spy(&handler, &Utils::KeloUrlHandler::createMyRoomSession);
        handler.initialize(m_Session.data());
        handler.initialize(nullptr);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!handler.isWaiting());
    }
};

QTEST_MAIN(TestKeloUrlHandler)
#include "tst_kelo_url_handler.moc"
