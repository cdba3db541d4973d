// The Ostrel page beside a session of the demo account, with the stand-in's own page: it is there
// only while the session has it, gives way to the info pane and to full screen, gets the session's
// context after it loads and at every change, loads anew when the session asks, and a page the
// view was sent on to gets nothing.

#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "simulated_session.h"
#include "startup.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/ostrel_url_loader.h"
#include "libqml/components/communications_window.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"

#include <QApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Zelcor::Controllers::CommunicationSession;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

const QString OstrelPage = QStringLiteral("qrc:/zelcor/pages/ostrel.html");
const int PageTimeout = 30000;

// A page of its own that counts the messages it receives in its title.
const char ForeignPage[] = "<html><head><title>foreign 0</title></head><body><script>"
                           "var received = 0;"
                           "window.addEventListener('message', function () {"
                           "  document.title = 'foreign ' + (++received); });"
                           "</script></body></html>";

QString titleOf(QQuickItem* view)
{
    return view ? view->property("title").toString() : QString();
}

} // namespace

class TestWebEngineOstrelPane : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        Zelcor::Simulation::ServiceData data
            = TestSupport::SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
        data.configuration[Ids::OstrelSessionPanelEnabled] = true;
        data.configuration[Ids::OstrelSessionPanelUrl] = OstrelPage;
        m_Simulated = std::make_unique<TestSupport::SimulatedSession>(data, QStringLiteral("demo"));
        QVERIFY(m_Simulated->startWithRosters());
        m_Factory = std::make_unique<Providers::Factory>(
            m_Simulated->session(), m_Simulated->session()->contactsManager(), nullptr);
        m_Call = m_Simulated->offerIncomingCall(QStringLiteral("alice.martin"));
        QVERIFY(m_Call && m_Call->getContact());

        m_UiData = std::make_unique<Utils::CommunicationSessionUiData>(m_Call, m_Factory.get(), m_Simulated->session());
        QVERIFY(m_UiData->ostrelEnabled() && m_UiData->ostrelVisible());
        QTRY_VERIFY(!m_UiData->getOstrelUrlLoader()->url().isEmpty());
        m_Window = new QML::CommunicationsWindow(m_Simulated->session(), m_UiData.get(), nullptr, m_Factory.get(),
            false, m_Factory->getCommunicationSessionUiHelper(), &m_Tabs);
        m_Window->Activate();
        m_Window->resize(900, 600);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window));
    }

    void cleanup()
    {
        delete m_Window.data();
        m_UiData.reset();
        m_Factory.reset();
        m_Simulated.reset();
        m_Engine.reset();
    }

    void paneFollowsTheSession()
    {
        TestSupport::QmlWarningGuard guard;
        QQuickItem* pane = TestSupport::findItem(m_Window, QStringLiteral("ostrelPaneLoader"));
        QVERIFY(pane && pane->isVisible());
        QCOMPARE(pane->width(), qreal(m_UiData->rightPaneWidth()));
        QPointer<QQuickItem> view = TestSupport::findItem(pane, QStringLiteral("loaderWebEngineView"));
        QVERIFY(view);

        // The page shows what it was told: the incoming call and who calls.
        QTRY_COMPARE_WITH_TIMEOUT(
            titleOf(view), QStringLiteral("Ostrel: call / callIncoming - Alice Martin (1)"), PageTimeout);
        QVERIFY(view->property("url").toString().startsWith(OstrelPage + QLatin1Char('?')));

        // The info pane takes the page's place; the page stays loaded meanwhile.
        m_UiData->setInfoPaneVisible(true);
        QVERIFY(!pane->isVisible());
        m_UiData->setOstrelVisible(true);
        QVERIFY(pane->isVisible() && !m_UiData->infoPaneVisible());
        QCOMPARE(TestSupport::findItem(pane, QStringLiteral("loaderWebEngineView")), view.data());
        // A full-screen window is the call's alone.
        m_Window->showFullScreen();
        QTRY_VERIFY(!pane->isVisible());
        m_Window->showNormal();
        QTRY_VERIFY(pane->isVisible());

        // Alice's chat joins the call: the changed context reaches the page.
        QVERIFY(m_Simulated->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hello")));
        QTRY_COMPARE_WITH_TIMEOUT(
            titleOf(view), QStringLiteral("Ostrel: call / callIncoming - Alice Martin (2)"), PageTimeout);

        // Loaded anew on request: a new page, which gets the context after its load.
        emit m_UiData->reloadComponent();
        QTRY_VERIFY(!view);
        view = TestSupport::findItem(pane, QStringLiteral("loaderWebEngineView"));
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(
            titleOf(view), QStringLiteral("Ostrel: call / callIncoming - Alice Martin (1)"), PageTimeout);

        // Without the session's Ostrel page there is no pane.
        m_UiData->setOstrelEnabled(false);
        QTRY_VERIFY(!view);
        QVERIFY(!pane->isVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void otherPageGetsNothing()
    {
        TestSupport::QmlWarningGuard guard;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("foreign.html")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(ForeignPage) > 0);
        file.close();

        QQuickItem* view = TestSupport::findItem(m_Window, QStringLiteral("loaderWebEngineView"));
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(titleOf(view).endsWith(QStringLiteral("(1)")), PageTimeout);

        // The view goes on to another page, as after a redirect; it loads, changes come, and the
        // page is asked what it got once whatever was posted before would have arrived.
        view->setProperty("url", QUrl::fromLocalFile(file.fileName()));
        QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("foreign 0"), PageTimeout);
        emit m_UiData->contextualJsonChanged();
        QVERIFY(m_Simulated->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hello")));
        QTRY_VERIFY(m_Call->getChat());
        QVERIFY(QMetaObject::invokeMethod(view, "runJavaScript",
            Q_ARG(QString, QStringLiteral("setTimeout(function () { document.title = 'asked ' + received }, 0)"))));
        QTRY_COMPARE_WITH_TIMEOUT(titleOf(view), QStringLiteral("asked 0"), PageTimeout);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
    std::unique_ptr<Providers::Factory> m_Factory;
    Models::TabbedCommunicationsModel m_Tabs;
    std::unique_ptr<Utils::CommunicationSessionUiData> m_UiData;
    QPointer<QML::CommunicationsWindow> m_Window;
    CommunicationSession* m_Call = nullptr;
};

int main(int argc, char** argv)
{
    Startup::prepareBeforeApplication();
    QApplication application(argc, argv);
    Startup::initializeWebEngine();
    TestWebEngineOstrelPane test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_engine_ostrel_pane.moc"
