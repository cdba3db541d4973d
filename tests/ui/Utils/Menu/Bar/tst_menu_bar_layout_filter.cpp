// The layout filter: which entries of the built-in layouts the server's configuration keeps, by
// configuration flags, texts and the window kind; and a layout filtered without any configuration.

#include "log_file.h"

#include "Providers/menu_action_id.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"

#include <QtTest>

#include <memory>

using Utils::MenuBarLayout;
using Utils::MenuBarLayoutFilter;
using Utils::MenuBarLayoutItem;
using namespace Utils::MenuBar;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Every flag the filter reads.
const QList<int> gatingFlags { 10, 85, 86, 94, 99, 102, 103, 111, 117, 139, 143, 171, 173, 178, 187, 194, 226, 244, 339,
    344, 364, 393, 407, 408, 419, 420, 421, 422, 440, 461, 465, 476 };

// Gives a starting configuration in which the flags listed above have the same value. The toolbar
// setting is the exception and stays false even for on = true, so a row that needs it on has to
// set it itself. Its insert follows the loop because insert replaces a value already stored under
// the same id.
QMap<int, QVariant> allFlags(bool on)
{
    QMap<int, QVariant> values;
    for (int id : gatingFlags)
        values.insert(id, on);
    // The call-settings pages in the toolbar take the place of the two settings entries.
    values.insert(Ids::CallSettingsPagesInToolbar, false);
    return values;
}

// Works on its own copy of the map and lets the changes win over the starting values. The keys are
// texts because QVariantMap has text keys: "339" becomes id 339. Ids outside the list of flags,
// such as 340 or 27 with their text values, are simply added.
QMap<int, QVariant> withValues(QMap<int, QVariant> values, const QVariantMap& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        values.insert(it.key().toInt(), it.value());
    return values;
}

// Builds configuration and layout afresh, filters the layout in place and counts what is left,
// nested menus included. The parameters are ints because they come straight from the columns of
// the data table.
int countAfterFilter(const QMap<int, QVariant>& values, int windowContext, int context, int type, int id)
{
    const Zelcor::Configuration::Config config(values);
    // Braces again keep the line from being read as a function declaration, as both arguments look
    // like parameters with a type and a name.
    MenuBarLayout layout { WindowContext::Value(windowContext), Context::Value(context) };
    MenuBarLayoutFilter::filter(&config, layout);
    return layout.countItems(ItemType::Value(type), id);
}

// Unlike a look at the top level alone, this goes down into menus. A menu is tested before its own
// entries, and the first match in layout order wins; null means there is none. The pointer refers
// into the given list and is good until that list changes.
const MenuBarLayoutItem* findMenu(const QList<MenuBarLayoutItem>& items, int id)
{
    for (const MenuBarLayoutItem& item : items) {
        if (item.getType() == ItemType::EMenu && item.getId() == id)
            return &item;
        if (item.getType() == ItemType::EMenu) {
            if (const MenuBarLayoutItem* found = findMenu(item.getSubItems(), id))
                return found;
        }
    }
    return nullptr;
}

} // namespace

