// A session's UI data: the panes that exclude each other, the own-video rule, the right pane's
// stored width, the window it follows while bound to it, and closing its tab.

#include "settle.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "libqml/window/qml_window.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QSignalSpy>

#include <QtTest>
#include <array>

using Utils::CommsUIDefs;
using Utils::CommunicationSessionUiData;
using Zelcor::Setting::SettingKey;

class TestCommunicationSessionUiData : public QObject
{
    Q_OBJECT

private slots:
    void startingValues()
    {
        CommunicationSessionUiData uiData;
        QVERIFY(uiData.showOwnVideo());
        QVERIFY(!uiData.infoPaneVisible() && !uiData.ostrelEnabled() && !uiData.uiVisible());
        QCOMPARE(uiData.rightPaneWidth(), 248);
        QCOMPARE(uiData.searchDelay(), 1000);
        QCOMPARE(uiData.getUiShowMode(), CommsUIDefs::NoUiShown);

        uiData.setRightPaneWidth(300);
        QCOMPARE(CommunicationSessionUiData().rightPaneWidth(), 300);
    }

    // At most one of the add-participant, transfer and park panes is open.
    void callPanesExcludeEachOther_data()
    {
        QTest::addColumn<int>("opened");
        QTest::newRow("add participants") << 0;
        QTest::newRow("transfer") << 1;
        QTest::newRow("park") << 2;
    }

    void callPanesExcludeEachOther()
    {
        QFETCH(int, opened);
        CommunicationSessionUiData uiData;
        uiData.setAddParticipantsVisible(true);
        uiData.setCallTransferVisible(true);
        uiData.setCallParkVisible(true);
        const std::array<void (CommunicationSessionUiData::*)(bool), 3> setters {
            { &CommunicationSessionUiData::setAddParticipantsVisible,
                &CommunicationSessionUiData::setCallTransferVisible, &CommunicationSessionUiData::setCallParkVisible }
        };
        (uiData.*setters[opened])(true);
        const std::array<bool, 3> open { { uiData.addParticipantsVisible(), uiData.callTransferVisible(),
            uiData.callParkVisible() } };
        for (int pane = 0; pane < 3; ++pane)
            QCOMPARE(open[pane], pane == opened);
    }

    void ownVideoOffLeavesTheRemoteView()
    {
        CommunicationSessionUiData uiData;
        uiData.setCommsUIState(CommsUIDefs::CommsLocalVideo);
        QSignalSpy state(&uiData, &CommunicationSessionUiData::commsUIStateChanged);
        uiData.setShowOwnVideo(false);
        QCOMPARE(uiData.commsUIState(), CommsUIDefs::CommsRemoteVideo);
        QCOMPARE(state.count(), 1);
        uiData.setShowOwnVideo(true);
        QCOMPARE(uiData.commsUIState(), CommsUIDefs::CommsRemoteVideo);
    }

    void infoPaneAndWebPanelShareThePane()
    {
        CommunicationSessionUiData uiData;
        uiData.setOstrelVisible(true);
        uiData.setInfoPaneVisible(true);
        QVERIFY(!uiData.ostrelVisible());
        uiData.setOstrelVisible(true);
        QVERIFY(!uiData.infoPaneVisible());
    }

    // Bound to its own window the UI data hides and alerts it and follows its visibility; unbound
    // it does none of that.
    void followsTheWindowWhileBound()
    {
        CommunicationSessionUiData uiData;
        QML::Window window(false, false, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        uiData.connectWindowSpecificSignals(&window, true);
        QCOMPARE(uiData.getWindow(), &window);
        emit uiData.hideWindow();
        QVERIFY(!window.isVisible());
        QVERIFY(!uiData.uiVisible());
        window.show();
        QVERIFY(uiData.uiVisible());

        uiData.disconnectWindowSpecificSignals();
        emit uiData.hideWindow();
        QVERIFY(window.isVisible());
    }

    // Closing the tab asks first while the call goes on; otherwise the session closes one turn
    // later, after the caller (a handler of the tab) is done.
    void closingTheTab()
    {
        Zelcor::Controllers::CommunicationSession session;
        session.setShareActive(true);
        CommunicationSessionUiData uiData(&session);
        QSignalSpy closed(&session, &Zelcor::Controllers::CommunicationSession::closed);
        session.setCallActive(true);
        QVERIFY(!uiData.closeUi());
        QVERIFY(TestSupport::settle());
        QCOMPARE(closed.count(), 0);

        session.setCallActive(false);
        QVERIFY(uiData.closeUi());
        QCOMPARE(closed.count(), 0);
        QTRY_COMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(TestCommunicationSessionUiData)
#include "tst_communication_session_ui_data.moc"
