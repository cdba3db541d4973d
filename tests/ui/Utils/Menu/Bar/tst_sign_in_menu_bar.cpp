// The menu bar of the sign-in window: the layout of the sign-in context, the menus the handler
// builds from it, entries that mirror the application's actions, the votes of documents and
// the Edit entries that follow the focused text field.

#include "application_actions.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using Utils::MenuBar::ActionId;
using Utils::MenuBar::ItemType;
using Utils::MenuBar::MenuId;
using Utils::MenuBar::WindowContext;

namespace {

// The application actions the sign-in window's menus mirror.
class Actions : public TestSupport::ApplicationActions
{
public:
    // The order of this list matters: the placeholder texts "action 0" and "action 1" that the
    // test of the File menu expects go by position in it.
    Actions()
        : ApplicationActions({ Providers::MenuActionId::ActionAbout, Providers::MenuActionId::ActionPreferences,
            Providers::MenuActionId::ActionHelp, Providers::MenuActionId::ActionQuit })
    { }
};

// A text field as the actions handler sees one.
class Field : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText MEMBER selectedText)
public:
    // The property has no notify signal, so a test sets the text before it hands the field to the
    // handler.
    QString selectedText;
    // Counts the calls of cut(), the one action the test triggers; the other slots only have to
    // exist.
    int cuts = 0;
public slots:
    void copy() { }
    void cut() { ++cuts; }
    void selectAll() { }
};

// Separators come out as "-", and hidden items are listed like shown ones. The model must not be
// null.
QStringList texts(const Utils::Menu::MenuModel* model)
{
    QStringList result;
    for (Utils::Menu::MenuItem* item : model->getMenuItems())
        result << (item->isSeparator() ? QStringLiteral("-") : item->getText());
    return result;
}

} // namespace

class TestSignInMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void layoutOfTheSignInContext()
    {
        const Utils::MenuBarLayout layout(WindowContext::ELoginWindow);
        QCOMPARE(layout.getContext(), Utils::MenuBar::Context::ELoginWindow);
        // Gathered in layout order, so the comparison below checks the order of the top menus as
        // well as which ones there are.
        QList<int> menus;
        for (const Utils::MenuBarLayoutItem& item : layout.getSubItems())
            menus << item.getId();
        QCOMPARE(menus, (QList<int> { MenuId::EFileOrAppName, MenuId::EEdit, MenuId::EWindow, MenuId::EHelp }));
        // The count takes in entries inside the menus, and exactly one means that none is missing
        // or listed twice.
        for (int id : { ActionId::ESignIn, ActionId::ECancelSignIn, ActionId::EEditServerAddress, ActionId::EQuit })
            QCOMPARE(layout.countItems(ItemType::EMenuBarAction, id), 1);
        QCOMPARE(layout.countItems(ItemType::EMenuBarAction, ActionId::ESignOut), 0);
        // The live-meeting sign-in window has no sign-in entries of its own.
        QCOMPARE(
            Utils::MenuBarLayout(WindowContext::ELMLoginWindow).countItems(ItemType::EMenuBarAction, ActionId::ESignIn),
            0);
        // Several window kinds at once name no menu bar.
        QVERIFY(Utils::MenuBarLayout(WindowContext::Value(6)).getSubItems().isEmpty());
    }

    void menusMirrorTheApplicationActions()
    {
        // Declared before the handler and so destroyed after it: the mirrored actions outlive the
        // items that follow them.
        Actions actions;
        QObject window;
        Utils::MenuBarHandler handler(Utils::MenuBarLayout(WindowContext::ELoginWindow), &actions, nullptr, &window);
        handler.createActions();
        Utils::Menu::MenuModel* bar = handler.menuModel();
        QVERIFY(bar);
        QCOMPARE(handler.windowContext(), uint(WindowContext::ELoginWindow));
        // "&Window" is listed although it is hidden, because texts() does not look at visibility.
        // Its place at index 2 is what the next check relies on.
        QCOMPARE(texts(bar), (QStringList { "&File", "&Edit", "&Window", "&Help" }));
        // The Window menu holds only separators here, so it is not shown.
        QCOMPARE(bar->getItemAt(2)->isVisible(), false);
        QCOMPARE(bar->getItemAt(0)->isVisible(), true);

        Utils::Menu::MenuModel* file = bar->getItemAt(0)->getMenuModel();
        // Separators count as items, so the positions used below are 0 for the About action and 7
        // for Exit. Exit has its own text here instead of mirroring that of the quit action.
        QCOMPARE(texts(file),
            (QStringList { "action 0", "-", "action 1", "-", "&Sign In", "&Cancel Sign In", "E&dit Server Address",
                "&Exit " + QCoreApplication::applicationName() }));

        QAction* about = actions.getAction(Providers::MenuActionId::ActionAbout);
        // Changed after the menu was built: the entry has to take over text and enabled state at
        // once, as nothing is waited for.
        about->setText(QStringLiteral("About it"));
        about->setEnabled(false);
        QCOMPARE(file->getItemAt(0)->getText(), QStringLiteral("About it"));
        QVERIFY(!file->getItemAt(0)->isEnabled());

        QSignalSpy quit(actions.getAction(Providers::MenuActionId::ActionQuit), &QAction::triggered);
        file->getItemAt(7)->trigger();
        // The entry must not quit from inside its own trigger(). The action follows only when the
        // event loop runs, so the count is still 0 here and 1 on the next line.
        QCOMPARE(quit.count(), 0);
        QTRY_COMPARE(quit.count(), 1);
        // A second build changes nothing.
        handler.createActions();
        // The same model pointer means that the menus were kept, so holders of the model and its
        // items stay valid.
        QCOMPARE(handler.menuModel(), bar);
    }

    void documentsVoteOnEntries()
    {
        QObject window;
        Utils::MenuBarHandler handler(Utils::MenuBarLayout(WindowContext::ELoginWindow), nullptr, nullptr, &window);
        handler.createActions();
        auto* signIn = qobject_cast<Utils::Menu::MenuItem*>(handler.getMenuItem(ActionId::ESignIn));
        QVERIFY(signIn);
        QObject first;
        QObject second;
        // There is one voter for each pair of entry and document: the same document gets the same
        // voter back, another document gets its own.
        QObject* voter = handler.getVoterObject(ActionId::ESignIn, &first);
        QVERIFY(voter);
        QCOMPARE(handler.getVoterObject(ActionId::ESignIn, &first), voter);
        QObject* other = handler.getVoterObject(ActionId::ESignIn, &second);
        QVERIFY(other && other != voter);
        // The sign-in layout has no such entry, so there is nothing to vote on and the result is
        // null.
        QVERIFY(!handler.getVoterObject(ActionId::EStartShare, &first));

        // Every voter must agree.
        voter->setProperty("enabled", false);
        // One vote against is enough, though the second voter has not voted. Enabled and visible
        // are counted apart, so the next vote hides the entry without touching this one.
        QVERIFY(!signIn->isEnabled());
        other->setProperty("visible", false);
        QVERIFY(!signIn->isVisible());
        voter->setProperty("enabled", true);
        QVERIFY(signIn->isEnabled());
        other->setProperty("visible", true);
        QVERIFY(signIn->isVisible());

        // A document that goes (a reloaded or closed one) takes its voter and its votes along.
        auto* gone = new QObject;
        // The QPointer turns null when the voter is destroyed, which lets the test see that it
        // went with its document.
        QPointer<QObject> goneVoter = handler.getVoterObject(ActionId::ESignIn, gone);
        QVERIFY(goneVoter);
        goneVoter->setProperty("enabled", false);
        QVERIFY(!signIn->isEnabled());
        delete gone;
        QVERIFY(!goneVoter);
        // The deleted document's vote was the only one against. It must be dropped together with
        // the voter, or the entry would stay disabled for good.
        QVERIFY(signIn->isEnabled());
        QObject next;
        QVERIFY(handler.getVoterObject(ActionId::ESignIn, &next));
    }

    void editEntriesFollowTheFocusedField()
    {
        QObject window;
        // Declared before the menu bar handler that is given a pointer to it, so it outlives that
        // handler.
        Utils::TextFieldActionsHandler fields(&window);
        Utils::MenuBarHandler handler(Utils::MenuBarLayout(WindowContext::ELoginWindow), nullptr, &fields, &window);
        handler.createActions();
        auto* cut = qobject_cast<Utils::Menu::MenuItem*>(handler.getMenuItem(ActionId::ECut));
        auto* selectAll = qobject_cast<Utils::Menu::MenuItem*>(handler.getMenuItem(ActionId::ESelectAll));
        QVERIFY(cut && selectAll);
        // With no field focused, both entries start out disabled.
        QVERIFY(!cut->isEnabled());
        QVERIFY(!selectAll->isEnabled());

        Field field;
        field.selectedText = QStringLiteral("abc");
        // Stands for the field gaining focus. The selection is already there, so Cut is enabled
        // along with Select All.
        fields.setEnabled(true, &field);
        QVERIFY(cut->isEnabled());
        QVERIFY(selectAll->isEnabled());
        cut->trigger();
        QCOMPARE(field.cuts, 1);
        fields.setEnabled(false, &field);
        // Losing focus alone disables Cut: the field still holds its selected text.
        QVERIFY(!cut->isEnabled());
    }

    void votesDieWithTheirVoter()
    {
        // The first argument picks the rule for enabled: true asks for the agreement of every
        // voter.
        Utils::AggregationEnabler enabler(true, nullptr);
        QSignalSpy enabled(&enabler, &Utils::AggregationEnabler::enabled);
        {
            // The inner scope destroys the voter while its vote against still stands; nothing
            // withdraws the vote explicitly.
            QObject voter;
            enabler.setEnabledBySender(false, &voter);
            QVERIFY(!enabler.isEnabled());
        }
        QVERIFY(enabler.isEnabled());
        // One signal for the vote that disabled and one for the return to enabled when the voter
        // died.
        QCOMPARE(enabled.count(), 2);

        Utils::AggregationEnabler anyOf(false, nullptr);
        QObject a;
        QObject b;
        // One vote against and one in favour: a rule of "any voter" would show the item after the
        // second, yet it must stay hidden.
        anyOf.setVisibleBySender(false, &a);
        QVERIFY(!anyOf.isVisible());
        anyOf.setVisibleBySender(true, &b);
        // Visibility needs every voter, whatever the enabled rule.
        QVERIFY(!anyOf.isVisible());
    }
};

QTEST_MAIN(TestSignInMenuBar)
#include "tst_sign_in_menu_bar.moc"
