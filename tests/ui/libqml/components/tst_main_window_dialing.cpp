// Calling a bare address from the main window over the demo account: a dialling shortcut of another
// program with its address filter and confirmation box, the dial pad's number and the last dialled
// number it offers, and the test call.

#include "kelo_build_paths.h"
#include "log_file.h"
#include "main_window_fixture.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "recorded_changes.h"
#include "scene.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/actions/source_composite.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using TestSupport::ConfigValues;
using TestSupport::MainWindowFixture;
using Zelcor::Actions::Action;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Drives the main window's ways of calling an address and compares what the simulated server's
// recorder noted. DialingFixture loads a test scene, activates the window, finds its action
// provider and empties the recorder, so a test sees just its own actions. Tests then call the
// window's handlers or the provider, and read back entries such as "4 5550102", a number followed
// by the address. Shortcut calls start later from the event loop and need waiting, while directly
// triggered ones are compared at once. The scene address is shared by later windows, so cleanup()
// puts the usual one back after each row.
const QUrl viewsScene
    = QUrl::fromLocalFile(QStringLiteral(KELO_SOURCE_DIR "/tests/ui/libqml/components/documents/MainWindowViews.qml"));

QStringList actionsTriggered(const MainWindowFixture& fixture)
{
    return TestSupport::actionsTriggered(*fixture.simulated.server()->recorder());
}

// The provider the status bar, the dial pad and the shortcut calls use.
Zelcor::Actions::Provider* statusBarActions(QML::MainWindow* window)
{
    // The root object must exist, so callers activate the window first. A missing context, a
    // missing property or an object of another class gives null.
    const QQmlContext* context = QQmlEngine::contextForObject(window->rootObject());
    return context ? qobject_cast<Zelcor::Actions::Provider*>(
               context->contextProperty(QStringLiteral("actionsProvider")).value<QObject*>())
                   : nullptr;
}

QVariantList testCallNumbers(const QList<QPair<QString, QString>>& pairs)
{
    QVariantList list;
    // Each pair is wrapped in a QVariant of its own; streaming a bare QVariantList would append
    // its elements one by one and lose the pairing. The result looks like [["fr", ""], ["en",
    // "5550100"]].
    for (const auto& pair : pairs)
        list << QVariant(QVariantList { pair.first, pair.second });
    return list;
}

// An activated window whose status-bar provider calls by default.
class DialingFixture : public MainWindowFixture
{
public:
    explicit DialingFixture(const ConfigValues& configuration = {},
        const std::function<void(Zelcor::Simulation::ServiceData&)>& change = {})
        : MainWindowFixture(configuration, change)
    {
        // Set before activate(), because the provider is looked up in the loaded scene right
        // afterwards.
        QML::MainWindow::setSceneUrl(viewsScene);
        QVERIFY(window->activate());
        provider = statusBarActions(window.data());
        QVERIFY(provider);
        provider->setDefaultCallAction(Action::Call);
        // Drops what sign-in and activation may have recorded; the tests compare the whole list,
        // so one leftover entry would fail them.
        simulated.server()->recorder()->clear();
    }

    // Borrowed from the window's QML context, not owned by the fixture.
    Zelcor::Actions::Provider* provider = nullptr;
};

} // namespace

