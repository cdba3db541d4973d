// The session's objects around history and voicemail: message waiting, the voicemail number,
// the server's call logs and the chat-history synchronisation.

#include "kelo_build_paths.h"
#include "simulated_session.h"

#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/qvi_call_history.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sip/utils/mwi_holder.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/voice_mail_number_helper.h"

#include <QSignalSpy>
#include <QtTest>

using TestSupport::SimulatedSession;
using Zelcor::Simulation::Feature;
using Zelcor::Simulation::ServiceData;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Reads the data file by its path in the source tree, so the test needs that tree at run time. It
// returns a value of its own, which a test may change before building a session from it.
ServiceData historyData()
{
    return SimulatedSession::readData(
        QStringLiteral(KELO_SOURCE_DIR "/tests/platform/zelcor/models/history_service.json"));
}

// Gives both arguments of the latest emission as one list, so a single comparison covers the pair.
// The spy must already hold an emission, because last() may not be called on an empty list.
QList<int> lastCounts(const QSignalSpy& spy)
{
    return { spy.last().at(0).value<QVariant>().toInt(), spy.last().at(1).value<QVariant>().toInt() };
}

} // namespace

class TestSessionHistoryObjects : public QObject
{
    Q_OBJECT
private slots:
    void messageWaitingFollowsTheVoicemailBox()
    {
        SimulatedSession simulated(historyData(), QStringLiteral("ann"));
        Zelcor::Sessions::Sip::Utils::MwiHolder* mwi = simulated.session()->getMwiHolder();
        QVERIFY(mwi);
        // The spy is attached before start() so that the notification sent during sign-in is
        // counted too.
        QSignalSpy messages(mwi, &Zelcor::Sessions::Sip::Utils::MwiHolder::messages);
        QVERIFY(simulated.start());
        // Unread only; a fax waits for no one.
        QTRY_COMPARE(messages.count(), 1);
        QCOMPARE(lastCounts(messages), (QList<int> { 1, 1 }));

        // No waiting here: the counts are compared as soon as the driver returns, so the signal
        // has to be emitted within the call. The new message raises the first count from 1 to 2
        // and leaves the second at 1.
        QVERIFY(simulated.driver()->leaveVoicemail(QStringLiteral("ann"), QStringLiteral("maria")));
        QCOMPARE(lastCounts(messages), (QList<int> { 2, 1 }));
        QVERIFY(simulated.driver()->hearVoicemails(QStringLiteral("ann")));
        QCOMPARE(lastCounts(messages), (QList<int> { 0, 0 }));
        // Neither of the next two calls may emit. An unknown account is refused with false, while
        // hearing an already heard box still returns true but changes no count.
        const int told = messages.count();
        QVERIFY(!simulated.driver()->hearVoicemails(QStringLiteral("nobody")));
        QVERIFY(simulated.driver()->hearVoicemails(QStringLiteral("ann")));
        QCOMPARE(messages.count(), told);
    }

    void voicemailNumberFollowsTheConfiguration()
    {
        SimulatedSession simulated(historyData(), QStringLiteral("ann"));
        Zelcor::Utils::VoiceMailNumberHelper* helper = simulated.session()->getVoiceMailNumberHelper();
        QVERIFY(helper);
        QCOMPARE(helper->getVoiceMailNumber(), QString());
        QVERIFY(helper->isVoiceMailEnabled()); // visual voicemail is on
        QSignalSpy numberChanged(helper, &Zelcor::Utils::VoiceMailNumberHelper::voiceMailNumberChanged);
        QSignalSpy enabledChanged(helper, &Zelcor::Utils::VoiceMailNumberHelper::voiceMailEnabledChanged);

        Zelcor::Configuration::Config* config = simulated.session()->config();
        // The helper strips the surrounding spaces and follows the setting at once, without the
        // session being started.
        config->setValue(Ids::VoicemailNumber, QStringLiteral(" +15550999 "));
        QCOMPARE(numberChanged.count(), 1);
        QCOMPARE(helper->getVoiceMailNumber(), QStringLiteral("+15550999"));
        // The number alone now keeps voicemail enabled, so this step must not emit enabledChanged.
        config->setValue(Ids::VisualVoicemailEnabled, false);
        QVERIFY(helper->isVoiceMailEnabled());
        // With visual voicemail off, clearing the number removes the last reason to be enabled.
        // This is the one true-to-false change that enabledChanged counts over the whole test.
        config->setValue(Ids::VoicemailNumber, QString());
        QCOMPARE(numberChanged.count(), 2);
        QVERIFY(!helper->isVoiceMailEnabled());
        QCOMPARE(enabledChanged.count(), 1);
    }

