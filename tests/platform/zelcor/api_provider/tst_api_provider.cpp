// The add-in interface: connectors listed in the add-ins model, the user's decision, and web-tab
// commands carried out only for accepted connectors and web addresses.

#include "../services_session.h"
#include "stderr_capture.h"

#include "zelcor/api_provider/command_handler.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/connectors_model.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/configuration/config.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using TestSupport::StderrCapture;
using Zelcor::ApiProvider::CommandHandler;
using Zelcor::ApiProvider::ConnectorData;
using Zelcor::ApiProvider::Controller;

namespace {
// The connector id most tests use. Others, such as 9 and 77, play a different connector or one
// that never connected.
const int Client = 5;
const QString PageUrl = QStringLiteral("https://addin.example.test/page");

// Handed to ServicesSession to switch the interface on in the service data; a session made without
// it leaves the interface unbound.
void enableApi(Zelcor::Simulation::ServiceData& data)
{
    data.configuration.insert(Zelcor::Configuration::Ids::ApiEnabled, true);
}
} // namespace

class TestApiProvider : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ServicesSession> m_Fixture;
    QScopedPointer<Controller> m_Controller;
    QScopedPointer<QAbstractItemModelTester> m_Tester;

    QAbstractItemModel* model() const { return m_Controller->getModel(Controller::AddInsModel); }
    // Reads the connector object from the second custom role. The cast gives null if the role
    // holds no ConnectorData.
    ConnectorData* connectorAt(int row) const
    {
        return qobject_cast<ConnectorData*>(model()->index(row, 0).data(Qt::UserRole + 2).value<QObject*>());
    }

    // The controller bound to the session, with connector `Client` connected and accepted.
    bool acceptedConnector()
    {
        m_Fixture->driver()->connectConnector(Client, "Notes", "Example Ltd", "Takes notes", "1.2");
        // Returns a result instead of using QVERIFY, which would leave only this helper and let
        // the test run on. Callers put the call itself in a QVERIFY.
        if (model()->rowCount() != 1)
            return false;
        connectorAt(0)->setState(ConnectorData::Accepted);
        return true;
    }