// The tests build their configuration and layout themselves and share the log file alone. Most of
// the rules sit in one table, and the slots after it cover what a single count cannot show.
class TestMenuBarLayoutFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }
    void cleanupTestCase() { m_Log.reset(); }

    // Each row starts from every flag on (on = true) or off and changes a few values.
    void rules_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<int>("windowContext");
        QTest::addColumn<int>("context");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        // The number of matching entries left after filtering: 0 means the entry went, 1 that it
        // stayed.
        QTest::addColumn<int>("expected");
        // The enum values are turned into ints first because Qt Test wants a streamed value to
        // have exactly the type of its column.
        const int main = WindowContext::EMainWindow;
        const int comms = WindowContext::ECommsWindow;
        const int meeting = WindowContext::ELMCommsWindow;
        // EInvalid as the context asks for the window's whole menu bar and not for one action
        // context.
        const int bar = Context::EInvalid;
        const int menu = ItemType::EMenu;
        const int action = ItemType::EMenuBarAction;

        // Flag 339 alone decides over the menu, even with the other flags on. The next row counts
        // an entry from inside it, which has to be gone along with the menu.
        QTest::newRow("sharing off: the menu goes")
            << true << QVariantMap { { "339", false } } << comms << bar << menu << int(MenuId::ESharing) << 0;
        QTest::newRow("sharing off: its entries go")
            << true << QVariantMap { { "339", false } } << comms << bar << action << int(ActionId::EStartShare) << 0;
        // With 364 off, the service named in 340 can still keep the start entry. The two rows that
        // follow use the same values and show that this does not extend to pause and stop.
        QTest::newRow("mss sharing: start stays") << true << QVariantMap { { "364", false }, { "340", "mss" } } << comms
                                                  << bar << action << int(ActionId::EStartShare) << 1;
        QTest::newRow("mss sharing: pause goes") << true << QVariantMap { { "364", false }, { "340", "mss" } } << comms
                                                 << bar << action << int(ActionId::EPauseShare) << 0;
        QTest::newRow("mss sharing: stop goes") << true << QVariantMap { { "364", false }, { "340", "mss" } } << comms
                                                << bar << action << int(ActionId::EStopShare) << 0;
        QTest::newRow("meeting sharing: start stays")
            << true << QVariantMap { { "364", false }, { "340", "vesmarmeeting" } } << meeting << bar << action
            << int(ActionId::EStartShare) << 1;
        // 364 stays on from the starting values here, and the zoom entry still goes in the meeting
        // window.
        QTest::newRow("meeting sharing: no controls") << true << QVariantMap { { "340", "vesmarmeeting" } } << meeting
                                                      << bar << action << int(ActionId::EZoomInShare) << 0;
        // "MSS" is not taken for "mss", so with 364 off nothing keeps the start entry. The contact
        // source in the import rows below is compared without regard to case.
        QTest::newRow("sharing service compared exactly") << true << QVariantMap { { "364", false }, { "340", "MSS" } }
                                                          << comms << bar << action << int(ActionId::EStartShare) << 0;
        // No values are changed, so the entry goes even with the flags on.
        QTest::newRow("show app when sharing never")
            << true << QVariantMap {} << comms << bar << action << int(ActionId::EShowAppWhenSharing) << 0;
        QTest::newRow("participant share controls")
            << true << QVariantMap {} << comms << bar << action << int(ActionId::EAllowParticipantShare) << 1;
        // This row and the next show an "or" from both sides: with 111, 393 and 226 off the menu
        // goes though the other flags are on, and with 226 alone on it stays.
        QTest::newRow("calls without calls")
            << true << QVariantMap { { "111", false }, { "393", false }, { "226", false } } << main << bar << menu
            << int(MenuId::ECalls) << 0;
        QTest::newRow("calls with call settings only")
            << false << QVariantMap { { "226", true } } << main << bar << menu << int(MenuId::ECalls) << 1;
        // The test call is an entry of a different type, counted by searching through the menus,
        // so 0 shows that no copy of it is left elsewhere in the bar.
        QTest::newRow("calls gone with their entries")
            << true << QVariantMap { { "111", false }, { "393", false }, { "226", false } } << main << bar
            << int(ItemType::EProviderAction) << int(Providers::MenuActionId::ActionTestCall) << 0;
        // The five rows from here show that the entry needs two kinds of history. Voicemail (139),
        // chat (143) or calls (111) alone gives 0, while voicemail with chat and chat with calls
        // give 1.
        QTest::newRow("mark all: voicemail only") << false << QVariantMap { { "139", true } } << main << bar << action
                                                  << int(ActionId::EMarkAllHistoryAsViewed) << 0;
        QTest::newRow("mark all: chat only") << false << QVariantMap { { "143", true } } << main << bar << action
                                             << int(ActionId::EMarkAllHistoryAsViewed) << 0;
        QTest::newRow("mark all: calls only") << false << QVariantMap { { "111", true } } << main << bar << action
                                              << int(ActionId::EMarkAllHistoryAsViewed) << 0;
        QTest::newRow("mark all: voicemail and chat")
            << false << QVariantMap { { "139", true }, { "143", true } } << main << bar << action
            << int(ActionId::EMarkAllHistoryAsViewed) << 1;
        QTest::newRow("mark all: chat and calls") << false << QVariantMap { { "143", true }, { "111", true } } << main
                                                  << bar << action << int(ActionId::EMarkAllHistoryAsViewed) << 1;
        // The import entry is looked up in the contact actions' own layout, since the
        // communication window's bar holds that context as one unexpanded entry.
        const int contactCard = Context::ECommsContactActions;
        // Both spellings of an automatic source remove the entry, whatever their case, while
        // "manual" keeps it although the flags are the same.
        QTest::newRow("import: automatic directory in capitals")
            << true << QVariantMap { { "27", "AUTOMATIC-LDAP" } } << comms << contactCard << action
            << int(ActionId::EImportProfile) << 0;
        QTest::newRow("import: automatic") << true << QVariantMap { { "27", "Automatic" } } << comms << contactCard
                                           << action << int(ActionId::EImportProfile) << 0;
        QTest::newRow("import: no contact source") << true << QVariantMap { { "27", "" } } << comms << contactCard
                                                   << action << int(ActionId::EImportProfile) << 1;
        QTest::newRow("import: manual source") << true << QVariantMap { { "27", "manual" } } << comms << contactCard
                                               << action << int(ActionId::EImportProfile) << 1;
        // The meeting window keeps both participant entries with the flags off. In the
        // communication window the same entries depend on the configuration, as the two rows after
        // these show.
        QTest::newRow("meeting keeps view participants, all off")
            << false << QVariantMap {} << meeting << bar << action << int(ActionId::EViewParticipants) << 1;
        QTest::newRow("meeting keeps hide participants, all off")
            << false << QVariantMap {} << meeting << bar << action << int(ActionId::EHideParticipants) << 1;
        // Taking away 143 and 94 is enough to lose the entry, although the phone flag 393 is still
        // on.
        QTest::newRow("communication hides participants without chat or moderation")
            << true << QVariantMap { { "143", false }, { "94", false } } << comms << bar << action
            << int(ActionId::EViewParticipants) << 0;
        // The other side of the rule: from everything off, 393 together with 94 brings the entry
        // back.
        QTest::newRow("communication participants from phone with moderation")
            << false << QVariantMap { { "393", true }, { "94", true } } << comms << bar << action
            << int(ActionId::EHideParticipants) << 1;
        QTest::newRow("settings entries with call settings")
            << true << QVariantMap {} << main << bar << int(ItemType::EProviderAction)
            << int(Providers::MenuActionId::ActionSettingsIncomingCalls) << 1;
        // The same starting values as in the row above, where the settings entries stay; turning
        // on 408 is what removes them.
        QTest::newRow("settings entries in the toolbar instead")
            << true << QVariantMap { { "408", true } } << main << bar << int(ItemType::EProviderAction)
            << int(Providers::MenuActionId::ActionSettingsOutgoingCalls) << 0;
        QTest::newRow("call settings group off")
            << true << QVariantMap { { "407", false } } << main << bar << int(ItemType::EActionGroup)
            << int(ActionGroupId::ECallSettings) << 0;
        QTest::newRow("transfer to executive group off")
            << true << QVariantMap { { "465", false } } << comms << bar << int(ItemType::EActionGroup)
            << int(ActionGroupId::ETransferToExecutive) << 0;
        // 142 holds a number as text and is not one of the flags. With the voicemail flag 139 off,
        // that number and 111 are enough to keep the menu.
        QTest::newRow("voicemail menu by its number") << false << QVariantMap { { "142", "8000" }, { "111", true } }
                                                      << main << bar << menu << int(MenuId::EVoiceMail) << 1;
        // A choice of default makes sense from two kinds of call on. 111 with 393 and 111 with 117
        // keep the menu. The third row turns on 117 and 226, but 226 is not one of the three, so
        // one kind is left and the menu goes.
        QTest::newRow("default call type: two of three") << false << QVariantMap { { "111", true }, { "393", true } }
                                                         << main << bar << menu << int(MenuId::EDefaultCallType) << 1;
        QTest::newRow("default call type: calls and video")
            << false << QVariantMap { { "117", true }, { "111", true }, { "393", false } } << main << bar << menu
            << int(MenuId::EDefaultCallType) << 1;
        QTest::newRow("default call type: only one") << false << QVariantMap { { "117", true }, { "226", true } }
                                                     << main << bar << menu << int(MenuId::EDefaultCallType) << 0;
        QTest::newRow("new chat needs group messaging")
            << true << QVariantMap { { "476", false } } << main << bar << action << int(ActionId::ENewChat) << 0;
        QTest::newRow("my room invitations")
            << true << QVariantMap { { "461", false } } << main << bar << menu << int(MenuId::EMyRoomInvitations) << 0;
        // A web link needs two values: its flag, 421 for the third link, and an address, here in
        // 425. The next row leaves the flag on and gives blanks for the address, which count as
        // none.
        QTest::newRow("web link 3 alone")
            << false << QVariantMap { { "421", true }, { "425", "https://links.velmora.test/" } } << main << bar
            << action << int(ActionId::EShowWebLinks3) << 1;
        // As the left pane leaves out a web button without an address.
        QTest::newRow("web link 3 without an address") << false << QVariantMap { { "421", true }, { "425", "  " } }
                                                       << main << bar << action << int(ActionId::EShowWebLinks3) << 0;
        // The flag of the third link has no effect on the fourth, whose own flag is off from the
        // starting values.
        QTest::newRow("web link 4 off") << false << QVariantMap { { "421", true } } << main << bar << action
                                        << int(ActionId::EShowWebLinks4) << 0;
        QTest::newRow("conference with calls")
            << true << QVariantMap {} << comms << bar << menu << int(MenuId::EConferenceWith) << 1;
        // An entry that no rule names is kept even with the flags off, so a new action shows until
        // a rule is written for it.
        QTest::newRow("unlisted entries stay")
            << false << QVariantMap {} << main << bar << action << int(ActionId::ENewContact) << 1;
    }

    void rules()
    {
        QFETCH(bool, on);
        QFETCH(QVariantMap, changes);
        QFETCH(int, windowContext);
        QFETCH(int, context);
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(int, expected);
        // The row's changes are laid over the starting values, so a row lists just what makes its
        // case.
        QCOMPARE(countAfterFilter(withValues(allFlags(on), changes), windowContext, context, type, id), expected);
    }

    // The live-meeting window never offers a default call type, whatever the configuration.
    void noDefaultCallTypeInMeetings()
    {
        const Zelcor::Configuration::Config config(allFlags(true));
        MenuBarLayout layout(WindowContext::ELMCommsWindow);
        // Asks a filter object about one menu directly, where the table filters a whole layout and
        // counts. The main window is asked with the same configuration afterwards, so the window
        // kind must be what makes the difference.
        const MenuBarLayoutFilter filter(&config, layout);
        QVERIFY(!filter.isEnabled(MenuId::EDefaultCallType));
        MenuBarLayout main(WindowContext::EMainWindow);
        QVERIFY(MenuBarLayoutFilter(&config, main).isEnabled(MenuId::EDefaultCallType));
    }

    // A menu whose entries all went stays, separators and all; whether it shows is the menu's affair.
    void emptiedMenuStays()
    {
        // 339 stays on, so the sharing menu itself is kept while the values that keep its entries
        // are taken away.
        const Zelcor::Configuration::Config config(
            withValues(allFlags(true), { { "364", false }, { "340", "" }, { "344", false } }));
        MenuBarLayout layout(WindowContext::ECommsWindow);
        MenuBarLayoutFilter::filter(&config, layout);
        // Looked up after filtering, because the filter changes the lists that the pointer refers
        // into.
        const MenuBarLayoutItem* sharing = findMenu(layout.getSubItems(), MenuId::ESharing);
        QVERIFY(sharing);
        // The four entries left are the separators that stood between the groups, so the filter
        // does not tidy up separators with nothing around them.
        QCOMPARE(sharing->getSubItems().size(), 4);
        for (const MenuBarLayoutItem& entry : sharing->getSubItems())
            QCOMPARE(entry.getType(), ItemType::ESeparator);
    }

    // Without a configuration the entries that need one go; the rest stays, nothing crashes.
    void withoutConfiguration()
    {
        m_Log->mark();
        MenuBarLayout main(WindowContext::EMainWindow);
        MenuBarLayoutFilter::filter(nullptr, main);
        QVERIFY(m_Log->contains(QStringLiteral("config failed")));
        // Calls, conversations and web links depend on configuration values and go. Contacts, quit
        // and close tab do not, and the layout remains usable without them.
        QCOMPARE(main.countItems(ItemType::EMenu, MenuId::ECalls), 0);
        QCOMPARE(main.countItems(ItemType::EMenu, MenuId::EConversations), 0);
        QCOMPARE(main.countItems(ItemType::EMenuBarAction, ActionId::EShowWebLinks1), 0);
        QCOMPARE(main.countItems(ItemType::EMenu, MenuId::EContacts), 1);
        QCOMPARE(main.countItems(ItemType::EMenuBarAction, ActionId::EQuit), 1);
        QCOMPARE(main.countItems(ItemType::EMenuBarAction, ActionId::ECloseTab), 1);

        MenuBarLayout comms(WindowContext::ECommsWindow);
        MenuBarLayoutFilter::filter(nullptr, comms);
        QCOMPARE(comms.countItems(ItemType::EMenu, MenuId::EConferenceWith), 0);
        QCOMPARE(comms.countItems(ItemType::EMenu, MenuId::ECommunication), 1);
        MenuBarLayout contactCard(WindowContext::ECommsWindow, Context::ECommsContactActions);
        MenuBarLayoutFilter::filter(nullptr, contactCard);
        // Import goes here although it stays for a configured source of "manual". A missing
        // configuration is therefore not the same as one that does not ask for automatic import.
        // Saving the profile needs no value and stays.
        QCOMPARE(contactCard.countItems(ItemType::EMenuBarAction, ActionId::EImportProfile), 0);
        QCOMPARE(contactCard.countItems(ItemType::EMenuBarAction, ActionId::ESaveProfile), 1);
        MenuBarLayout meeting(WindowContext::ELMCommsWindow);
        MenuBarLayoutFilter::filter(nullptr, meeting);
        // The same result as in the table with the flags off: the meeting window's participant
        // entries do not need the configuration.
        QCOMPARE(meeting.countItems(ItemType::EMenuBarAction, ActionId::EViewParticipants), 1);
    }

    // An entry of no known type is reported and left in place.
    void unknownTypeStays()
    {
        const Zelcor::Configuration::Config config(allFlags(false));
        MenuBarLayout layout(WindowContext::EMainWindow);
        // Put at the end so that last() finds it after filtering. Had the filter removed it,
        // last() would give an ordinary menu and the type comparison would fail.
        layout.getSubItems().append(MenuBarLayoutItem(layout.getWindowContext(), ItemType::EInvalid, 0));
        // Set after the layout is prepared, so the record looked for below comes from the filter
        // and not from building the item.
        m_Log->mark();
        MenuBarLayoutFilter::filter(&config, layout);
        QCOMPARE(layout.getSubItems().last().getType(), ItemType::EInvalid);
        QVERIFY(m_Log->contains(QStringLiteral("invalid type: Utils::MenuBar::ItemType::Value(EInvalid)")));
    }

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
};

// The filter works on layouts and configuration values without showing anything, so an application
// object without a GUI is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestMenuBarLayoutFilter)
#include "tst_menu_bar_layout_filter.moc"
