// The incoming-call entries of the Calls menu over the simulated service: which of them show for
// the calls waiting for an answer, what each does to the call, and what they do once nothing
// waits any more.

#include "log_file.h"
#include "settle.h"
#include "simulated_session.h"

#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Contexts/incoming_call_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/controllers/qvi_call_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

#include <memory>

using Utils::IncomingCallHandler;
using Utils::MenuBarHandler;
using Utils::MenuBarLayout;
using Utils::Menu::MenuItem;
using Utils::MenuBar::ActionId;
using Utils::MenuBar::Context;
using Utils::MenuBar::WindowContext;
using Zelcor::MediaEngine::Call;
using Zelcor::MediaEngine::CallBasePtr;

namespace {

// The four entries, shown (visible and enabled) or not: Accept, Answer, Answer with Video, Decline.
using Shown = QList<bool>;

// The main window's menu bar over the demo session, with its own incoming-call handler (the
// store is built without a session, so that only this handler votes on the entries).
class Fixture
{
public:
    Fixture()
        : simulated(TestSupport::SimulatedSession::demo())
        , store(MenuBarLayout(WindowContext::EMainWindow), nullptr, nullptr, nullptr)
    {
        store.createActions();
        calls = simulated->session()->callController();
        serverCalls = std::make_unique<Zelcor::Controllers::QviCallController>(calls);
    }

    void createHandler()
    {
        handler = std::make_unique<IncomingCallHandler>(&store,
            MenuBarLayout(WindowContext::EMainWindow, Context::EIncomingCall), calls, serverCalls.get(), nullptr);
    }

    MenuItem* item(ActionId::Value id) const { return store.menuItem(id); }

    Shown shown() const
    {
        Shown result;
        for (ActionId::Value id : { ActionId::EAcceptIncomingQviCall, ActionId::EAnswerIncomingCallWithAudio,
                 ActionId::EAnswerIncomingCallWithVideo, ActionId::EDeclineIncomingCall }) {
            MenuItem* entry = item(id);
            result << (entry && entry->isVisible() && entry->isEnabled());
        }
        return result;
    }

    // The calls the service was asked to answer, by id, with their audio-only flag.
    QList<QPair<int, bool>> answered() const
    {
        QList<QPair<int, bool>> result;
        for (const Zelcor::Simulation::RecordedRequest& request :
            simulated->server()->recorder()->requests(QStringLiteral("call answered")))
            result << qMakePair(request.details.value("call").toInt(), request.details.value("audioOnly").toBool());
        return result;
    }

    std::unique_ptr<TestSupport::SimulatedSession> simulated;
    MenuBarHandler store;
    Zelcor::MediaEngine::CallController* calls = nullptr;
    std::unique_ptr<Zelcor::Controllers::QviCallController> serverCalls;
    std::unique_ptr<IncomingCallHandler> handler;
};

} // namespace

