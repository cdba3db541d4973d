// A session's page in its communications window during a call of the demo account, as a user
// meets it: the call line, the transfer entry and the pane it opens, the side panes, the recording
// indicator, a failed conference control request and the contact card in the info pane.

#include "created_sessions.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recorded_changes.h"
#include "scene.h"
#include "session_fixture.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "libqml/components/communications_window.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/video_renderer.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

namespace {

QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// The shown result row of the side pane's search that names that contact.
QQuickItem* resultNamed(QQuickItem* pane, const QString& name)
{
    for (QQuickItem* row : TestSupport::findVisibleItems(pane, QStringLiteral("callSidePaneResult"))) {
        auto* contact = row->property("contact").value<QObject*>();
        if (contact && contact->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

} // namespace

class TestSessionPageCall : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        m_Factory = std::make_unique<Providers::Factory>(
            m_Fixture.session(), m_Fixture.session()->contactsManager(), nullptr);
        Zelcor::Controllers::CommsSessionController* comms = m_Fixture.session()->commsSessionController();
        TestSupport::CreatedSessions created(comms);
        QVERIFY(comms->createCall(QStringLiteral("+15550100"), 4));
        QTRY_COMPARE(created.count(), 1);
        m_Call = created.first();
        QTRY_VERIFY(m_Call->getCall() && m_Call->getCall()->getCallState() == CallBasePtr::InACall);

        m_UiData = std::make_unique<Utils::CommunicationSessionUiData>(m_Call, m_Factory.get(), m_Fixture.session());
        m_UiData->activateCall();
        m_Window = new QML::CommunicationsWindow(m_Fixture.session(), m_UiData.get(), nullptr, m_Factory.get(), false,
            m_Factory->getCommunicationSessionUiHelper(), &m_Tabs);
        m_Window->Activate();
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window));
    }

    void cleanup()
    {
        delete m_Window.data();
        m_UiData.reset();
        m_Factory.reset();
        m_Fixture.stop();
    }

    void callLineAndMenu()
    {
        TestSupport::QmlWarningGuard guard;
        QQuickItem* bar = TestSupport::findItem(m_Window, QStringLiteral("callBar"));
        QVERIFY(bar && bar->isVisible());
        // The state, and beside it how long the call has run.
        QVERIFY(textOf(TestSupport::findItem(bar, QStringLiteral("callStateText")))
                    .contains(QRegularExpression(QStringLiteral("^Call Active +\\d+:\\d\\d$"))));

        // Without a main window there is no menu handler: no popup, no action buttons.
        QQuickItem* more = TestSupport::findItem(bar, QStringLiteral("callMenuButton"));
        QVERIFY(more && !more->isEnabled());
        QVERIFY(!TestSupport::findItem(bar, QStringLiteral("callActionButton5"))->isVisible());

        // Alone, the transfer entry has no sub-menu: it opens the transfer pane.
        auto* transfer = qobject_cast<QAction*>(m_UiData->getCallMenuAction(4));
        QVERIFY(transfer);
        transfer->trigger();
        QTRY_VERIFY(m_UiData->callTransferVisible());
        QQuickItem* pane = TestSupport::findItem(m_Window, QStringLiteral("callSidePane"));
        QVERIFY(pane && pane->isVisible());
        QCOMPARE(
            textOf(TestSupport::findItem(pane, QStringLiteral("callSidePaneTitle"))), QStringLiteral("Transfer Call"));

        // The add pane takes the transfer pane's place; a typed number is added to the call.
        m_UiData->addParticipantsTriggered();
        QVERIFY(!m_UiData->callTransferVisible());
        QCOMPARE(textOf(TestSupport::findItem(pane, QStringLiteral("callSidePaneTitle"))),
            QStringLiteral("Add Participants"));
        QQuickItem* address = TestSupport::findItem(pane, QStringLiteral("callSidePaneAddress"));
        QVERIFY(address);
        address->setProperty("text", QStringLiteral("+15550177"));
        m_Fixture.recorder()->clear();
        QVERIFY(TestSupport::click(TestSupport::findItem(pane, QStringLiteral("callSidePaneAccept"))));
        QTRY_VERIFY(TestSupport::changesAsked(*m_Fixture.recorder()).contains(QStringLiteral("participants added")));
        QVERIFY(!pane->isVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // At the window's narrowest, with a side pane beside the call, the call's state and time stay
    // whole and clear of the buttons: the name gives way and the buttons wrap.
    void stateStaysShownAtTheNarrowestWindow()
    {
        TestSupport::QmlWarningGuard guard;
        m_Window->resize(m_Window->minimumSize());
        m_UiData->addParticipantsTriggered();
        QQuickItem* pane = TestSupport::findItem(m_Window, QStringLiteral("rightPane"));
        QTRY_VERIFY(pane && pane->isVisible());
        QQuickItem* bar = TestSupport::findItem(m_Window, QStringLiteral("callBar"));
        QQuickItem* state = TestSupport::findItem(bar, QStringLiteral("callStateText"));
        QQuickItem* buttons = TestSupport::findItem(bar, QStringLiteral("callButtons"));
        QVERIFY(state && buttons);
        QTRY_VERIFY(!textOf(state).isEmpty());
        QVERIFY2(bar->width() < 400, qPrintable(QString::number(bar->width())));
        const QRectF shown = state->mapRectToItem(bar, QRectF(0, 0, state->width(), state->height()));
        QVERIFY2(state->width() >= state->implicitWidth(),
            qPrintable(QStringLiteral("%1 < %2").arg(state->width()).arg(state->implicitWidth())));
        QVERIFY(shown.right() <= bar->width());
        int shownButtons = 0;
        for (QQuickItem* button : buttons->childItems()) {
            if (!button->isVisible() || button->width() <= 0)
                continue;
            ++shownButtons;
            const QRectF place = button->mapRectToItem(bar, QRectF(0, 0, button->width(), button->height()));
            QVERIFY2(!place.intersects(shown), qPrintable(button->objectName()));
        }
        QVERIFY(shownButtons >= 3);
        QVERIFY(bar->height() >= buttons->height());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Typed text finds the contact; the contact the user picks, not that text, is where the call
    // goes.
    void transferGoesToThePickedContact()
    {
        TestSupport::QmlWarningGuard guard;
        m_UiData->transferCallTriggered();
        QQuickItem* pane = TestSupport::findItem(m_Window, QStringLiteral("callSidePane"));
        QVERIFY(pane);
        QTRY_VERIFY(pane->isVisible());
        QQuickItem* address = TestSupport::findItem(pane, QStringLiteral("callSidePaneAddress"));
        QVERIFY(address);
        address->setProperty("text", QStringLiteral("bru"));
        QQuickItem* bruno = nullptr;
        QTRY_VERIFY((bruno = resultNamed(pane, QStringLiteral("Bruno Keller"))));
        const QString number = bruno->property("contact").value<QObject*>()->property("callUri").toString();
        QVERIFY(!number.isEmpty());
        QVERIFY(TestSupport::click(bruno));
        m_Fixture.recorder()->clear();
        QVERIFY(TestSupport::click(TestSupport::findItem(pane, QStringLiteral("callSidePaneAccept"))));
        QTRY_COMPARE(m_Fixture.recorder()->requests(QStringLiteral("call transferred")).size(), 1);
        QCOMPARE(m_Fixture.recorder()->requests(QStringLiteral("call transferred")).first().details.value("to"),
            QVariant(number));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void recordingConferenceErrorAndCard()
    {
        TestSupport::QmlWarningGuard guard;
        QQuickItem* indicator = TestSupport::findItem(m_Window, QStringLiteral("recordIndicator"));
        QVERIFY(indicator && !indicator->isVisible());
        m_Call->getCall()->setCallRecordingState(CallBasePtr::Recording);
        QTRY_VERIFY(indicator->isVisible());
        QVERIFY(indicator->property("source").toString().endsWith(QStringLiteral("pause_recording.png")));
        m_Call->getCall()->setCallRecordingState(CallBasePtr::RecordingPaused);
        QTRY_VERIFY(indicator->property("source").toString().endsWith(QStringLiteral("resume_recording.png")));

        QQuickItem* error = TestSupport::findItem(m_Window, QStringLiteral("conferenceControlError"));
        QVERIFY(error && !error->isVisible());
        m_UiData->onSovraMeErrorReceived(1);
        QCOMPARE(textOf(error), QStringLiteral("Lock conference failed"));
        QVERIFY(error->isVisible());

        QQuickItem* card = TestSupport::findItem(m_Window, QStringLiteral("sessionContactCard"));
        QVERIFY(card && !card->isVisible());
        emit m_Call->contactCardModeChanged(Zelcor::Utils::ContactCardModes::ViewMode);
        QTRY_VERIFY(card->isVisible());
        QVERIFY(m_UiData->infoPaneVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A hold by the far end reads as a hold, but its button offers no resume the user could
    // give: only the user's own hold comes off by it, also while the far end holds as well.
    void farEndHoldIsNotTheUsersToResume()
    {
        TestSupport::QmlWarningGuard guard;
        QQuickItem* bar = TestSupport::findItem(m_Window, QStringLiteral("callBar"));
        QVERIFY(bar);
        QQuickItem* state = TestSupport::findItem(bar, QStringLiteral("callStateText"));
        QQuickItem* hold = TestSupport::findItem(bar, QStringLiteral("holdButton"));
        QVERIFY(state && hold && hold->isVisible());
        QCOMPARE(textOf(hold), QStringLiteral("Hold Call"));
        CallBasePtr* call = m_Call->getCall();

        m_Fixture.driver()->holdCall(call->getCallId(), true);
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::RemoteHold));
        // The state, followed by the call's running time.
        QVERIFY(textOf(state).startsWith(QStringLiteral("On Hold")));
        QCOMPARE(textOf(hold), QStringLiteral("Hold Call"));
        QVERIFY(!hold->isEnabled());
        m_Fixture.recorder()->clear();
        TestSupport::click(hold);
        QTest::qWait(50);
        QCOMPARE(call->getCallState(), int(CallBasePtr::RemoteHold));
        QVERIFY(m_Fixture.recorder()->requests(QStringLiteral("call held")).isEmpty());

        m_Fixture.driver()->holdCall(call->getCallId(), false);
        QTRY_VERIFY(hold->isEnabled());
        QVERIFY(TestSupport::click(hold));
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::LocalHold));
        QCOMPARE(textOf(hold), QStringLiteral("Unhold Call"));
        m_Fixture.driver()->holdCall(call->getCallId(), true);
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::BothHold));
        QVERIFY(hold->isEnabled());
        QVERIFY(TestSupport::click(hold));
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::RemoteHold));
        QTRY_VERIFY(!hold->isEnabled());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The call line's key pad sends each key as the call's tone; a held call sends none, and the
    // pad goes with the call.
    void dialpadSendsTonesThroughTheCall()
    {
        TestSupport::QmlWarningGuard guard;
        QQuickItem* pad = TestSupport::findItem(m_Window, QStringLiteral("inCallDialpad"));
        QVERIFY(pad && !pad->isVisible());
        QVERIFY(TestSupport::click(TestSupport::findItem(m_Window, QStringLiteral("dialpadButton"))));
        QTRY_VERIFY(pad->isVisible());

        Zelcor::Simulation::Recorder* recorder = m_Fixture.recorder();
        recorder->clear();
        QVERIFY(TestSupport::click(TestSupport::findItem(pad, QStringLiteral("inCallDialpadKey5"))));
        QVERIFY(TestSupport::click(TestSupport::findItem(pad, QStringLiteral("inCallDialpadKey#"))));
        // Typed keys count the same; a key that is no tone sends nothing.
        QTest::keyClick(m_Window, Qt::Key_Asterisk, Qt::NoModifier);
        QTest::keyClick(m_Window, Qt::Key_A, Qt::NoModifier);
        QStringList tones;
        for (const auto& request : recorder->requests(QStringLiteral("tones sent")))
            tones << request.details.value("tones").toString();
        QCOMPARE(tones, (QStringList { "5", "#", "*" }));
        QCOMPARE(textOf(TestSupport::findItem(pad, QStringLiteral("inCallDialpadTones"))), QStringLiteral("5#*"));

        m_Call->getCall()->toggleHold();
        QTRY_VERIFY(m_Call->getCall()->isOnHold());
        recorder->clear();
        QVERIFY(TestSupport::click(TestSupport::findItem(pad, QStringLiteral("inCallDialpadKey7"))));
        QVERIFY(recorder->requests(QStringLiteral("tones sent")).isEmpty());

        m_Call->getCall()->close();
        QTRY_VERIFY(!m_UiData->dialpadVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Once the call brings video the page shows the far end's picture, which keeps moving; a held
    // call stops it, and frames stop for good with the call.
    void videoShowsMovingFramesWhileTheCallRuns()
    {
        TestSupport::QmlWarningGuard guard;
        QQuickItem* video = TestSupport::findItem(m_Window, QStringLiteral("remoteVideo"));
        QVERIFY(video && !video->isVisible());
        CallBasePtr* call = m_Call->getCall();
        QVERIFY(!call->isFeedingRemoteVideo());

        call->toggleVideo();
        QTRY_VERIFY(video->isVisible());
        auto* renderer
            = qobject_cast<Zelcor::MediaEngine::IVideoRenderer*>(video->property("renderer").value<QObject*>());
        QVERIFY(renderer);
        QCOMPARE(call->getRemoteVideoRenderer().value<QObject*>(), renderer);
        QVERIFY(call->isFeedingRemoteVideo());
        QTRY_VERIFY(renderer->isFirstFrameRendered());
        const QImage first = renderer->getCurrentFrame();
        QVERIFY(!first.isNull());
        QTRY_VERIFY(renderer->getCurrentFrame() != first);

        call->toggleHold();
        QTRY_VERIFY(call->isOnHold());
        QVERIFY(!call->isFeedingRemoteVideo());
        call->toggleHold();
        QTRY_VERIFY(call->isActive());
        QVERIFY(call->isFeedingRemoteVideo());

        // The worker is joined once the feed stops: no frame can follow the call's end.
        call->close();
        QTRY_VERIFY(!call->isFeedingRemoteVideo());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The user's own camera picture shows beside the far end's while the call sends video and
    // the user keeps it shown; hiding it or holding the call stops its frames.
    void ownVideoShowsWhileTheCallSendsVideo()
    {
        TestSupport::QmlWarningGuard guard;
        QQuickItem* own = TestSupport::findItem(m_Window, QStringLiteral("localVideo"));
        QVERIFY(own && !own->isVisible());
        CallBasePtr* call = m_Call->getCall();
        QVERIFY(!call->isFeedingLocalVideo());

        call->toggleVideo();
        QTRY_VERIFY(own->isVisible());
        auto* renderer
            = qobject_cast<Zelcor::MediaEngine::IVideoRenderer*>(own->property("renderer").value<QObject*>());
        QVERIFY(renderer);
        QCOMPARE(call->getLocalVideoRenderer().value<QObject*>(), renderer);
        QVERIFY(call->getRemoteVideoRenderer().value<QObject*>() != renderer);
        QVERIFY(call->isFeedingLocalVideo());
        QTRY_VERIFY(renderer->isFirstFrameRendered());

        m_UiData->setShowOwnVideo(false);
        QTRY_VERIFY(!own->isVisible());
        QVERIFY(!call->isFeedingLocalVideo());
        QVERIFY(call->isFeedingRemoteVideo());
        m_UiData->setShowOwnVideo(true);
        QTRY_VERIFY(call->isFeedingLocalVideo());

        call->toggleHold();
        QTRY_VERIFY(call->isOnHold());
        QVERIFY(!call->isFeedingLocalVideo());
        call->close();
        QTRY_VERIFY(!call->isFeedingLocalVideo());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Typing in the add pane lists the matching contacts at once and the directory's users after
    // the pause; a double-click on a directory user adds them to the call.
    void addPaneListsContactsAndDirectoryUsers()
    {
        TestSupport::QmlWarningGuard guard;
        m_UiData->addParticipantsTriggered();
        QQuickItem* pane = TestSupport::findItem(m_Window, QStringLiteral("callSidePane"));
        QTRY_VERIFY(pane && pane->isVisible());
        QQuickItem* address = TestSupport::findItem(pane, QStringLiteral("callSidePaneAddress"));
        QVERIFY(address);
        const auto resultNames = [pane]() {
            QStringList names;
            for (QQuickItem* row : TestSupport::findVisibleItems(pane, QStringLiteral("callSidePaneResult")))
                names << textOf(row->childItems().value(0));
            return names;
        };
        address->setProperty("text", QStringLiteral("Alice"));
        QTRY_VERIFY2(resultNames().contains(QStringLiteral("Alice Martin")), qPrintable(resultNames().join('|')));
        address->setProperty("text", QStringLiteral("Elena"));
        QTRY_VERIFY2(resultNames().contains(QStringLiteral("Elena Rossi")), qPrintable(resultNames().join('|')));
        QVERIFY(!resultNames().contains(QStringLiteral("Alice Martin")));

        QQuickItem* elena = nullptr;
        for (QQuickItem* row : TestSupport::findVisibleItems(pane, QStringLiteral("callSidePaneResult"))) {
            if (textOf(row->childItems().value(0)) == QLatin1String("Elena Rossi"))
                elena = row;
        }
        QVERIFY(elena);
        m_Fixture.recorder()->clear();
        const QPoint centre = elena->mapToScene(QPointF(elena->width() / 2, elena->height() / 2)).toPoint();
        QTest::mouseDClick(m_Window, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(TestSupport::changesAsked(*m_Fixture.recorder()).contains(QStringLiteral("participants added")));
        QVERIFY(!pane->isVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
    Models::TabbedCommunicationsModel m_Tabs;
    std::unique_ptr<Utils::CommunicationSessionUiData> m_UiData;
    QPointer<QML::CommunicationsWindow> m_Window;
    CommunicationSession* m_Call = nullptr;
};

QTEST_MAIN(TestSessionPageCall)
#include "tst_session_page_call.moc"
