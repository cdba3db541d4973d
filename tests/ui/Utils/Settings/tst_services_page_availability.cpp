// The Services page's Availability Rules section over the simulated server: the rules the server
// keeps are shown per presence state, a change is sent once with its number, nothing goes while
// a change is pending or the column is disabled, and a refused change shows the server's error
// and leaves the column open for the next one.

#include "../../../platform/zelcor/services_session.h"
#include "Utils/Settings/PageContentProviders/services/services_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "settings_items.h"
#include "settle.h"
#include "user_settings_folder.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QtTest>

#include <memory>

using Fixture::ServicesSession;
using Utils::Settings::ServicesPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Simulation::PresenceRule;
using Zelcor::Simulation::ServiceData;
using Id = Utils::Settings::SettingsItemTextId;

namespace {

// The state number under which these tests seed the busy rule and read it back; the away rule is
// written as a plain 7 in the same tests.
constexpr int BusyState = 19;

// A populated Availability Rules section together with the session, server and provider behind it.
// The constructor does not activate the page, so a test decides when the rules are asked for and
// can look at the column before that.
struct AvailabilityPage
{
    // `change` edits the server's data before the session starts. With `connected` false the chat
    // session is put back to None, and the section is then populated in that state.
    explicit AvailabilityPage(const std::function<void(ServiceData&)>& change = {}, bool connected = true)
        : fixture(change)
    {
        fixture.session()->start();
        if (!TestSupport::settle())
            qWarning("the session did not settle");
        // The sub-sessions are connected after the session itself has settled. A failed settle
        // just warns, and the test goes on to its own checks.
        fixture.connectSubSessions();
        if (!connected)
            fixture.session()->getXmppSession()->setState(Zelcor::Sessions::SubSession::None);
        // The section is made last because populating it needs the provider and a session whose
        // connection state is already the one the test asked for.
        section.reset(new SettingsSection(SettingsSectionType::PresenceRules, nullptr));
        section->populate(&provider, SettingsConfig(fixture.session()));
    }

    // first() needs a non-empty list, so this relies on populate() having added the column.
    SettingsItem* column() const { return section->getItems().first(); }
    SettingsItem* item(Id::Value textId) const { return TestSupport::findSettingsItem(section->getItems(), textId); }
    // What the radio group does when the user checks an option.
    void check(Id::Value option, Id::Value before) const
    {
        // The old option goes off before the new one goes on, so two options are never on
        // together. `before` must name the option that is checked now.
        item(before)->setOn(false);
        item(option)->setOn(true);
    }
    // Reads the rule from the server, not from the page. A state without a rule gives a
    // default-constructed PresenceRule, so callers compare fields without first asking whether a
    // rule exists.
    PresenceRule stored(int state) const
    {
        for (const PresenceRule& rule : fixture.server()->callServices().presenceRules(ServicesSession::account())) {
            if (rule.state == state)
                return rule;
        }
        return PresenceRule();
    }
    // A running total over the life of the page. Tests compare it before and after a step, so a
    // step that must send nothing leaves the number as it was.
    int sent() const { return fixture.recorder()->kinds().count(QStringLiteral("presence rules changed")); }
    int fetched() const { return fixture.recorder()->kinds().count(QStringLiteral("presence rules fetched")); }

    // Members are destroyed in reverse order: section, provider, fixture, folder. The section was
    // populated with plain pointers to the provider and the session, so it has to go before both.
    TestSupport::UserSettingsFolder userSettings;
    ServicesSession fixture;
    ServicesPageHandler provider { nullptr };
    std::unique_ptr<SettingsSection> section;
};

} // namespace

// Each test builds its own AvailabilityPage, so no fixture object passes from one test to the
// next. The usual course is to activate the page, settle so that the rules arrive, change an item,
// and settle again before reading the server.
class TestServicesPageAvailability : public QObject
{
    Q_OBJECT

private slots:
    void showsTheServersRulesPerState()
    {
        AvailabilityPage page([](ServiceData& data) {
            // A rule is state, action, number. State 7 with action 2 must show as the away silent
            // alert, and state 19 with action 1 as busy forwarding to +15550142. No rule is given
            // for available, which must then show its "no rules" option.
            data.accountData[ServicesSession::account()].presenceRules
                = { { 7, 2, QString() }, { BusyState, 1, QStringLiteral("+15550142") } };
        });
        QCOMPARE(page.column()->getChildItems().size(), 5); // the help text and four states
        page.provider.pageActiveChanged(true);
        // Checked before settling, because the column waits just until the answer has been
        // handled.
        QVERIFY(page.column()->isWaiting());
        QVERIFY(TestSupport::settle());
        QVERIFY(!page.column()->isWaiting());
        QVERIFY(page.item(Id::PresenceRuleAvailableNoRules)->isOn());
        QVERIFY(page.item(Id::PresenceRuleAwaySilentAlertMode)->isOn());
        QVERIFY(!page.item(Id::PresenceRuleAwayNoRules)->isOn());
        QVERIFY(page.item(Id::PresenceRuleBusyForwardTo)->isOn());
        QCOMPARE(page.item(Id::PresenceRuleBusyForwardToSetNumber)->getValue(), QStringLiteral("+15550142"));
        // The number field can be edited where forwarding is the chosen option: busy forwards, so
        // its field is enabled, while the offline field stays disabled.
        QVERIFY(page.item(Id::PresenceRuleBusyForwardToSetNumber)->isEnabled());
        QVERIFY(!page.item(Id::PresenceRuleOfflineForwardToSetNumber)->isEnabled());
        QCOMPARE(page.item(Id::PresenceRuleBusy)->getDescription(), QStringLiteral("Busy"));
        QCOMPARE(page.sent(), 0); // applying what was received sends nothing back
    }