private slots:
    // Runs once, before the first init, so that log messages reach the stream StderrCapture reads.
    void initTestCase() { StderrCapture::mirrorLogToStderr(); }

    void init()
    {
        m_Fixture.reset(new ServicesSession(enableApi));
        m_Controller.reset(new Controller);
        // The model exists as soon as the controller does, so the tester is attached before
        // binding and also checks the changes that binding makes.
        m_Tester.reset(new QAbstractItemModelTester(
            m_Controller->getModel(Controller::AddInsModel), QAbstractItemModelTester::FailureReportingMode::QtTest));
        m_Controller->InitializeController();
        // Binds the controller to the session. It returns false when the configuration leaves the
        // interface off.
        QVERIFY(m_Controller->Initialize(
            m_Fixture->session()->contactsManager(), m_Fixture->session(), m_Fixture->session()->config()));
    }

    void cleanup()
    {
        // Reverse order of creation: the tester watches the controller's model, and the controller
        // is bound to the fixture's session.
        m_Tester.reset();
        m_Controller.reset();
        m_Fixture.reset();
    }

    void boundOnlyWhenTheConfigurationEnablesIt()
    {
        QCOMPARE(m_Fixture->session()->apiProviderController(), m_Controller.data());
        QCOMPARE(m_Controller->serverCount(), 1);
        // An id that names no model gives null.
        QVERIFY(!m_Controller->getModel(2));

        // Built without enableApi, so Initialize refuses and the session gets no controller. The
        // add-ins model is there all the same, so a view can be attached in either case.
        ServicesSession disabled;
        Controller controller;
        QVERIFY(!controller.Initialize(
            disabled.session()->contactsManager(), disabled.session(), disabled.session()->config()));
        QVERIFY(!disabled.session()->apiProviderController());
        QVERIFY(controller.getModel(Controller::AddInsModel));

        // Unbinding also clears the session's pointer to the controller.
        m_Controller->Uninitialize();
        QVERIFY(!m_Fixture->session()->apiProviderController());
    }

    void connectorsComeAndGoAsRows()
    {
        m_Fixture->driver()->connectConnector(Client, "Notes", "Example Ltd", "Takes notes", "1.2");
        m_Fixture->driver()->connectConnector(9, "Dialer", "Other Inc", "Dials", "0.1");
        // The same id a second time is ignored: the count stays at two and the first row keeps the
        // name "Notes".
        m_Fixture->driver()->connectConnector(Client, "Again", "", "", "");
        QCOMPARE(model()->rowCount(), 2);
        ConnectorData* notes = connectorAt(0);
        QCOMPARE(notes->name(), QStringLiteral("Notes"));
        QCOMPARE(notes->vendor(), QStringLiteral("Example Ltd"));
        QCOMPARE(notes->version(), QStringLiteral("1.2"));
        QCOMPARE(notes->state(), ConnectorData::Pending);
        // Both custom roles give the same object; this one is called "modelData" for QML.
        QCOMPARE(model()->index(0, 0).data(Qt::UserRole + 1).value<QObject*>(), notes);
        QCOMPARE(model()->roleNames().value(Qt::UserRole + 1), QByteArray("modelData"));

        QSignalSpy changes(model(), &QAbstractItemModel::dataChanged);
        // The decision has two effects: one dataChanged for the views and one request to the
        // service, which the recorder holds.
        notes->setState(ConnectorData::Rejected);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("connector rejected")).size(), 1);

        // `notes` is not used from here on, because its row is removed. "Dialer" moves up from row
        // 1 to row 0.
        m_Fixture->driver()->disconnectConnector(Client);
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(connectorAt(0)->name(), QStringLiteral("Dialer"));
    }

    void webTabCommandsOfAnAcceptedConnector()
    {
        QVERIFY(acceptedConnector());
        CommandHandler* commands = m_Controller->commandHandler();
        QSignalSpy opened(commands, &CommandHandler::openWebTab);
        QSignalSpy updated(commands, &CommandHandler::updateWebTab);
        QSignalSpy closed(commands, &CommandHandler::closeWebTab);
        // The controller repeats the handler's signal, so one command must give one emission on
        // each of them.
        QSignalSpy relayed(m_Controller.data(), &Controller::openWebTab);

        m_Fixture->driver()->sendOpenWebTab(Client, PageUrl, "Notes");
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first(), QVariantList({ Client, PageUrl, QStringLiteral("Notes") }));
        QCOMPARE(relayed.count(), 1);

        // The connector does not choose the tab's id. onWebTabOpened reports it and ties it to the
        // client and only from then on do updates for it pass.
        const QUuid tab = QUuid::createUuid();
        m_Fixture->driver()->sendUpdateWebTab(Client, tab, PageUrl, "Before open"); // not opened yet
        m_Controller->onWebTabOpened(Client, tab, PageUrl);
        m_Fixture->driver()->sendUpdateWebTab(Client, tab, PageUrl + "/2", "Page 2");
        // Two updates were sent, but the first came before the tab was reported open and was
        // dropped, not kept for later.
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().at(0).value<QUuid>(), tab);
        QCOMPARE(updated.first().at(1).toString(), PageUrl + "/2");

        m_Fixture->driver()->sendCloseWebTab(9, tab); // not that connector's tab
        m_Fixture->driver()->sendCloseWebTab(Client, tab);
        m_Fixture->driver()->sendCloseWebTab(Client, tab); // gone already
        // Of three close commands only the middle one counts: the first comes from connector 9,
        // which does not hold the tab, and the last finds the tab closed already.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().at(0).value<QUuid>(), tab);
    }

    // Each row breaks one condition and keeps the others, so the refusal can be put down to that
    // condition.
    void commandsRefused_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("url");
        QTest::newRow("not accepted yet") << Client << false << PageUrl;
        // The accepted connector is still `Client`; the command comes from 77, which never
        // connected.
        QTest::newRow("unknown client") << 77 << true << PageUrl;
        QTest::newRow("file address") << Client << true << "file:///etc/passwd";
        QTest::newRow("custom scheme") << Client << true << "calculator:open";
        // The scheme is accepted but the host is empty, so a check of the scheme alone would let
        // this address through.
        QTest::newRow("no host") << Client << true << "https:///x";
    }

    void commandsRefused()
    {
        QFETCH(int, client);
        QFETCH(bool, accept);
        QFETCH(QString, url);
        m_Fixture->driver()->connectConnector(Client, "Notes", "Example Ltd", "Takes notes", "1.2");
        if (accept)
            connectorAt(0)->setState(ConnectorData::Accepted);
        QSignalSpy opened(m_Controller->commandHandler(), &CommandHandler::openWebTab);
        // Started after the connector is set up, so the single record expected below belongs to
        // the refused command.
        StderrCapture log;
        m_Fixture->driver()->sendOpenWebTab(client, url, "Page");
        QCOMPARE(opened.count(), 0);
        QCOMPARE(log.records(QStringLiteral("ZelcorLogger")).size(), 1);
    }

    void connectorCommandsOfAnAcceptedConnector()
    {
        QVERIFY(acceptedConnector());
        QSignalSpy voicemail(m_Controller.data(), &Controller::callVoicemail);
        QSignalSpy guestLink(m_Controller.data(), &Controller::requestGuestJoinLink);
        QSignalSpy window(m_Controller.data(), &Controller::showClientWindowCommand);
        m_Fixture->driver()->sendConnectorCommand(Client, "callVoicemail");
        m_Fixture->driver()->sendConnectorCommand(Client, "requestGuestJoinLink");
        m_Fixture->driver()->sendConnectorCommand(Client, "showClientWindow");
        // An unknown command name matches none of the three signals, so four commands leave each
        // count at one.
        m_Fixture->driver()->sendConnectorCommand(Client, "formatDisk");
        QCOMPARE(voicemail.count(), 1);
        QCOMPARE(guestLink.count(), 1);
        QCOMPARE(window.count(), 1);
    }

    void connectorsBeforeBindingAreIgnored()
    {
        // Undoes the binding made in init, while the controller and its model live on.
        m_Controller->Uninitialize();
        StderrCapture log;
        m_Fixture->driver()->connectConnector(Client, "Notes", "", "", "");
        // The connector is dropped, not queued, and the log says why.
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(log.text().contains("No add-in interface bound to the session"));
    }
};

QTEST_MAIN(TestApiProvider)
#include "tst_api_provider.moc"
