// The presence helper of a signed-in session: the availability menu by configuration, what
// choosing an entry publishes and how the tray's submenu shows it, the state texts, and when the
// automatically found location is published, offered in the dialog or replaced by the user's own.

#include "kelo_build_paths.h"
#include "recorded_changes.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Dialogs/location_publish.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/presence_helper.h"
#include "tray.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using TestSupport::SimulatedSession;
using Utils::PresenceHelper;
using Zelcor::Setting::Settings;
using Zelcor::Utils::Location::Info;
namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Listed in menu order, because the tests compare whole lists and one picks "away" by its
// position. When "automatic" is offered it comes before these four.
const QStringList standardTexts = { "available", "away", "busy", "offline" };
// Also in menu order: the menu tests expect these nine right after the "Configurable Options"
// label.
const QStringList assistantTexts = { "business trip", "gone for the day", "lunch", "meeting", "out of office",
    "temporarily out", "training", "unavailable", "vacation" };

// Starts from the service file in the source tree and overrides three switches, so a test's menu
// does not depend on what that file says about them. Everything else keeps the file's values.
Zelcor::Simulation::ServiceData serviceData(bool assistant, bool assistantPresence, bool automatic)
{
    Zelcor::Simulation::ServiceData data = SimulatedSession::readData(
        QStringLiteral(KELO_SOURCE_DIR "/platform/zelcor/resources/zelcor/default_service.json"));
    data.configuration.insert(Ids::PersonalAssistantEnabled, assistant);
    data.configuration.insert(Ids::AssistantPresenceOffered, assistantPresence);
    data.configuration.insert(Ids::AutomaticPresenceOffered, automatic);
    return data;
}

// Fills a location the way a report would carry it. Country and source are the same for each
// place, so tests tell places apart by city and address. Even with an empty city and address the
// result is not blank, because the country stays set.
Info place(const QString& city, const QString& address, const QString& timeZone = QStringLiteral("+02:00"))
{
    Info info;
    info.source = 1;
    info.timeZone = timeZone;
    info.city = city;
    info.country = QStringLiteral("FINLAND");
    info.address = address;
    return info;
}

// A signed-in session with its presence helper, the location reports connected as the
// application connects them.
class PresenceFixture
{
public:
    // The order matters: the session must be running before the helper is created for it, and the
    // location handler is connected before the wait, so a report that arrives during the wait
    // reaches the helper too.
    explicit PresenceFixture(bool assistant = false, bool assistantPresence = false, bool automatic = false)
        : simulated(serviceData(assistant, assistantPresence, automatic), QStringLiteral("demo"))
    {
        QVERIFY(simulated.start());
        helper.reset(PresenceHelper::createForSession(simulated.session(), nullptr));
        QVERIFY(helper);
        Zelcor::Utils::Location::Handler* location = controller()->getLocationHandler();
        QObject::connect(location, &Zelcor::Utils::Location::Handler::soapActionLocationReceived, helper.data(),
            &PresenceHelper::cbSoapActionLocationReceived);
        QObject::connect(location, &Zelcor::Utils::Location::Handler::pubsubLocationReceived, helper.data(),
            &PresenceHelper::cbXmppLocationReceived);
        // Signing in goes on in the event loop, so this waits until the session's own presence is
        // known. Clearing the recorder afterwards drops the requests made so far, which lets a
        // test expect an empty list or exactly the changes it caused itself.
        QTRY_VERIFY(own()->initialPresenceReceived());
        recorder().clear();
    }

    Zelcor::Controllers::IPresenceController* controller() const { return simulated.session()->presenceController(); }
    Zelcor::Presence::PresenceData* own() const { return controller()->getOwnPresence(); }
    Zelcor::Simulation::Recorder& recorder() const { return *simulated.server()->recorder(); }
    // Tests compare this list as a whole, so an unexpected extra request fails them just as a
    // missing one does.
    QStringList asked() const { return TestSupport::changesAsked(recorder()); }

