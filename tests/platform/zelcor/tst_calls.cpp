// Calls and communication sessions over the simulated server: a call from the far end opens a
// session that rings, is answered and closes when the far end hangs up; a call placed rings and is
// answered, or ends busy, or rings on, as the server's script says; every request the client sends
// is in the server's recorder in order; the far end's pushes for unknown calls change nothing;
// sounds are recorded as played; the session models follow the sessions incrementally.

#include "client_fixture.h"
#include "created_sessions.h"
#include "recorded_changes.h"
#include "settle.h"

#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/audio_backend.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/media_handler_base.h"
#include "zelcor/media_engine/sound.h"
#include "zelcor/models/active_comms_filter.h"
#include "zelcor/models/active_comms_model.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/models/comms_session_participants_sort.h"
#include "zelcor/models/grouped_participants.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Fixture::ClientFixture;
using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::Call;
using Zelcor::MediaEngine::CallBasePtr;
using Zelcor::Simulation::Driver;

namespace {
// Full addresses for placing calls. getSession() is expected to find a session by this form as
// well as by the bare one without "sip:", which is also what jid() returns.
const QString Alice = QStringLiteral("sip:alice.martin@velmora.test");
const QString Bruno = QStringLiteral("sip:bruno.keller@velmora.test");
// The server's script picks the outcome by number: this one ends busy, the next rings on without
// an answer.
const QString BusyNumber = QStringLiteral("+15559990001");
const QString UnansweredNumber = QStringLiteral("+15559990002");
} // namespace

// Runs a whole client against the simulated server, with Driver acting as the far end and the
// recorder showing what the client asked. What the far end does takes effect inside the Driver
// call, so it is checked straight away; what the client asks is answered later, so those checks
// wait with QTRY macros. Each test and data row gets a new client from init(), and exact request
// lists count on nothing being left over from the test before.
class TestCalls : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ClientFixture> m_Fixture;

    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture->client()->currentSession(); }
    CommsSessionController* comms() const { return session()->commsSessionController(); }
    Zelcor::MediaEngine::CallController* calls() const { return session()->callController(); }
    Zelcor::Simulation::Recorder* recorder() const { return Driver::instance()->server()->recorder(); }

    bool signedIn()
    {
        m_Fixture.reset(new ClientFixture);
        return m_Fixture->initialize() && m_Fixture->reachSignedOut() && m_Fixture->signIn("demo", "demo")
            && m_Fixture->waitForSubSessions();
    }

    // The kinds of what the client asked about calls, sessions and sounds, in order.
    QStringList callRequests() const
    {
        // Keeps the order of the recorder but drops everything else it holds, such as "sound
        // played". A new kind of call request shows up here only if it matches one of these
        // prefixes.
        QStringList kinds;
        for (const QString& kind : TestSupport::changesAsked(*recorder())) {
            if (kind.startsWith("call ") || kind.startsWith("participants") || kind.startsWith("session")
                || kind == "tones sent")
                kinds.append(kind);
        }
        return kinds;
    }

    // Places a call and waits until it is active.
    CommunicationSession* activeCallTo(const QString& address)
    {
        // Only for addresses the script answers. The returned session is not owned by the caller
        // and goes away some time after its call ends; a test that reads the call later has to
        // take getCallHandle() first.
        if (!comms()->createCall(address, 4))
            return nullptr;
        CommunicationSession* placed = comms()->getSession(address);
        // Runs the event loop until the server's answer has come in, and gives null when the time
        // is up.
        if (!placed || !QTest::qWaitFor([placed] { return placed->getCall()->getCallState() == CallBasePtr::InACall; }))
            return nullptr;
        return placed;
    }