// Each test builds its own fixture, and so its own window and simulated server; only the QML
// engine scope is shared.
class TestMainWindowDialing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    // Runs after each data row, also after a failed one. A confirmation box left open would be
    // found by title in the next row, and dialPadEnterRecallsAndCallsTheLastNumber sets no scene
    // itself, so it relies on the usual address being back.
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        QML::MainWindow::setSceneUrl(QUrl(QStringLiteral("qrc:/windows/MainWindow/MainWindow.qml")));
    }
    void cleanupTestCase() { m_Engine.reset(); }

    void shortcutAddressIsFilteredBeforeTheCall_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("dialled"); // empty: refused
        QTest::newRow("sip address unchanged") << "sip:x@y"
                                               << "sip:x@y";
        // Blanks, brackets and the hyphen are dropped, while the leading plus stays.
        QTest::newRow("number with blanks and brackets") << "+1 (555) 010-2030"
                                                         << "+15550102030";
        // The "tel:" prefix goes; star, hash and comma count as diallable and stay.
        QTest::newRow("tel link with star, hash and comma") << "tel:*21#,5"
                                                            << "*21#,5";
        QTest::newRow("only letters") << "Alice Martin"
                                      << "";
        QTest::newRow("upper-case sip is no sip address") << "SIP:x@y"
                                                          << "";
    }
    void shortcutAddressIsFilteredBeforeTheCall()
    {
        QFETCH(QString, address);
        QFETCH(QString, dialled);
        DialingFixture fixture;
        TestSupport::LogFile log;
        log.mark();

        // Starts as false, so a true value afterwards proves that the handler set it.
        bool accepted = false;
        fixture.window->onShortcutCallTriggered(address, accepted, false);
        // Taken also when refused: the core library offers the address to no one else.
        QVERIFY(accepted);
        if (dialled.isEmpty()) {
            QVERIFY(log.contains(QStringLiteral("Not callable address: ") + address));
            // A call would start only from the event loop, so an empty list proves a refusal only
            // after pending events have run.
            QVERIFY(TestSupport::settle());
            QVERIFY(actionsTriggered(fixture).isEmpty());
            return;
        }
        // The call starts from the event loop, not inside the core library's signal.
        QVERIFY(actionsTriggered(fixture).isEmpty());
        QTRY_COMPARE(actionsTriggered(fixture), QStringList { QStringLiteral("4 ") + dialled });
    }

    void shortcutCallWaitsForTheConfirmation_data()
    {
        QTest::addColumn<bool>("call");
        QTest::newRow("Call") << true;
        QTest::newRow("Cancel") << false;
    }
    void shortcutCallWaitsForTheConfirmation()
    {
        QFETCH(bool, call);
        DialingFixture fixture;
        bool accepted = false;
        fixture.window->onShortcutCallTriggered(QStringLiteral("sip:x@y"), accepted, true);
        QVERIFY(accepted);

        Dialogs::MessageWindow* box = nullptr;
        // The macro evaluates the assignment again until a box turns up, leaving the pointer in
        // box for the checks below.
        QTRY_VERIFY((box = TestSupport::messageWindow(QStringLiteral("Confirm your call"))));
        QCOMPARE(TestSupport::messageText(box), QStringLiteral("Do you want to call sip:x@y"));
        QVERIFY(TestSupport::buttonTexts(box).contains(QStringLiteral("Call")));
        // With the focus on Cancel, an Enter key typed by chance does not place the call.
        QCOMPARE(box->focusWidget(), TestSupport::button(box, QDialogButtonBox::Cancel));
        QVERIFY(TestSupport::settle());
        QVERIFY(actionsTriggered(fixture).isEmpty());

        QVERIFY(call ? TestSupport::clickButton(box, QStringLiteral("Call"))
                     : TestSupport::clickButton(box, QDialogButtonBox::Cancel));
        QTRY_VERIFY(TestSupport::messageWindows(QStringLiteral("Confirm your call")).isEmpty());
        // Waiting again after the box has closed catches a call that starts late after Cancel, or
        // a second one after Call.
        QVERIFY(TestSupport::settle());
        QCOMPARE(actionsTriggered(fixture), call ? QStringList { QStringLiteral("4 sip:x@y") } : QStringList());
    }

    // Only a call action that may run is triggered: a default action of another kind calls nothing.
    void shortcutCallTakesTheFirstDefaultCallAction_data()
    {
        // The actions travel through the table as plain ints and are cast back to Action::Id in
        // the test.
        QTest::addColumn<int>("defaultAction");
        QTest::addColumn<int>("defaultCallAction");
        QTest::addColumn<QStringList>("triggered");
        // Chat is not a call, so it is passed over and the default call action places the call.
        QTest::newRow("chat first, then call")
            << int(Action::Chat) << int(Action::Call) << QStringList { QStringLiteral("4 5550102") };
        QTest::newRow("screen sharing only") << int(Action::Webcollab) << int(Action::NoAction) << QStringList();
    }
    void shortcutCallTakesTheFirstDefaultCallAction()
    {
        QFETCH(int, defaultAction);
        QFETCH(int, defaultCallAction);
        QFETCH(QStringList, triggered);
        DialingFixture fixture;
        // Replaces the defaults after construction, since the fixture has already set Call as the
        // default call action.
        fixture.provider->setDefaultAction(Action::Id(defaultAction));
        fixture.provider->setDefaultCallAction(Action::Id(defaultCallAction));
        // Called directly, without the handler that filters and queues, so the result can be
        // compared without waiting.
        fixture.window->onShortcutCallTriggeredDelayed(QStringLiteral("5550102"));
        QCOMPARE(actionsTriggered(fixture), triggered);
    }

    // The dial pad offers the controller's last number, else the server's history's, else its own.
    void lastDialedNumberFallsBackToTheDialPad()
    {
        // Without this feature the session has no call history controller, which leaves only the
        // controller's last number and the dial pad's text as sources.
        DialingFixture fixture({}, [](Zelcor::Simulation::ServiceData& data) {
            data.features.remove(Zelcor::Simulation::Feature::QviCallHistory);
        });
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(!fixture.session()->qviCallHistoryController());
        QVERIFY(window->lastDialedNumber().isEmpty());

        // A number too short to call still goes to the provider, with no address to call.
        window->setDialpadLastDialedNumber(QStringLiteral("12"));
        QCOMPARE(window->lastDialedNumber(), QStringLiteral("12"));
        // The short number still yields one source, but with an empty address, which is why
        // triggering the call below returns false.
        const auto* composite = qobject_cast<Zelcor::Actions::SourceComposite*>(fixture.provider->getActionSource());
        QVERIFY(composite);
        QCOMPARE(composite->getSources().size(), 1);
        QVERIFY(composite->getSources().first()->getAddress().isEmpty());
        QVERIFY(!fixture.provider->triggerAction(Action::Call));

        // A call placed through the controller wins over the dial pad's text.
        Zelcor::Controllers::CommsSessionController* controller = fixture.session()->commsSessionController();
        // From here "5550177" is reported although the dial pad still holds "12".
        QVERIFY(controller->createCall(QStringLiteral("5550177"), int(Action::Call)));
        QCOMPARE(window->lastDialedNumber(), QStringLiteral("5550177"));
    }

    void dialPadNumberIsCalled()
    {
        DialingFixture fixture;
        fixture.window->setDialpadLastDialedNumber(QStringLiteral("+1 555 0102"));
        QVERIFY(fixture.provider->triggerAction(Action::Call));
        QCOMPARE(actionsTriggered(fixture), QStringList { QStringLiteral("4 +15550102") });
        // The server's history has outgoing calls: it answers before the dial pad's own text.
        QVERIFY(fixture.session()->qviCallHistoryController());
        // Checks only that some number comes back and that it is not the dial pad's text, so the
        // test does not depend on which call the demo history lists last.
        QVERIFY(!fixture.window->lastDialedNumber().isEmpty());
        QVERIFY(fixture.window->lastDialedNumber() != QStringLiteral("+1 555 0102"));
    }

    // Enter in the empty field brings back the last number; Enter again calls it.
    void dialPadEnterRecallsAndCallsTheLastNumber()
    {
        // Uses the plain fixture because the test needs the usual scene with its real dial pad;
        // the activation, default call action and recorder reset of DialingFixture are therefore
        // repeated here.
        MainWindowFixture fixture({}, [](Zelcor::Simulation::ServiceData& data) {
            data.features.remove(Zelcor::Simulation::Feature::QviCallHistory);
        });
        QML::MainWindow* window = fixture.window.data();
        QVERIFY(window->activate());
        window->show();
        window->requestActivate();
        // Key events reach the input field only through an active window with the focus on that
        // item.
        QVERIFY(QTest::qWaitForWindowActive(window));
        Zelcor::Actions::Provider* provider = statusBarActions(window);
        provider->setDefaultCallAction(Action::Call);
        window->setDialpadLastDialedNumber(QStringLiteral("5550123"));
        fixture.simulated.server()->recorder()->clear();

        window->showDialpad();
        QQuickItem* input = nullptr;
        QTRY_VERIFY((input = TestSupport::findItem(window, QStringLiteral("dialpadNumber"))));
        input->forceActiveFocus();
        QVERIFY(input->property("text").toString().isEmpty());
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(input->property("text").toString(), QStringLiteral("5550123"));
        // The first Enter only fills the field; the call must wait for the second.
        QVERIFY(actionsTriggered(fixture).isEmpty());
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(actionsTriggered(fixture), QStringList { QStringLiteral("4 5550123") });
    }

    void testCallNumberFollowsTheLanguage_data()
    {
        QTest::addColumn<QVariantList>("numbers");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("called"); // empty: no test call; the demo calls with video
        // French comes first but has an empty number, so "the first one given" means the first
        // that is not empty: for "fr" that is the English 5550100. German comes last, which shows
        // that its row is chosen by language and not by position.
        const QVariantList numbers = testCallNumbers({ { QStringLiteral("fr"), QString() },
            { QStringLiteral("en"), QStringLiteral("5550100") }, { QStringLiteral("de"), QStringLiteral("5550149") } });
        QTest::newRow("the language's number") << numbers << "de"
                                               << "5550149";
        QTest::newRow("no number for the language: the first one given") << numbers << "fr"
                                                                         << "5550100";
        QTest::newRow("all numbers empty") << testCallNumbers({ { QStringLiteral("en"), QString() } }) << "en"
                                           << "";
    }
    void testCallNumberFollowsTheLanguage()
    {
        QFETCH(QVariantList, numbers);
        QFETCH(QString, language);
        QFETCH(QString, called);
        // Written before the fixture is built, so the window starts with this language; the next
        // test covers a change while the window is open.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::Language, language);
        DialingFixture fixture({ { Ids::TestCallNumbers, numbers } });
        fixture.window->testCallTriggered();
        // Test calls are recorded with a leading 5, where shortcut and dial pad calls have a 4.
        QCOMPARE(actionsTriggered(fixture),
            called.isEmpty() ? QStringList() : QStringList { QStringLiteral("5 ") + called });
    }

    void testCallNumberChangesWithThePreferences()
    {
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        settings.setValue(Zelcor::Setting::Keys::Language, QStringLiteral("en"));
        DialingFixture fixture({ { Ids::TestCallNumbers,
            testCallNumbers({ { QStringLiteral("en"), QStringLiteral("5550100") },
                { QStringLiteral("de"), QStringLiteral("5550149") } }) } });
        // The window was built while English was set. If it kept the number chosen then, the call
        // would go to 5550100 instead of 5550149.
        settings.setValue(Zelcor::Setting::Keys::Language, QStringLiteral("de"));
        fixture.window->preferencesChanged();
        fixture.window->testCallTriggered();
        QCOMPARE(actionsTriggered(fixture), QStringList { QStringLiteral("5 5550149") });
    }

private:
    // Held by pointer so that the scope begins in initTestCase() and ends in cleanupTestCase(),
    // around the fixtures' lifetimes.
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

// The message boxes are widgets and need a QApplication, which QTEST_MAIN creates when Qt Widgets
// is part of the build.
QTEST_MAIN(TestMainWindowDialing)
#include "tst_main_window_dialing.moc"
