// The tabs of the signed-in main window's communications area: a tab detached into a window of its
// own at the pointer, a session's tab taken back, a chat's Send File in its tab as in a window, and
// the web tabs of add-in connectors, whose addresses must be web pages and which go when their
// connector closes them.

#include "created_sessions.h"
#include "session_fixture.h"

#include "application_test.h"
#include "log_tail.h"
#include "message_boxes.h"
#include "scene.h"
#include "settle.h"

#include "Models/tabbed_communications_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/CommsWindow/web_tab_data.h"
#include "libqml/window/qml_window.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/connectors_model.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"

#include <QCursor>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace SessionRoad;
using Utils::CommsUIDefs;
using Zelcor::Controllers::CommunicationSession;
namespace ConfigIds = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

class TestSessionTabs : public QObject
{
    Q_OBJECT
public:
    explicit TestSessionTabs(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        // Sessions show as tabs.
        config()->setValue(ConfigIds::SessionWindowPolicy, QString());
    }

    void cleanup()
    {
        for (CommunicationSession* session : m_App->currentSession()->commsSessionController()->commsList())
            session->close();
        QTRY_VERIFY(manager()->getCommsUiDatas().isEmpty());
        TestSupport::closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    // Without a stored size the window is as wide as the main window's communication area and as
    // high as the main window; a size the window stored before wins.
    void detachedTabOpensAtThePointer_data()
    {
        QTest::addColumn<QSize>("stored"); // invalid: none
        QTest::newRow("no stored size") << QSize();
        QTest::newRow("stored size") << QSize(420, 360);
    }
    void detachedTabOpensAtThePointer()
    {
        QFETCH(QSize, stored);
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        // The first row runs before any communications window stored its size.
        if (!stored.isValid())
            QVERIFY(!settings.contains(Keys::CommunicationsWindowWidth));
        if (stored.isValid()) {
            settings.setValue(Keys::CommunicationsWindowWidth, stored.width());
            settings.setValue(Keys::CommunicationsWindowHeight, stored.height());
        }
        QML::MainWindow* main = m_App->mainWindow();
        main->onNewContactTriggered();
        Models::TabbedCommunicationsModel* tabs = manager()->getTabbedCommunicationsModel();
        QPointer<Utils::CreationUiData> tab = qobject_cast<Utils::CreationUiData*>(tabs->currentTab());
        QVERIFY(tab);
        const QSize expected = stored.isValid() ? stored : QSize(main->getCommunicationAreaWidth(), main->height());

        QCursor::setPos(QPoint(30, 20));
        const QPoint pointer = QCursor::pos();
        emit tab->detachTab();
        QPointer<QWindow> window = tab->getWindow();
        QVERIFY(window);
        QVERIFY(window != main);
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), expected);
        QCOMPARE(window->position(), pointer);
        QVERIFY(window->screen()->availableGeometry().contains(window->geometry()));
        QCOMPARE(tab->getUiShowMode(), CommsUIDefs::ShownInWindow);
        QVERIFY(!tab->isActiveTab());
        QVERIFY(!tabs->findTab(tab->getId()));