    // Reads the model rather than the native menu, so hidden entries are listed as well. Compare
    // with shownActions(), which leaves them out.
    QStringList entryTexts() const
    {
        QStringList texts;
        for (const Utils::Menu::MenuItem* item : helper->getMenuModel()->getMenuItems())
            texts.append(item->isSeparator() ? QStringLiteral("-") : item->getText());
        return texts;
    }

    // Returns the first entry with exactly this text, or nullptr when there is none. Tests use the
    // result without checking it, so they must ask for a text the configured menu contains.
    Utils::Menu::MenuItem* entry(const QString& text) const
    {
        for (Utils::Menu::MenuItem* item : helper->getMenuModel()->getMenuItems()) {
            if (item->getText() == text)
                return item;
        }
        return nullptr;
    }

    void reportAutomatic(const Info& info) { controller()->getLocationHandler()->reportAutomaticLocation(info); }

    // Declared before the helper on purpose: members are destroyed in reverse order, so the helper
    // goes away while the session it was created for still exists.
    SimulatedSession simulated;
    QScopedPointer<PresenceHelper> helper;
};

// The native menu as it opens: each action's text with "*" when checked and "!" when disabled.
QStringList shownActions(QMenu* menu)
{
    // Emitting the signal by hand runs whatever is connected to the menu's opening without putting
    // a popup on the screen.
    emit menu->aboutToShow();
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        // Hidden actions are dropped here, which is how the expected lists can differ from those
        // of entryTexts().
        if (!action->isVisible())
            continue;
        // The marks are appended in a fixed order, check mark first: a checked and disabled
        // "available" becomes "available*!". A separator is "-" without marks.
        shown.append(action->isSeparator()
                ? QStringLiteral("-")
                : action->text() + (action->isChecked() ? "*" : "") + (action->isEnabled() ? "" : "!"));
    }
    return shown;
}

} // namespace

// Qt Test calls the private slots by itself. A slot whose name ends in _data supplies the rows for
// the slot of the same name, which then runs once per row.
class TestPresenceHelper : public QObject
{
    Q_OBJECT
private:
    TestSupport::UserSettingsFolder m_Settings;

    Settings userSettings() const { return m_Settings.settings(); }

private slots:
    // A failure here stops the whole run, so no test works without a valid settings folder.
    void initTestCase() { QVERIFY(m_Settings.isValid()); }
    // Runs before each test and before each data row, so answers and addresses stored by one case
    // cannot decide the next. Several tests rely on starting with nothing stored.
    void init() { m_Settings.clear(); }

    // "entries" is what the model holds and "shown" is what the opened native menu displays. The
    // two are separate columns because the model can contain labels that stay hidden.
    void menuEntriesFollowTheConfiguration_data()
    {
        QTest::addColumn<bool>("assistant");
        QTest::addColumn<bool>("assistantPresence");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("standard states only") << false << false << false << standardTexts << standardTexts;
        QTest::newRow("automatic offered") << false << false << true << QStringList("automatic") + standardTexts
                                           << QStringList("automatic") + standardTexts;
        // The assistant alone is enough to bring in "automatic", even though the switch for
        // automatic presence is off.
        QTest::newRow("assistant without its states")
            << true << false << false << QStringList("automatic") + standardTexts
            << QStringList("automatic") + standardTexts;
        // The model has 16 entries here, two labels, "automatic", four standard and nine assistant
        // states, while the opened menu shows 14, because both labels are still hidden.
        QTest::newRow("assistant states; labels hidden until the assistant's status")
            << true << true << false
            << QStringList { "Standard Options", "automatic" } + standardTexts + QStringList("Configurable Options")
                + assistantTexts
            << QStringList("automatic") + standardTexts + assistantTexts;
    }

    void menuEntriesFollowTheConfiguration()
    {
        QFETCH(bool, assistant);
        QFETCH(bool, assistantPresence);
        QFETCH(bool, automatic);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, shown);
        PresenceFixture fixture(assistant, assistantPresence, automatic);