    void forwardingBusyCallsSendsTheActionWithItsNumber()
    {
        AvailabilityPage page;
        page.provider.pageActiveChanged(true);
        QVERIFY(TestSupport::settle());

        // No number yet: nothing to send.
        page.check(Id::PresenceRuleBusyForwardTo, Id::PresenceRuleBusyNoRules);
        QCOMPARE(page.sent(), 0);
        // The number completes the choice made above, so option and number go to the server as a
        // single change. The count is read without settling, since the change is sent from within
        // setValue().
        page.item(Id::PresenceRuleBusyForwardToSetNumber)->setValue(QStringLiteral("+15550177"));
        QCOMPARE(page.sent(), 1);
        QVERIFY(page.column()->isWaiting());
        // Nothing more goes while that change is pending.
        page.check(Id::PresenceRuleAwaySilentAlertMode, Id::PresenceRuleAwayNoRules);
        QCOMPARE(page.sent(), 1);

        QVERIFY(TestSupport::settle());
        QVERIFY(!page.column()->isWaiting());
        QCOMPARE(page.stored(BusyState).action, 1);
        QCOMPARE(page.stored(BusyState).forwardTo, QStringLiteral("+15550177"));
        // The server's rules came back: the away choice that was not sent shows the server's.
        QVERIFY(page.item(Id::PresenceRuleAwayNoRules)->isOn());

        // The same choice again sends nothing.
        page.item(Id::PresenceRuleBusyForwardToSetNumber)->setValue(QStringLiteral("+15550177"));
        // The field already shows this number, and an item does not offer its current value to the
        // provider again.
        QCOMPARE(page.sent(), 1);
    }

    void aRefusedChangeShowsTheErrorAndTheNextGoesThrough()
    {
        AvailabilityPage page;
        page.provider.pageActiveChanged(true);
        QVERIFY(TestSupport::settle());
        // The refusal is used up by one change, which is why the same choice is accepted further
        // down.
        page.fixture.server()->callServices().refuseNextChange(
            QStringLiteral("presenceRules"), 403, QStringLiteral("Rules are locked."));
        page.check(Id::PresenceRuleAwaySilentAlertMode, Id::PresenceRuleAwayNoRules);
        QVERIFY(TestSupport::settle());
        QVERIFY(!page.column()->isWaiting());
        // The text shown is the server's message, a line break and the code, here "Rules are
        // locked." and 403.
        QCOMPARE(page.column()->getErrorText(), QStringLiteral("Rules are locked.\nError Code: 403"));
        QVERIFY(page.item(Id::PresenceRuleAwayNoRules)->isOn()); // what the server kept
        QCOMPARE(page.stored(7).action, 0);

        // The page went back to the server's rule after the refusal, so AwayNoRules is again the
        // option to uncheck and the choice counts as a new change.
        page.check(Id::PresenceRuleAwaySilentAlertMode, Id::PresenceRuleAwayNoRules);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.stored(7).action, 2);
        // An accepted change also clears the error that the refused one left.
        QVERIFY(page.column()->getErrorText().isEmpty());
        QVERIFY(page.item(Id::PresenceRuleAwaySilentAlertMode)->isOn());
    }

    void onlyAnActivePageWithTheChatServerUpAsksForTheRules()
    {
        AvailabilityPage page({}, false);
        QVERIFY(!page.column()->isEnabled());
        page.provider.pageActiveChanged(true);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.fetched(), 0);
        // The page is already active, so the connection alone must start the first fetch;
        // pageActiveChanged() is not called again.
        page.fixture.session()->getXmppSession()->setState(Zelcor::Sessions::SubSession::Connected);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.fetched(), 1);
        // Back to the page: asked again.
        page.provider.pageActiveChanged(false);
        page.provider.pageActiveChanged(true);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.fetched(), 2);
    }
};

// The Q_OBJECT class is defined in this .cpp, so the matching .moc has to be included after it or
// the program does not link.
QTEST_MAIN(TestServicesPageAvailability)
#include "tst_services_page_availability.moc"