        delete tab.data();
    }

    // A window placed near the screen's edge is pulled back onto the screen.
    void detachedWindowStaysOnTheScreen()
    {
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        settings.setValue(Keys::CommunicationsWindowWidth, 400);
        settings.setValue(Keys::CommunicationsWindowHeight, 300);
        m_App->mainWindow()->onNewGroupTriggered();
        QPointer<Utils::TabData> tab = manager()->getTabbedCommunicationsModel()->currentTab();
        QVERIFY(tab);
        const QRect screen = m_App->mainWindow()->screen()->availableGeometry();
        QCursor::setPos(screen.bottomRight() - QPoint(10, 10));
        emit tab->detachTab();
        QPointer<QWindow> window = tab->getWindow();
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(400, 300));
        QVERIFY(screen.contains(window->geometry()));
        delete tab.data();
    }

    // A session's tab dropped back into the main window answers to the main window again.
    void sessionTabDetachesAndComesBack()
    {
        Utils::CommunicationSessionUiData* uiData = chatShownInTab();
        QVERIFY(uiData);
        CommunicationSession* session = uiData->getSession();
        QCOMPARE(uiData->getWindow(), m_App->mainWindow());

        emit uiData->detachTab();
        QML::Window* window = manager()->getCommsWindowForSession(session);
        QVERIFY(window);
        QCOMPARE(uiData->getWindow(), window);
        QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInWindow);

        emit manager()->getTabbedCommunicationsModel()->commsTabAttached(uiData);
        QCOMPARE(uiData->getWindow(), m_App->mainWindow());
    }

    // A chat shown as a tab offers Send File as it does in a window of its own; it asks for the file.
    void sendFileInADockedChat()
    {
        Utils::CommunicationSessionUiData* uiData = chatShownInTab();
        QVERIFY(uiData);
        QSignalSpy asked(uiData, &Utils::CommunicationSessionUiData::openFileSelectionDialog);
        QQuickItem* sendFile = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem* page :
                TestSupport::findVisibleItems(m_App->mainWindow()->rootObject(), QStringLiteral("communicationUi"))) {
                if (page->property("uiData").value<QObject*>() == uiData)
                    sendFile = TestSupport::findItem(page, QStringLiteral("sendFileButton"));
            }
            return sendFile && sendFile->isVisible();
        }());
        QVERIFY(TestSupport::click(sendFile));
        QTRY_COMPARE(asked.count(), 1);
    }

    // A tab the connector closes is gone; closing it again is logged and changes nothing.
    void connectorClosesItsWebTab()
    {
        acceptConnector();
        QSignalSpy opened(manager(), &Utils::CommunicationsWindowManager::webTabOpened);
        driver()->sendOpenWebTab(connectorId, QStringLiteral("https://crm.example.test/a"), QStringLiteral("CRM"));
        QCOMPARE(opened.count(), 1);
        const QUuid id = opened.first().at(1).toUuid();
        QCOMPARE(opened.first().at(0).toInt(), connectorId);
        QCOMPARE(opened.first().at(2).toString(), QStringLiteral("https://crm.example.test/a"));
        QPointer<Utils::TabData> tab = manager()->getTabbedCommunicationsModel()->findTab(id);
        QVERIFY(tab);

        driver()->sendCloseWebTab(connectorId, id);
        QVERIFY(!manager()->getTabbedCommunicationsModel()->findTab(id));
        QTRY_VERIFY(tab.isNull());
        TestSupport::LogTail log;
        manager()->onCloseWebTab(id);
        QCOMPARE(log.records().filter(QStringLiteral("No web tab found with id ") + id.toString()).size(), 1);
    }

    // Only web pages open in a web tab, and the log never holds their addresses.
    void webTabsShowWebPagesOnly()
    {
        Models::TabbedCommunicationsModel* tabs = manager()->getTabbedCommunicationsModel();
        QSignalSpy opened(manager(), &Utils::CommunicationsWindowManager::webTabOpened);
        TestSupport::LogTail log;
        for (const QString& address :
            { QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"), QStringLiteral("https://") })
            manager()->onOpenWebTab(connectorId, address, QStringLiteral("Page"));
        QCOMPARE(opened.count(), 0);
        QCOMPARE(tabs->rowCount(), 0);

        manager()->onOpenWebTab(
            connectorId, QStringLiteral("https://crm.example.test/private?id=7"), QStringLiteral("CRM"));
        QCOMPARE(opened.count(), 1);
        const QUuid id = opened.first().at(1).toUuid();
        auto* tab = qobject_cast<Utils::WebTabData*>(tabs->findTab(id));
        QVERIFY(tab);
        // The page's own title does not replace the connector's name.
        tab->setTitle(QStringLiteral("Welcome to the CRM"));
        QCOMPARE(tab->getTitle(), QStringLiteral("CRM"));
        manager()->onUpdateWebTab(id, QStringLiteral("file:///etc/shadow"), QStringLiteral("Other"));
        QCOMPARE(tab->getUrl(), QStringLiteral("https://crm.example.test/private?id=7"));
        QCOMPARE(tab->getTitle(), QStringLiteral("CRM"));
        manager()->onUpdateWebTab(id, QStringLiteral("https://crm.example.test/next"), QStringLiteral("CRM next"));
        tab->setTitle(QStringLiteral("Next page"));
        QCOMPARE(tab->getTitle(), QStringLiteral("CRM next"));
        QVERIFY(log.records().filter(QStringLiteral("crm.example.test")).isEmpty());
        manager()->onCloseWebTab(id);
        QCOMPARE(tabs->rowCount(), 0);
    }

private:
    static constexpr int connectorId = 44;

    Zelcor::Simulation::Driver* driver() const { return Zelcor::Simulation::Driver::instance(); }
    Zelcor::Configuration::Config* config() const { return m_App->currentSession()->config(); }

    // The UI data of a chat that Alice starts, shown as a tab of the main window; null when it
    // does not come so.
    Utils::CommunicationSessionUiData* chatShownInTab()
    {
        TestSupport::CreatedSessions created(m_App->currentSession()->commsSessionController());
        if (!Zelcor::Simulation::Driver::instance()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hi"))
            || !QTest::qWaitFor([&created] { return !created.isEmpty(); }))
            return nullptr;
        manager()->showCommsUi(created.first(), false);
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(created.first());
        return uiData && uiData->getUiShowMode() == CommsUIDefs::ShownInTab ? uiData : nullptr;
    }
    Utils::CommunicationsWindowManager* manager() const { return m_App->commsWindowManager(); }

    void acceptConnector()
    {
        auto* connectors = qobject_cast<Zelcor::ApiProvider::ConnectorsModel*>(
            m_App->currentSession()->apiProviderController()->getModel(Zelcor::ApiProvider::Controller::AddInsModel));
        QVERIFY(connectors);
        if (!connectors->connector(connectorId))
            driver()->connectConnector(connectorId, QStringLiteral("CRM"), QStringLiteral("Quorvel Labs"),
                QStringLiteral("Customer pages"), QStringLiteral("1.0"));
        QTRY_VERIFY(connectors->connector(connectorId));
        connectors->connector(connectorId)->setState(Zelcor::ApiProvider::ConnectorData::Accepted);
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    if (!SessionRoad::useServiceDataWithAddIns(dataDir))
        return 1;
    return TestSupport::runApplicationTest<TestSessionTabs, SessionRoadApplication>(argc, argv);
}

#include "tst_session_tabs.moc"
