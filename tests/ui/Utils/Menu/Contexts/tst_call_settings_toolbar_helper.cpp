// The call-settings quick menu over the session's call services: which entries show for the
// configuration and the account's services, check marks that show what the server keeps (also
// after a refusal and when a service was on at sign-in), one request per click however often the
// services are reported ready, entries that go with their service, the settings places the
// Configure entries open, the tooltip and the reconnecting state.

#include "../../../../platform/zelcor/services_session.h"
#include "menu_model_entries.h"
#include "settle.h"
#include "stderr_capture.h"

#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/services/call_settings_handler.h"

#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using TestSupport::menuEntry;
using TestSupport::shownEntries;
using TestSupport::subMenu;
using Utils::CallSettingsToolbarHelper;
using Zelcor::Simulation::CallServiceType;
using Zelcor::Simulation::ServiceData;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Must match the recorder's name for this kind of change exactly, since changes() counts equal
// strings.
const QString serviceChange = QStringLiteral("call service changed");

// Edits the starting data before a session is built from it. The edit runs for each service of the
// given type, and not at all when the account has none, so the type must be in the demo data for
// the change to take effect.
void setService(
    ServiceData& data, CallServiceType type, const std::function<void(Zelcor::Simulation::CallService&)>& edit)
{
    // By reference, so that the edit reaches the stored service and not a copy.
    for (Zelcor::Simulation::CallService& service : data.accountData[ServicesSession::account()].callServices) {
        if (service.type == type)
            edit(service);
    }
}

} // namespace

// Every test gets a new simulated server, session and helper from init(); one that needs other
// starting data calls start() again with an edit. From there the pattern is the same: trigger an
// entry, let settle() carry the request and its answer through, then compare the menu with what
// stored() reads from the server. A menu entry read before settle() may show a state the server
// has not confirmed.
class TestCallSettingsToolbarHelper : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ServicesSession> m_Fixture;
    // Declared after m_Fixture so that it is also destroyed first when the test object goes: the
    // helper is built over the fixture's session.
    QScopedPointer<CallSettingsToolbarHelper> m_Helper;

    // Can be called again within a test to replace the session that init() made. Pointers to
    // entries, menus or services from the earlier session must not be used afterwards.
    void start(const std::function<void(ServiceData&)>& change = {})
    {
        // The old helper goes before the session it works on is replaced below.
        m_Helper.reset();
        m_Fixture.reset(new ServicesSession(change));
        m_Helper.reset(new CallSettingsToolbarHelper(m_Fixture->session(), nullptr, nullptr));
        // The entries for services are hidden until the session knows its services, so a test that
        // read the menu without this would find only the settings pages.
        QVERIFY(TestSupport::settle());
    }
    Utils::Menu::MenuModel* menu() const { return m_Helper->menuModel(); }
    // Reads the server's side, not the helper's, which lets a test tell a change that was really
    // made from one the menu merely shows. The result is a copy, so it has to be fetched again
    // after each change.
    Zelcor::Simulation::CallService stored(CallServiceType type) const
    {
        return m_Fixture->server()->callServices().callService(ServicesSession::account(), type);
    }
    // Counts from the start of the fixture; a test that wants only its own changes takes the
    // difference of two readings.
    int changes() const { return m_Fixture->recorder()->kinds().count(serviceChange); }

