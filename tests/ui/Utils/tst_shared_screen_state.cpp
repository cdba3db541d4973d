// Whether a shared screen covers the main window's screen: none, another screen, or that one.

#include "session_fixture.h"

#include "Utils/shared_screen_state.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_controller_new.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QtTest>

class TestSharedScreenState : public QObject
{
    Q_OBJECT

private slots:
    void stateOfASharedRectangle_data()
    {
        QTest::addColumn<QRect>("shared");
        QTest::addColumn<int>("state");
        // The main window is on the left screen of two, each 1920 x 1080 with a 40-pixel bar.
        QTest::newRow("no screen shared") << QRect() << 0;
        QTest::newRow("right screen") << QRect(1920, 0, 1920, 1080) << 1;
        QTest::newRow("left screen") << QRect(0, 0, 1920, 1080) << 2;
        QTest::newRow("screen above") << QRect(0, -1080, 1920, 1080) << 1;
        QTest::newRow("overlapping by a column") << QRect(1918, 0, 1920, 1080) << 2;
        QTest::newRow("sharing only the edge column") << QRect(1919, 0, 1920, 1080) << 1;
        QTest::newRow("sharing only the edge row") << QRect(0, 1039, 1920, 1080) << 1;
        QTest::newRow("inside") << QRect(100, 100, 200, 200) << 2;
    }

    void stateOfASharedRectangle()
    {
        QFETCH(QRect, shared);
        QFETCH(int, state);
        QCOMPARE(Utils::sharedScreenState(shared, QRect(0, 0, 1920, 1040)), state);
    }

    // Without a session, or with one that shares nothing, no screen is shared.
    void nothingSharedWithoutASession()
    {
        QCOMPARE(Utils::getSharedScreenState(), 0);
        QCOMPARE(Utils::getSharedScreenState(nullptr), 0);
        Zelcor::Sessions::SessionManagerBase empty;
        QCOMPARE(Utils::getSharedScreenState(&empty), 0);
    }

    // The user's own share of the only screen here covers the main window's screen; sharing an
    // application window shares no screen.
    void ownShareOfTheScreen_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("state");
        QTest::newRow("display") << "display:0" << 2;
        QTest::newRow("application window") << "window:1" << 0;
    }

    void ownShareOfTheScreen()
    {
        QFETCH(QString, source);
        QFETCH(int, state);
        TestSupport::SessionFixture fixture(TestSupport::SessionFixture::Engine::None);
        QVERIFY(fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        Zelcor::Webcollab::WebcollabControllerNew* controller = fixture.session()->webcollabController();
        QVERIFY(controller);
        Zelcor::Webcollab::WebcollabNew* share = controller->getCreateWebcollab(QStringLiteral("share-1"), true);
        QTRY_COMPARE(share->getState(), int(Zelcor::Webcollab::WebcollabNew::Joined));
        QCOMPARE(Utils::getSharedScreenState(fixture.session()), 0);
        share->setCurrentSource(source);
        share->startShare();
        QTRY_VERIFY(share->isOwnShareOngoing());
        QCOMPARE(Utils::getSharedScreenState(fixture.session()), state);
        share->stopShare();
        QTRY_VERIFY(!share->isOwnShareOngoing());
        QCOMPARE(Utils::getSharedScreenState(fixture.session()), 0);
    }
};

QTEST_MAIN(TestSharedScreenState)
#include "tst_shared_screen_state.moc"
