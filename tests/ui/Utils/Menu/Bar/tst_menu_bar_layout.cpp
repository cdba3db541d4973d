// The menu identifiers' log texts and the built-in menu-bar layouts: every window's menu bar and
// every action context against the tables they are written from (data/menu_bar_layouts.txt),
// the flattened and counted views of a layout, and what a window context without a menu bar gives.

#include "kelo_build_paths.h"
#include "log_file.h"

#include "Providers/menu_action_id.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/controllers/communication_session.h"

#include <QFile>
#include <QMetaEnum>
#include <QtTest>

#include <memory>

using Utils::MenuBarLayout;
using Utils::MenuBarLayoutItem;
using namespace Utils::MenuBar;

namespace {

// Looks the value up in the Qt meta-enum, so a renamed enumerator changes the text. valueToKey
// gives null for a value without a name, and that becomes a question mark and the number, "?250"
// for 250, which keeps the odd value readable in a failed comparison.
template <typename Enum> QString keyOf(int value)
{
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QStringLiteral("?%1").arg(value);
}

// The item type decides which enum the id is read in, because the same int means different things
// for different types. Core actions stay plain numbers, so the fixture has to list them by number
// too. A type outside the cases gives "?" and does not stop the description.
QString idText(const MenuBarLayoutItem& item)
{
    switch (item.getType()) {
    case ItemType::EZelcorAction:
        return QString::number(item.getId());
    case ItemType::EProviderAction:
        return keyOf<Providers::MenuActionId>(item.getId());
    case ItemType::EMenuBarAction:
        return keyOf<ActionId::Value>(item.getId());
    case ItemType::ECommsWindowAction:
        return keyOf<Utils::Actions::CommunicationsWindowMenuActions::ActionType>(item.getId());
    case ItemType::EActionGroup:
        return keyOf<ActionGroupId::Value>(item.getId());
    case ItemType::EMenu:
        return keyOf<MenuId::Value>(item.getId());
    case ItemType::ELayout:
        return keyOf<Context::Value>(item.getId());
    case ItemType::EText:
        return keyOf<TextId::Value>(item.getId());
    case ItemType::ESeparator:
        // A separator is expected to carry the smallest int as its id and is then written as "-".
        // Any other id shows up as "?", so a change of that marker value is noticed here.
        return item.getId() == std::numeric_limits<int>::min() ? QStringLiteral("-") : QStringLiteral("?");
    default:
        return QStringLiteral("?");
    }
}

// The layout in the fixture's form; every item must carry the layout's window context.
void describe(const QList<MenuBarLayoutItem>& items, unsigned windowContext, int depth, QStringList& lines)
{
    // Walks depth first: an item's line comes before those of its sub-items, indented by two
    // spaces for each level. An entry inside a menu of the bar therefore starts with two spaces,
    // one in a sub-menu of it with four.
    for (const MenuBarLayoutItem& item : items) {
        QString line
            = QString(depth * 2, QLatin1Char(' ')) + keyOf<ItemType::Value>(item.getType()) + ' ' + idText(item);
        // From here on an attribute is written when it differs from its default, in the fixed
        // order shortcut, vis, ctx, window. A plain entry is just type and id. The order is part
        // of the fixture's form, so swapping two of these steps breaks the comparison.
        if (item.getShortcut() != Utils::KeyboardShortcuts::sNone)
            line += ' ' + keyOf<Utils::KeyboardShortcuts::Shortcut>(item.getShortcut());
        if (item.getVisibilityContext() != unsigned(WindowContext::EAllContexts))
            line += QStringLiteral(" vis=%1").arg(item.getVisibilityContext());
        if (item.getContext() != Context::EInvalid)
            line += QStringLiteral(" ctx=") + keyOf<Context::Value>(item.getContext());
        // Compares with the layout's window context, handed down unchanged through the recursion,
        // and not with the parent item's. A stray item is thus marked at whatever depth it sits.
        if (item.getWindowContext() != windowContext)
            line += QStringLiteral(" window=%1").arg(item.getWindowContext());
        lines << line;
        describe(item.getSubItems(), windowContext, depth + 1, lines);
    }
}

// Starts the recursive overload at depth 0 with the layout's own window context as the reference.
// The layout's context is not part of the text; the section heading of the fixture carries it.
QStringList describe(const MenuBarLayout& layout)
{
    QStringList lines;
    describe(layout.getSubItems(), layout.getWindowContext(), 0, lines);
    return lines;
}

// The fixture's sections by their heading ("EMainWindow EInvalid").
QMap<QString, QStringList> expectedLayouts()
{
    // The path is built from the source directory set at build time, so the test finds the fixture
    // whatever its working directory is.
    QFile file(QStringLiteral(KELO_SOURCE_DIR "/tests/ui/Utils/Menu/Bar/data/menu_bar_layouts.txt"));
    // No failure is reported at this point. The empty map is what builtInLayouts_data() checks
    // for, and there it fails the test.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QStringList> sections;
    QString current;
    // Blank lines are dropped, and the Text mode above has already turned CRLF into a plain
    // newline. Leading blanks are kept on purpose, as describe() writes the nesting with them.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        // "== EMainWindow EInvalid" sets the key "EMainWindow EInvalid" and adds nothing to the
        // map yet. A section comes into being with its first entry line, so a heading with no
        // entries under it gives no test row.
        if (line.startsWith(QLatin1String("== ")))
            current = line.mid(3);
        else
            sections[current] << line;
    }
    return sections;
}

