// The main window's popup-menu handler over the demo account: the checks of the application's
// actions, the busy-lamp line's popup (its opening sequence, its entries and where a triggered
// entry goes) and the popups of the own header.

#include "bare_menu_actions.h"
#include "menu_entries.h"
#include "session_fixture.h"

#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/presence/presence_state.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace Ids = Zelcor::Configuration::Ids;
using Providers::MenuActionId;

namespace {

// What the handler asked the window to do, in order.
struct OpenedMenus
{
    QStringList steps;
    std::vector<std::unique_ptr<QMenu>> menus;
    QList<QPoint> positions;
    QList<bool> deleteOnClose;
    QList<Utils::Menu::MenuModel*> models;

    // The lambdas hold this struct's address and are connected without a context object, so the
    // struct must stay where it is and the handler must open nothing once it is gone. The tests
    // make it after the handler, as a local variable.
    explicit OpenedMenus(Utils::MenuHandler* handler)
    {
        QObject::connect(handler, &Utils::MenuHandler::aboutToOpenMenu, [this] { steps << "aboutToOpenMenu"; });
        QObject::connect(handler, &Utils::MenuHandler::openMenu,
            [this](QMenu* menu, QPoint pos, bool deleteMenu, Utils::Menu::MenuModel* model) {
                steps << "openMenu";
                // The struct stands in for the window and takes over the menu, whatever the delete
                // flag says. Earlier menus stay alive beside the newest one.
                menus.emplace_back(menu);
                positions << pos;
                deleteOnClose << deleteMenu;
                models << model;
            });
    }
    // The pointer is only lent; the menu is freed together with the struct.
    QMenu* last() const { return menus.empty() ? nullptr : menus.back().get(); }
};

} // namespace

