// The Outgoing Calls page's provider over the simulated server: the two service switches follow
// the server and show its refusals, the highlight-to-call shortcut is stored and handed to the
// shortcut-dial controller, and Register Now makes the program the calling application.

#include "../../../platform/zelcor/services_session.h"
#include "Utils/Settings/PageContentProviders/outgoing/outgoing_calls_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "page_fixtures.h"
#include "settings_items.h"
#include "settle.h"
#include "user_settings_folder.h"
#include "winapi/registry.h"
#include "zelcor/register_call_protocol/register_call_protocol_helper.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/setting/keys.h"
#include "zelcor/simulation/server/call_services.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Fixture::ServicesSession;
using Utils::Settings::OutgoingCallsHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Simulation::CallServiceType;
using Id = Utils::Settings::SettingsItemTextId;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Builds the session, the shortcut controller and the provider with its two sections, ready for
// use. The order of the members matters: the settings folder comes before the session that runs
// over it, and the sections come last, so they are destroyed before the provider that filled them.
struct OutgoingPage
{
    OutgoingPage()
    {
        // The controller is set before the session starts, and the sub-sessions are connected
        // before the sections are filled, so the provider finds both when it creates its items.
        fixture.session()->setShortcutDialController(&shortcutDial);
        fixture.session()->start();
        fixture.connectSubSessions();
        services = populate(SettingsSectionType::SupplementaryServicesAndHighlightCall);
        registerCall = populate(SettingsSectionType::RegisterCall);
        // Activation comes after both sections are filled, when the items it has to update exist.
        provider.pageActiveChanged(true);
    }

    // The section has no parent, so the returned pointer is its only owner. Its items come from
    // the shared provider, which is how one provider serves both sections.
    std::unique_ptr<SettingsSection> populate(SettingsSectionType::Value type)
    {
        auto section = std::make_unique<SettingsSection>(type, nullptr);
        section->populate(&provider, SettingsConfig(fixture.session()));
        return section;
    }
    // Searches the services section first, then the registration section, and returns null if
    // neither has the item. Service items are found only once the server has answered.
    SettingsItem* item(Id::Value textId) const
    {
        SettingsItem* found = TestSupport::findSettingsItem(services->getItems(), textId);
        return found ? found : TestSupport::findSettingsItem(registerCall->getItems(), textId);
    }

    TestSupport::UserSettingsFolder userSettings;
    ServicesSession fixture;
    Zelcor::Services::ShortcutDialController shortcutDial;
    OutgoingCallsHandler provider { nullptr };
    std::unique_ptr<SettingsSection> services;
    std::unique_ptr<SettingsSection> registerCall;
};

} // namespace

// Each test builds its own OutgoingPage, so settings and server state start afresh. The
// registration in the registry is the exception: it outlasts a page, and the tests that use it
// take it out themselves.
class TestOutgoingCallsHandler : public QObject
{
    Q_OBJECT

private slots:
    void serviceSwitchesFollowTheServerAndShowItsRefusal()
    {
        OutgoingPage page;
        // The service switches come with the server's first answer, before the shortcut.
        QCOMPARE(Fixture::textIdsOf(page.services.get()), QList<int>({ Id::HighlightCall }));
        // Lets the server's answer arrive. The two service switches must then be inserted in front
        // of the shortcut, not added after it.
        QVERIFY(TestSupport::settle());
        QCOMPARE(Fixture::textIdsOf(page.services.get()),
            QList<int>({ Id::AutomaticCallback, Id::HideNumber, Id::HighlightCall }));
        SettingsItem* callback = page.item(Id::AutomaticCallback);
        // Read straight from the server, so the switch is compared with the real state and not
        // with an assumed default.
        const bool stored
            = page.fixture.server()->callServices().callService(ServicesSession::account(), CallServiceType(12)).active;
        QCOMPARE(callback->isOn(), stored);
        QVERIFY(callback->isEnabled());

        // The switch waits from the moment it is turned until the server answers. Only after
        // settling may the server's own state be expected to have changed.
        callback->setOn(!stored);
        QVERIFY(callback->isWaiting());
        QVERIFY(TestSupport::settle());
        QVERIFY(!callback->isWaiting());
        QCOMPARE(
            page.fixture.server()->callServices().callService(ServicesSession::account(), CallServiceType(12)).active,
            !stored);

        SettingsItem* hideNumber = page.item(Id::HideNumber);
        // The refusal is prepared before the switch is turned and applies to the next change only.
        // The server's text and its code 500 both have to appear in the item's error text.
        page.fixture.server()->callServices().refuseNextChange(QStringLiteral("9"), 500, QStringLiteral("Refused"));
        hideNumber->setOn(!hideNumber->isOn());
        QVERIFY(TestSupport::settle());
        QCOMPARE(hideNumber->getErrorText(), QStringLiteral("Refused\nError Code: 500"));

        // Without the server's sub-session the switches cannot be used.
        for (Zelcor::Sessions::SubSession* subSession : page.fixture.session()->getSubSessions())
            subSession->setState(Zelcor::Sessions::SubSession::None);
        QVERIFY(!callback->isEnabled());
        QVERIFY(!hideNumber->isEnabled());
    }