class TestIncomingCallHandler : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }
    void cleanupTestCase() { m_Log.reset(); }

    // One ordinary call shows Answer and Decline; a second hides all four; when one of them
    // ends, the entries act on the one left.
    void entriesFollowTheOfferedCalls()
    {
        Fixture fixture;
        fixture.createHandler();
        QCOMPARE(fixture.shown(), (Shown { false, false, false, false }));
        const Call first = fixture.calls->receiveCall(QStringLiteral("sip:alice@example.com"), "Alice", false);
        QCOMPARE(fixture.shown(), (Shown { false, true, false, true }));
        const Call second = fixture.calls->receiveCall(QStringLiteral("sip:bob@example.com"), "Bob", false);
        QCOMPARE(fixture.shown(), (Shown { false, false, false, false }));
        QCOMPARE(fixture.handler->offeredCalls().size(), 2);

        first->decline();
        QVERIFY(TestSupport::settle());
        QVERIFY(first->isEnded());
        QCOMPARE(fixture.shown(), (Shown { false, true, false, true }));
        fixture.item(ActionId::EAnswerIncomingCallWithAudio)->trigger();
        QVERIFY(TestSupport::settle());
        QCOMPARE(fixture.answered(), (QList<QPair<int, bool>> { { second->getCallId(), true } }));
        QCOMPARE(second->getCallState(), int(CallBasePtr::InACall));
        QCOMPARE(fixture.shown(), (Shown { false, false, false, false }));
    }

    // A call already waiting when the menu is built shows at once; one reported twice is held once.
    void callWaitingBeforeTheMenu()
    {
        Fixture fixture;
        const Call call = fixture.calls->receiveCall(QStringLiteral("sip:alice@example.com"), "Alice", false);
        fixture.createHandler();
        QCOMPARE(fixture.shown(), (Shown { false, true, false, true }));
        m_Log->mark();
        fixture.handler->onIncomingCall(call);
        QCOMPARE(fixture.handler->offeredCalls().size(), 1);
        QVERIFY(m_Log->contains(QStringLiteral("!m_Calls.contains(raw) failed")));
        // A call that no longer rings is not taken.
        fixture.handler->onCallStateChanged(call.get());
        call->setCallState(CallBasePtr::InACall);
        QCOMPARE(fixture.shown(), (Shown { false, false, false, false }));
        fixture.handler->onIncomingCall(call);
        QVERIFY(fixture.handler->offeredCalls().isEmpty());
    }

    // The phone server's offer waits in state 0: Accept answers it audio only.
    void serverCallIsAccepted()
    {
        Fixture fixture;
        fixture.createHandler();
        const Call call = fixture.serverCalls->receiveCall(QStringLiteral("sip:carol@example.com"), "Carol");
        QVERIFY(call);
        QCOMPARE(call->getCallState(), int(CallBasePtr::NotInACall));
        QCOMPARE(fixture.shown(), (Shown { true, false, false, true }));
        fixture.item(ActionId::EAcceptIncomingQviCall)->trigger();
        QVERIFY(TestSupport::settle());
        QCOMPARE(fixture.answered(), (QList<QPair<int, bool>> { { call->getCallId(), true } }));
        QCOMPARE(fixture.shown(), (Shown { false, false, false, false }));
    }

    // Answer with Video needs a video call and a camera, and follows the camera as it comes and goes.
    void videoAnswerFollowsTheCamera()
    {
        Fixture fixture;
        Zelcor::MediaEngine::IMediaHandlerVideo* video = fixture.calls->GetMediaHandlerVideo();
        QVERIFY(video);
        QList<Zelcor::MediaEngine::IMediaHandlerVideo::Camera> cameras;
        video->getCameraList(cameras);
        for (const auto& camera : qAsConst(cameras))
            video->removeCamera(camera);
        fixture.createHandler();
        const Call call = fixture.calls->receiveCall(QStringLiteral("sip:alice@example.com"), "Alice", true);
        QCOMPARE(fixture.shown(), (Shown { false, true, false, true }));
        const auto camera = video->addCamera("cam0", QStringLiteral("Camera"));
        QCOMPARE(fixture.shown(), (Shown { false, true, true, true }));
        video->removeCamera(camera);
        QCOMPARE(fixture.shown(), (Shown { false, true, false, true }));
        video->addCamera("cam1", QStringLiteral("Camera"));
        fixture.item(ActionId::EAnswerIncomingCallWithVideo)->trigger();
        QVERIFY(TestSupport::settle());
        QCOMPARE(fixture.answered(), (QList<QPair<int, bool>> { { call->getCallId(), false } }));
    }

    // An entry chosen once the caller gave up logs and asks nothing of the service; a call
    // destroyed without a state change is dropped.
    void nothingWaitsAnyMore()
    {
        Fixture fixture;
        fixture.createHandler();
        Call call = fixture.calls->receiveCall(QStringLiteral("sip:alice@example.com"), "Alice", false);
        QVERIFY(fixture.calls->remoteHangUp(call->getCallId()));
        QCOMPARE(fixture.shown(), (Shown { false, false, false, false }));
        m_Log->mark();
        fixture.item(ActionId::EAnswerIncomingCallWithAudio)->trigger();
        fixture.item(ActionId::EDeclineIncomingCall)->trigger();
        QVERIFY(TestSupport::settle());
        QVERIFY(fixture.answered().isEmpty());
        QVERIFY(fixture.simulated->server()->recorder()->requests(QStringLiteral("call declined")).isEmpty());
        QVERIFY(m_Log->contains(QStringLiteral("ignored: 0 calls wait for an answer")));

        Call gone(new CallBasePtr(nullptr, 99, true, CallBasePtr::Audio, QStringLiteral("sip:bob@example.com"), "Bob"));
        gone->setCallState(CallBasePtr::Incoming);
        fixture.handler->onIncomingCall(gone);
        QCOMPARE(fixture.shown(), (Shown { false, true, false, true }));
        gone = Call();
        QVERIFY(fixture.handler->offeredCalls().isEmpty());
        QCOMPARE(fixture.shown(), (Shown { false, false, false, false }));
    }
};

QTEST_MAIN(TestIncomingCallHandler)
#include "tst_incoming_call_handler.moc"
