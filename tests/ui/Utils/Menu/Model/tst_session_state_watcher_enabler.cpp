// The session-state watcher: its flag follows one kind of sub-session and the session's
// reconnection, is announced once per change, and a kind the session does not run never holds
// anything back; the votes and actions that follow it.

#include "simulated_session.h"

#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "zelcor/sessions/qvi_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::SimulatedSession;
using Utils::SessionStateWatcherEnabler;
using Zelcor::Sessions::SubSession;
using Zelcor::Simulation::SubSessionKind;

namespace {

std::unique_ptr<SimulatedSession> startedSession(const QList<SubSessionKind>& kinds)
{
    Zelcor::Simulation::ServiceData data = SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
    data.subSessions = kinds;
    auto simulated = std::make_unique<SimulatedSession>(data, QStringLiteral("demo"));
    if (!simulated->start())
        return nullptr;
    return simulated;
}

QList<bool> announced(const QSignalSpy& spy)
{
    QList<bool> values;
    for (const QList<QVariant>& arguments : spy)
        values << arguments.at(0).toBool();
    return values;
}

} // namespace

class TestSessionStateWatcherEnabler : public QObject
{
    Q_OBJECT

private slots:
    void followsItsSubSession_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("sip") << int(SessionStateWatcherEnabler::ESipSession);
        QTest::newRow("xmpp") << int(SessionStateWatcherEnabler::EXmppSession);
        QTest::newRow("web services") << int(SessionStateWatcherEnabler::EQviSession);
    }

    void followsItsSubSession()
    {
        QFETCH(int, type);
        const auto simulated = startedSession({ SubSessionKind::Sip, SubSessionKind::Xmpp, SubSessionKind::Qvi });
        QVERIFY(simulated);
        Zelcor::Sessions::SessionManagerBase* session = simulated->session();
        SubSession* watched = type == SessionStateWatcherEnabler::ESipSession ? session->getSipSession()
            : type == SessionStateWatcherEnabler::EXmppSession ? static_cast<SubSession*>(session->getXmppSession())
                                                               : session->getQviSession();
        SubSession* other = watched == session->getSipSession() ? static_cast<SubSession*>(session->getXmppSession())
                                                                : session->getSipSession();
        SessionStateWatcherEnabler watcher(session, SessionStateWatcherEnabler::Type(type), nullptr);
        QVERIFY(watcher.isEnabled());
        QSignalSpy changes(&watcher, &SessionStateWatcherEnabler::sessionEnabled);

        watched->setState(SubSession::Connecting);
        watched->setState(SubSession::Disconnecting); // the same effect: no second announcement
        other->setState(SubSession::Connecting); // another kind: no effect
        QCOMPARE(announced(changes), QList<bool> { false });
        watched->setState(SubSession::Connected);
        QCOMPARE(announced(changes), (QList<bool> { false, true }));
        other->setState(SubSession::Connected);
    }

    // While reconnecting nothing is enabled; the end of it enables again only what is connected.
    void reconnecting()
    {
        const auto simulated = startedSession({ SubSessionKind::Sip, SubSessionKind::Xmpp });
        QVERIFY(simulated);
        Zelcor::Sessions::SessionManagerBase* session = simulated->session();
        SessionStateWatcherEnabler watcher(session, SessionStateWatcherEnabler::EXmppSession, nullptr);
        QSignalSpy changes(&watcher, &SessionStateWatcherEnabler::sessionEnabled);

        session->setReconnecting(true);
        QVERIFY(!watcher.isEnabled());
        session->getXmppSession()->setState(SubSession::Connected); // reported meanwhile
        QVERIFY(!watcher.isEnabled());
        session->setReconnecting(false);
        QVERIFY(watcher.isEnabled());
        QCOMPARE(announced(changes), (QList<bool> { false, true }));

        // The sub-session goes down during a reconnection and is still down when it ends.
        changes.clear();
        session->setReconnecting(true);
        watcher.cbSubSessionStateChanged(session, session->getXmppSession(), SubSession::Connecting);
        watcher.cbReconnectionStateChanged(session, false);
        QVERIFY(!watcher.isEnabled());
        QCOMPARE(announced(changes), QList<bool> { false });
    }

    // A kind the session does not run never holds anything back, whatever the others report.
    void missingSubSessionNeverBlocks()
    {
        const auto simulated = startedSession({ SubSessionKind::Sip });
        QVERIFY(simulated);
        Zelcor::Sessions::SessionManagerBase* session = simulated->session();
        QVERIFY(!session->getXmppSession());
        SessionStateWatcherEnabler watcher(session, SessionStateWatcherEnabler::EXmppSession, nullptr);
        QSignalSpy changes(&watcher, &SessionStateWatcherEnabler::sessionEnabled);
        QVERIFY(watcher.isEnabled());
        session->getSipSession()->setState(SubSession::Connecting);
        QVERIFY(watcher.isEnabled());
        QCOMPARE(changes.count(), 0);

        // Without a session at all, too; only a session that is not connected holds it back.
        SessionStateWatcherEnabler withoutSession(nullptr, SessionStateWatcherEnabler::ESipSession, nullptr);
        QVERIFY(!withoutSession.isEnabled());
    }

    // A watcher made before the session is connected waits for it, and turns on once it is (a
    // settings page built at sign-in would otherwise stay disabled for good).
    void sessionNotYetConnected()
    {
        const std::unique_ptr<SimulatedSession> simulated = SimulatedSession::demo();
        SessionStateWatcherEnabler watcher(simulated->session(), SessionStateWatcherEnabler::ESipSession, nullptr);
        QVERIFY(!watcher.isEnabled());
        QSignalSpy enabled(&watcher, &SessionStateWatcherEnabler::sessionEnabled);
        QVERIFY(simulated->start());
        QTRY_VERIFY(watcher.isEnabled());
        QCOMPARE(announced(enabled).last(), true);
    }

    // An enabler gets the vote at once; an action is shown or hidden at once; both follow.
    void votesAndActionsFollow()
    {
        const auto simulated = startedSession({ SubSessionKind::Sip, SubSessionKind::Xmpp });
        QVERIFY(simulated);
        Zelcor::Sessions::SessionManagerBase* session = simulated->session();
        SessionStateWatcherEnabler watcher(session, SessionStateWatcherEnabler::ESipSession, nullptr);
        Utils::AggregationEnabler enabler(true, nullptr);
        session->getSipSession()->setState(SubSession::Connecting);
        watcher.connect(&enabler);
        QVERIFY(!enabler.isEnabled());
        QAction shown(nullptr);
        watcher.connect(&shown);
        QVERIFY(!shown.isVisible());

        session->getSipSession()->setState(SubSession::Connected);
        QVERIFY(enabler.isEnabled());
        QVERIFY(shown.isVisible());
        watcher.connect(static_cast<Utils::AggregationEnabler*>(nullptr));
        watcher.connect(static_cast<QAction*>(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestSessionStateWatcherEnabler)
#include "tst_session_state_watcher_enabler.moc"