    void theShortcutIsStoredAndHandedToTheController()
    {
        OutgoingPage page;
        SettingsItem* hotkey = page.item(Id::HighlightCallKeySequence);
        QVERIFY(hotkey);
        QCOMPARE(hotkey->getValues(), OutgoingCallsHandler::shortcutChoices());
        // Nothing was chosen yet: the page offers this shortcut by default and has already stored
        // it.
        QCOMPARE(hotkey->getValue(), QStringLiteral("Ctrl+Shift+C"));
        QCOMPARE(page.userSettings.settings().value(Keys::HighlightCallKeySequence).toString(),
            QStringLiteral("Ctrl+Shift+C"));
        // This desktop takes no system-wide shortcuts, and the page says so.
        QVERIFY(page.item(Id::HighlightCallUnavailable));

        QSignalSpy changed(&page.shortcutDial, &Zelcor::Services::ShortcutDialController::shortcutKeySequenceChanged);
        // The controller is told three times in this test: once for switching on, once for the new
        // sequence and once for switching off.
        page.item(Id::HighlightCall)->setOn(true);
        hotkey->setValue(QStringLiteral("Ctrl+Alt+6"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(page.userSettings.settings().value(Keys::HighlightCallKeySequence).toString(),
            QStringLiteral("Ctrl+Alt+6"));
        QCOMPARE(page.shortcutDial.keySequence(), QStringLiteral("Ctrl+Alt+6"));
        page.item(Id::HighlightCall)->setOn(false);
        QCOMPARE(changed.count(), 3);
        // Switching off takes the sequence away from the controller, so there is nothing left to
        // react to.
        QVERIFY(page.shortcutDial.keySequence().isEmpty());
    }

    void registerNowMakesTheProgramTheCallingApplication()
    {
        OutgoingPage page;
        // An earlier run may have left the registration in the registry, so the test removes it to
        // start from a known state.
        page.fixture.session()->getRegisterCallProtocolHelper()->Unregister();
        // The page was activated once when it was built, before the removal. Activating it again
        // makes it read the registration anew.
        page.provider.pageActiveChanged(true);
        QCOMPARE(page.item(Id::RegisterCallHelpText)->getDescription(),
            QStringLiteral("Velmora is not registered as a calling application."));
        QCOMPARE(page.item(Id::RegisterNow)->getDescription(), QStringLiteral("Register Now"));

        emit page.item(Id::RegisterNow)->clicked();
        QVERIFY(page.fixture.session()->getRegisterCallProtocolHelper()->verifyRegistryEntries());
        QCOMPARE(page.item(Id::RegisterCallHelpText)->getDescription(),
            QStringLiteral("Velmora is registered as a calling application."));
        QCOMPARE(page.item(Id::RegisterNow)->getDescription(), QStringLiteral("Unregister"));

        // The same button now undoes the registration: its action follows the current state, as
        // its text does.
        emit page.item(Id::RegisterNow)->clicked();
        QVERIFY(!page.fixture.session()->getRegisterCallProtocolHelper()->verifyRegistryEntries());
        QCOMPARE(page.item(Id::RegisterNow)->getDescription(), QStringLiteral("Register Now"));
    }

    // The registration is the registry's: the next run of the program (a new session and page)
    // finds it, until Unregister takes it out again.
    void theRegistrationSurvivesARestart()
    {
        const QString registered = QStringLiteral("Velmora is registered as a calling application.");
        {
            // The scope ends the first run: the page and its session are gone before the registry
            // is read.
            OutgoingPage page;
            page.fixture.session()->getRegisterCallProtocolHelper()->Unregister();
            page.provider.pageActiveChanged(true);
            emit page.item(Id::RegisterNow)->clicked();
        }
        // Read directly from the registry and not through the helper, so the entries themselves
        // are proved. The first value names the key with the program's capabilities, and that key
        // in turn names the handler for tel links.
        QCOMPARE(WinApi::RegistrySettings("HKEY_CURRENT_USER\\SOFTWARE\\RegisteredApplications").value("Velmora"),
            QVariant("SOFTWARE\\Velmora\\Capabilities"));
        QCOMPARE(
            WinApi::RegistrySettings("HKEY_CURRENT_USER\\SOFTWARE\\Velmora\\Capabilities").value("URLAssociations/tel"),
            QVariant("Velmora.tel"));
        {
            // A helper of its own, without a session, can know of the registration only from the
            // registry.
            Zelcor::RegisterCallProtocol::RegisterCallProtocolHelper afterRestart;
            QVERIFY(afterRestart.verifyRegistryEntries());
            OutgoingPage page;
            QCOMPARE(page.item(Id::RegisterCallHelpText)->getDescription(), registered);
            QCOMPARE(page.item(Id::RegisterNow)->getDescription(), QStringLiteral("Unregister"));
            // Tests the removal and also leaves the registry without the entry for later tests.
            emit page.item(Id::RegisterNow)->clicked();
        }
        QVERIFY(!WinApi::RegistrySettings("HKEY_CURRENT_USER\\SOFTWARE\\RegisteredApplications").contains("Velmora"));
        // A further new page must find the program unregistered, so the removal lasts beyond a run
        // as well.
        OutgoingPage page;
        QCOMPARE(page.item(Id::RegisterNow)->getDescription(), QStringLiteral("Register Now"));
    }
};

QTEST_MAIN(TestOutgoingCallsHandler)
#include "tst_outgoing_calls_handler.moc"