// Takes the given level alone and drops the types. Ids of different enums stand side by side in
// the result, and separators appear as the smallest int, which is why the expected lists below
// spell that value out.
QList<int> ids(const QList<MenuBarLayoutItem>& items)
{
    QList<int> result;
    for (const MenuBarLayoutItem& item : items)
        result << item.getId();
    return result;
}

// Searches the top level of the bar without entering menus and gives null when the menu is not
// there, so callers check before use. The pointer refers to an item held by the layout and must
// not outlive it.
const MenuBarLayoutItem* menuOf(const MenuBarLayout& layout, MenuId::Value id)
{
    for (const MenuBarLayoutItem& item : layout.getSubItems()) {
        if (item.getType() == ItemType::EMenu && item.getId() == id)
            return &item;
    }
    return nullptr;
}

// A menu bar whose chat-and-call context names itself again.
class SelfNamingContext : public Utils::MenuBarHandler
{
public:
    explicit SelfNamingContext(const MenuBarLayout& layout)
        : MenuBarHandler(layout, nullptr, nullptr, nullptr)
    { }

protected:
    // Stands in for the base class's lookup of a context's entries. For ECommsActions it adds an
    // entry that refers to ECommsActions again, which makes a cycle that plain recursive expansion
    // would follow without end. Other contexts come back just as the base gives them.
    MenuBarLayout contextLayout(unsigned windowContext, Context::Value context) const override
    {
        MenuBarLayout layout = MenuBarHandler::contextLayout(windowContext, context);
        if (context == Context::ECommsActions)
            layout.getSubItems().append(MenuBarLayoutItem(windowContext, ItemType::ELayout, context));
        return layout;
    }
};

