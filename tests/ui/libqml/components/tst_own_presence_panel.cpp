// The user's availability under their name and the availability settings panel of a
// personal-assistant state, in the main window over the demo account: the "until" line, the
// panel a lunch opens and what "Update" publishes, the end of "End of Today", the 12-hour
// clock, the transfer-number screen, and the status text's limit and Escape.

#include "kelo_build_paths.h"
#include "log_file.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recorded_changes.h"
#include "scene.h"
#include "simulated_session.h"

#include "Models/recent_numbers_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/presence_helper.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Starts from the service data in the source tree and overrides two configuration entries;
// everything else stays as the file has it. initTestCase() waits for personalAssistantActive(), so
// the personal-assistant entry has to be set before the session is built from this data.
Zelcor::Simulation::ServiceData assistantData()
{
    Zelcor::Simulation::ServiceData data = TestSupport::SimulatedSession::readData(
        QStringLiteral(KELO_SOURCE_DIR "/platform/zelcor/resources/zelcor/default_service.json"));
    data.configuration.insert(Ids::PersonalAssistantEnabled, true);
    data.configuration.insert(Ids::AssistantPresenceOffered, true);
    return data;
}

// Calls a function of a QML object with one or two arguments.
QVariant callQml(QObject* object, const char* function, const QVariant& a, const QVariant& b = {})
{
    QVariant result;
    // A missing object gives an invalid QVariant, so toDateTime() on the result yields an invalid
    // date that fails the comparison instead of crashing.
    if (!object)
        return result;
    // QML functions look to the meta-object system like methods taking and returning QVariant, and
    // invokeMethod() finds them by argument count. An invalid b therefore stands for "one
    // argument", and an invalid QVariant can't be passed on as a second one.
    if (b.isValid())
        QMetaObject::invokeMethod(
            object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    else
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a));
    return result;
}

} // namespace

