/*
 * Stacks a signed-in simulated session, a provider factory and a main window for tests, feeding
 * the session the default service data with a test's overrides applied. Each layer gets raw
 * pointers to the ones below it, so construction runs upwards from the session and teardown starts
 * at the window. The remaining functions read results back: the contacts in a list model and the
 * state of the window's left pane.
 */
#include "main_window_fixture.h"
#include "kelo_build_paths.h"

#include "Models/left_pane_buttons_model.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "notificationmanager.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QtTest>

namespace TestSupport {

namespace {

Zelcor::Simulation::ServiceData dataWith(
    const ConfigValues& configuration, const std::function<void(Zelcor::Simulation::ServiceData&)>& change)
{
    Zelcor::Simulation::ServiceData data = SimulatedSession::readData(
        QStringLiteral(KELO_SOURCE_DIR "/platform/zelcor/resources/zelcor/default_service.json"));
    // insert() replaces a value already stored under the same key, so the test's value wins.
    // `change` runs after this loop and therefore sees the overrides.
    for (auto it = configuration.cbegin(); it != configuration.cend(); ++it)
        data.configuration.insert(it.key(), it.value());
    if (change)
        change(data);
    return data;
}

} // namespace

QList<Zelcor::Contacts::IContact*> listedContacts(const QAbstractItemModel* model, QList<int>* rows)
{
    QList<Zelcor::Contacts::IContact*> contacts;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(
            model->index(row, 0).data(Utils::ContactSelectionHandler::ContactRole).value<QObject*>());
        // Rows without a contact give null and are skipped. A contact in several rows counts once:
        // rows A, B, A give contacts A, B and `rows` 0, 1.
        if (!contact || contacts.contains(contact))
            continue;
        contacts.append(contact);
        if (rows)
            rows->append(row);
    }
    return contacts;
}

MainWindowFixture::MainWindowFixture(const ConfigValues& configuration,
    const std::function<void(Zelcor::Simulation::ServiceData&)>& change, bool withWindowManager,
    Providers::MenuActionProvider* menuActions)
    : simulated(dataWith(configuration, change), QStringLiteral("demo"))
{
    // QVERIFY only returns from this constructor when it fails, so after a failed start the
    // factory and window stay null.
    QVERIFY(simulated.start());
    if (withWindowManager) {
        notifications.reset(new NotificationManager);
        manager.reset(
            new Utils::CommunicationsWindowManager(notifications.data(), session()->contactsManager(), nullptr));
    }
    factory.reset(new Providers::Factory(session(), session()->contactsManager(), manager.data()));
    if (manager)
        QVERIFY(manager->Initialize(session(), factory.data()));
    window.reset(new QML::MainWindow(nullptr, factory.data(), menuActions, manager.data(), nullptr, false, nullptr));
}

MainWindowFixture::~MainWindowFixture()
{
    // The window goes before what it shows.
    window.reset();
    // By declaration order the manager would outlive the factory it was initialised with, so it is
    // reset here, ahead of the members' own destruction.
    manager.reset();
}

Models::LeftPaneButtonsModel* MainWindowFixture::leftPane() const
{
    return qobject_cast<Models::LeftPaneButtonsModel*>(window->leftPaneButtonsModel());
}

QPair<int, int> MainWindowFixture::lastActiveView() const
{
    const Models::LeftPaneButtonsModel* buttons = leftPane();
    return buttons ? qMakePair(buttons->lastActiveView(), buttons->lastActiveIndex()) : qMakePair(-1, -1);
}

} // namespace TestSupport