// The ids of the entries, separators as -1; the ids of core actions only, as the id spaces of
// the other kinds overlap them.
QList<int> coreActionIds(const Utils::Menu::MenuModel* model)
{
    // The result has one number for each model entry, so an index in it is also the position in
    // the menu. That is why an entry of another kind is written as 0 and not skipped:
    // contextsExpandInPlace() counts offsets from the chat entry.
    QList<int> result;
    for (const Utils::Menu::MenuItem* item : model->getMenuItems()) {
        if (item->isSeparator())
            result << -1;
        else if (item->getLayoutItemType() == ItemType::EZelcorAction)
            result << item->getItemId();
        else
            result << 0;
    }
    return result;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot from its namesake
// ending in _data. The tests share nothing but the log file. One that reads it calls mark() first,
// so records from earlier tests do not count.
class TestMenuBarLayout : public QObject
{
    Q_OBJECT

private slots:
    // Opened before the first test, so that what the layouts log during the tests can be read
    // back.
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }
    void cleanupTestCase() { m_Log.reset(); }

    void textForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("action") << enumToString(ActionId::EQuit) << "Utils::MenuBar::ActionId::Value(EQuit)";
        // A value without an enumerator keeps its type in the text and shows the bare number in
        // place of the key.
        QTest::newRow("action without key")
            << enumToString(ActionId::Value(250)) << "Utils::MenuBar::ActionId::Value(250)";
        QTest::newRow("window contexts together")
            << enumToString(WindowContext::Value(6)) << "Utils::MenuBar::WindowContext::Value(6)";
        QTest::newRow("all windows") << enumToString(WindowContext::EAllContexts)
                                     << "Utils::MenuBar::WindowContext::Value(EAllContexts)";
        // Here the argument is a plain int, so the family has to be found from the number. That
        // works because the families take separate ranges: 60 is an item type, 54 a context, 212 a
        // text id and 195 a group.
        QTest::newRow("bare item type") << enumToString(60) << "Utils::MenuBar::ItemType::Value(EMenu)";
        QTest::newRow("bare context") << enumToString(54) << "Utils::MenuBar::Context::Value(EInvalid)";
        QTest::newRow("bare text id") << enumToString(212) << "Utils::MenuBar::TextId::Value(EInvalid)";
        QTest::newRow("bare group") << enumToString(195) << "Utils::MenuBar::ActionGroupId::Value(EGroups)";
        // The expected text comes from the core action's own enumToString, so the row checks that
        // the number is passed on to that enum and does not fix its spelling.
        QTest::newRow("bare core action")
            << enumToString(4) << Zelcor::Actions::Action::enumToString(Zelcor::Actions::Action::Call);
        // 213 lies just past the text ids, whose last value is 212, and 0 is no core action. Both
        // give an empty text and no made-up name.
        QTest::newRow("bare id nobody has") << enumToString(213) << QString();
        QTest::newRow("bare no action") << enumToString(0) << QString();
        // 97 is a valid menu-bar action id, so this row and the next show that the item type
        // decides: for a separator or an invalid type the id is not looked up at all.
        QTest::newRow("separator id") << layoutItemIdToString(ItemType::ESeparator, 97) << "no id";
        QTest::newRow("invalid item id") << layoutItemIdToString(ItemType::EInvalid, 97) << "no id";
        // A provider's id is given as a number after the type name, unlike the communication
        // action in the next row, which is given by its key.
        QTest::newRow("provider id") << layoutItemIdToString(ItemType::EProviderAction, 17)
                                     << "Providers::MenuActionId (17)";
        QTest::newRow("communication action id") << layoutItemIdToString(ItemType::ECommsWindowAction,
            5) << "Utils::Actions::CommunicationsWindowMenuActions::ActionType(ActionTransferCallNew)";
        QTest::newRow("menu id") << layoutItemIdToString(ItemType::EMenu, 85)
                                 << "Utils::MenuBar::MenuId::Value(EProfile)";
        // 85 names the profile menu in the row above. With 70, which is no item type, there is no
        // enum to read it in, and the text is empty.
        QTest::newRow("type outside the types") << layoutItemIdToString(ItemType::Value(70), 85) << QString();
        QTest::newRow("menu item type") << Utils::Menu::enumToString(Utils::Menu::ItemType::EMenu)
                                        << "Utils::Menu::ItemType::Value(EMenu)";
        QTest::newRow("appearance") << Utils::Menu::enumToString(Utils::Menu::Appearance::Value(3))
                                    << "Utils::Menu::Appearance::Value(3)";
    }

    void textForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // QString compares a null and an empty string as equal, so the rows that expect QString()
        // accept either.
        QCOMPARE(text, expected);
    }

    // Each family knows its own values only, its EInvalid included.
    void validity()
    {
        // The checks sit on the borders between neighbouring ranges: 96 is still a menu and 97 the
        // first action, 194 the last action and 195 the first group, 207 a group and 208 a text.
        // An enumerator added in the middle of a family shifts the borders after it and fails
        // here.
        QVERIFY(ActionId::isValid(97) && ActionId::isValid(194) && !ActionId::isValid(96) && !ActionId::isValid(195));
        QVERIFY(Context::isValid(42) && Context::isValid(54) && !Context::isValid(55));
        QVERIFY(ItemType::isValid(64) && !ItemType::isValid(65));
        QVERIFY(MenuId::isValid(96) && !MenuId::isValid(64));
        QVERIFY(ActionGroupId::isValid(207) && !ActionGroupId::isValid(208));
        QVERIFY(TextId::isValid(208) && !TextId::isValid(213));
        QVERIFY(Utils::Menu::ItemType::isValid(3) && !Utils::Menu::ItemType::isValid(4));
    }

    // Makes one row for each section of the fixture and names it after the heading, so a failure
    // tells at once which window and context are wrong.
    void builtInLayouts_data()
    {
        QTest::addColumn<int>("windowContext");
        QTest::addColumn<int>("context");
        QTest::addColumn<QStringList>("expected");
        const QMap<QString, QStringList> expected = expectedLayouts();
        // A fixture that could not be opened, or that holds no section, has to fail here;
        // otherwise there would be no layout to compare.
        QVERIFY(!expected.isEmpty());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QStringList names = it.key().split(' ');
            bool known = false;
            const int window = QMetaEnum::fromType<WindowContext::Value>().keyToValue(qPrintable(names.at(0)), &known);
            QVERIFY(known);
            // The second word is tried as a context first and as a menu id if that fails. A menu
            // id is stored negated, EProfile (85) as -85, so that one int column can hold both
            // kinds. EInvalid is found among the contexts, which makes its heading stand for the
            // whole menu bar.
            int context = QMetaEnum::fromType<Context::Value>().keyToValue(qPrintable(names.at(1)), &known);
            if (!known)
                context = -QMetaEnum::fromType<MenuId::Value>().keyToValue(qPrintable(names.at(1)), &known);
            // The flag now holds the result of the last lookup tried. A second word that is in
            // neither enum stops the data function and prints the heading.
            QVERIFY2(known, qPrintable(it.key()));
            QTest::newRow(qPrintable(it.key())) << window << context << it.value();
        }
    }

    // A negative context names the one menu of a single-menu layout.
    void builtInLayouts()
    {
        QFETCH(int, windowContext);
        QFETCH(int, context);
        QFETCH(QStringList, expected);
        // Undoes the sign set in the data function: -85 builds the layout of menu 85 alone. The
        // single-menu constructor also wants a context, and the fixture's sections of this kind
        // are written for EIncomingCall.
        const MenuBarLayout layout = context < 0
            ? MenuBarLayout(WindowContext::Value(windowContext), MenuId::Value(-context), Context::EIncomingCall)
            : MenuBarLayout(WindowContext::Value(windowContext), Context::Value(context));
        const QStringList actual = describe(layout);
        // Compares line by line over the shorter length first, so that a failure shows the first
        // differing entry and not merely two unequal counts. The size check after the loop then
        // catches missing or surplus lines at the end.
        for (int line = 0; line < qMin(actual.size(), expected.size()); ++line)
            QCOMPARE(actual.at(line), expected.at(line));
        QCOMPARE(actual.size(), expected.size());
    }

    void menuBarsOfTheWindows()
    {
        // The constructor with a window context alone gives that window's menu bar. The lists are
        // compared in order, so moving a menu or an entry fails the test as well.
        const MenuBarLayout main(WindowContext::EMainWindow);
        QCOMPARE(ids(main.getSubItems()),
            (QList<int> { MenuId::EFileOrAppName, MenuId::EEdit, MenuId::EContacts, MenuId::ECalls,
                MenuId::EConversations, MenuId::EWindow, MenuId::EHelp }));
        const MenuBarLayout comms(WindowContext::ECommsWindow);
        const MenuBarLayoutItem* file = menuOf(comms, MenuId::EFileOrAppName);
        QVERIFY(file);
        QCOMPARE(ids(file->getSubItems()),
            (QList<int> { int(Providers::MenuActionId::ActionAbout), std::numeric_limits<int>::min(),
                int(Providers::MenuActionId::ActionUpdateEmergencyAddress),
                int(Providers::MenuActionId::ActionPreferences), std::numeric_limits<int>::min(), ActionId::EClose,
                ActionId::ESignOut, ActionId::EQuit }));
        // The communication menu takes its call and contact entries from the two action contexts.
        const MenuBarLayoutItem* communication = menuOf(comms, MenuId::ECommunication);
        QVERIFY(communication);
        // The layout keeps the two contexts as single ELayout entries that name them. Putting
        // their actions in their place is the handler's work, which contextsExpandInPlace()
        // covers.
        QCOMPARE(comms.countItems(ItemType::ELayout, Context::ECommsActions), 1);
        QCOMPARE(comms.countItems(ItemType::ELayout, Context::ECommsContactActions), 1);
        QCOMPARE(comms.countItems(ItemType::ECommsWindowAction, 0), 0);
    }

    // A menu counts once and is not entered; a menu that does not match is.
    void countedItems()
    {
        const MenuBarLayout layout(WindowContext::EMainWindow, Context::ESelectedContactsActions);
        QCOMPARE(layout.countItems(ItemType::EMenu, MenuId::EProfile), 1);
        QCOMPARE(layout.countItems(ItemType::EZelcorAction, 18), 1);
        QCOMPARE(layout.countItems(ItemType::EText, TextId::ESelectedContactName), 1);
        QCOMPARE(layout.countItems(ItemType::EMenuBarAction, ActionId::ESaveProfile), 0);
        const MenuBarLayout main(WindowContext::EMainWindow);
        QCOMPARE(main.countItems(ItemType::EMenu, MenuId::EContacts), 1);
        // The bar's top level consists of menus, so finding this action shows that the count went
        // down into one of them.
        QCOMPARE(main.countItems(ItemType::EMenuBarAction, ActionId::ENewContact), 1);
    }

    void flattenedItems()
    {
        // The two views of one layout differ in two places. Without menus the list begins with the
        // contact name's text; with menus that text is missing, and the two group menus stand
        // between 17 and 21. Neither list contains separators.
        const MenuBarLayout layout(WindowContext::EMainWindow, Context::ESelectedContactsActions);
        const QList<MenuBarLayoutItem> flat = layout.getFlattenedItems(false);
        QCOMPARE(flat.first().getType(), ItemType::EText);
        QCOMPARE(ids(flat),
            (QList<int> { TextId::ESelectedContactName, 3, 4, 6, 5, 8, 9, 12, 13, 14, 18, 19, 15, 16, 17, 21, 22,
                ActionId::EAddContact, 24, ActionId::EDeleteContacts, 20 }));
        const QList<MenuBarLayoutItem> withMenus = layout.getFlattenedItems(true);
        QCOMPARE(ids(withMenus),
            (QList<int> { 3, 4, 6, 5, 8, 9, 12, 13, 14, 18, 19, 15, 16, 17, MenuId::EAddToGroup,
                MenuId::ERemoveFromGroup, 21, 22, ActionId::EAddContact, 24, ActionId::EDeleteContacts, 20 }));
        // Fourteen actions, 3 to 17 in the list above, come first, so index 14 is the add-to-group
        // menu. The type is checked because the id alone does not tell a menu from an action.
        QCOMPARE(withMenus.at(14).getType(), ItemType::EMenu);
    }

    // A window context without a menu bar: one record naming it, and nothing in the layout.
    void windowContextWithoutMenuBar_data()
    {
        QTest::addColumn<int>("windowContext");
        QTest::newRow("none") << int(WindowContext::ENoContext);
        QTest::newRow("all") << int(WindowContext::EAllContexts);
        // The window contexts are bits. 6 is 4 + 2, two bits at once, and so does not name a
        // single window.
        QTest::newRow("two windows") << 6;
        QTest::newRow("no window's bit") << 1;
    }

    void windowContextWithoutMenuBar()
    {
        QFETCH(int, windowContext);
        // Has to come before the layout is built, since the constructor itself writes the first of
        // the two expected records.
        m_Log->mark();
        // The braces matter: with round brackets C++ would read this line as the declaration of a
        // function taking a parameter named windowContext.
        const MenuBarLayout layout { WindowContext::Value(windowContext) };
        QCOMPARE(layout.getContext(), Context::EInvalid);
        QVERIFY(layout.getSubItems().isEmpty());
        const QStringList invalid = m_Log->records().filter(QStringLiteral("invalid context: "));
        QCOMPARE(invalid.size(), 2); // the constructor's and the test's own getContext
        QVERIFY(invalid.first().contains(enumToString(WindowContext::Value(windowContext))));
    }

    // Menus whose entries come at run time are built empty; asking for theirs is logged.
    void menusFilledAtRunTime()
    {
        m_Log->mark();
        const MenuBarLayout layout(WindowContext::EMainWindow, MenuId::EAvailability, Context::EInvalid);
        // The menu itself is there as the one entry, and its list is empty. The size is checked
        // first because first() must not be called on an empty list.
        QCOMPARE(layout.getSubItems().size(), 1);
        QVERIFY(layout.getSubItems().first().getSubItems().isEmpty());
        QVERIFY(m_Log->contains(QStringLiteral("false failed")));
        // An action context at top level carries no menus of its own besides the profile.
        const MenuBarLayout incoming(WindowContext::EMainWindow, Context::EIncomingCall);
        QCOMPARE(ids(incoming.getSubItems()),
            (QList<int> { ActionId::EAcceptIncomingQviCall, ActionId::EAnswerIncomingCallWithAudio,
                ActionId::EAnswerIncomingCallWithVideo, ActionId::EDeclineIncomingCall }));
    }

    // An action context's entries stand flat where the context stands; a context met again
    // inside itself is reported once and not expanded again.
    void contextsExpandInPlace()
    {
        m_Log->mark();
        SelfNamingContext handler { MenuBarLayout(WindowContext::ECommsWindow) };
        // Builds the menu model from the layout and expands the contexts on the way, so the model
        // is read after it.
        handler.createActions();
        const Utils::Menu::MenuModel* communication = nullptr;
        for (const Utils::Menu::MenuItem* item : handler.menuModel()->getMenuItems()) {
            if (item->getItemId() == MenuId::ECommunication)
                communication = item->getMenuModel();
        }
        QVERIFY(communication);
        const QList<int> entries = coreActionIds(communication);
        const int chat = entries.indexOf(Zelcor::Actions::Action::Chat);
        // indexOf gives -1 when there is no chat entry. Asking for more than 0 also ensures that
        // chat - 1, the separator before it, is a valid index.
        QVERIFY(chat > 0);
        // Takes the positions chat - 1 to chat + 4: the four call and chat actions with the
        // separators around them. They stand directly in the communication menu and not in a
        // sub-menu of their own.
        QCOMPARE(entries.mid(chat - 1, 6),
            (QList<int> { -1, Zelcor::Actions::Action::Chat, Zelcor::Actions::Action::Call,
                Zelcor::Actions::Action::QviCall, Zelcor::Actions::Action::VideoCall, -1 }));
        // A second round through the context that names itself would bring a second chat entry.
        QCOMPARE(entries.count(Zelcor::Actions::Action::Chat), 1);
        QCOMPARE(
            m_Log->records().filter(QStringLiteral("layout.countItems( item.getType(), item.getId() ) == 0")).size(),
            1);
        // The contact context follows the next separator, its profile as a sub-menu.
        QCOMPARE(entries.mid(chat + 5, 3),
            (QList<int> { Zelcor::Actions::Action::JoinRoom, Zelcor::Actions::Action::InviteToMyRoom,
                Zelcor::Actions::Action::Email }));
        // Positions chat + 8 and chat + 9 are left unchecked.
        QCOMPARE(entries.at(chat + 10), 0); // the profile menu
        QCOMPARE(entries.at(chat + 11), int(Zelcor::Actions::Action::AddContact));
    }

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
};

// The class is declared in a source file, so the moc output has to be included after it; without
// that line the Q_OBJECT members would be undefined at link time.
QTEST_MAIN(TestMenuBarLayout)
#include "tst_menu_bar_layout.moc"
