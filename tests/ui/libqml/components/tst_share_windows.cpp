// The share windows: the source selector ("Share") offscreen, with one display and the share
// started from it; the view-only text for a participant whose owner keeps sharing to himself; the
// share control panel placed at the top right of its screen, its size kept from one share to the
// next, and its preview switching sizes.

#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recorded_changes.h"
#include "scene.h"
#include "session_fixture.h"

#include "libqml/components/orsk_share_selector.h"
#include "libqml/components/share_control_panel.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Zelcor::Webcollab::WebcollabNew;

// One QML engine scope serves all the cases: it is made before the first and dropped after the
// last. No case builds on the result of another. The three panel cases clear the stored panel size
// before making a panel, because a panel writes its size to the user settings when it is
// destroyed, and the keep-on-top case sets its setting back to false as its last change to it.
class TestShareWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;

    // Reads through a new Settings object, so the value compared is what was stored and not
    // something a panel still holds. An invalid QVariant converts to QSize(-1, -1), which no real
    // size equals.
    static QSize storedPanelSize()
    {
        return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .value(Zelcor::Setting::Keys::ShareControlPanelSize)
            .toSize();
    }
    // Writes an invalid QVariant over the value and leaves the key in place; panelSizeSurvives
    // confirms that a panel made after this has no valid previous size.
    static void forgetPanelSize()
    {
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::ShareControlPanelSize, QVariant());
    }

    // The size of the root item, rounded to whole pixels, which is not the same thing as the size
    // of the window around it. A root that is missing or not a QQuickItem gives an invalid QSize,
    // so the comparison in the caller fails without a null dereference.
    static QSize rootSize(QML::Window& window)
    {
        auto* root = qobject_cast<QQuickItem*>(window.rootObject());
        return root ? root->size().toSize() : QSize();
    }

    // Passes on the result of the click, so that callers can QVERIFY it and not go on to compare
    // sizes after a click that did not happen.
    static bool clickPreviewButton(QML::Window& window)
    {
        return TestSupport::click(TestSupport::findItem(&window, QStringLiteral("previewButton")));
    }

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void selectorWindow()
    {
        TestSupport::QmlWarningGuard guard;
        QML::OrskShareSelector selector(nullptr, false);
        QVERIFY(selector.loadQML(
            QStringLiteral("qrc:/windows/CommunicationsWindow/WebCollab/OrskShareSelector.qml"), false));
        // Below the expected minimum both ways, 300 against 653 and 200 against 450, so the size
        // check further down holds only if the window has been enlarged to its minimum.
        selector.resize(300, 200);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        QCOMPARE(selector.title(), QStringLiteral("Share"));
        QVERIFY(!(selector.flags() & Qt::WindowMinimizeButtonHint));
        // Retried while events are processed, because the minimum may reach the window after it is
        // exposed. The actual size is compared once this has settled.
        QTRY_COMPARE(selector.minimumSize(), QSize(653, 450));
        QVERIFY(selector.width() >= 653 && selector.height() >= 450);
        // Without a session there is nothing to start.
        QQuickItem* start = TestSupport::findItem(&selector, QStringLiteral("startSharingButton"));
        QVERIFY(start);
        QVERIFY(!start->isEnabled());
        // Checked last, so that warnings from loading, showing and looking up items all count.
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The user's keep-on-top choice holds for a selector made without it.
    void selectorStaysOnTopWhenTheUserKeepsWindowsOnTop()
    {
        Zelcor::Setting::Settings application(Zelcor::Setting::SettingKey::Application);
        // Written before the selector is made. Both selectors get the same constructor arguments,
        // so the difference between them can come from this setting alone.
        application.setValue(Zelcor::Setting::Keys::StayOnTop, true);
        QML::OrskShareSelector onTop(nullptr, false);
        QVERIFY(onTop.isAlwaysOnTop());
        // Makes the second selector a plain one and also leaves the setting off for the cases that
        // follow.
        application.setValue(Zelcor::Setting::Keys::StayOnTop, false);
        QML::OrskShareSelector plain(nullptr, false);
        QVERIFY(!plain.isAlwaysOnTop());
    }

    // In a call the chosen display is shared: Start asks the server and the selector is accepted;
    // closing it afterwards leaves the desktop effects off while the share runs.
    void startSharingFromACall()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::SessionFixture fixture(TestSupport::SessionFixture::Engine::None);
        QVERIFY(fixture.start());
        Zelcor::Controllers::CommunicationSession* session
            = fixture.simulated()->offerIncomingCall(QStringLiteral("alice.martin"));
        QVERIFY(session);
        // The order matters from here: the call gets its share room from startWebcollab(), the
        // room joins with a delay and is waited for, and preparing the share comes after Joined.
        QVERIFY(fixture.session()->commsSessionController()->startWebcollab(session));
        auto* webcollab = qobject_cast<WebcollabNew*>(session->getWebCollab());
        QVERIFY(webcollab);
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Joined));
        webcollab->setPreparingShare();
        // Forgets what was recorded while signing in, taking the call and joining, so that the
        // comparison after the click sees just the changes asked for by Start.
        fixture.recorder()->clear();

        // Made on the heap because the selector is deleted after it closes. The QPointer turns
        // null when that happens; the test itself does not delete it.
        auto* selector = new QML::OrskShareSelector(session, false);
        QPointer<QML::OrskShareSelector> guardPointer(selector);
        QVERIFY(selector->loadQML(
            QStringLiteral("qrc:/windows/CommunicationsWindow/WebCollab/OrskShareSelector.qml"), false));
        selector->show();
        QVERIFY(QTest::qWaitForWindowExposed(selector));
        QVERIFY(!webcollab->isAeroEnabled());
        // Nothing has been clicked yet: the first display is already the current source once the
        // selector is open, which is what lets Start become enabled.
        QCOMPARE(webcollab->currentSource(), QStringLiteral("display:0"));
        QVERIFY(TestSupport::findItem(selector, QStringLiteral("displayGrid"))->property("count").toInt() >= 1);

        QSignalSpy accepted(selector, &QML::OrskShareSelector::accepted);
        QQuickItem* start = TestSupport::findItem(selector, QStringLiteral("startSharingButton"));
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(TestSupport::click(start));
        // Compared without waiting, so accepted has to be emitted while the click is handled. The
        // Sharing state is waited for, since it follows the request to the server.
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(TestSupport::changesAsked(*fixture.recorder()), QStringList { "share started" });
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Sharing));

        // The spy must exist before close(), which emits closed before it returns. The deletion
        // comes later from the event loop, hence the retried check on the guard pointer.
        QSignalSpy closed(selector, &QML::OrskShareSelector::closed);
        selector->close();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!webcollab->isAeroEnabled());
        QTRY_VERIFY(!guardPointer);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Closed while the share room is idle, the selector turns the desktop effects back on.
    void closingIdleSelectorRestoresEffects()
    {
        Zelcor::Controllers::CommunicationSession session;
        WebcollabNew webcollab(QStringLiteral("share-1"), nullptr, true);
        session.setWebCollab(&webcollab);
        // Switches the effects off by hand, since no QML is loaded here. Without this the last
        // check could hold even if closing the selector did nothing.
        webcollab.setAero(false);
        auto* selector = new QML::OrskShareSelector(&session, false);
        selector->show();
        QVERIFY(QTest::qWaitForWindowExposed(selector));
        QSignalSpy closed(selector, &QML::OrskShareSelector::closed);
        selector->close();
        QCOMPARE(closed.size(), 1);
        QVERIFY(webcollab.isAeroEnabled());
    }

    // A participant of a group session whose owner disabled participant sharing only views.
    void participantSharingDisabled()
    {
        TestSupport::QmlWarningGuard guard;
        Zelcor::Controllers::CommunicationSession session;
        session.getParticipants()->setRemoteParty(nullptr, QStringLiteral("alice.martin@velmora.test"));
        // The remote party and one more participant are enough for isGroup() to hold, which is
        // checked before the share room is set up.
        session.getParticipants()->addParticipant(
            QStringLiteral("bruno.keller@velmora.test"), QString(), nullptr, false);
        QVERIFY(session.isGroup());
        WebcollabNew webcollab(QStringLiteral("share-2"), nullptr, false);
        // Set before the room is given to the session and before the selector is made, so the
        // selector finds sharing disabled from the start.
        webcollab.setParticipantShareEnabled(false);
        session.setWebCollab(&webcollab);

        QML::OrskShareSelector selector(&session, false);
        QVERIFY(selector.loadQML(
            QStringLiteral("qrc:/windows/CommunicationsWindow/WebCollab/OrskShareSelector.qml"), false));
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        QQuickItem* text = TestSupport::findItem(&selector, QStringLiteral("viewOnlyText"));
        QVERIFY(text && text->isVisible());
        QCOMPARE(text->property("text").toString(),
            QStringLiteral("Owner has disabled sharing for participants. Sharing is view only."));
        // The two areas still exist in the scene and are merely hidden, so they are found first
        // and then asked for their visibility.
        QVERIFY(!TestSupport::findItem(&selector, QStringLiteral("previewArea"))->isVisible());
        QVERIFY(!TestSupport::findItem(&selector, QStringLiteral("sourcesArea"))->isVisible());
        QVERIFY(!TestSupport::findItem(&selector, QStringLiteral("startSharingButton"))->isEnabled());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Worked through with a screen area of 1920 by 1040 and a panel 250 wide: QRect::right() is
    // 1919, and 1919 - 250 - 20 gives x = 1649, while y is the top edge plus 20. The rectangle is
    // passed in, so the result does not depend on the screen the test runs on.
    void panelPlacedAtTopRight()
    {
        forgetPanelSize();
        QML::ShareControlPanel panel(nullptr, nullptr, nullptr);
        QCOMPARE(panel.title(), QStringLiteral("Share Controls"));
        QVERIFY(panel.flags() & Qt::FramelessWindowHint);
        QVERIFY(panel.flags() & Qt::WindowStaysOnTopHint);
        panel.resize(250, 90);
        panel.placeAtTopRight(QRect(0, 0, 1920, 1040));
        QCOMPARE(panel.position(), QPoint(1649, 20));
    }

    // The panel's size is stored when it goes and offered the next time, with the preview on.
    void panelSizeSurvives()
    {
        TestSupport::QmlWarningGuard guard;
        forgetPanelSize();
        {
            // The inner block ends the life of the first panel, and its destruction is what stores
            // the size. The stored value can therefore be compared only after the closing brace.
            QML::ShareControlPanel first(nullptr, nullptr, nullptr);
            QVERIFY(!first.getPreviousSize().isValid());
            QCOMPARE(rootSize(first), QSize(235, 90));
            first.resize(300, 200);
        }
        QCOMPARE(storedPanelSize(), QSize(300, 200));
        QML::ShareControlPanel second(nullptr, nullptr, nullptr);
        QCOMPARE(second.getPreviousSize(), QSize(300, 200));
        // The stored 300 x 200 is reported unchanged, but the root item is 300 x 240: the width
        // fits, while the height of 200 is raised to the 240 needed with the preview on.
        QCOMPARE(rootSize(second), QSize(300, 240));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The preview takes the larger minimum and gives the earlier size back when it goes.
    void previewSwitchesSizes()
    {
        forgetPanelSize();
        QML::ShareControlPanel panel(nullptr, nullptr, nullptr);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* root = qobject_cast<QQuickItem*>(panel.rootObject());
        // Sets a size whose width already suffices for the preview and whose height does not. The
        // first click raises 150 to 240 and leaves 300 alone; the second brings back 300 x 150, so
        // the earlier size has to be remembered across the switch.
        root->setSize(QSizeF(300, 150));
        QVERIFY(clickPreviewButton(panel));
        QCOMPARE(rootSize(panel), QSize(300, 240));
        QVERIFY(clickPreviewButton(panel));
        QCOMPARE(rootSize(panel), QSize(300, 150));
    }
};

QTEST_MAIN(TestShareWindows)
#include "tst_share_windows.moc"