// The session and the window are built once and shared by the test functions, which Qt Test runs
// in the order they are declared. State left in the window or in the own presence carries over, so
// a function that needs a certain start sets it itself.
class TestOwnPresencePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        m_Simulated = std::make_unique<TestSupport::SimulatedSession>(assistantData(), QStringLiteral("demo"));
        QVERIFY(m_Simulated->startWithRosters());
        session()->fetchPersonalAssistantQVIStatus();
        // Both conditions arrive through the event loop, hence the waiting checks. The window is
        // built only after them, so it starts with the assistant state and the own presence
        // already known.
        QTRY_VERIFY(session()->personalAssistantActive());
        QTRY_VERIFY(own()->initialPresenceReceived());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        m_Manager = std::make_unique<Utils::CommunicationsWindowManager>(
            &m_Notifications, session()->contactsManager(), nullptr);
        QVERIFY(m_Manager->Initialize(session(), m_Factory.get()));
        // Made before the window and checked after the window is gone, so that warnings from
        // loading and from tearing down the QML fall within its life.
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Window = std::make_unique<QML::MainWindow>(
            nullptr, m_Factory.get(), nullptr, m_Manager.get(), nullptr, false, nullptr);
        QVERIFY(m_Window->activate());
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
        // The later functions dereference panel() without a check, so a missing item has to stop
        // the run here.
        QVERIFY(panel());
    }

    void cleanupTestCase()
    {
        // Teardown runs against the order of construction: the window holds raw pointers to the
        // manager and the factory, and both of those work on the session.
        m_Window.reset();
        QVERIFY2(m_Guard->isClean(), qPrintable(m_Guard->report()));
        m_Guard.reset();
        m_Manager.reset();
        m_Factory.reset();
        m_Simulated.reset();
        m_Engine.reset();
        m_Log.reset();
    }

    void theAvailabilityLineNamesTheEnd()
    {
        // Taken from the helper, not written out, so the check holds for whatever state the demo
        // account starts in.
        const QString state = m_Factory->getPresenceHelper()->availabilityText(own()->internalPresence());
        // An invalid QDateTime means "no end", and the line then shows the state alone.
        own()->setExpirationTime(QDateTime());
        QTRY_COMPARE(text("availabilityText"), state);
        own()->setExpirationTime(QDateTime::currentDateTime().addSecs(7200));
        // Only the beginning is compared, because the time after "until" depends on when the test
        // runs.
        QTRY_VERIFY(text("availabilityText").startsWith(state + QStringLiteral(" until ")));
        // The presence object is shared, so the end is removed again for the functions that
        // follow.
        own()->setExpirationTime(QDateTime());
    }

    // Lunch opens the panel on "1 Hour"; "Update" publishes lunch ending an hour from now.
    void lunchOpensThePanelAndUpdatePublishes()
    {
        // Empties the record so that the single publication expected below can only come from this
        // function.
        m_Simulated->server()->recorder()->clear();
        m_Factory->getPresenceHelper()->menuItemTriggered(entry(QStringLiteral("lunch")));
        QVERIFY(m_Window->showNordicPresenceDialog());
        QTRY_VERIFY(panel()->isVisible());
        QCOMPARE(item("durationBox")->property("currentIndex").toInt(), 3);
        const QDateTime end = panel()->property("userSelectedDate").toDateTime();
        // The panel worked out its end a little before this line runs, so the two may differ;
        // anything under a minute passes.
        QVERIFY(qAbs(end.secsTo(QDateTime::currentDateTime().addSecs(3600))) < 60);

        QVERIFY(TestSupport::click(item("advancedPresenceUpdate")));
        QVERIFY(!m_Window->showNordicPresenceDialog());
        const auto published = m_Simulated->server()->recorder()->requests(QStringLiteral("presence published"));
        QCOMPARE(published.size(), 1);
        QCOMPARE(published.first().details.value("state").toInt(), 25);
        // Compared with the end the panel showed, not with the clock: publishing has to keep the
        // chosen end and not count an hour again from the click.
        QVERIFY(qAbs(published.first().details.value("expiration").toDateTime().secsTo(end)) < 2);
    }

    void endOfTodayIsEightTheNextMorning()
    {
        // A fixed moment close to midnight makes both results fall on the next day. Choice 8 gives
        // 08:00 on the 19th, and choice 1 gives 00:00 on the 19th, half an hour after 23:30.
        const QDateTime lateEvening(QDate(2026, 12, 18), QTime(23, 30));
        QCOMPARE(callQml(panel(), "calculateUntilTime", 8, lateEvening).toDateTime(),
            QDateTime(QDate(2026, 12, 19), QTime(8, 0)));
        QCOMPARE(callQml(panel(), "calculateUntilTime", 1, lateEvening).toDateTime(),
            QDateTime(QDate(2026, 12, 19), QTime(0, 0)));
    }

    void twelveHourClock_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("pm");
        QTest::addColumn<int>("hours24");
        // Twelve is the special case: it counts as 0 before the afternoon's 12 is added, so 12 PM
        // is 0 + 12 = 12 and 12 AM is 0. The other hours go straight through, as in 1 + 12 = 13
        // and 11 + 0 = 11.
        QTest::newRow("12 PM") << 12 << true << 12;
        QTest::newRow("12 AM") << 12 << false << 0;
        QTest::newRow("1 PM") << 1 << true << 13;
        QTest::newRow("11 AM") << 11 << false << 11;
    }

    void twelveHourClock()
    {
        QFETCH(int, hour);
        QFETCH(bool, pm);
        QQuickItem* time = item("timeSelection");
        // Set on the shared item and not put back, so the functions after this one run with the
        // 12-hour clock.
        time->setProperty("use24HourClock", false);
        QTEST(callQml(time, "hours24", hour, pm).toInt(), "hours24");
    }

    // One typed character is no number yet; an added number is the one chosen.
    void theTransferScreenAddsACustomNumber()
    {
        m_Window->setShowNordicPresenceDialog(true);
        QTRY_VERIFY(panel()->isVisible());
        panel()->setProperty("showAddTransferNumber", true);
        QQuickItem* custom = item("customNumber");
        custom->setProperty("text", QStringLiteral("5"));
        QVERIFY(!item("addNumber")->isEnabled());
        custom->setProperty("text", QStringLiteral("+49 (30) 555-1"));
        // Blanks, brackets and the hyphen are dropped while the leading plus stays. The button is
        // then judged on this cleaned text.
        QCOMPARE(custom->property("text").toString(), QStringLiteral("+49305551"));
        QVERIFY(item("addNumber")->isEnabled());
        QVERIFY(TestSupport::click(item("addNumber")));
        QVERIFY(!panel()->property("showAddTransferNumber").toBool());
        const auto* numbers = qobject_cast<Models::RecentNumbersModel*>(m_Window->recentNumbersModel());
        QVERIFY(numbers);
        // The selected row is turned into its number through the model, so the test doesn't depend
        // on where the new number is inserted. Both parts are read again on each retry.
        QTRY_COMPARE(numbers->getNumberFromIndex(item("transferList")->property("currentIndex").toInt()),
            QStringLiteral("+49305551"));
    }

    // Line breaks become blanks, the text stops at 160, and Escape brings back what was there.
    void theStatusTextIsOneLineOfAtMost160()
    {
        QQuickItem* input = item("statusInput");
        input->forceActiveFocus();
        QTRY_VERIFY(input->hasActiveFocus());
        // "first", the line break, "second" and a blank make 13 characters, and with 200 more the
        // text is 213 long. Cut to 160, it keeps 147 of the x characters.
        input->setProperty("text", QStringLiteral("first\nsecond ") + QString(200, QLatin1Char('x')));
        // Leaving the field is what hands the text over to the own presence.
        input->setFocus(false);
        QTRY_COMPARE(own()->statusText().size(), 160);
        QVERIFY(own()->statusText().startsWith(QStringLiteral("first second x")));

        const QString before = own()->statusText();
        input->forceActiveFocus();
        input->setProperty("text", QStringLiteral("changed"));
        QTest::keyClick(m_Window.get(), Qt::Key_Escape);
        // Escape also takes the focus away, which above was the step that stored the text. The
        // checks below make sure that this time "changed" is stored neither in the field nor in
        // the presence.
        QVERIFY(!input->hasActiveFocus());
        QCOMPARE(input->property("text").toString(), before);
        QCOMPARE(own()->statusText(), before);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    Zelcor::Presence::PresenceData* own() const { return session()->presenceController()->getOwnPresence(); }
    // Searches the window anew on each call, so no pointer to an item is kept between tests.
    QQuickItem* item(const QString& name) const { return TestSupport::findItem(m_Window.get(), name); }
    QQuickItem* panel() const { return item(QStringLiteral("advancedPresence")); }
    // A missing item reads as empty text, which lets a waiting comparison go on trying until the
    // item turns up.
    QString text(const QString& name) const { return item(name) ? item(name)->property("text").toString() : QString(); }

    // Finds a menu entry by its exact text, and gives null when none matches.
    Utils::Menu::MenuItem* entry(const QString& text) const
    {
        for (Utils::Menu::MenuItem* item : m_Factory->getPresenceHelper()->getMenuModel()->getMenuItems()) {
            if (item->getText() == text)
                return item;
        }
        return nullptr;
    }

    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
    std::unique_ptr<Providers::Factory> m_Factory;
    // Held by value and handed to the manager by address, so it has to be declared before
    // m_Manager in order to outlive it.
    NotificationManager m_Notifications;
    std::unique_ptr<Utils::CommunicationsWindowManager> m_Manager;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<QML::MainWindow> m_Window;
};

QTEST_MAIN(TestOwnPresencePanel)
#include "tst_own_presence_panel.moc"