private slots:
    void initTestCase() { TestSupport::StderrCapture::mirrorLogToStderr(); }
    void init() { start(); }
    void cleanup()
    {
        // Same order as in start(): the helper before its session.
        m_Helper.reset();
        m_Fixture.reset();
    }

    void entriesFollowConfigurationAndServices_data()
    {
        // "unset" lists configuration ids to switch off; the other columns are the top menu and
        // the Call Forwarding sub menu that must result. In the expected texts ">" ends an entry
        // that has a sub menu and "-" is a separator.
        QTest::addColumn<QList<int>>("unset");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("forwarding");
        const QStringList all { "Do Not Disturb", "Call Forwarding>", "Remote Office>", "Halvane Anywhere>",
            "Simultaneous Ring>", "Block My Caller ID", "-", "Incoming Calls", "Outgoing Calls" };
        QTest::newRow("everything") << QList<int>() << all
                                    << QStringList { "Call Forward Always", "Call Forward Busy",
                                           "Call Forward No Answer", "Call Forward Not Reachable", "-", "Configure" };
        QTest::newRow("always and not reachable")
            << QList<int> { Ids::ForwardBusyInToolbar, Ids::ForwardNoAnswerInToolbar } << all
            << QStringList { "Call Forward Always", "Call Forward Not Reachable", "-", "Configure" };
        QStringList noForwarding = all;
        // With none of the four kinds left the whole sub menu goes, its Configure entry included,
        // and the expected forwarding list is empty.
        noForwarding.removeAll(QStringLiteral("Call Forwarding>"));
        QTest::newRow("no forwarding kind") << QList<int> { Ids::ForwardAlwaysInToolbar, Ids::ForwardBusyInToolbar,
            Ids::ForwardNoAnswerInToolbar, Ids::ForwardNotReachableInToolbar }
                                            << noForwarding << QStringList();
        // mid(0, 6) keeps Do Not Disturb to Block My Caller ID and drops the separator with the
        // two settings pages after it. The Configure entry inside Call Forwarding does not depend
        // on this id.
        QTest::newRow("no settings pages")
            << QList<int> { Ids::CallSettingsPagesInToolbar } << QStringList(all.mid(0, 6))
            << QStringList { "Call Forward Always", "Call Forward Busy", "Call Forward No Answer",
                   "Call Forward Not Reachable", "-", "Configure" };
    }

    void entriesFollowConfigurationAndServices()
    {
        QFETCH(QList<int>, unset);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, forwarding);
        start([&unset](ServiceData& data) {
            for (int id : unset)
                data.configuration.insert(id, false);
        });
        // Compares whole lists, so a wrong order or an extra separator fails as well as a missing
        // entry.
        QCOMPARE(shownEntries(menu()), entries);
        QCOMPARE(shownEntries(subMenu(menu(), QStringLiteral("Call Forwarding"))), forwarding);
        QVERIFY(m_Helper->toolbarEnabled());
    }

    void serviceEntriesHiddenUntilServicesKnown()
    {
        // A session of its own, because the one from init() has already settled. The helper is
        // declared second and so destroyed first.
        ServicesSession fixture;
        CallSettingsToolbarHelper helper(fixture.session(), nullptr, nullptr);
        // Read before settle(): the two settings pages need no service and show at once.
        QCOMPARE(shownEntries(helper.menuModel()), (QStringList { "-", "Incoming Calls", "Outgoing Calls" }));
        QVERIFY(TestSupport::settle());
        QVERIFY(shownEntries(helper.menuModel()).contains(QStringLiteral("Do Not Disturb")));
    }

    void toolbarNeedsItsConfigurationEntry()
    {
        start([](ServiceData& data) { data.configuration.insert(Ids::CallSettingsToolbarEnabled, false); });
        QVERIFY(!m_Helper->toolbarEnabled());
        // The configuration entry decides only what toolbarEnabled() reports; the menu is filled
        // all the same.
        QVERIFY(menuEntry(menu(), QStringLiteral("Do Not Disturb")));
    }

    void doNotDisturbFollowsTheServersAnswer()
    {
        // The same entry is used through the whole test, so its check mark has to change in place,
        // without a new entry.
        Utils::Menu::MenuItem* dnd = menuEntry(menu(), QStringLiteral("Do Not Disturb"));
        QVERIFY(dnd && dnd->isCheckable() && !dnd->isChecked());
        QSignalSpy active(m_Helper.data(), &CallSettingsToolbarHelper::doNotDisturbActiveChanged);
        dnd->trigger();
        QVERIFY(TestSupport::settle());
        QVERIFY(stored(CallServiceType::DoNotDisturb).active);
        QVERIFY(dnd->isChecked());
        QVERIFY(m_Helper->getDoNotDisturbActive());
        QCOMPARE(active.count(), 1);
        // The second line comes from the demo data, where one Halvane Anywhere location is already
        // active.
        QCOMPARE(m_Helper->getCallSettingsTooltip().split(QLatin1Char('\n')),
            (QStringList { "Do Not Disturb enabled", "Halvane Anywhere enabled" }));

        // A refused change shows the kept state and the server's text.
        m_Fixture->driver()->refuseNextServiceChange(QStringLiteral("1"), 503, QStringLiteral("Try later"));
        // The service is on, so this click asks to switch it off, and the refusal set up above
        // meets that request. The entry shows unchecked straight after the click and returns to
        // checked once the answer is in.
        dnd->trigger();
        QVERIFY(!dnd->isChecked());
        QVERIFY(TestSupport::settle());
        QVERIFY(stored(CallServiceType::DoNotDisturb).active);
        QVERIFY(dnd->isChecked());
        QCOMPARE(m_Helper->serviceError(), QStringLiteral("Try later"));
        // The server's text comes last, on a line of its own below the active services.
        QVERIFY(m_Helper->getCallSettingsTooltip().endsWith(QStringLiteral("\nTry later")));
    }

    void servicesOnAtSignInShowCheckedAndOneClickSwitchesOff()
    {
        // Switched on in the starting data, so the helper has to learn the state from the services
        // and not from a click of its own.
        start([](ServiceData& data) {
            setService(
                data, CallServiceType::DoNotDisturb, [](Zelcor::Simulation::CallService& s) { s.active = true; });
            setService(data, CallServiceType::HideNumber, [](Zelcor::Simulation::CallService& s) { s.active = true; });
        });
        for (const QString& text : { QStringLiteral("Do Not Disturb"), QStringLiteral("Block My Caller ID") }) {
            Utils::Menu::MenuItem* entry = menuEntry(menu(), text);
            QVERIFY(entry->isChecked());
            // One click must ask for "off". A helper that took the service to be off at the start
            // would ask for "on" and leave it active.
            entry->trigger();
        }
        QVERIFY(TestSupport::settle());
        QVERIFY(!stored(CallServiceType::DoNotDisturb).active);
        QVERIFY(!stored(CallServiceType::HideNumber).active);
        QVERIFY(!menuEntry(menu(), QStringLiteral("Do Not Disturb"))->isChecked());
    }

    void repeatedReadinessSendsOneRequestPerClick()
    {
        // Taking a service away reports the services ready again, twice here.
        m_Fixture->server()->callServices().removeCallService(ServicesSession::account(), CallServiceType::CallWaiting);
        m_Fixture->server()->callServices().removeCallService(
            ServicesSession::account(), CallServiceType::AutomaticCallback);
        QVERIFY(TestSupport::settle());
        // Read after the removals have settled, so that nothing they cause is counted as a click.
        const int before = changes();
        menuEntry(menu(), QStringLiteral("Do Not Disturb"))->trigger();
        menuEntry(menu(), QStringLiteral("Block My Caller ID"))->trigger();
        QVERIFY(TestSupport::settle());
        // Two clicks, two changes. If the helper connected an entry again at each report of
        // readiness, one click would send several requests and the difference would exceed 2.
        QCOMPARE(changes() - before, 2);
        QVERIFY(stored(CallServiceType::DoNotDisturb).active);
    }

    void entriesGoWithTheirService()
    {
        Zelcor::Services::CallSettingsHandler* handler = m_Fixture->session()->getCallSettingsHandler();
        // Only shows that the sub menu is there to begin with. Below it is looked up again each
        // time, so the test does not depend on the same model surviving the removal.
        QPointer<Utils::Menu::MenuModel> forwarding = subMenu(menu(), QStringLiteral("Call Forwarding"));
        QVERIFY(forwarding);
        m_Fixture->server()->callServices().removeCallService(ServicesSession::account(), CallServiceType::ForwardBusy);
        m_Fixture->server()->callServices().removeCallService(
            ServicesSession::account(), CallServiceType::DoNotDisturb);
        // The service object is already gone before settle(); the menu is compared only after it.
        QVERIFY(!handler->getCallSettingsObject(Zelcor::Services::CallSettingsObject::CallForwardingBusy));
        QVERIFY(TestSupport::settle());
        QCOMPARE(shownEntries(subMenu(menu(), QStringLiteral("Call Forwarding"))),
            (QStringList {
                "Call Forward Always", "Call Forward No Answer", "Call Forward Not Reachable", "-", "Configure" }));
        QVERIFY(!menuEntry(menu(), QStringLiteral("Do Not Disturb")));
        // Setting the texts again must neither bring back the removed entry nor add others: three
        // forwarding kinds, a separator and Configure make 5.
        m_Helper->retranslate();
        QVERIFY(TestSupport::settle());
        QCOMPARE(shownEntries(subMenu(menu(), QStringLiteral("Call Forwarding"))).size(), 5);
    }

    void forwardingEntriesNeedANumberAndFollowTheService()
    {
        Utils::Menu::MenuModel* forwarding = subMenu(menu(), QStringLiteral("Call Forwarding"));
        Utils::Menu::MenuItem* always = menuEntry(forwarding, QStringLiteral("Call Forward Always"));
        Utils::Menu::MenuItem* busy = menuEntry(forwarding, QStringLiteral("Call Forward Busy"));
        // In the demo data the "always" service has no number to forward to, so its entry is
        // disabled, while "busy" can be switched on at once.
        QVERIFY(!always->isEnabled());
        QVERIFY(busy->isEnabled());
        busy->trigger();
        QVERIFY(TestSupport::settle());
        QVERIFY(stored(CallServiceType::ForwardBusy).active);
        QVERIFY(busy->isChecked());
        // The check mark on the parent entry follows the kinds below it: one active kind is
        // enough.
        QVERIFY(menuEntry(menu(), QStringLiteral("Call Forwarding"))->isChecked());
        QVERIFY(m_Helper->getCallSettingsTooltip().startsWith(QStringLiteral("Call Forwarding enabled\n")));

        Zelcor::Services::CallSettingsObject* alwaysService
            = m_Fixture->session()->getCallSettingsHandler()->getCallSettingsObject(
                Zelcor::Services::CallSettingsObject::CallForwardingAlways);
        // Made before the number is set, so the count of 1 below also shows that a new number
        // alone does not report the service as active.
        QSignalSpy alwaysActive(m_Helper.data(), &CallSettingsToolbarHelper::callForwardingAlwaysActiveChanged);
        // Set on the service object and not through the menu; the entry has to become enabled from
        // the service's own change.
        QVERIFY(alwaysService->setForwardToPhoneNumber(QStringLiteral("+15550199")));
        QVERIFY(TestSupport::settle());
        QVERIFY(always->isEnabled());
        always->trigger();
        QVERIFY(TestSupport::settle());
        QVERIFY(m_Helper->getCallForwardingAlwaysActive());
        QCOMPARE(alwaysActive.count(), 1);
    }

    void remoteOfficeToggleReadsTheService()
    {
        start([](ServiceData& data) {
            data.behaviour.refusedChanges.clear(); // the demo data locks remote office
            // Gives the service a number before sign-in, so that the toggle is enabled and
            // remoteOfficeNumberEmpty() is false at the end.
            setService(data, CallServiceType::RemoteOffice,
                [](Zelcor::Simulation::CallService& s) { s.remoteOfficeNumber = QStringLiteral("+15550144"); });
        });
        Utils::Menu::MenuModel* remote = subMenu(menu(), QStringLiteral("Remote Office"));
        QCOMPARE(shownEntries(remote), (QStringList { "Enable", "-", "Configure" }));
        Utils::Menu::MenuItem* toggle = menuEntry(remote, QStringLiteral("Enable"));
        QVERIFY(toggle->isEnabled());
        toggle->trigger();
        QVERIFY(TestSupport::settle());
        QVERIFY(stored(CallServiceType::RemoteOffice).active);
        // The toggle states the next action, so its text turns from "Enable" to "Disable" once the
        // service is on.
        QCOMPARE(shownEntries(remote).first(), QStringLiteral("Disable"));
        QVERIFY(menuEntry(menu(), QStringLiteral("Remote Office"))->isChecked());
        QVERIFY(m_Helper->getRemoteOfficeActive());
        QVERIFY(!m_Helper->remoteOfficeNumberEmpty());
    }

    void locationsListedFromTheirControllers()
    {
        Utils::Menu::MenuModel* anywhere = subMenu(menu(), QStringLiteral("Halvane Anywhere"));
        QCOMPARE(shownEntries(anywhere),
            (QStringList { "Home office (+15552220001)", "Mobile (+15552220002)", "-", "Configure" }));
        // Home office is active in the demo data, and that one location is enough to check the
        // parent entry too.
        QVERIFY(menuEntry(anywhere, QStringLiteral("Home office (+15552220001)"))->isChecked());
        QVERIFY(menuEntry(menu(), QStringLiteral("Halvane Anywhere"))->isChecked());
        Utils::Menu::MenuItem* mobile = menuEntry(anywhere, QStringLiteral("Mobile (+15552220002)"));
        mobile->trigger();
        QVERIFY(TestSupport::settle());
        // Index 1 is Mobile, the second location in the menu; the server must have switched on
        // that location and not the first.
        QVERIFY(stored(CallServiceType::Anywhere).locations.at(1).active);
        // Finds the sub menu and entry again instead of reusing the pointers above, so the check
        // holds even if the list was made anew after the change.
        QVERIFY(menuEntry(subMenu(menu(), QStringLiteral("Halvane Anywhere")), QStringLiteral("Mobile (+15552220002)"))
                    ->isChecked());

        Utils::Menu::MenuModel* ring = subMenu(menu(), QStringLiteral("Simultaneous Ring"));
        QCOMPARE(shownEntries(ring), (QStringList { "Enable", "+15552220002", "-", "Configure" }));
        // The location is listed while the service is off, but it cannot be clicked.
        QVERIFY(!menuEntry(ring, QStringLiteral("+15552220002"))->isEnabled());
        menuEntry(ring, QStringLiteral("Enable"))->trigger();
        QVERIFY(TestSupport::settle());
        QVERIFY(stored(CallServiceType::SimultaneousRing).active);
        QCOMPARE(shownEntries(subMenu(menu(), QStringLiteral("Simultaneous Ring"))).first(), QStringLiteral("Disable"));
        QVERIFY(m_Helper->getCallSettingsTooltip().contains(QStringLiteral("Simultaneous Ring enabled")));
    }

    void configureEntriesOpenTheirSettingsPlace_data()
    {
        // The rows share page and section, so it is the item that tells the places apart; a mix-up
        // between two Configure entries shows there.
        QTest::addColumn<QString>("menuTitle");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("item");
        QTest::newRow("forwarding") << "Call Forwarding" << 2 << 9 << 41;
        QTest::newRow("remote office") << "Remote Office" << 2 << 9 << 50;
        QTest::newRow("anywhere") << "Halvane Anywhere" << 2 << 9 << 54;
        QTest::newRow("simultaneous ring") << "Simultaneous Ring" << 2 << 9 << 46;
        // An empty title selects the Incoming Calls entry of the top menu, which is triggered
        // directly instead of a Configure entry.
        QTest::newRow("incoming calls") << "" << 2 << 9 << -1;
    }

    void configureEntriesOpenTheirSettingsPlace()
    {
        QFETCH(QString, menuTitle);
        QFETCH(int, page);
        QFETCH(int, section);
        QFETCH(int, item);
        // Collects every signal, so a click that opens the settings twice fails on the count.
        QList<QList<int>> open;
        // The lambda writes to a local list, so nothing may trigger an entry after this function
        // ends; cleanup() deletes the helper and the connection with it.
        connect(m_Helper.data(), &CallSettingsToolbarHelper::openCallSettings, this,
            [&open](int page, int section, int item) {
                open << QList<int> { page, section, item };
            });
        if (menuTitle.isEmpty())
            menuEntry(menu(), QStringLiteral("Incoming Calls"))->trigger();
        else
            menuEntry(subMenu(menu(), menuTitle), QStringLiteral("Configure"))->trigger();
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.at(0), (QList<int> { page, section, item }));
    }

    void reconnectingDisablesEveryServiceEntry()
    {
        QSignalSpy offline(m_Helper.data(), &CallSettingsToolbarHelper::sessionOfflineChanged);
        // Emitted by hand on the session, which gives the helper the reconnecting state without
        // breaking the simulated connection.
        emit m_Fixture->session()->reconnectionStateChanged(m_Fixture->session(), true);
        QVERIFY(m_Helper->sessionOffline());
        QCOMPARE(offline.count(), 1);
        const QStringList entries { "Do Not Disturb", "Call Forwarding", "Block My Caller ID", "Incoming Calls" };
        for (const QString& text : entries)
            QVERIFY2(!menuEntry(menu(), text)->isEnabled(), qPrintable(text));
        // Looks inside a sub menu as well, since disabling the parent entry alone would leave its
        // children as they were.
        QVERIFY(
            !menuEntry(subMenu(menu(), QStringLiteral("Call Forwarding")), QStringLiteral("Configure"))->isEnabled());
        // The end of reconnecting has to enable the same entries again without any new word from
        // the services.
        emit m_Fixture->session()->reconnectionStateChanged(m_Fixture->session(), false);
        QVERIFY(!m_Helper->sessionOffline());
        for (const QString& text : entries)
            QVERIFY2(menuEntry(menu(), text)->isEnabled(), qPrintable(text));
    }

    void noAnswerRingsDecideTheMissedCallsWarning()
    {
        start([](ServiceData& data) {
            // Zero rings is the invalid value here; with voice messaging active it brings up the
            // warning at the end of the tooltip.
            setService(data, CallServiceType::ForwardNoAnswer, [](Zelcor::Simulation::CallService& s) { s.rings = 0; });
        });
        QVERIFY(m_Helper->getVoiceMessagingActive());
        QVERIFY(m_Helper->getNoAnswerNumberOfRingsAreInvalid());
        QVERIFY(m_Helper->getCallSettingsTooltip().endsWith(
            QStringLiteral("\nCalls will not be received, please check your call forwarding and voicemail settings.")));
        start([](ServiceData& data) {
            QList<Zelcor::Simulation::CallService>& services
                = data.accountData[ServicesSession::account()].callServices;
            // Runs from the end because removeAt() moves later items down by one: going forward,
            // removing index 2 would put the old item 3 at 2 and the loop would skip it.
            for (int i = services.size() - 1; i >= 0; --i) {
                if (services.at(i).type == CallServiceType::ForwardNoAnswer)
                    services.removeAt(i);
            }
            // The forwarding service is gone in this run, so the count of 0 is given through the
            // voicemail settings instead.
            data.accountData[ServicesSession::account()].voicemailSettings.insert(
                QStringLiteral("noAnswerNumberOfRings"), 0);
        });
        QVERIFY(m_Helper->getNoAnswerNumberOfRingsAreInvalid());
    }

    void nothingActiveGivesAnEmptyTooltip()
    {
        start([](ServiceData& data) {
            // The active Anywhere location is what puts a line into the tooltip with the demo
            // data; with every location off no line is left, not even an empty one.
            setService(data, CallServiceType::Anywhere, [](Zelcor::Simulation::CallService& s) {
                for (Zelcor::Simulation::RingLocation& location : s.locations)
                    location.active = false;
            });
        });
        QCOMPARE(m_Helper->getCallSettingsTooltip(), QString());
    }

    void withoutSessionNothingButTexts()
    {
        // Both constructors are tried without a session, with two arguments and with three. Each
        // must give a menu without entries, and the getters must cope with the missing session.
        CallSettingsToolbarHelper light(nullptr, nullptr);
        QVERIFY(shownEntries(light.menuModel()).isEmpty());
        CallSettingsToolbarHelper full(nullptr, nullptr, nullptr);
        QVERIFY(shownEntries(full.menuModel()).isEmpty());
        QVERIFY(!full.toolbarEnabled());
        QVERIFY(full.getCallSettingsTooltip().isEmpty());
    }
};

QTEST_MAIN(TestCallSettingsToolbarHelper)
#include "tst_call_settings_toolbar_helper.moc"
