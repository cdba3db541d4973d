// The main window's popups over the demo account: the contact popup with its group sub-menus,
// several contacts, groups, the search field, the history and voicemail entries, the history
// buttons and My Room, and where their entries go.

#include "bare_menu_actions.h"
#include "created_sessions.h"
#include "menu_entries.h"
#include "session_fixture.h"

#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/timeline.h"
#include "zelcor/models/timeline_entry_voice_mail.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/recorder.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace Ids = Zelcor::Configuration::Ids;
using Utils::MenuHandler;
using Zelcor::Contacts::IContact;
using Zelcor::Contacts::IGroup;
using Zelcor::Models::TimelineEntryVoiceMail;

namespace {

// The entries from the first separator on: what follows the program's own history entries.
QStringList untilCoreActions(const QStringList& entries)
{
    // Gives the leading entries up to and including the first "-". For Play, Delete, "-", Call it
    // gives Play, Delete and "-"; a list without a separator comes back whole.
    const int separator = entries.indexOf(QStringLiteral("-"));
    return separator < 0 ? entries : QStringList(entries.mid(0, separator + 1));
}

} // namespace

// The session, the factory, the timeline and the application's actions last for the whole run;
// both selections and the handler are new for each test function and each data row. A test fills a
// selection, asks the handler for a popup and reads the menu that the openMenu signal brought into
// m_Menus.
class TestMenuHandlerPopups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        m_Timeline = std::make_unique<Zelcor::Models::Timeline>(
            session(), contacts(), Zelcor::Models::Timeline::FullVisualVoiceMail, true);
        // The history arrives some time after the timeline is made. Waiting here lets the tests
        // look up entries later without waiting themselves.
        QTRY_VERIFY(m_Timeline->entry(QStringLiteral("voicemail:1")));
    }
    void init()
    {
        // Both selections are made before the handler, which gets their bare addresses and leaves
        // them in the ownership of the test.
        m_Contacts = std::make_unique<Zelcor::Actions::ContactSourceComposite>(session()->config());
        m_ActiveComms = std::make_unique<Zelcor::Actions::ActiveCommsSourceComposite>(session()->config(), QString());
        m_Handler = std::make_unique<MenuHandler>(session(), m_Factory.get(), &m_MenuActions, session()->config(),
            m_ActiveComms.get(), m_Contacts.get(), nullptr, nullptr, nullptr);
        // The test takes over each menu, as the window would. The connection ends with the
        // handler, so a new one in the next init() doesn't bring menus in twice.
        connect(m_Handler.get(), &MenuHandler::openMenu, this,
            [this](QMenu* menu, QPoint, bool, Utils::Menu::MenuModel*) { m_Menus.emplace_back(menu); });
    }
    void cleanup()
    {
        // First the handler, so that it opens nothing more, then the menus, then the selections
        // they were made from. A selection that a test already destroyed is simply null here, and
        // reset() does nothing.
        m_Handler.reset();
        m_Menus.clear();
        m_Contacts.reset();
        m_ActiveComms.reset();
        // The read-only mode lives in the session's contacts, so it would reach the next test if a
        // check failed while it was on.
        contacts()->setReadOnlyMode(false);
        recorder().clear();
    }
    void cleanupTestCase()
    {
        // The timeline and the factory were built from the session, so they go before the fixture
        // stops it.
        m_Timeline.reset();
        m_Factory.reset();
        m_Fixture.stop();
    }

    void oneContactGetsItsGroupSubMenusBeforeViewProfile()
    {
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        m_Contacts->addSource(bruno);
        m_Handler->showPopupMenu();
        const QStringList entries = menuEntries(last());
        const int profile = entries.indexOf(QStringLiteral("View Profile"));
        // Fails for a missing View Profile too, where indexOf() gives -1, and keeps the slice
        // below inside the list: with View Profile at 6 it takes the entries 3, 4 and 5.
        QVERIFY2(profile >= 3, qPrintable(entries.join(", ")));
        QCOMPARE(entries.mid(profile - 3, 3),
            (QStringList {
                QStringLiteral("menu:Add to Group"), QStringLiteral("menu:Remove from Group"), QStringLiteral("-") }));
        QVERIFY2(entries.contains(QStringLiteral("Chat")) && entries.contains(QStringLiteral("menu:Call")),
            qPrintable(entries.join(", ")));
        QStringList member;
        QStringList other;
        // Each group lands in just one of the two lists, so the sub-menus must share out the
        // groups between them with none left out or named twice. The comparison also holds them to
        // the order of groupList().
        for (IGroup* group : contacts()->groupList(false))
            (bruno->isInGroup(group->getId()) ? member : other) << group->getName();
        QCOMPARE(subMenuEntries(last(), QStringLiteral("Remove from Group")), member);
        QCOMPARE(subMenuEntries(last(), QStringLiteral("Add to Group")), other);
    }

    void addToGroupReachesTheServiceAndStays()
    {
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        // The loop runs to its end, so the target is the last group Bruno is not in. The check
        // after it fails if he is in all of them.
        IGroup* target = nullptr;
        for (IGroup* group : contacts()->groupList(false))
            if (!bruno->isInGroup(group->getId()))
                target = group;
        QVERIFY(target);
        m_Contacts->addSource(bruno);
        m_Handler->showPopupMenu();
        QAction* add = subMenuEntry(last(), QStringLiteral("Add to Group"), target->getName());
        QVERIFY(add);
        // The entry carries a list of contact ids even for a single contact.
        QCOMPARE(add->property("CONTACT_ID").value<QList<int>>(), QList<int> { bruno->id() });
        add->trigger();
        // The membership changes only after the service has answered, so the check waits for it.
        QTRY_VERIFY(bruno->isInGroup(target->getId()));
        QCOMPARE(recorder().requests(QStringLiteral("contact added to group")).size(), 1);
        // Taken out again through the other sub-menu, for the other tests.
        m_Handler->showPopupMenu();
        // This needs the popup just opened: the first one was made before the change and offered
        // the target group under Add to Group.
        QAction* remove = subMenuEntry(last(), QStringLiteral("Remove from Group"), target->getName());
        QVERIFY(remove);
        remove->trigger();
        // Waits for the removal as well, so the next test doesn't start while it is still on its
        // way.
        QTRY_VERIFY(!bruno->isInGroup(target->getId()));
    }

    void severalContactsShareTheirCommonGroups()
    {
        IContact* alice = contact(QStringLiteral("alice.martin"));
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        m_Contacts->addSources({ alice, bruno });
        QSignalSpy added(m_Handler.get(), &MenuHandler::addContactsToGroup);
        QSignalSpy deleted(m_Handler.get(), &MenuHandler::removeContactsTriggered);
        m_Handler->showPopupMenu();
        const QStringList entries = menuEntries(last());
        QVERIFY2(entries.contains(QStringLiteral("Delete Contacts")), qPrintable(entries.join(", ")));
        QStringList common;
        QStringList other;
        // A group counts as common only when both contacts are in it. If Alice is in A and B and
        // Bruno just in B, Remove from Group offers B and Add to Group offers A, where Bruno is
        // still missing.
        for (IGroup* group : contacts()->groupList(false))
            (alice->isInGroup(group->getId()) && bruno->isInGroup(group->getId()) ? common : other) << group->getName();
        QCOMPARE(subMenuEntries(last(), QStringLiteral("Remove from Group")), common);
        QCOMPARE(subMenuEntries(last(), QStringLiteral("Add to Group")), other);
        // A built-in group must not appear as a target, whatever the contacts' membership in it.
        for (const QString& builtIn : { QStringLiteral("My Contacts"), QStringLiteral("Favorites") })
            QVERIFY(!subMenuEntries(last(), QStringLiteral("Add to Group")).contains(builtIn));
        QAction* remove = menuEntry(last(), QStringLiteral("Delete Contacts"));
        QVERIFY(remove->isEnabled());
        // The test listens to the signal with nothing but a spy and looks for no deletion; it is
        // the request to delete that counts here.
        remove->trigger();
        QCOMPARE(deleted.count(), 1);
        for (QAction* action : last()->actions()) {
            // The sub-menu is looked up by hand because any target will do: the first group in it
            // is triggered.
            if (action->menu() && action->text() == QStringLiteral("Add to Group"))
                action->menu()->actions().first()->trigger();
        }
        QCOMPARE(added.count(), 1);

        // In read-only mode the two entries behave differently: Delete Contacts stays but is
        // disabled, while Add to Group is gone altogether.
        contacts()->setReadOnlyMode(true);
        m_Handler->showPopupMenu();
        QVERIFY(!menuEntry(last(), QStringLiteral("Delete Contacts"))->isEnabled());
        QVERIFY(!menuEntry(last(), QStringLiteral("Add to Group")));
    }

    void aPopupClosesWhenAContactOfItGoes()
    {
        // The contact is made for this test alone, since it is destroyed below and the demo
        // contacts are needed by others.
        auto temporary = contacts()->createContact();
        temporary->setJid(QStringLiteral("someone@elsewhere.example"));
        // Bruno stays in the selection, so the popup has to close even though one of its two
        // contacts is still there.
        m_Contacts->addSources({ contact(QStringLiteral("bruno.keller")), temporary.data() });
        m_Handler->showPopupMenu();
        QMenu* menu = last();
        // show() returns at once, unlike exec(), so the test can go on while the popup is open.
        menu->show();
        QVERIFY(menu->isVisible());
        delete temporary.data();
        // The popup may close a little after the contact is gone, so the check retries with the
        // event loop running.
        QTRY_VERIFY(!menu->isVisible());
    }

    void groupPopupsOfBuiltInGroups()
    {
        // My Contacts opens no popup at all, while Favorites opens one without entries. The number
        // of menus tells the two cases apart: 0 after the first call and 1 after the second.
        m_Handler->popupGroupMenu(QVariant::fromValue<QObject*>(contacts()->getGroup(IGroup::MyContacts)));
        QVERIFY(m_Menus.empty());
        m_Handler->popupGroupMenu(QVariant::fromValue<QObject*>(contacts()->getGroup(IGroup::Favorites)));
        QCOMPARE(m_Menus.size(), size_t(1));
        QVERIFY(last()->isEmpty());
        IGroup* first = contacts()->groupList(false).first();
        m_Handler->popupGroupMenu(QVariant::fromValue<QObject*>(first));
        const QStringList entries = menuEntries(last());
        QVERIFY2(entries.contains(QStringLiteral("Edit ") + first->getName()), qPrintable(entries.join(", ")));
        // The first group of the list has nowhere further up to go, so just the downward moves
        // remain.
        QVERIFY(!entries.contains(QStringLiteral("Move First")) && !entries.contains(QStringLiteral("Move Up")));
        QVERIFY(entries.contains(QStringLiteral("Move Down")));
    }

    void searchFieldPopupEndsWithTheEditEntries()
    {
        m_Contacts->addSource(contact(QStringLiteral("bruno.keller")));
        m_Handler->openSearchFieldMenu();
        const QStringList entries = menuEntries(last());
        QVERIFY2(entries.contains(QStringLiteral("menu:Call")), qPrintable(entries.join(", ")));
        // The popup over the search field leaves out View Profile, which the contact popup has for
        // the same contact.
        QVERIFY(!entries.contains(QStringLiteral("View Profile")));
        // Cut and Copy need a selected text, Paste a text on the clipboard.
        QCOMPARE(entries.last(), QStringLiteral("Select All"));
        // The first separator has to come after Call, which puts the contact's entries in front. A
        // missing separator gives -1 and fails too, as Call was found above.
        QVERIFY(entries.indexOf(QStringLiteral("-")) > entries.indexOf(QStringLiteral("menu:Call")));
    }

    void voicemailPopupOffersItsOwnEntries_data()
    {
        // The two flags steer one entry each: playing swaps Play for Pause, and newComms swaps
        // Mark as New for Mark as Viewed. The closing "-" belongs to the expected list.
        QTest::addColumn<bool>("newComms");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QStringList>("own");
        QTest::newRow("unread") << true << false
                                << QStringList { "Play", "Mark as Viewed", "Save As...", "Delete", "-" };
        QTest::newRow("read") << false << false << QStringList { "Play", "Mark as New", "Save As...", "Delete", "-" };
        QTest::newRow("playing") << false << true
                                 << QStringList { "Pause", "Mark as New", "Save As...", "Delete", "-" };
    }
    void voicemailPopupOffersItsOwnEntries()
    {
        QFETCH(bool, newComms);
        QFETCH(bool, playing);
        QFETCH(QStringList, own);
        auto* message = voiceMail(1);
        // Checked before use because voiceMail() gives null for an unknown message.
        QVERIFY(message);
        if (playing)
            message->playMedia();
        m_Contacts->addSource(message);
        // The first argument asks for the history popup instead of the contact popup; the second
        // tells whether the selection has something new.
        m_Handler->showPopupMenu(true, newComms);
        // Paused before the checks, so that a failing one doesn't leave the message playing for
        // the next row. The menu was made while it still played, which is why "playing" expects
        // Pause.
        message->pauseMedia();
        const QStringList entries = menuEntries(last());
        QCOMPARE(untilCoreActions(entries), own);
        // More entries than the program's own means that core actions follow the separator.
        QVERIFY2(entries.size() > own.size(), qPrintable(entries.join(", ")));
    }

    void voicemailEntriesReachTheService()
    {
        auto* message = voiceMail(1);
        m_Contacts->addSource(message);
        QSignalSpy deleted(m_Handler.get(), &MenuHandler::deleteVoiceMails);
        // The three entries below are triggered in this one popup, whose menu stays alive in
        // m_Menus after each choice.
        m_Handler->showPopupMenu(true, true);
        menuEntry(last(), QStringLiteral("Mark as Viewed"))->trigger();
        menuEntry(last(), QStringLiteral("Save As..."))->trigger();
        menuEntry(last(), QStringLiteral("Delete"))->trigger();
        // The entry is expected to emit the signal, which only a spy listens to in this test.
        // Message 1 is used by other tests as well.
        QCOMPARE(deleted.count(), 1);
        const auto read = recorder().requests(QStringLiteral("voicemail read state"));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().details.value(QStringLiteral("read")).toBool(), true);
        // The media is fetched after the entry has returned, so this request is waited for, while
        // the read state above was checked at once.
        QTRY_COMPARE(recorder().requests(QStringLiteral("voicemail media")).size(), 1);
    }

    void severalVoicemailsAreMarkedTogether()
    {
        // The entries come from the session's timeline and are lent to the selection, which is
        // emptied for the next test by being made anew.
        m_Contacts->addSources({ voiceMail(1), voiceMail(2), voiceMail(3) });
        m_Handler->showPopupMenu(true, true);
        const QStringList entries = menuEntries(last());
        // The entries for several messages replace those for one: Play and Save As... are missing,
        // and both directions of marking are offered, whatever the state of each message.
        QCOMPARE(untilCoreActions(entries),
            (QStringList { "Mark Selected Viewed", "Mark Selected New", "Delete Selected", "-" }));
        QVERIFY(!entries.contains(QStringLiteral("Mark as Viewed")));
        menuEntry(last(), QStringLiteral("Mark Selected Viewed"))->trigger();
        const auto read = recorder().requests(QStringLiteral("voicemail read state"));
        // One request goes out per message, so three selected messages give three, each of them
        // setting the state to read.
        QCOMPARE(read.size(), 3);
        for (const auto& request : read)
            QVERIFY(request.details.value(QStringLiteral("read")).toBool());
    }

    void markAsViewedResetsMissedCallsAndUnreadChats()
    {
        // Entries are looked up by kind and number, as in "call:2".
        Zelcor::Models::TimelineEntry* missedCall = m_Timeline->entry(QStringLiteral("call:2"));
        Zelcor::Models::TimelineEntry* unreadChat = m_Timeline->entry(QStringLiteral("chat:3"));
        // Both must still have something new, or Mark as Viewed would have nothing to reset.
        QVERIFY(missedCall && missedCall->hasNewComms());
        QVERIFY(unreadChat && unreadChat->hasNewComms());
        m_Contacts->addSources({ missedCall, unreadChat });
        m_Handler->showPopupMenu(true, true);
        const QStringList entries = menuEntries(last());
        // Neither entry is a voicemail, so the program's own part is this single entry and its
        // separator.
        QCOMPARE(entries.mid(0, 2), (QStringList { QStringLiteral("Mark as Viewed"), QStringLiteral("-") }));
        menuEntry(last(), QStringLiteral("Mark as Viewed"))->trigger();
        // One request each for the missed call and the chat: a mixed selection is handled entry by
        // entry.
        QCOMPARE(recorder().requests(QStringLiteral("history seen")).size(), 2);
    }

    void historyButtonsFollowTheConfiguration_data()
    {
        // Without voicemail just the calls are left to mark, so Mark All as Viewed and its
        // separator go too. Without chat the second list is empty.
        QTest::addColumn<bool>("voicemail");
        QTest::addColumn<bool>("chat");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("chats");
        QTest::newRow("everything") << true << true
                                    << QStringList { "Mark All as Viewed", "-", "Mark Calls as Viewed",
                                           "Mark Voicemails as Viewed" }
                                    << QStringList { "Mark All as Read" };
        QTest::newRow("no voicemail, no chat")
            << false << false << QStringList { "Mark Calls as Viewed" } << QStringList();
    }
    void historyButtonsFollowTheConfiguration()
    {
        QFETCH(bool, voicemail);
        QFETCH(bool, chat);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, chats);
        Zelcor::Configuration::Config* config = session()->config();
        const QVariant voicemailBefore = config->value(Ids::VisualVoicemailEnabled);
        const QVariant chatBefore = config->value(Ids::ChatEnabled);
        config->setValue(Ids::VisualVoicemailEnabled, voicemail);
        config->setValue(Ids::ChatEnabled, chat);
        QSignalSpy all(m_Handler.get(), &MenuHandler::clearMissedCallsAndVoiceMails);
        // The order matters below: the call history popup is the front of m_Menus and the chat
        // history popup is last().
        m_Handler->showCallHistoryMenu();
        m_Handler->showChatHistoryMenu();
        // Put back before the first check, as a failing check returns at once and the session is
        // shared with the other tests.
        config->setValue(Ids::VisualVoicemailEnabled, voicemailBefore);
        config->setValue(Ids::ChatEnabled, chatBefore);
        // Both popups are opened in each row, even where the chat history has no entry to show.
        QCOMPARE(m_Menus.size(), size_t(2));
        QCOMPARE(menuEntries(m_Menus.front().get()), calls);
        QCOMPARE(menuEntries(last()), chats);
        // The entry exists in the first row only, so the signal count expected below is 1 with
        // voicemail and 0 without.
        if (QAction* markAll = menuEntry(m_Menus.front().get(), QStringLiteral("Mark All as Viewed")))
            markAll->trigger();
        QCOMPARE(all.count(), voicemail ? 1 : 0);
    }

    void busyLampForwardingEndsWithItsPopup()
    {
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        int forwarded = 0;
        connect(m_Handler.get(), &MenuHandler::menuActionTriggered, this,
            [&](Zelcor::Actions::ActionData&, Zelcor::Actions::Source&) { ++forwarded; });
        // This popup sets up the forwarding to menuActionTriggered. It is never used; opening the
        // ordinary popup afterwards has to end that forwarding.
        m_Handler->showBlfContactMenu(bruno);
        m_Contacts->addSource(bruno);
        m_Handler->showPopupMenu();
        QAction* call = menuEntry(last(), QStringLiteral("Call"));
        QVERIFY(call);
        // Call has a sub-menu of numbers, but here the entry itself is triggered.
        call->trigger();
        QCOMPARE(recorder().requests(QStringLiteral("action triggered")).size(), 1);
        QCOMPARE(recorder().requests(QStringLiteral("call placed")).size(), 1);
        // The action was carried out, as the two requests show, yet nothing was forwarded on
        // behalf of the busy-lamp popup.
        QCOMPARE(forwarded, 0);
    }

    void myRoomPopupSetsThePreferencesPlaceOnlyWhenChosen()
    {
        Zelcor::Configuration::Config* config = session()->config();
        const QVariant myRoomBefore = config->value(Ids::MyRoomEnabled);
        config->setValue(Ids::MyRoomEnabled, false);
        m_Handler->showMyRoomMenu(false);
        // With My Room off the popup is still opened, but without entries.
        QVERIFY(last()->isEmpty());
        config->setValue(Ids::MyRoomEnabled, true);
        QSignalSpy started(m_Handler.get(), &MenuHandler::startMyRoom);
        m_Handler->showMyRoomMenu(false);
        config->setValue(Ids::MyRoomEnabled, myRoomBefore);
        QAction* join = menuEntry(last(), QStringLiteral("Join My Room"));
        QVERIFY(join);
        join->trigger();
        QCOMPARE(started.count(), 1);
        QAction* preferences = m_MenuActions.getAction(Providers::MenuActionId::ActionPreferences);
        // Opening the popup must not touch this property of the preferences action. The action is
        // shared by all tests here, so the check relies on none of the earlier ones having set it.
        QVERIFY(!preferences->property("SettingsPageTypeProperty").isValid());
        // The entry may be missing, in which case the rest is skipped. When it is there, choosing
        // it has to trigger the application's own preferences action.
        if (QAction* configure = menuEntry(last(), QStringLiteral("Configure My Room"))) {
            QSignalSpy opened(preferences, &QAction::triggered);
            configure->trigger();
            QCOMPARE(opened.count(), 1);
        }
    }

    // The my-room button's popup ends with Add Room, on while chat is connected and a new
    // communication may start, with nothing selected too; choosing it brings a new room of the
    // user's own forward. The my-room row's popup has none.
    void myRoomButtonPopupOffersAddRoom()
    {
        Zelcor::Configuration::Config* config = session()->config();
        const QVariant projectRoomsBefore = config->value(Ids::ProjectRoomsEnabled);
        const QVariant creationBefore = config->value(Ids::RoomCreationEnabled);
        config->setValue(Ids::ProjectRoomsEnabled, true);
        config->setValue(Ids::RoomCreationEnabled, true);
        // A guard is used because the settings have to stay changed through many checks, and a
        // failing one leaves the function early; the values are put back on each way out.
        auto restore = qScopeGuard([&]() {
            config->setValue(Ids::ProjectRoomsEnabled, projectRoomsBefore);
            config->setValue(Ids::RoomCreationEnabled, creationBefore);
        });
        // The flag tells the two popups apart: false is the row's, true the button's.
        m_Handler->showMyRoomMenu(false);
        QVERIFY(!menuEntry(last(), QStringLiteral("Add Room")));
        m_Handler->showMyRoomMenu(true);
        QCOMPARE(menuEntries(last()).last(), QStringLiteral("Add Room"));
        QAction* addRoom = menuEntry(last(), QStringLiteral("Add Room"));
        QVERIFY(addRoom->isEnabled());
        Zelcor::Controllers::CommsSessionController* comms = session()->commsSessionController();
        // Made before the entry is triggered, so that it is watching the controller when the new
        // room's session appears.
        TestSupport::CreatedSessions created(comms);
        addRoom->trigger();
        QTRY_COMPARE(created.count(), 1);
        QCOMPARE(recorder().requests(QStringLiteral("chat room made")).size(), 1);
        QVERIFY(created.first());
        // The room is closed again, so its session isn't left open behind the checks that follow.
        comms->closeSession(created.first());

        auto* xmpp = static_cast<Zelcor::Sessions::SubSession*>(session()->getXmppSession());
        QVERIFY(xmpp);
        const auto state = xmpp->getState();
        // The chat connection is only said to be connecting while the popup is made, and the state
        // is put back before the check. The entry is then expected to be there but disabled.
        xmpp->setState(Zelcor::Sessions::SubSession::Connecting);
        m_Handler->showMyRoomMenu(true);
        xmpp->setState(state);
        QVERIFY(!menuEntry(last(), QStringLiteral("Add Room"))->isEnabled());

        // No room while the open communications are at their limit.
        Zelcor::Actions::CommsSessionWatcherEnabler* watcher = m_Factory->getCommsSessionWatcherEnabler();
        const int open = watcher->sessionCount();
        // The count is set to the limit itself, not beyond it: with a limit of 5, five open
        // communications already rule out a sixth. The real count returns before the check.
        watcher->setSessionCount(watcher->maxSessions());
        m_Handler->showMyRoomMenu(true);
        watcher->setSessionCount(open);
        QVERIFY(!menuEntry(last(), QStringLiteral("Add Room"))->isEnabled());
    }

    void mixedSelectionGetsTheMixedPopup()
    {
        // The simulated server offers a call from Alice, which gives the test a real active
        // communication to select.
        Zelcor::Controllers::CommunicationSession* call
            = m_Fixture.simulated()->offerIncomingCall(QStringLiteral("alice.martin"));
        QVERIFY(call);
        // The selection is mixed because the call goes into the active communications and Bruno
        // into the contacts; the handler was given both sources.
        m_ActiveComms->addSource(call);
        m_Contacts->addSource(contact(QStringLiteral("bruno.keller")));
        m_Handler->showPopupMenu();
        QVERIFY(last());
        QVERIFY(!menuEntry(last(), QStringLiteral("Add to Group")));
        QMenu* menu = last();
        menu->show();
        // This destroys the whole source of active communications and not just its contents, while
        // the handler and the contact selection live on. The open popup has to close by itself.
        m_ActiveComms.reset();
        QTRY_VERIFY(!menu->isVisible());
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts() const { return session()->contactsManager(); }
    Zelcor::Simulation::Recorder& recorder() const { return *m_Fixture.recorder(); }
    // Lends the newest menu, or null when none was opened. The pointer is good until cleanup()
    // empties m_Menus.
    QMenu* last() const { return m_Menus.empty() ? nullptr : m_Menus.back().get(); }
    IContact* contact(const QString& directoryId) const
    {
        // Gives the first contact with exactly this directory id, or null when the demo account
        // has none.
        for (IContact* candidate : contacts()->contactList())
            if (candidate->directoryId() == directoryId)
                return candidate;
        return nullptr;
    }
    TimelineEntryVoiceMail* voiceMail(int id) const
    {
        // The number 2 becomes "voicemail:2". The result is null when there is no such entry or
        // when it is of another type, since qobject_cast passes null through.
        return qobject_cast<TimelineEntryVoiceMail*>(m_Timeline->entry(QStringLiteral("voicemail:%1").arg(id)));
    }

    // Declared first and so destroyed last: the members below were built from its session.
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<Zelcor::Models::Timeline> m_Timeline;
    TestSupport::BareMenuActions m_MenuActions;
    std::unique_ptr<Zelcor::Actions::ContactSourceComposite> m_Contacts;
    std::unique_ptr<Zelcor::Actions::ActiveCommsSourceComposite> m_ActiveComms;
    std::unique_ptr<MenuHandler> m_Handler;
    // Owns the menus opened during one test. Earlier ones stay alive beside the newest, so
    // pointers to their entries remain usable until cleanup().
    std::vector<std::unique_ptr<QMenu>> m_Menus;
};

QTEST_MAIN(TestMenuHandlerPopups)
#include "tst_menu_handler_popups.moc"