    void callLogsOfTheServer()
    {
        SimulatedSession simulated(historyData(), QStringLiteral("ann"));
        QVERIFY(simulated.start());
        Zelcor::Controllers::QviCallHistory* callLogs = simulated.session()->qviCallHistory();
        QVERIFY(callLogs);
        QCOMPARE(simulated.session()->qviCallHistoryController(), callLogs);
        QCOMPARE(callLogs->getLastOutgoingCallNumber(), QStringLiteral("+1003"));
        QSignalSpy received(callLogs, &Zelcor::Controllers::QviCallHistory::qviCallLogsReceived);
        QSignalSpy failed(callLogs, &Zelcor::Controllers::QviCallHistory::qviCallLogsRetrievalFailed);
        callLogs->fetchCallLogs();
        // The answer must come through the event loop and not inside fetchCallLogs(), so nothing
        // has been received yet.
        QCOMPARE(received.count(), 0);
        QTRY_COMPARE(received.count(), 1);

        // Reconnecting fails a request with a connection error, unlike Connecting further down,
        // where the request is held.
        simulated.session()->getQviSession()->setState(Zelcor::Sessions::SubSession::Reconnecting);
        callLogs->fetchCallLogs();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(
            failed.first().at(0).value<Zelcor::Qvi::QviComponent::Error>(), Zelcor::Qvi::QviComponent::ConnectionError);
        QVERIFY(failed.first().at(1).value<Zelcor::Qvi::QviErrorInfo>().isError());
        QCOMPARE(received.count(), 1);
        // The failed request is recorded as well, hence 2: one answered and one refused.
        QCOMPARE(simulated.server()->recorder()->requests("call logs requested").size(), 2);

        // Asked while the interface still connects at sign-in: answered once it is up, no failure.
        simulated.session()->getQviSession()->setState(Zelcor::Sessions::SubSession::Connecting);
        callLogs->fetchCallLogs();
        // A fixed wait is needed to show that nothing happens, since QTRY_COMPARE would pass at
        // once on the unchanged counts.
        QTest::qWait(50);
        QCOMPARE(received.count(), 1);
        QCOMPARE(failed.count(), 1);
        simulated.session()->getQviSession()->setState(Zelcor::Sessions::SubSession::Connected);
        QTRY_COMPARE(received.count(), 2);
        QCOMPARE(failed.count(), 1);
        // And one that gives up while connecting is the failure.
        simulated.session()->getQviSession()->setState(Zelcor::Sessions::SubSession::Connecting);
        callLogs->fetchCallLogs();
        QTest::qWait(20);
        simulated.session()->getQviSession()->setState(Zelcor::Sessions::SubSession::None);
        QTRY_COMPARE(failed.count(), 2);
        QCOMPARE(received.count(), 2);

        ServiceData withoutLogs = historyData();
        // Without the feature the session creates no call history object, so callers must expect
        // null.
        withoutLogs.features.remove(Feature::QviCallHistory);
        SimulatedSession plain(withoutLogs, QStringLiteral("ann"));
        QVERIFY(!plain.session()->qviCallHistory());
    }

    void chatHistorySynchronisation()
    {
        ServiceData data = historyData();
        // The handler exists only with a chat sub-session, as the last check of this test shows.
        data.subSessions.append(Zelcor::Simulation::SubSessionKind::Xmpp);
        SimulatedSession simulated(data, QStringLiteral("ann"));
        Zelcor::Communications::ImSyncHandler* sync = simulated.session()->imSyncHandler();
        QVERIFY(sync);
        QCOMPARE(sync->getFetchTimestamp(), 0);
        QSignalSpy fetched(sync, &Zelcor::Communications::ImSyncHandler::fetchTimestampChanged);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        sync->fetchChatHistory();
        // The second request follows before the first is answered. They are not merged: two
        // timestamps and two recorded requests are expected.
        sync->fetchChatHistory();
        QTRY_COMPARE(fetched.count(), 2);
        const qint64 first = fetched.at(0).at(0).toLongLong();
        QVERIFY(first >= before);
        // Strictly greater, so the two timestamps must differ even if both answers fall in the
        // same millisecond.
        QVERIFY(fetched.at(1).at(0).toLongLong() > first);
        QCOMPARE(sync->getFetchTimestamp(), fetched.at(1).at(0).toLongLong());
        QCOMPARE(simulated.server()->recorder()->requests("chat history requested").size(), 2);

        data.configuration.insert(Ids::ImSyncEnabled, false);
        SimulatedSession withoutSync(data, QStringLiteral("ann"));
        QVERIFY(!withoutSync.session()->imSyncHandler());
        data.subSessions.removeAll(Zelcor::Simulation::SubSessionKind::Xmpp);
        // Synchronisation is switched on again so that only the absent chat sub-session can
        // explain the null handler.
        data.configuration.insert(Ids::ImSyncEnabled, true);
        SimulatedSession withoutChat(data, QStringLiteral("ann"));
        QVERIFY(!withoutChat.session()->imSyncHandler());
    }
};

QTEST_MAIN(TestSessionHistoryObjects)
#include "tst_session_history_objects.moc"