// The session, the factory and the application's actions last for the whole run; the contact
// selection and the handler are new for each test function and each data row. OpenedMenus gathers
// what the handler emits, and the tests read the entries from there, since no window is present to
// show them.
class TestMenuHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }
    void init()
    {
        // The selection has to exist before the handler, which is given its address and hands the
        // same one back from getContactsSource().
        m_Contacts = new Zelcor::Actions::ContactSourceComposite(session()->config(), nullptr);
        // The null before m_Contacts is the place of the active communications source, so these
        // tests work with contacts alone.
        m_Handler = std::make_unique<Utils::MenuHandler>(session(), m_Factory.get(), &m_MenuActions,
            session()->config(), nullptr, m_Contacts, nullptr, nullptr, nullptr);
    }
    void cleanup()
    {
        // The handler holds the address of the selection, so it goes before the selection is
        // deleted.
        m_Handler.reset();
        // The pointer isn't set to null, as init() gives it a new value before the next test uses
        // it.
        delete m_Contacts;
        recorder().clear();
    }
    void cleanupTestCase()
    {
        m_Factory.reset();
        m_Fixture.stop();
    }

    void createsItsOwnHelpers()
    {
        QVERIFY(m_Handler->getTextFieldActionsHandler());
        // Being a child of the handler, the text field handler is freed with it by Qt.
        QCOMPARE(m_Handler->getTextFieldActionsHandler()->parent(), m_Handler.get());
        QVERIFY(m_Handler->getCoreActionsProvider());
        QCOMPARE(m_Handler->getContacts().data(), session()->contactsManager().data());
        QCOMPARE(m_Handler->getContactsSource(), m_Contacts);
        // The cast brings both sides to the same type, which QCOMPARE needs for comparing
        // pointers.
        QCOMPARE(m_Handler->getActionProvider(), static_cast<Providers::MenuActionProvider*>(&m_MenuActions));
    }

    void setActionCheckedChecksWhatTheApplicationHolds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("checked");
        // Always on Top comes with both values, so a handler that ignored the flag would fail one
        // of the two rows.
        QTest::newRow("sort by first name on") << int(MenuActionId::ActionContactSortByFirstName) << true;
        QTest::newRow("always on top off") << int(MenuActionId::ActionAlwaysOnTop) << false;
        QTest::newRow("always on top on") << int(MenuActionId::ActionAlwaysOnTop) << true;
    }
    void setActionCheckedChecksWhatTheApplicationHolds()
    {
        QFETCH(int, id);
        QFETCH(bool, checked);
        QAction* action = m_MenuActions.getAction(MenuActionId(id));
        // The action starts out not checkable, so the check for isCheckable() passes only if the
        // handler turned that on.
        action->setCheckable(false);
        action->setChecked(!checked);
        m_Handler->setActionChecked(id, checked);
        QVERIFY(action->isCheckable());
        QCOMPARE(action->isChecked(), checked);
    }

    void setActionCheckedIgnoresAnActionTheApplicationLacks()
    {
        // MenuActionCount serves as an id without an action; the next line makes sure of that.
        const int unknown = int(MenuActionId::MenuActionCount);
        QVERIFY(!m_MenuActions.getAction(MenuActionId(unknown)));
        m_Handler->setActionChecked(unknown, true);
        // This second handler has no provider of application actions at all. There is no result to
        // compare: the test passes when both calls return quietly.
        Utils::MenuHandler withoutActions(
            session(), m_Factory.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        withoutActions.setActionChecked(int(MenuActionId::ActionAlwaysOnTop), true);
    }

    void acceptedActionsDifferOnlyInSharingAndContactActions()
    {
        // The flag picks the list: false for contacts, true for active communications. Id 7 must
        // be only in the second, the ids in the loop only in the first.
        const QList<int> contacts = Utils::MenuHandler::acceptedActionIds(false);
        const QList<int> activeComms = Utils::MenuHandler::acceptedActionIds(true);
        QVERIFY(activeComms.contains(7));
        QVERIFY(!contacts.contains(7));
        for (int id : { 1, 2, 6, 10, 12, 15, 16, 17, 21, 22, 24 }) {
            // The id is passed as the message, so that a failure tells which round of the loop it
            // came from.
            QVERIFY2(contacts.contains(id), qPrintable(QString::number(id)));
            QVERIFY2(!activeComms.contains(id), qPrintable(QString::number(id)));
        }
    }

    void blfPopupOffersTheLinesActionsAndForwardsTheTriggeredOnce()
    {
        Zelcor::Contacts::IContact* line = callableContact();
        QVERIFY(line);
        OpenedMenus opened(m_Handler.get());
        int commActions = 0;
        int menuActions = 0;
        // Keeps the address of the source sent with the signal, to be compared with the line at
        // the end.
        Zelcor::Actions::Source* triggeredOn = nullptr;
        connect(m_Handler.get(), &Utils::MenuHandler::commActionTriggered, this,
            [&](Zelcor::Actions::ActionData&) { ++commActions; });
        connect(m_Handler.get(), &Utils::MenuHandler::menuActionTriggered, this,
            [&](Zelcor::Actions::ActionData&, Zelcor::Actions::Source& source) {
                ++menuActions;
                triggeredOn = &source;
            });

        // The popup is opened twice on purpose: if the forwarding of the first opening were still
        // connected, the single trigger below would be counted twice.
        m_Handler->showBlfContactMenu(line);
        m_Handler->showBlfContactMenu(line);
        // The announcement has to come before each opening, not just before the first.
        QCOMPARE(opened.steps, (QStringList { "aboutToOpenMenu", "openMenu", "aboutToOpenMenu", "openMenu" }));
        QCOMPARE(opened.positions.last(), QPoint(0, 0));
        QCOMPARE(opened.deleteOnClose.last(), true);
        QCOMPARE(opened.models.last(), nullptr);
        // The line itself becomes the source of the core actions, without passing through the
        // contact selection.
        QCOMPARE(m_Handler->getCoreActionsProvider()->getActionSource(), static_cast<Zelcor::Actions::Source*>(line));
        const QStringList entries = menuEntries(opened.last());
        QVERIFY2(entries.contains(QStringLiteral("menu:Call")) && entries.contains(QStringLiteral("View Profile")),
            qPrintable(entries.join(", ")));

        QAction* profile = menuEntry(opened.last(), QStringLiteral("View Profile"));
        QVERIFY(profile->isEnabled());
        // Triggered in the second popup while the first is still alive in OpenedMenus, so entries
        // left over from the first could still react.
        profile->trigger();
        const QList<Zelcor::Simulation::RecordedRequest> triggered
            = recorder().requests(QStringLiteral("action triggered"));
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().details.value(QStringLiteral("id")).toInt(), 18);
        // Both signals are expected for the one trigger, once each, and the service gets one
        // request.
        QCOMPARE(commActions, 1);
        QCOMPARE(menuActions, 1);
        QCOMPARE(triggeredOn, static_cast<Zelcor::Actions::Source*>(line));
    }

    void blfPopupOfNoContactOpensNothing()
    {
        OpenedMenus opened(m_Handler.get());
        // A plain QObject stands for something that is no contact. Neither it nor null may bring
        // even the announcement, which the empty list of steps covers.
        QObject notAContact;
        m_Handler->showBlfContactMenu(&notAContact);
        m_Handler->showBlfContactMenu(nullptr);
        QVERIFY(opened.steps.isEmpty());
    }

    void newTabPopupOffersNewChatWithGroupMessaging_data()
    {
        // New Chat needs both settings: the second row has chat without group messaging, the third
        // has it the other way round, and neither offers the entry. The invitation follows the
        // visibility of the application's own action; New Contact and New Group are in each row.
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("groupMessaging");
        QTest::addColumn<bool>("invitationVisible");
        QTest::addColumn<QStringList>("entries");
        const QString chat = QStringLiteral("New Chat");
        const QString contact = QStringLiteral("New Contact");
        const QString group = QStringLiteral("New Group");
        const QString invitation = QStringLiteral("New My Room Invitation");
        QTest::newRow("everything") << true << true << true << QStringList { chat, contact, group, invitation };
        QTest::newRow("no group messaging") << true << false << true << QStringList { contact, group, invitation };
        QTest::newRow("no chat") << false << true << false << QStringList { contact, group };
    }
    void newTabPopupOffersNewChatWithGroupMessaging()
    {
        QFETCH(bool, chat);
        QFETCH(bool, groupMessaging);
        QFETCH(bool, invitationVisible);
        QFETCH(QStringList, entries);
        Zelcor::Configuration::Config* config = session()->config();
        // The configuration belongs to the session shared by the tests, so the values found are
        // kept to be put back.
        const QVariant chatBefore = config->value(Ids::ChatEnabled);
        const QVariant groupBefore = config->value(Ids::GroupMessagingEnabled);
        config->setValue(Ids::ChatEnabled, chat);
        config->setValue(Ids::GroupMessagingEnabled, groupMessaging);
        QAction* invitationAction = m_MenuActions.getAction(MenuActionId::ActionNewMyRoomInvitation);
        // The action outlives the row, so each row sets the visibility itself and doesn't rely on
        // the one before.
        invitationAction->setVisible(invitationVisible);
        QSignalSpy invited(invitationAction, &QAction::triggered);
        OpenedMenus opened(m_Handler.get());
        QSignalSpy newChat(m_Handler.get(), &Utils::MenuHandler::newChatTriggered);
        QSignalSpy newContact(m_Handler.get(), &Utils::MenuHandler::newContactTriggered);
        QSignalSpy newGroup(m_Handler.get(), &Utils::MenuHandler::addGroupTriggered);

        m_Handler->showNewTabButtonMenu();
        // Put back before the first check, because a failing check leaves the function at once.
        config->setValue(Ids::ChatEnabled, chatBefore);
        config->setValue(Ids::GroupMessagingEnabled, groupBefore);
        QCOMPARE(opened.steps, (QStringList { "aboutToOpenMenu", "openMenu" }));
        QCOMPARE(menuEntries(opened.last()), entries);
        // Each entry is triggered once, so the counts below show both that an entry reaches its
        // signal and that no entry sets off another's.
        for (QAction* action : opened.last()->actions())
            action->trigger();
        QCOMPARE(newChat.count(), entries.contains(QStringLiteral("New Chat")) ? 1 : 0);
        QCOMPARE(newContact.count(), 1);
        QCOMPARE(newGroup.count(), 1);
        // The invitation has no signal of the handler here; its entry must end at the
        // application's action.
        QCOMPARE(invited.count(), invitationVisible ? 1 : 0);
    }

    void ownPopupChangesOrClearsThePhotoOnlyWhileOnline()
    {
        // Contact 0 is taken as the user's own here, and its presence decides whether the photo
        // entries are enabled.
        Zelcor::Presence::PresenceData* own = session()->contactsManager()->getContact(0)->getPresenceData();
        QVERIFY(own);
        // The account may still be coming online, so the check waits for it with the event loop
        // running.
        QTRY_VERIFY(own->online());
        OpenedMenus opened(m_Handler.get());
        QSignalSpy change(m_Handler.get(), &Utils::MenuHandler::changeAvatarTriggered);
        QSignalSpy clear(m_Handler.get(), &Utils::MenuHandler::clearAvatarTriggered);

        m_Handler->showOwnContactMenu(false);
        QCOMPARE(opened.steps, (QStringList { "aboutToOpenMenu", "openMenu" }));
        QCOMPARE(menuEntries(opened.last()),
            (QStringList { QStringLiteral("Change Profile Photo"), QStringLiteral("Clear Profile Photo") }));
        // A disabled QAction ignores trigger(), so the counts below also show that the entries
        // were enabled.
        menuEntry(opened.last(), QStringLiteral("Change Profile Photo"))->trigger();
        menuEntry(opened.last(), QStringLiteral("Clear Profile Photo"))->trigger();
        QCOMPARE(change.count(), 1);
        QCOMPARE(clear.count(), 1);

        const int state = own->internalPresence();
        // The user is offline just while the second popup is made. The state is put back before
        // the checks, so a failure doesn't leave the next test with an offline account.
        own->setInternalPresence(Zelcor::Presence::PresenceState::Offline);
        m_Handler->showOwnContactMenu(false);
        own->setInternalPresence(state);
        for (QAction* action : opened.last()->actions())
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Simulation::Recorder& recorder() const { return *m_Fixture.recorder(); }
    // A roster contact with a number to call.
    Zelcor::Contacts::IContact* callableContact() const
    {
        // Takes the first contact of the list with a call address. Null means that the demo
        // account has none, which the caller turns into a failed check.
        for (Zelcor::Contacts::IContact* contact : session()->contactsManager()->contactList())
            if (!contact->callAddress().isEmpty())
                return contact;
        return nullptr;
    }

    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
    // Held by value and shared by the tests. It is declared before the handler, which is given its
    // address, so it is destroyed after it.
    TestSupport::BareMenuActions m_MenuActions;
    // Owned by the test: made in init() and deleted in cleanup(), after the handler.
    Zelcor::Actions::ContactSourceComposite* m_Contacts = nullptr;
    std::unique_ptr<Utils::MenuHandler> m_Handler;
};

QTEST_MAIN(TestMenuHandler)
#include "tst_menu_handler.moc"
