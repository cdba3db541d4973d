// The main window's size and place over the demo account: the first start, the size limits with
// and without communication tabs, the narrowest list, closing, and minimising itself again after a
// call another program started while it was minimised.

#include "main_window_fixture.h"
#include "qml_test_window.h"
#include "settle.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/branded_image_provider.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/web_tab_data.h"
#include "zelcor/actions/action.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QtTest>

#include <memory>

using TestSupport::MainWindowFixture;
namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

namespace {

const QString activeCommunications = QStringLiteral("windows/MainWindow/ActiveCommunications/activecommunication_");

// The folder of shortcuts pinned to the taskbar.
QString pinnedFolder()
{
    return QDir::homePath()
        + QStringLiteral("/AppData/Roaming/Microsoft/Internet Explorer/Quick Launch/User Pinned/TaskBar");
}

bool showActivated(QML::MainWindow* window)
{
    if (!window->activate())
        return false;
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

} // namespace

class TestMainWindowGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void init() { QFile::remove(Zelcor::Setting::Settings::filePath(Zelcor::Setting::SettingKey::Application)); }
    void cleanup() { QDir(pinnedFolder()).removeRecursively(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void firstStartIsTheNarrowList()
    {
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(showActivated(window));
        const int lowest = qMin(window->getMinimumHeight(), window->getUsableScreenSize().height());
        QCOMPARE(window->size(), QSize(288, lowest));
        QCOMPARE(window->minimumHeight(), lowest);
        QCOMPARE(window->getCommunicationAreaWidth(), 603);
        // No place was stored: the window manager puts the window on the screen.
        QVERIFY(window->screen()->availableGeometry().contains(window->geometry()));
        // Without tabs the list may not grow past its widest.
        QCOMPARE(window->maximumWidth(), QML::MainWindow::MaxWidthExcludingTabs);
    }

    // The enabled call buttons widen the narrowest list by half their pictures.
    void callButtonsWidenTheNarrowestList()
    {
        MainWindowFixture fixture({ { Ids::TransferButtonEnabled, true }, { Ids::ConferenceButtonEnabled, true },
            { Ids::CallParkButtonEnabled, false } });
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(showActivated(window));
        const QString prefix = Providers::BrandedImageProvider::instance()->pathPrefix() + activeCommunications;
        const int transfer = QML::MainWindow::getImageWidth(prefix + QStringLiteral("transfer_normal.png"));
        const int conference = QML::MainWindow::getImageWidth(prefix + QStringLiteral("conference_normal.png"));
        QVERIFY(transfer > 0);
        QVERIFY(conference > 0);
        QCOMPARE(window->minimumWidth(), 252 + (transfer + conference) / 2);
        QCOMPARE(QML::MainWindow::getImageWidth(QStringLiteral("/nonexistent/picture.png")), 0);
    }

    // A tab widens the window up to the screen and narrows it back when it closes.
    void communicationTabsWidenTheWindow()
    {
        MainWindowFixture fixture({}, {}, true);
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(showActivated(window));
        const QRect available = window->screen()->availableGeometry();
        QCOMPARE(window->width(), 288);
        const QPoint narrowPosition = window->position();

        Utils::WebTabData* tab = fixture.manager->openTabWebView(QStringLiteral("https://crm.example.test/"));
        QTRY_COMPARE(window->width(), qMin(288 + 603 + 1, available.width()));
        QCOMPARE(window->maximumWidth(), (1 << 24) - 1);

        fixture.manager->getTabbedCommunicationsModel()->removeTab(tab);
        delete tab;
        QTRY_COMPARE(window->width(), 288);
        QCOMPARE(window->maximumWidth(), QML::MainWindow::MaxWidthExcludingTabs);
        QCOMPARE(window->position(), narrowPosition);
    }

    void closingHidesOrMinimisesTheWindow_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::newRow("pinned to the taskbar") << true;
        QTest::newRow("not pinned") << false;
    }
    void closingHidesOrMinimisesTheWindow()
    {
        QFETCH(bool, pinned);
        if (pinned) {
            // A pinned shortcut names the program's path, its first letter in upper case.
            QVERIFY(QDir().mkpath(pinnedFolder()));
            QFile shortcut(pinnedFolder() + QStringLiteral("/Velmora.lnk"));
            QVERIFY(shortcut.open(QIODevice::WriteOnly));
            QByteArray program = QCoreApplication::arguments().first().toLatin1();
            program[0] = QChar::fromLatin1(program.at(0)).toUpper().toLatin1();
            shortcut.write("\x01\x02" + program + "\x00\x03");
        }
        MainWindowFixture fixture;
        QPointer<QML::MainWindow> window = fixture.window.data();
        QVERIFY(showActivated(window));
        window->close();
        QVERIFY(TestSupport::settle());
        QVERIFY(window);
        if (pinned) {
            QTRY_COMPARE(window->windowState(), Qt::WindowMinimized);
            QVERIFY(window->isVisible());
        } else {
            QVERIFY(!window->isVisible());
        }
    }

    // A call another program placed while the window was minimised: when it ends, the window
    // minimises again unless the user turned to it meanwhile.
    void windowMinimisesAgainAfterAnOutsideCall_data()
    {
        QTest::addColumn<bool>("userSwitchesView");
        QTest::newRow("user left it alone") << false;
        QTest::newRow("user switched the view") << true;
    }
    void windowMinimisesAgainAfterAnOutsideCall()
    {
        QFETCH(bool, userSwitchesView);
        MainWindowFixture fixture;
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(showActivated(window));
        window->showMinimized();
        QTRY_COMPARE(window->windowState(), Qt::WindowMinimized);

        window->handleAboutToMakeLyncCall(QStringLiteral("sip:5550102@velmora.test"));
        QVERIFY(window->needsToMinimize());
        window->showNormal();
        Zelcor::Controllers::CommsSessionController* controller = fixture.session()->commsSessionController();
        QVERIFY(controller->createCall(QStringLiteral("5550102"), int(Zelcor::Actions::Action::Call)));
        QTRY_COMPARE(controller->commsList().size(), 1);
        if (userSwitchesView)
            window->activeViewChanged(QStringLiteral("callHistoryView"));
        QCOMPARE(window->needsToMinimize(), !userSwitchesView);

        controller->commsList().first()->close();
        QTRY_VERIFY(controller->commsList().isEmpty());
        QVERIFY(TestSupport::settle());
        QCOMPARE(window->windowState() == Qt::WindowMinimized, !userSwitchesView);
        QVERIFY(!window->needsToMinimize());
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestMainWindowGeometry)
#include "tst_main_window_geometry.moc"
