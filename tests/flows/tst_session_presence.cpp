// The presence steps of a session opening: an add-in connector sets the user's availability and
// status text, the availability menu joins the tray and the location reports reach the presence
// helper. The service data enables add-in connectors.

#include "session_fixture.h"

#include "application_test.h"
#include "recorded_changes.h"
#include "service_data_file.h"

#include "Utils/presence_helper.h"
#include "tray.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/connectors_model.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace SessionRoad;
using Zelcor::Simulation::Driver;

namespace {

// Checks what a session's presence parts pass on to the simulated server. One sign-in in
// initTestCase() serves both tests, and cleanupTestCase() ends it. Each test clears the server's
// recorder just before its pushes and then compares the complete list of recorded changes, so an
// extra or missing change fails as surely as a wrong one. Add-in connectors have to be enabled in
// the service data, which main() edits before the application starts.
constexpr int connectorId = 5;

} // namespace

class TestSessionPresence : public QObject
{
    Q_OBJECT
public:
    explicit TestSessionPresence(SessionRoadApplication* application)
        : m_App(application)
    { }

private:
    // This accessor and the two below look the session up afresh and check nothing for null, so
    // they hold between signIn() and signOut().
    Zelcor::Sessions::SessionManagerBase* session() const { return m_App->currentSession(); }
    Zelcor::Simulation::Recorder& recorder() const { return *session()->server()->recorder(); }
    Driver* driver() const { return Driver::forServer(session()->server()); }

    SessionRoadApplication* m_App;

private slots:
    void initTestCase()
    {
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
        QVERIFY(signIn(m_App));
    }

    void acceptedAddInSetsAvailabilityAndStatusText()
    {
        driver()->connectConnector(connectorId, QStringLiteral("CRM Dialer"), QStringLiteral("Quorvel Labs"),
            QStringLiteral("Dials from the CRM"), QStringLiteral("1.0"));
        auto* connectors = qobject_cast<Zelcor::ApiProvider::ConnectorsModel*>(
            session()->apiProviderController()->getModel(Zelcor::ApiProvider::Controller::AddInsModel));
        QVERIFY(connectors);
        // The connector has to be listed before it can be accepted, and accepted before its pushes
        // are sent. The recorder is cleared last, so nothing from this setup is counted.
        QTRY_VERIFY(connectors->connector(connectorId));
        connectors->connector(connectorId)->setState(Zelcor::ApiProvider::ConnectorData::Accepted);
        recorder().clear();

        driver()->sendSetPresence(connectorId, 19);
        driver()->sendSetPresence(connectorId, 99);
        driver()->sendSetFreeText(connectorId, QStringLiteral("In the lab"));
        // Three pushes leave two changes: 19 is published, 99 leaves no trace, and the text
        // follows. That makes the first presence request the one for 19. The comparison does not
        // wait, so the changes must be recorded by the time the pushes return.
        QCOMPARE(
            TestSupport::changesAsked(recorder()), (QStringList { "presence published", "status text published" }));
        const QVariantMap published = recorder().requests(QStringLiteral("presence published")).first().details;
        QCOMPARE(published.value("state").toInt(), 19);
        // A state set by an add-in is published as a manual choice.
        QCOMPARE(published.value("manual").toBool(), true);
    }

    void availabilityMenuJoinsTheTrayAndLocationsReachTheHelper()
    {
        const Utils::PresenceHelper* helper = session()->findChild<Utils::PresenceHelper*>();
        QVERIFY(helper);
        QList<QMenu*> submenus;
        for (const QAction* action : m_App->tray()->contextMenu()->actions()) {
            // Plain entries have no menu and are skipped; the helper's own menu object must be
            // among the rest.
            if (action->menu())
                submenus.append(action->menu());
        }
        QVERIFY(submenus.contains(helper->getAvailabilityMenu()));

        recorder().clear();
        Zelcor::Utils::Location::Info place;
        place.timeZone = QStringLiteral("+02:00");
        place.city = QStringLiteral("HELSINKI");
        place.country = QStringLiteral("FINLAND");
        session()->presenceController()->getLocationHandler()->reportAutomaticLocation(place);
        // The chat server hears of it too, once the chat connection is up, so chat contacts see
        // the new place.
        driver()->changeSubSessionState(
            Zelcor::Simulation::SubSessionKind::Xmpp, Zelcor::Sessions::SubSession::Connected);
        QCOMPARE(
            TestSupport::changesAsked(recorder()), (QStringList { "location published", "location sent to chat" }));
    }

    void cleanupTestCase() { QVERIFY(signOut(m_App)); }
};

int main(int argc, char** argv)
{
    // Declared in main() so that the directory, which is deleted with this object, outlasts the
    // whole run.
    QTemporaryDir dataDir;
    const bool written = TestSupport::useEditedServiceData(dataDir, [](QJsonObject& data) {
        QJsonObject configuration = data.value(QStringLiteral("configuration")).toObject();
        configuration.insert(QString::number(Zelcor::Configuration::Ids::ApiEnabled), true);
        // toObject() gave a copy, so the changed configuration has to be put back into the data.
        data.insert(QStringLiteral("configuration"), configuration);
    });
    if (!written)
        return 1;
    return TestSupport::runApplicationTest<TestSessionPresence, SessionRoadApplication>(argc, argv);
}

#include "tst_session_presence.moc"
