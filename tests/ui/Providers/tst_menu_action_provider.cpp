// The application's menu actions over the signed-in demo account: their texts, what the session
// shows, the park-retrieve and guest-link rules, the links to the core actions, the actions and
// settings menus and the "Sort Contacts" menu.

#include "Providers/menu_action_provider_win.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "log_file.h"
#include "menu_entries.h"
#include "session_fixture.h"
#include "user_settings_folder.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/services/call_center_agent_handler.h"
#include "zelcor/services/xmpp/xmpp_guest_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <memory>

using Providers::MenuActionId;
namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Looks only at the menu's direct entries, not inside nested submenus, and returns the first one
// whose title matches exactly. The result is null when there is no such submenu, and the menu
// itself must not be null.
QMenu* subMenu(const QMenu* menu, const QString& title)
{
    for (const QAction* action : menu->actions()) {
        if (action->menu() && action->menu()->title() == title)
            return action->menu();
    }
    return nullptr;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row has its own signed-in
// session and its own provider. The tests follow one pattern: write configuration values or user
// settings, call updateSessionActions() so that the provider takes them over, then read the
// actions back or build a menu from them.
class TestMenuActionProvider : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Must come before the session starts and the provider is made, so that values stored by
        // an earlier row are not picked up. The "nothing stored" row of sortContactsChecks depends
        // on this.
        m_UserSettings.clear();
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        m_Provider = std::make_unique<Providers::MenuActionProviderWin>();
    }
    void cleanup()
    {
        // The provider was handed the session by the tests, so it is destroyed while that session
        // still exists.
        m_Provider.reset();
        m_Fixture.endSession();
    }

    void textsOfTheActions_data()
    {
        const QString app = QCoreApplication::applicationName();
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        // The position in this list is the numeric MenuActionId, so the order must match the enum.
        // There are 29 texts for the ids 0 to 28; positions 7 and 8 read the same because both
        // retrieve actions carry that text here. An action added in the middle of the enum needs
        // its text at the same place.
        const QStringList texts = { "&About " + app, "&Options...", "Call Ce&nter", "Incoming Calls", "Outgoing Calls",
            "Open Application", "Add to Contacts", "&Retrieve Parked Call", "&Retrieve Parked Call", "&Pull Call",
            "Sort by First Name", "Sort by Last Name", "Show Offline Contacts", "Show Profile Photos", "&Sign Out",
            "Exit", "&Help", "Update Emergency Address", "Always on Top", "New &Invitation", "Copy &Guest Link",
            "&Email Guest Link", "Generate &New Guest Link", "Require only &guests to request access",
            "Require &everyone to request access", "Allow everyone to &join automatically",
            "Accept All Pending Participants", "Decline All Pending Participants", "&Test Call" };
        // The row is named after the id, so a failure in row "9" points at the action expected to
        // read "&Pull Call".
        for (int id = 0; id < texts.size(); ++id)
            QTest::addRow("%d", id) << id << texts.at(id);
    }
    void textsOfTheActions()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        // Before a session every action is shown, so both retrieve actions count as shown: the
        // session below hides the server's one.
        m_Fixture.session()->config()->setValue(Ids::CallFromPhoneEnabled, false);
        m_Provider->updateSessionActions(m_Fixture.session());
        QCOMPARE(m_Provider->getAction(MenuActionId(id))->text(), text);
    }

    void unknownActionHasNoText()
    {
        TestSupport::LogFile log;
        // 29 is the first number after the last known id, 28. An unknown id gives an empty text
        // and a log record that names the number, and the lookup of the action below gives null.
        QVERIFY(m_Provider->getActionText(29).isEmpty());
        QVERIFY(!m_Provider->getAction(MenuActionId::MenuActionCount));
        QVERIFY(log.contains(QStringLiteral("no such action: 29")));
    }

    // Which park-retrieve entries the session shows, what they read and where a menu puts them.
    void parkRetrieveEntries_data()
    {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("retrieve");
        QTest::addColumn<bool>("fromPhone");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("subMenu");
        const QString app = QCoreApplication::applicationName();
        // In the expected lists "-" stands for a separator and "menu:" precedes the title of a
        // submenu. With all three flags true both retrieve actions are visible, so they move into
        // a submenu where their texts tell them apart.
        QTest::newRow("both") << true << true << true << QStringList { "&Pull Call", "menu:Retrieve Parked Call", "-" }
                              << QStringList { "With " + app, "With Phone" };
        // Only one retrieve action is visible here, so no submenu is built and both entries stand
        // directly in the menu. The list names both because the hidden action is still added to
        // the menu; it is merely not shown.
        QTest::newRow("only the program's")
            << true << true << false
            << QStringList { "&Pull Call", "&Retrieve Parked Call", "&Retrieve Parked Call", "-" } << QStringList();
        // With retrieve off both actions are hidden, whatever the other two flags say, and the
        // flat layout is used again.
        QTest::newRow("retrieve not offered")
            << true << false << true
            << QStringList { "&Pull Call", "&Retrieve Parked Call", "&Retrieve Parked Call", "-" } << QStringList();
    }
    void parkRetrieveEntries()
    {
        QFETCH(bool, audio);
        QFETCH(bool, retrieve);
        QFETCH(bool, fromPhone);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, subMenu);
        Zelcor::Configuration::Config* config = m_Fixture.session()->config();
        config->setValue(Ids::AudioCallsEnabled, audio);
        config->setValue(Ids::CallParkRetrieveEnabled, retrieve);
        config->setValue(Ids::CallFromPhoneEnabled, fromPhone);
        // The same in every row, so that the rows differ in nothing but the three flags under
        // test.
        config->setValue(Ids::CallPullEnabled, true);
        // The configuration has to be complete before this call, since the visibility and the
        // shortcuts checked below are worked out from it.
        m_Provider->updateSessionActions(m_Fixture.session());
        QAction* sip = m_Provider->getAction(MenuActionId::ActionCallParkRetrieveSIP);
        QAction* qvi = m_Provider->getAction(MenuActionId::ActionCallParkRetrieveQVI);
        // Each entry needs the common retrieve flag and a flag of its own. In the row "only the
        // program's" this gives true && true for the first action and false && true for the
        // second, so one is shown and the other hidden.
        QCOMPARE(sip->isVisible(), audio && retrieve);
        QCOMPARE(qvi->isVisible(), fromPhone && retrieve);

        QMenu built;
        m_Provider->getCallPullAndParkMenuItems(&built, nullptr);
        QCOMPARE(menuEntries(&built), menu);
        // The rows without a submenu leave the list empty and skip this check. The leading :: is
        // needed because the local QStringList subMenu hides the helper function of the same name.
        if (!subMenu.isEmpty())
            QCOMPARE(menuEntries(::subMenu(&built, QStringLiteral("Retrieve Parked Call"))), subMenu);
        // The shortcut sits on the program's entry, or on the server's when that is the only one.
        const QKeySequence retrieveKeys
            = Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sRetrieveParkedCall);
        // This action keeps the shortcut in all three rows, even in the one where it is hidden.
        QCOMPARE(sip->shortcut(), retrieveKeys);
        // The second action has the shortcut exactly while the first is hidden. Two visible,
        // enabled actions with the same keys would be ambiguous to Qt, and neither would be
        // triggered.
        QCOMPARE(qvi->shortcut().isEmpty(), sip->isVisible());
    }

    // The test emits the guest handler's signals itself instead of waiting for a server, and
    // checks the actions right after each one, so the provider has to react within the emit. It
    // must have been given the session first, as updateSessionActions() comes before the signals.
    void guestLinksWaitForTheHandler()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_Fixture.session();
        Zelcor::Services::Xmpp::XmppGuestHandler* guests = session->guestHandler();
        QVERIFY(guests);
        m_Provider->updateSessionActions(session);
        const MenuActionId links[] = { MenuActionId::ActionCopyGuestLink, MenuActionId::ActionEmailGuestLink,
            MenuActionId::ActionResetGuestLink };
        // The links start visible but disabled: the session offers the feature, yet there is no
        // link to copy or send.
        for (MenuActionId id : links) {
            QVERIFY(m_Provider->getAction(id)->isVisible());
            QVERIFY(!m_Provider->getAction(id)->isEnabled());
        }
        // A generated link is enough for copying and mailing it. Resetting it stays disabled until
        // the handler enables the feature actions with the next signal.
        emit guests->invitationGenerated(QString(), QStringLiteral("https://example.invalid/guest"));
        QVERIFY(m_Provider->getAction(MenuActionId::ActionCopyGuestLink)->isEnabled());
        QVERIFY(m_Provider->getAction(MenuActionId::ActionEmailGuestLink)->isEnabled());
        QVERIFY(!m_Provider->getAction(MenuActionId::ActionResetGuestLink)->isEnabled());
        emit guests->enableFeatureActions(true);
        QVERIFY(m_Provider->getAction(MenuActionId::ActionResetGuestLink)->isEnabled());
        // Withdrawing the feature disables all three, including the two that the generated link
        // had enabled.
        emit guests->enableFeatureActions(false);
        for (MenuActionId id : links)
            QVERIFY(!m_Provider->getAction(id)->isEnabled());
    }

    void sessionDecidesWhatIsShown()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_Fixture.session();
        Zelcor::Configuration::Config* config = session->config();
        // All three values are set before the two update calls, which apply them to the actions.
        // Each one is matched by a visibility check below.
        config->setValue(Ids::TestCallEnabled, false);
        config->setValue(Ids::EmergencyAddressUpdateOffered, true);
        config->setValue(Ids::XmppEnabled, false);
        m_Provider->updateSessionActions(session);
        m_Provider->updateContactListActions(session);
        QVERIFY(!m_Provider->getAction(MenuActionId::ActionTestCall)->isVisible());
        QVERIFY(m_Provider->getAction(MenuActionId::ActionUpdateEmergencyAddress)->isVisible());
        // Without XMPP the entries for offline contacts and profile photos disappear, while
        // sorting by name stays because it is still shown.
        QVERIFY(!m_Provider->getAction(MenuActionId::ActionContactShowOfflineContacts)->isVisible());
        QVERIFY(!m_Provider->getAction(MenuActionId::ActionContactShowProfilePhotos)->isVisible());
        QVERIFY(m_Provider->getAction(MenuActionId::ActionContactSortByLastName)->isVisible());

        // The call centre entry follows the agent's assignment, answered by the server by now.
        QAction* callCentre = m_Provider->getAction(MenuActionId::ActionCallCenterQueues);
        Zelcor::Services::CallCenterAgentHandler* agent = session->callCenterAgentHandler();
        // The assignment has to be true at the start; otherwise the entry would be hidden already
        // and the signal below would prove nothing.
        QVERIFY(agent && agent->isServiceAssigned());
        QVERIFY(callCentre->isVisible());
        // The signal alone hides the entry, with no further call of updateSessionActions().
        emit agent->callCenterServiceAssigned(false);
        QVERIFY(!callCentre->isVisible());
    }

    void moderatedRoomChoice_data()
    {
        QTest::addColumn<bool>("allLocked");
        QTest::addColumn<bool>("guestLocked");
        QTest::addColumn<int>("checked");
        // Both flags are true here and the choice for everyone wins, so the first flag takes
        // precedence over the second. Guests alone need false and true, and two false flags mean
        // that nobody is held back.
        QTest::newRow("everyone") << true << true << int(MenuActionId::ActionModeratedRoomLockedForAll);
        QTest::newRow("guests") << false << true << int(MenuActionId::ActionModeratedRoomLockedForGuest);
        QTest::newRow("open") << false << false << int(MenuActionId::ActionModeratedRoomNotLocked);
    }
    void moderatedRoomChoice()
    {
        QFETCH(bool, allLocked);
        QFETCH(bool, guestLocked);
        QFETCH(int, checked);
        const MenuActionId choices[] = { MenuActionId::ActionModeratedRoomLockedForGuest,
            MenuActionId::ActionModeratedRoomLockedForAll, MenuActionId::ActionModeratedRoomNotLocked };
        // Brings the three actions into a known state: checkable, so that they can carry a check
        // mark, and disabled, so that the enabled state found below can only come from the
        // provider's answer to the setting.
        for (MenuActionId id : choices) {
            m_Provider->getAction(id)->setCheckable(true);
            m_Provider->getAction(id)->setEnabled(false);
        }
        m_Provider->moderatedMyRoomSettingReady(allLocked, guestLocked);
        for (MenuActionId id : choices) {
            QVERIFY(m_Provider->getAction(id)->isEnabled());
            // Checks all three choices, so the two that were not selected must be unchecked as
            // well. For false and true only the guests' action compares as true.
            QCOMPARE(m_Provider->getAction(id)->isChecked(), int(id) == checked);
        }
    }

    // The linked actions run their core action and are enabled as the core action is.
    void linkedActionsRunTheCoreActions()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_Fixture.session();
        // The test call has to be offered before the factory and the links are made, because the
        // check after initialize() expects its action to be enabled.
        session->config()->setValue(Ids::TestCallEnabled, true);
        Providers::Factory factory(session, session->contactsManager(), nullptr);
        m_Provider->updateSessionActions(session);
        m_Provider->initialize(&factory);
        QAction* testCall = m_Provider->getAction(MenuActionId::ActionTestCall);
        QVERIFY(testCall->isEnabled());
        // Not offered by the core library: linked, but disabled until the guest handler says so.
        QVERIFY(!m_Provider->getAction(MenuActionId::ActionCopyGuestLink)->isEnabled());

        // Triggering the menu's QAction must reach the linked core action, which the recorder
        // notes as a request with the action's id. Exactly one record shows that the link is made
        // once and not twice.
        testCall->trigger();
        const QList<Zelcor::Simulation::RecordedRequest> triggered
            = m_Fixture.recorder()->requests(QStringLiteral("action triggered"));
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().details.value(QStringLiteral("id")).toInt(), int(Zelcor::Actions::Action::TestCall));

        // A second session's factory replaces the links; the first one's provider goes.
        Providers::Factory second(session, session->contactsManager(), nullptr);
        // Linking again has to drop the earlier core provider at once: the search through the
        // children directly afterwards finds one, not two.
        m_Provider->initialize(&second);
        QCOMPARE(m_Provider->findChildren<Zelcor::Actions::Provider*>().size(), 1);
    }

    void actionsMenuOrderAndLifetime()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_Fixture.session();
        // Leaves a single visible retrieve action, so the two entries are expected directly in the
        // menu and not in a submenu, as in the row "only the program's" above.
        session->config()->setValue(Ids::CallFromPhoneEnabled, false);
        session->config()->setValue(Ids::CallPullEnabled, true);
        m_Provider->updateSessionActions(session);
        m_Provider->updateContactListActions(session);

        // The QPointer turns null when the menu is deleted, which is how the end of this test sees
        // that it has gone. The menu has no parent that would delete it.
        QPointer<QMenu> menu = m_Provider->getActionsMenu();
        QVERIFY(menu);
        QVERIFY(!menu->parent());
        const QString app = QCoreApplication::applicationName();
        // The parentheses around the list are needed: without them the preprocessor would take the
        // commas inside the braces as separators between macro arguments.
        QCOMPARE(menuEntries(menu),
            (QStringList { "&Pull Call", "&Retrieve Parked Call", "&Retrieve Parked Call", "-", "menu:Sort Contacts",
                "Incoming Calls", "Outgoing Calls", "&Options...", "Call Ce&nter", "Update Emergency Address", "-",
                "Always on Top", "-", "&About " + app, "&Help", "-", "&Sign Out", "Exit" }));
        QCOMPARE(menuEntries(subMenu(menu, QStringLiteral("Sort Contacts"))),
            (QStringList {
                "Sort by First Name", "Sort by Last Name", "-", "Show Offline Contacts", "Show Profile Photos" }));

        // Shown once: it goes when it hides.
        menu->popup(QPoint(10, 10));
        // The menu has to be on screen before it is hidden, since hiding is what ends its life.
        // The retrying check after hide() keeps the event loop running until the deletion has
        // happened.
        QVERIFY(QTest::qWaitForWindowExposed(menu.data()));
        menu->hide();
        QTRY_VERIFY(!menu);

        // The settings menu stays with its caller and starts with the test call.
        std::unique_ptr<QMenu> settings(m_Provider->getSettingsMenu());
        const QStringList settingsEntries = menuEntries(settings.get());
        // mid(4, 3) takes the entries with the indexes 4, 5 and 6; the four before them are not
        // compared here.
        QCOMPARE(settingsEntries.mid(4, 3), (QStringList { "menu:Sort Contacts", "-", "&Test Call" }));
    }

    // The checks follow the user's settings; a menu without parent goes when it hides.
    void sortContactsChecks_data()
    {
        // An invalid QVariant means that the key is not stored at all, which differs from storing
        // false. The checks are in menu order: first name, last name, offline contacts, profile
        // photos.
        QTest::addColumn<QVariant>("sortField");
        QTest::addColumn<QVariant>("offline");
        QTest::addColumn<QVariant>("photos");
        QTest::addColumn<QList<bool>>("checks");
        // These are the defaults: sorted by first name, offline contacts shown, photos not shown.
        QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant()
                                        << QList<bool> { true, false, true, false };
        QTest::newRow("last name") << QVariant("last name") << QVariant(false) << QVariant(true)
                                   << QList<bool> { false, true, false, true };
        QTest::newRow("first name") << QVariant("first name") << QVariant(true) << QVariant(false)
                                    << QList<bool> { true, false, true, false };
    }
    void sortContactsChecks()
    {
        QFETCH(QVariant, sortField);
        QFETCH(QVariant, offline);
        QFETCH(QVariant, photos);
        QFETCH(QList<bool>, checks);
        Zelcor::Setting::Settings settings = m_UserSettings.settings();
        // Each key is written only if the row has a value for it, so that the row without values
        // really tests the defaults.
        if (sortField.isValid())
            settings.setValue(Keys::PrimarySortField, sortField);
        if (offline.isValid())
            settings.setValue(Keys::ShowOfflineContacts, offline);
        if (photos.isValid())
            settings.setValue(Keys::ShowProfilePictures, photos);
        // Comes after the settings are written, so that the check marks built into the menu below
        // reflect them.
        m_Provider->updateSessionActions(m_Fixture.session());

        QPointer<QMenu> menu = m_Provider->getSortContactsMenuItems(nullptr, nullptr);
        QCOMPARE(menu->title(), QStringLiteral("Sort Contacts"));
        QList<bool> checked;
        for (const QAction* action : menu->actions()) {
            // The separator between the two groups has no check state, so the five entries give
            // four values to compare.
            if (!action->isSeparator()) {
                QVERIFY(action->isCheckable());
                checked << action->isChecked();
            }
        }
        QCOMPARE(checked, checks);
        menu->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(menu.data()));
        menu->hide();
        QTRY_VERIFY(!menu);
    }

private:
    // Members are destroyed in reverse order: the provider first, then the session, and the
    // settings folder last, so it outlasts both of its users.
    TestSupport::UserSettingsFolder m_UserSettings;
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::MenuActionProvider> m_Provider;
};

// Supplies main() with the application object that menus and actions need. As the class uses
// Q_OBJECT inside a .cpp file, the moc output has to be included after it.
QTEST_MAIN(TestMenuActionProvider)
#include "tst_menu_action_provider.moc"