        QCOMPARE(fixture.entryTexts(), entries);
        // The ampersand marks the letter after it as the mnemonic, so it belongs to the expected
        // text.
        QCOMPARE(fixture.helper->getAvailabilityMenuItem()->getText(), QStringLiteral("Availa&bility"));
        QStringList actions = shownActions(fixture.helper->getAvailabilityMenu());
        // Which state is checked does not matter here, so the check marks are removed. The "!" of
        // a disabled entry is left in and would make the comparison fail.
        actions.replaceInStrings(QStringLiteral("*"), QString());
        QCOMPARE(actions, shown);
        // No key reaches the entries of this popup, so none shows one.
        for (const QAction* action : fixture.helper->getAvailabilityMenu()->actions())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
    }

    void assistantStatusShowsTheLabels()
    {
        PresenceFixture fixture(true, true, false);
        Zelcor::Controllers::ExecutiveHandler* executive = fixture.simulated.session()->getExecutiveHandler();
        QVERIFY(executive);
        executive->onPersonalAssistantStatus(true);
        // The same status is reported twice on purpose. The list below still expects a single
        // separator and each label once, so a repeated report must not add them again.
        executive->onPersonalAssistantStatus(true);

        const QStringList entries = QStringList { "Standard Options", "automatic" } + standardTexts
            + QStringList { "-", "Configurable Options" } + assistantTexts;
        QCOMPARE(fixture.entryTexts(), entries);
        const QStringList actions = shownActions(fixture.helper->getAvailabilityMenu());
        // Labels are headings and not choices, so they have to be visible but disabled.
        QVERIFY(actions.contains(QStringLiteral("Standard Options!")));
        QVERIFY(actions.contains(QStringLiteral("Configurable Options!")));
    }

    void choosingAwayPublishesItAndTheTrayChecksIt()
    {
        PresenceFixture fixture;
        Tray tray(nullptr, nullptr, nullptr, nullptr, nullptr);
        // The tray takes over the helper's own QMenu instead of a copy, as the comparison below
        // checks. Triggering an action in the tray is therefore the same as triggering it in the
        // helper's menu.
        tray.addSubMenu(fixture.helper->getAvailabilityMenu());
        QMenu* submenu = tray.contextMenu()->actions().first()->menu();
        QCOMPARE(submenu, fixture.helper->getAvailabilityMenu());
        QCOMPARE(tray.contextMenu()->actions().first()->text(), QStringLiteral("Availa&bility"));
        QCOMPARE(shownActions(submenu), (QStringList { "available*", "away", "busy", "offline" }));

        // Position 1 is "away" because the default fixture does not offer "automatic". With that
        // entry in front, the same index would give "available".
        QAction* away = submenu->actions().at(1);
        away->trigger();

        QCOMPARE(fixture.asked(), QStringList("presence published"));
        const QVariantMap published = fixture.recorder().requests().last().details;
        // Choosing "away" by hand sends state 7 marked as manual, with no expiration, no transfer
        // target and not silent. Those last three get values when an assistant state is published.
        QCOMPARE(published.value("state").toInt(), 7);
        QCOMPARE(published.value("manual").toBool(), true);
        QVERIFY(published.value("expiration").toDateTime().isNull());
        QCOMPARE(published.value("transfer").toString(), QString());
        QCOMPARE(published.value("silent").toBool(), false);
        // The new state returns through the event loop, so the check mark is compared after the
        // own presence has become 7.
        QTRY_COMPARE(fixture.own()->internalPresence(), 7);
        QCOMPARE(shownActions(submenu), (QStringList { "available", "away*", "busy", "offline" }));

        // Choosing the state one has already keeps its mark.
        submenu->actions().at(1)->trigger();
        // Triggering a checkable action normally flips its mark, so a second click on "away" would
        // leave no state checked if the helper did not keep the mark in place.
        QCOMPARE(shownActions(submenu), (QStringList { "available", "away*", "busy", "offline" }));
    }

    void automaticEntryGoesBackToAutomaticPresence()
    {
        PresenceFixture fixture(false, false, true);
        fixture.helper->menuItemTriggered(fixture.entry(QStringLiteral("automatic")));
        QCOMPARE(fixture.asked(), QStringList("presence published"));
        const QVariantMap published = fixture.recorder().requests().last().details;
        // Going back to automatic sends state 12 with manual off. The flag carries the difference:
        // with manual on, the same state reads "manual available" in the text tests below.
        QCOMPARE(published.value("state").toInt(), 12);
        QCOMPARE(published.value("manual").toBool(), false);
        QVERIFY(published.value("expiration").toDateTime().isNull());
    }

    void assistantStateOpensTheSettingsPanelThenPublishes()
    {
        PresenceFixture fixture(true, true, false);
        fixture.simulated.session()->fetchPersonalAssistantQVIStatus();
        // The assistant's status is fetched and has to be active before "lunch" is chosen, so this
        // waits for the answer.
        QTRY_VERIFY(fixture.simulated.session()->personalAssistantActive());
        QSignalSpy opened(fixture.helper.data(), &PresenceHelper::openAdvancedPresenceDialog);

        // Choosing an assistant state sends nothing yet. The helper remembers the state, 25 for
        // "lunch", and asks for the settings panel through openAdvancedPresenceDialog.
        fixture.helper->menuItemTriggered(fixture.entry(QStringLiteral("lunch")));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(int(fixture.helper->advancedPresenceState()), 25);
        QCOMPARE(fixture.asked(), QStringList());

        const QDateTime until = QDateTime::currentDateTimeUtc().addSecs(3600);
        // No state is passed: the helper uses the one remembered from the menu choice, so this
        // call has to follow menuItemTriggered(). The panel contributes the end time, the transfer
        // target and the silent flag.
        fixture.helper->publishAdvancedPresence(until, QStringLiteral("1234"), true);
        const QVariantMap published = fixture.recorder().requests().last().details;
        QCOMPARE(published.value("state").toInt(), 25);
        QCOMPARE(published.value("expiration").toDateTime(), until);
        QCOMPARE(published.value("transfer").toString(), QStringLiteral("1234"));
        QCOMPARE(published.value("silent").toBool(), true);
    }

    void menuEnabledVoteAndTheXmppWatcher()
    {
        PresenceFixture fixture;
        QSignalSpy connected(fixture.helper.data(), &PresenceHelper::connectItem);
        // Emits connectItem once per entry that depends on the XMPP session, passing the kind of
        // watcher and the entry. "available" is not among them, as the expected list shows.
        fixture.helper->connectEnablersForAvailabilityMenu();
        QStringList handed;
        for (const QList<QVariant>& arguments : qAsConst(connected)) {
            QCOMPARE(arguments.at(0).toInt(), int(Utils::SessionStateWatcherEnabler::EXmppSession));
            handed.append(arguments.at(1).value<Utils::Menu::MenuItem*>()->getText());
        }
        QCOMPARE(handed, (QStringList { "away", "busy", "offline" }));

        // Disabling the menu greys out its entries but keeps the check mark, hence "available*!".
        fixture.helper->setAvailabilityMenuEnabled(false);
        QCOMPARE(shownActions(fixture.helper->getAvailabilityMenu()),
            (QStringList { "available*!", "away!", "busy!", "offline!" }));
        fixture.helper->createConfigureAction();
        // A second call must change nothing: one separator and one "Availability Rules" entry are
        // expected, not two of each.
        fixture.helper->createConfigureAction();
        QCOMPARE(fixture.entryTexts(), standardTexts + QStringList({ "-", "Availability Rules" }));
        // The entry was added while the menu was disabled, so it has to take over that state at
        // once and then follow the menu when it is enabled again.
        QVERIFY(!fixture.entry(QStringLiteral("Availability Rules"))->isEnabled());
        fixture.helper->setAvailabilityMenuEnabled(true);
        QVERIFY(fixture.entry(QStringLiteral("Availability Rules"))->isEnabled());
        QSignalSpy configure(fixture.helper.data(), &PresenceHelper::configureActionTriggered);
        fixture.entry(QStringLiteral("Availability Rules"))->trigger();
        QCOMPARE(configure.count(), 1);
    }

    // createForSession() returns null both when the configuration turns presence off and when
    // there is no session, so callers have to check the result before using it.
    void noHelperWithoutPresence()
    {
        Zelcor::Simulation::ServiceData data = serviceData(false, false, false);
        data.configuration.insert(Ids::PresenceEnabled, false);
        SimulatedSession simulated(data, QStringLiteral("demo"));
        QVERIFY(!PresenceHelper::createForSession(simulated.session(), nullptr));
        QVERIFY(!PresenceHelper::createForSession(nullptr, nullptr));
    }

    void availabilityTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("indicateIfManual");
        QTest::addColumn<bool>("isManual");
        QTest::addColumn<bool>("allStates");
        QTest::addColumn<QString>("text");

        // With allStates off, an ordinary state such as 12 gives an empty text, while 16 still
        // gives "call" a few rows down. Status lines thus mention just what stands out.
        QTest::newRow("basic state left out of status lines") << 12 << false << false << false << "";
        QTest::newRow("manual form") << 12 << true << true << true << "manual available";
        // isManual alone does not change the text. The word "manual" appears when indicateIfManual
        // is set as well.
        QTest::newRow("manual not indicated") << 12 << false << true << true << "available";
        // The manual form uses the basic word: idle, state 8, reads "manual away", and do not
        // disturb, state 18, reads "manual busy".
        QTest::newRow("manual away of idle") << 8 << true << true << true << "manual away";
        QTest::newRow("manual busy of do not disturb") << 18 << true << true << true << "manual busy";
        QTest::newRow("special state in status lines") << 16 << false << false << false << "call";
        // Both manual flags are on, yet the text has no "manual" in front. State 15 keeps its own
        // word, and it is returned although allStates is off.
        QTest::newRow("meeting from the calendar") << 15 << true << true << false << "meeting";
        QTest::newRow("assistant state") << 27 << false << false << true << "out of office";
        // The menu has an "unavailable" entry, but this function gives no text for state 22.
        // customStateToText() is the one that names the assistant's unavailable state.
        QTest::newRow("assistant's unavailable has no text") << 22 << false << false << true << "";
        QTest::newRow("unknown") << 0 << false << false << true << "";
        QTest::newRow("beyond the states") << 31 << false << false << true << "";
        // Numbers outside the known range give an empty text, even with all flags on. There must
        // be no lone "manual" and no lookup with a negative index.
        QTest::newRow("negative") << -4 << true << true << true << "";
    }

    void availabilityTexts()
    {
        QFETCH(int, state);
        QFETCH(bool, indicateIfManual);
        QFETCH(bool, isManual);
        QFETCH(bool, allStates);
        QFETCH(QString, text);
        // Working out a text needs no session, so the helper is built from null pointers here.
        PresenceHelper helper(nullptr, nullptr, nullptr);
        QCOMPARE(helper.availabilityText(state, indicateIfManual, isManual, allStates), text);
    }

    // These texts are capitalised and differ from the menu's: "Gone for The Day" here, "gone for
    // the day" there. A state that does not belong to the assistant, such as Available, gives an
    // empty text.
    void customStateTexts()
    {
        PresenceHelper helper(nullptr, nullptr, nullptr);
        QCOMPARE(
            helper.customStateToText(Zelcor::Presence::PresenceState::GoneForDay), QStringLiteral("Gone for The Day"));
        QCOMPARE(
            helper.customStateToText(Zelcor::Presence::PresenceState::PAUnavailable), QStringLiteral("Unavailable"));
        QCOMPARE(helper.customStateToText(Zelcor::Presence::PresenceState::Available), QString());
    }

    void firstAutomaticLocationIsPublishedWithoutAsking()
    {
        PresenceFixture fixture;
        QSignalSpy received(fixture.helper.data(), &PresenceHelper::locationsReceived);
        fixture.reportAutomatic(place("HELSINKI", "Mannerheimintie 1"));

        QCOMPARE(fixture.asked(), QStringList("location published"));
        // The address is stored as city and address joined by a comma. Later reports are compared
        // in that form, so changing it would make a known place look new.
        QCOMPARE(
            userSettings().value(Keys::LastLocationAddress).toString(), QStringLiteral("HELSINKI,Mannerheimintie 1"));
        QVERIFY(!fixture.helper->locationPublishDialog()->isVisible());
        QCOMPARE(received.count(), 1);
        QTRY_COMPARE(fixture.own()->getLocationInfo().city, QStringLiteral("HELSINKI"));

        // The same address again is not handled again while the XMPP session stays up.
        fixture.reportAutomatic(place("HELSINKI", "Mannerheimintie 1"));
        // The list still has one item, so the repeated report sent no second request.
        QCOMPARE(fixture.asked(), QStringList("location published"));

        // After a reconnection it is initial data once more, and the same place is published silently.
        fixture.simulated.session()->setReconnecting(true);
        fixture.simulated.session()->setReconnecting(false);
        fixture.reportAutomatic(place("HELSINKI", "Mannerheimintie 1"));
        // Two signals for three reports: one for the first, none for the repeat, one after the
        // reconnection.
        QCOMPARE(received.count(), 2);
        QVERIFY(!fixture.helper->locationPublishDialog()->isVisible());
    }

    void newAddressAsksOrPublishes_data()
    {
        QTest::addColumn<bool>("dontAskAgain");
        QTest::addColumn<bool>("dialogShown");
        QTest::newRow("asks before publishing") << false << true;
        QTest::newRow("never asks again") << true << false;
    }

    void newAddressAsksOrPublishes()
    {
        QFETCH(bool, dontAskAgain);
        QFETCH(bool, dialogShown);
        Settings settings = userSettings();
        // Both rows share an earlier acceptance and a stored address in another city, so the
        // reported place counts as new. The don't-ask-again setting alone decides between the
        // dialog and publishing at once.
        settings.setValue(Keys::LocationPublishAccepted, true);
        settings.setValue(Keys::LocationDontAskAgain, dontAskAgain);
        settings.setValue(Keys::LastLocationAddress, QStringLiteral("TAMPERE,Hämeenkatu 5"));
        // The settings are written before the fixture is built, so the helper finds them from its
        // creation on.
        PresenceFixture fixture;

        fixture.reportAutomatic(place("HELSINKI", "Mannerheimintie 1"));
        QCOMPARE(fixture.helper->locationPublishDialog()->isVisible(), dialogShown);
        // While the dialog is open nothing may have been sent: the location waits for the user's
        // answer.
        QCOMPARE(fixture.asked(), dialogShown ? QStringList() : QStringList("location published"));
        fixture.helper->locationPublishDialog()->hide();
    }

    void declinedLocationIsClearedEvenWhenEmpty()
    {
        userSettings().setValue(Keys::LocationPublishAccepted, false);
        PresenceFixture fixture;
        QVERIFY(fixture.own()->getLocationInfo().isEmpty());
        fixture.reportAutomatic(place("HELSINKI", "Mannerheimintie 1"));
        // A request is sent although the own location is already empty, and its city is empty.
        // This differs from cbSetLocation(), where an empty location over an empty one sends
        // nothing.
        QCOMPARE(fixture.asked(), QStringList("location published"));
        QVERIFY(fixture.recorder().requests().last().details.value("city").toString().isEmpty());
    }

    void manualLocationReplacesTheAutomaticOne()
    {
        Settings settings = userSettings();
        settings.setValue(Keys::LocationIsManual, true);
        settings.setValue(Keys::ManualLocation, QStringLiteral("Home office"));
        settings.setValue(Keys::ManualTimeZone, QStringLiteral("+05:45"));
        PresenceFixture fixture;
        // The automatic report still triggers publishing, but the content comes from the settings:
        // "Home office" with +05:45 goes out, and Helsinki with its +02:00 is dropped.
        fixture.reportAutomatic(place("HELSINKI", "Mannerheimintie 1"));

        const QVariantMap published = fixture.recorder().requests().last().details;
        QCOMPARE(published.value("manual").toString(), QStringLiteral("Home office"));
        QCOMPARE(published.value("timeZone").toString(), QStringLiteral("+05:45"));
        QVERIFY(published.value("city").toString().isEmpty());
    }

    void xmppRecordsKeepTheManualLocation_data()
    {
        QTest::addColumn<QString>("timeZone");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<bool>("isManual");
        QTest::addColumn<QString>("storedTimeZone");
        QTest::newRow("own description") << "+03:00"
                                         << "Lab" << true << "+03:00";
        // A "-" stands for an unknown time zone and is stored as an empty string, so it never ends
        // up in the settings as if it were an offset.
        QTest::newRow("unknown time zone") << "-"
                                           << "Lab" << true << "";
        // Without a description of the user's own, the record counts as automatic. Its +02:00 is
        // then not kept as the manual time zone.
        QTest::newRow("automatic record") << "+02:00"
                                          << "" << false << "";
    }

    void xmppRecordsKeepTheManualLocation()
    {
        QFETCH(QString, timeZone);
        QFETCH(QString, manual);
        QFETCH(bool, isManual);
        QFETCH(QString, storedTimeZone);
        PresenceFixture fixture;
        // For the manual rows the city is empty, but place() still fills in the country. What
        // makes the record manual is manualLocation, not the absence of other fields.
        Info info = place(manual.isEmpty() ? "OULU" : "", "");
        info.timeZone = timeZone;
        info.manualLocation = manual;
        fixture.controller()->getLocationHandler()->reportPublishedLocation(info);

        const Settings settings = userSettings();
        QCOMPARE(settings.value(Keys::LocationIsManual).toBool(), isManual);
        QCOMPARE(settings.value(Keys::ManualLocation).toString(), manual);
        QCOMPARE(settings.value(Keys::ManualTimeZone).toString(), storedTimeZone);
        // The record came from the service, so it is stored and not published again. Answering it
        // with a request could set off an endless exchange.
        QCOMPARE(fixture.asked(), QStringList());
    }

    void dialogAnswerIsStoredAndPublished()
    {
        PresenceFixture fixture;
        QSignalSpy changed(fixture.helper.data(), &PresenceHelper::ownLocationChanged);
        Info manual;
        manual.manualLocation = QStringLiteral("Lab");
        fixture.helper->cbSetLocation(manual, true, true);
        QCOMPARE(userSettings().value(Keys::LocationDontAskAgain).toBool(), true);
        QCOMPARE(userSettings().value(Keys::LocationPublishAccepted).toBool(), true);
        QCOMPARE(fixture.asked(), QStringList("location published"));
        QCOMPARE(changed.count(), 1);

        // "No Location" clears what is published; publishing nothing over nothing sends nothing.
        QTRY_COMPARE(fixture.own()->getLocationInfo().manualLocation, QStringLiteral("Lab"));
        fixture.helper->cbSetLocation(Info(), false, false);
        QCOMPARE(fixture.asked(), (QStringList { "location published", "location published" }));
        // Here the wait works the other way round. Until "Lab" is gone, the next empty location
        // would still be a change and could send a third request.
        QTRY_VERIFY(fixture.own()->getLocationInfo().isEmpty());
        fixture.helper->cbSetLocation(Info(), false, true);
        QCOMPARE(fixture.asked(), (QStringList { "location published", "location published" }));
    }
};

// The tests use menus, a tray and a dialog, so the generated main() has to create a QApplication.
// The moc include after it is required because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestPresenceHelper)
#include "tst_presence_helper.moc"