private slots:
    void init() { QVERIFY(signedIn()); }
    void cleanup() { m_Fixture.reset(); }

    void incomingCallIsAnsweredThenTheFarEndHangsUp()
    {
        // Both watchers are set up before the call is offered, as the session is created before
        // offerIncomingCall() returns.
        TestSupport::CreatedSessions created(comms());
        QSignalSpy destroyed(comms(), &CommsSessionController::sessionDestroyed);
        QVERIFY(Driver::instance()->offerIncomingCall("alice.martin"));
        QCOMPARE(created.count(), 1);
        // Turns null when the session is deleted, which the test waits for near its end.
        QPointer<CommunicationSession> incoming = created.first();
        QVERIFY(created.incoming(0));
        QCOMPARE(incoming->getState(), uint(CommunicationSession::CallState));
        QCOMPARE(incoming->jid(), QStringLiteral("alice.martin@velmora.test"));
        CallBasePtr* call = incoming->getCall();
        QVERIFY(call->isIncoming());
        QCOMPARE(call->getCallState(), int(CallBasePtr::Incoming));
        QCOMPARE(call->getRemoteUri().DisplayName(), Qor::Bytes("Alice Martin"));
        QCOMPARE(call->getRemoteUri().Username(), Qor::Bytes("alice.martin"));
        QCOMPARE(call->callerName(), QStringLiteral("Alice Martin"));
        QCOMPARE(comms()->getSession(call), incoming.data());
        QCOMPARE(comms()->getSession("alice.martin@velmora.test"), incoming.data());

        QSignalSpy opened(incoming.data(), &CommunicationSession::opened);
        QSignalSpy active(calls(), &Zelcor::MediaEngine::CallController::activeCalls);
        call->accept();
        QCOMPARE(call->getCallState(), int(CallBasePtr::Incoming)); // the answer comes later
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
        QCOMPARE(opened.count(), 1);
        QVERIFY(incoming->callActive());
        QCOMPARE(calls()->getActiveCall().get(), call);
        QCOMPARE(active.count(), 1);
        QVERIFY(active.first().first().toBool());

        QSignalSpy closed(incoming.data(), &CommunicationSession::closed);
        // State, signals and the empty list are all checked without waiting. The session itself is
        // deleted later from the event loop, which is why `call` and `incoming` can still be read
        // here; a wait put between these lines could leave `call` dangling.
        Driver::instance()->hangUpCall(call->getCallId());
        QCOMPARE(call->getCallState(), int(CallBasePtr::Disconnected));
        QCOMPARE(call->endReason(), CallBasePtr::RemoteHangUp);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(incoming->getState(), uint(CommunicationSession::None));
        QCOMPARE(destroyed.count(), 1);
        QVERIFY(comms()->commsList().isEmpty());
        QTRY_VERIFY(!incoming);
        // The far end's hang-up is not a request of the client, so the answer is the only one
        // recorded.
        QCOMPARE(callRequests(), QStringList { "call answered" });
    }

    void placedCallFollowsTheServersScript_data()
    {
        QTest::addColumn<QString>("address");
        // The states signalled after the call was placed, in order. Calling, which the call has as
        // soon as createCall() returns, is not signalled and so is in none of the lists.
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("endReason");
        QTest::newRow("answered") << Alice << QList<int> { 11, 5, 3 } << int(CallBasePtr::NotEnded);
        QTest::newRow("busy") << BusyNumber << QList<int> { 6 } << int(CallBasePtr::Busy);
        QTest::newRow("never answered") << UnansweredNumber << QList<int> { 11 } << int(CallBasePtr::NotEnded);
    }
    void placedCallFollowsTheServersScript()
    {
        QFETCH(QString, address);
        QFETCH(QList<int>, states);
        QFETCH(int, endReason);
        TestSupport::CreatedSessions created(comms());
        QSignalSpy starting(comms(), &CommsSessionController::callStarting);
        QList<int> seen;
        // Owns both connections and is declared after `seen`, so it is destroyed first and no late
        // state change can write to a list that is gone, even when a check fails and returns
        // early.
        QObject context;
        // Connects to the session while it is being announced; connecting after createCall()
        // returns could miss a change made in between.
        connect(comms(), &CommsSessionController::sessionCreated, &context, [&seen, &context](CommunicationSession* s) {
            connect(s, &CommunicationSession::callStateChanged, &context,
                [&seen](CallBasePtr* call) { seen.append(call->getCallState()); });
        });
        QVERIFY(comms()->createCall(address, 4));
        QCOMPARE(created.count(), 1);
        QVERIFY(!created.incoming(0));
        CommunicationSession* placed = created.first();
        // The handle keeps an ended call readable after its session is let go.
        const Call handle = placed->getCallHandle();
        CallBasePtr* call = handle.get();
        // Calling at once; what the server answers comes later.
        QCOMPARE(call->getCallState(), int(CallBasePtr::Calling));
        QCOMPARE(starting.first().first().toInt(), call->getCallId());
        QCOMPARE(comms()->getLastDialedNumber(), address);
        // Passes as soon as the list matches, which is too early to prove that nothing follows.
        // The "never answered" row matches at its first state, and an answer after that would only
        // show in the second comparison, once things have settled.
        QTRY_COMPARE(seen, states);
        QVERIFY(TestSupport::settle());
        QCOMPARE(seen, states);
        // The answered call is still up at this point, so it has no end reason, just like the one
        // that rings on.
        QCOMPARE(int(call->endReason()), endReason);
        QCOMPARE(recorder()->requests("call placed").first().details.value("to").toString(), address);
    }

    void recorderListsWhatTheClientDidInOrder()
    {
        CommunicationSession* first = activeCallTo(Alice);
        QVERIFY(first);
        // The handle keeps the call readable after its session is let go.
        const Call handle = first->getCallHandle();
        CallBasePtr* call = handle.get();
        call->toggleHold();
        // Each toggle is confirmed by the server later. Toggling again before the hold is in place
        // would not be the resume that the list below expects.
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::LocalHold));
        call->toggleHold();
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
        QVERIFY(call->sendDtmf("*1"));
        // One bad character refuses the whole string: neither the 1 nor the 2 goes out, and "tones
        // sent" stands only once in the list below.
        QVERIFY(!call->sendDtmf("1;2"));
        QVERIFY(first->addParticipants(QStringLiteral("sip:chloe.dubois@velmora.test"), QString()));
        QSignalSpy transferred(comms(), &CommsSessionController::callTransferred);
        QVERIFY(first->transferCall(Bruno));
        // The transfer ends the first call, so from here on it is read through the handle.
        QTRY_COMPARE(transferred.count(), 1);
        QCOMPARE(call->endReason(), CallBasePtr::Transferred);
        QCOMPARE(call->getTransferredUri().Username(), Qor::Bytes("bruno.keller"));

        CommunicationSession* second = activeCallTo(Bruno);
        QVERIFY(second);
        QPointer<CommunicationSession> guard(second);
        // Closes the session, not the call. The list below expects "session closed" first and then
        // the "call closed" that follows from it.
        second->close();
        QTRY_VERIFY(!guard);

        // There is one "call closed" for two calls: the first ended by its transfer, which the
        // client does not close separately.
        QCOMPARE(callRequests(),
            (QStringList { "call placed", "call held", "call resumed", "tones sent", "participants added",
                "call transferred", "call placed", "session closed", "call closed" }));
        QCOMPARE(recorder()->requests("call transferred").first().details.value("to").toString(), Bruno);
    }

    // Answering a second call asks first; confirmed, the first call is held.
    void secondIncomingCallIsConfirmedAndHoldsTheFirst()
    {
        CommunicationSession* first = activeCallTo(Alice);
        QVERIFY(first);
        QSignalSpy confirm(calls(), &Zelcor::MediaEngine::CallController::confirmIncomingCall);
        // The second argument makes it a video call, which the states checked below depend on.
        QVERIFY(Driver::instance()->offerIncomingCall("bruno.keller", true));
        CommunicationSession* second = comms()->getSession(Bruno);
        QVERIFY(second && second != first);
        QVERIFY(second->getCall()->isVideoCall());
        // While another call is active, this only raises the question, with the waiting call first
        // and the active one second. The waiting call is not answered yet.
        second->getCall()->accept();
        QCOMPARE(confirm.count(), 1);
        QCOMPARE(confirm.first().at(0).value<Call>().get(), second->getCall());
        QCOMPARE(confirm.first().at(1).value<Call>().get(), first->getCall());
        QCOMPARE(second->getCall()->getCallState(), int(CallBasePtr::IncomingWaiting));
        // Stands for the user's yes, and only then is the second call answered.
        second->getCall()->cbCallConfirmed();
        QTRY_COMPARE(second->getCall()->getCallState(), int(CallBasePtr::InACall));
        // Not waited for: by the time the second call is active the first must already be on hold,
        // so that the two are never both live.
        QCOMPARE(first->getCall()->getCallState(), int(CallBasePtr::LocalHold));
        QCOMPARE(second->getCall()->getVideoState(), int(CallBasePtr::VideoBoth));
    }

    void farEndHoldsAndUnknownCallsAreIgnored()
    {
        CommunicationSession* placed = activeCallTo(Alice);
        QVERIFY(placed);
        CallBasePtr* call = placed->getCall();
        const int id = call->getCallId();
        // The two sides hold independently. The far end's hold gives RemoteHold, the user's own on
        // top gives BothHold, and when the far end lets go only LocalHold is left.
        Driver::instance()->holdCall(id, true);
        QCOMPARE(call->getCallState(), int(CallBasePtr::RemoteHold));
        call->toggleHold();
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::BothHold));
        Driver::instance()->holdCall(id, false);
        QCOMPARE(call->getCallState(), int(CallBasePtr::LocalHold));
        // A far-end answer of a call that does not ring there changes nothing.
        Driver::instance()->answerCall(id);
        QCOMPARE(call->getCallState(), int(CallBasePtr::LocalHold));

        // Far from the id of the only call in this test, so it belongs to none.
        const int unknown = id + 1000;
        TestSupport::CreatedSessions created(comms());
        Driver::instance()->answerCall(unknown);
        Driver::instance()->hangUpCall(unknown);
        Driver::instance()->holdCall(unknown, true);
        Driver::instance()->changeCallState(unknown, 4);
        // Here the call is known but the state is not one it takes, so it stays on hold.
        Driver::instance()->changeCallState(id, 42);
        QCOMPARE(call->getCallState(), int(CallBasePtr::LocalHold));
        // Asks the controller directly, past the Driver, to see that it reports the unknown id
        // with false.
        QVERIFY(!calls()->remoteHangUp(unknown));
        QCOMPARE(created.count(), 0);
        QCOMPARE(comms()->commsList().size(), 1);
        // The same push with a known id and a proper state does work, which shows that the ones
        // above were ignored for their values. The session leaves the list at once.
        Driver::instance()->changeCallState(id, CallBasePtr::Disconnected);
        QVERIFY(comms()->commsList().isEmpty());
        QVERIFY(!Driver::instance()->offerIncomingCall("no.such.user"));
    }

    // The far end asks to add video to a running voice call: the call waits for the user, who takes
    // the video or keeps the call as a voice call; a video call or a ringing one cannot be asked.
    void videoRequestIsTakenOrKept_data()
    {
        QTest::addColumn<bool>("takeVideo");
        QTest::newRow("video taken") << true;
        QTest::newRow("voice kept") << false;
    }
    void videoRequestIsTakenOrKept()
    {
        QFETCH(bool, takeVideo);
        CommunicationSession* placed = activeCallTo(Alice);
        QVERIFY(placed);
        CallBasePtr* call = placed->getCall();
        Driver::instance()->changeCallState(call->getCallId(), CallBasePtr::WaitingForUs);
        QCOMPARE(call->getCallState(), int(CallBasePtr::WaitingForUs));
        QVERIFY(call->isActive());
        QVERIFY(call->isVideoOffered());

        // Forgets the requests made while placing the call, so that the answer to the video
        // request can be counted alone.
        recorder()->clear();
        // accept() is also what answers a ringing call; on a call waiting for the user it takes
        // the video instead.
        takeVideo ? call->accept() : call->acceptAudioOnly();
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
        QCOMPARE(call->isVideoCall(), takeVideo);
        QCOMPARE(call->getVideoState(), takeVideo ? int(CallBasePtr::VideoBoth) : int(CallBasePtr::NoVideo));
        const auto answers = recorder()->requests(QStringLiteral("video request answered"));
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().details.value("video").toBool(), takeVideo);

        // Only a running call without video can be asked.
        Driver::instance()->changeCallState(call->getCallId(), CallBasePtr::WaitingForUs);
        // With video taken, the new request is ignored and the call is not waiting, so both sides
        // are false. With voice kept, it can be asked again and both are true.
        QCOMPARE(call->getCallState() == CallBasePtr::WaitingForUs, !takeVideo);
    }

    // The call's timer counts from the answer, once a second.
    void callTimerRunsFromTheAnswer_data()
    {
        // Minutes have two digits, hours appear only from one hour on and never turn into days:
        // 3725 is 3600 + 2 * 60 + 5, shown as 1:02:05, and 90061 is 25 * 3600 + 61, shown as
        // 25:01:01. A negative time is shown as zero.
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "00:00";
        QTest::newRow("minute") << qint64(65) << "01:05";
        QTest::newRow("hour") << qint64(3725) << "1:02:05";
        QTest::newRow("day") << qint64(90061) << "25:01:01";
        QTest::newRow("clock set back") << qint64(-5) << "00:00";
    }
    void callTimerRunsFromTheAnswer()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(CallBasePtr::durationText(seconds), text);
        // The live call below is the same for all rows, so it runs only once, in the "start" row.
        if (seconds != 0)
            return;
        QVERIFY(Driver::instance()->offerIncomingCall("alice.martin"));
        CallBasePtr* call = comms()->commsList().first()->getCall();
        QCOMPARE(call->timerText(), QString());
        QSignalSpy ticks(call, &CallBasePtr::timerChanged);
        call->accept();
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
        QCOMPARE(call->timerText(), QStringLiteral("00:00"));
        // Needs one more tick from now on; 1500 ms leaves half a second of slack over the timer's
        // one-second step.
        QVERIFY(ticks.wait(1500));
        QVERIFY(call->enableSoundControls());
        Driver::instance()->hangUpCall(call->getCallId());
        QVERIFY(call->isEnded());
        // The text stays readable after the end, unlike before the answer, when it is empty.
        QVERIFY(!call->timerText().isEmpty());
    }

    void soundsAreRecordedAsPlayed()
    {
        // Declared before the sounds, so they are destroyed before their files are removed.
        QTemporaryDir folder;
        const QString wav = folder.filePath("tone.wav");
        {
            // A 16-bit mono wave file of 100 ms of silence.
            QFile file(wav);
            // The file lives in its own block, so it is flushed and closed before createSound() is
            // given its path.
            QVERIFY(file.open(QIODevice::WriteOnly));
            QDataStream out(&file);
            // Wave files are little-endian, while QDataStream writes big-endian by default.
            out.setByteOrder(QDataStream::LittleEndian);
            // 800 samples at 8000 a second are 100 ms, and at 2 bytes each 1600 bytes of data. The
            // size after "RIFF" leaves out the first 8 bytes of the file: 36 + 1600 = 1636 of
            // 1644.
            const quint32 samples = 800;
            // Tags go out raw, because the stream's own operator for strings would put a length in
            // front.
            out.writeRawData("RIFF", 4);
            out << quint32(36 + samples * 2);
            out.writeRawData("WAVEfmt ", 8);
            // The format block: 16 bytes long, plain PCM, one channel, 8000 samples and 8000 * 2 =
            // 16000 bytes a second, 2 bytes a sample, 16 bits.
            out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
                << quint16(16);
            out.writeRawData("data", 4);
            out << quint32(samples * 2);
            for (quint32 i = 0; i < samples; ++i)
                out << qint16(0);
        }
        Zelcor::MediaEngine::MediaHandlerBase* engine = Zelcor::MediaEngine::MediaHandlerBase::m_This;
        QVERIFY(engine);
        QCOMPARE(engine->audio(), calls()->GetMediaHandlerAudio());
        std::unique_ptr<Zelcor::MediaEngine::Sound> sound(engine->audio()->createSound(wav));
        std::unique_ptr<Zelcor::MediaEngine::Sound> missing(engine->audio()->createSound(folder.filePath("none.wav")));
        // The system's audio is a module loaded on first use; the build puts it beside the library.
        const Zelcor::MediaEngine::AudioBackend* audio = Zelcor::MediaEngine::AudioBackend::system();
        QVERIFY(audio);
        const bool hasOutput = audio->hasOutputDevice();
        // A machine without an audio output must get false here, so the test can run on build
        // hosts as well as on desktops.
        QCOMPARE(sound->play(true), hasOutput);
        QVERIFY(!missing->play(false));
        sound->stop();
        QVERIFY(!sound->isPlaying());
        const QList<Zelcor::Simulation::RecordedRequest> played = recorder()->requests("sound played");
        // Both attempts are recorded, the one with the missing file too: the recorder notes what
        // was asked for, not what was heard.
        QCOMPARE(played.size(), 2);
        QCOMPARE(played.at(0).details.value("file").toString(), wav);
        QVERIFY(played.at(0).details.value("repeat").toBool());
    }

    void sessionModelsChangeRowByRow()
    {
        Zelcor::Models::ActiveCommsModel model(comms());
        // Checks the model's signals and indexes at each change from here on and fails the test on
        // a broken one, so it is attached while the model is still empty. The models below get one
        // each.
        QAbstractItemModelTester modelTester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Zelcor::Models::ActiveCommsFilter filter(true, false);
        filter.setSourceModel(&model);
        QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Stays at zero to the end: a model that reset itself would show the right rows but lose
        // the view's selection and scroll position.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

        CommunicationSession* first = activeCallTo(Alice);
        QVERIFY(first);
        CommunicationSession* chatOnly = comms()->getOrCreateSession(Bruno, false);
        QObject chat;
        chatOnly->setChat(&chat, nullptr);
        QCOMPARE(model.rowCount(), 2);
        // Calls first, then the newest.
        QCOMPARE(filter.index(0, 0).data(Zelcor::Models::ActiveCommsModel::SessionRole).value<QObject*>(), first);
        // The chat-only session is the newer one, yet it comes second, because having a call
        // weighs more than age.
        QCOMPARE(filter.index(1, 0).data(Zelcor::Models::ActiveCommsModel::SessionRole).value<QObject*>(), chatOnly);

        // Participants: the user, the far end, then the invited, pending until they join; a busy
        // party is not added.
        Zelcor::Models::CommsSessionParticipants* participants = first->getParticipants();
        QAbstractItemModelTester participantsTester(
            participants, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Zelcor::Models::GroupedParticipants grouped(participants, nullptr);
        QAbstractItemModelTester groupedTester(&grouped, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Zelcor::Models::CommsSessionParticipantsSort sorted(5, false);
        sorted.setSourceModel(participants);
        QAbstractItemModelTester sortedTester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(participants->rowCount(), 2);
        QVERIFY(participants->getParticipants().first()->isOwnParticipant());
        QSignalSpy failed(comms(), &CommsSessionController::failedToAddContacts);
        QVERIFY(first->addParticipants(QStringLiteral("sip:greta.lind@velmora.test, ") + BusyNumber,
            QStringLiteral("sip:chloe.dubois@velmora.test")));
        // All three invited are listed at once, the busy one included: the user and Alice make 2,
        // plus 3 is 5. The busy party is dropped only when the server has answered, leaving 4.
        QCOMPARE(participants->rowCount(), 5);
        QVERIFY(grouped.getHasPendingParticipants());
        QCOMPARE(grouped.index(4, 0).data(Zelcor::Models::GroupedParticipants::GroupRole).toInt(),
            int(Zelcor::Models::GroupedParticipants::Pending));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toStringList(), QStringList { BusyNumber });
        QCOMPARE(participants->rowCount(), 4);
        QVERIFY(!grouped.getHasPendingParticipants());
        QVERIFY(first->isGroup());
        // The user comes first whatever the name, then the others by name: Alice in row 1, Greta
        // in row 3, which leaves row 2 to the third guest.
        QVERIFY(sorted.index(0, 0).data(Zelcor::Models::CommsSessionParticipants::OwnRole).toBool());
        QCOMPARE(sorted.index(1, 0).data().toString(), QStringLiteral("Alice Martin"));
        QCOMPARE(sorted.index(3, 0).data().toString(), QStringLiteral("Greta Lind"));

        // Closing the chat-only session closes it; hanging up the call lets the other go.
        comms()->closeLastSessionWithChatOnly();
        // Closing the chat-only session takes its row away at once; the call's row goes only after
        // the server has answered, so that check has to wait.
        QCOMPARE(model.rowCount(), 1);
        first->getCall()->close();
        QTRY_COMPARE(model.rowCount(), 0);
        QCOMPARE(reset.count(), 0);
    }
};

QTEST_MAIN(TestCalls)
#include "tst_calls.moc"
