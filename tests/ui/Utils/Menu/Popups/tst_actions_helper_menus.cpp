// The entries and menus the actions helper makes from the core actions of the demo account: the
// phone-number sub-menus and where a chosen number goes, the filters and sections of the popup
// kinds, and the edit, remove and move entries of contact groups.

#include "menu_entries.h"
#include "session_fixture.h"

#include "Providers/provider_factory.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QtTest>

#include <memory>

using Utils::ActionsHelper;
using Zelcor::Actions::Action;
using Zelcor::Actions::ActionData;
using Zelcor::Contacts::IContact;
using Zelcor::Contacts::IGroup;

namespace {

// A contact that offers a call with as many numbers as asked.
class ManyNumbers : public IContact
{
public:
    explicit ManyNumbers(int count)
        : m_Count(count)
    { }
    // The Call entry carries no number itself; its numbers hang below it as sub-actions with their
    // index as text, so ManyNumbers(3) offers "0", "1" and "2". A count of 0 gives a Call with an
    // empty sub-action list.
    QList<ActionData> getActions() override
    {
        ActionData call(Action::Call, Zelcor::Contacts::Properties::WorkPhone);
        QList<ActionData> numbers;
        for (int i = 0; i < m_Count; ++i)
            numbers.append(ActionData(Action::Call, Zelcor::Contacts::Properties::WorkPhone, QString::number(i)));
        call.setSubActions(numbers);
        return { call };
    }

private:
    int m_Count;
};

} // namespace

// One session and one factory serve the whole run, while the selection, the provider and the
// helper are rebuilt around each test function by init() and cleanup(). The contacts and the
// recorder belong to the session, so what a test changes there is visible to the next one unless
// it is put back.
class TestActionsHelperMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The factory is built from the session, so the fixture has to start first. A failed check
        // here makes Qt Test skip the test functions.
        QVERIFY(m_Fixture.start());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }
    void init()
    {
        m_Selection = std::make_unique<Zelcor::Actions::ContactSourceComposite>(session()->config());
        m_Provider.reset(m_Factory->createActionsProvider(nullptr, true, nullptr));
        // MenuHandler lists its accepted ids as plain ints and the provider takes Action::Id,
        // hence the cast one by one.
        QList<Action::Id> accepted;
        for (int id : Utils::MenuHandler::acceptedActionIds(false))
            accepted.append(Action::Id(id));
        m_Provider->setAcceptedActions(accepted, false);
        // The provider is handed a raw pointer to the selection, which is still empty here; the
        // tests fill it afterwards with addSource().
        m_Provider->setActionSource(m_Selection.get());
        m_Helper = std::make_unique<ActionsHelper>(contacts(), session()->commsSessionController(), m_Factory.get());
    }
    void cleanup()
    {
        // The order is the reverse of init(): the provider points at the selection, so it goes
        // first.
        m_Helper.reset();
        m_Provider.reset();
        m_Selection.reset();
        // Reset here and not in the test, because a failed check returns from the test function at
        // once, while cleanup() still runs.
        contacts()->setReadOnlyMode(false);
        recorder().clear();
    }
    void cleanupTestCase()
    {
        m_Factory.reset();
        m_Fixture.stop();
    }

    void callEntryOffersEveryNumberAndCallsTheChosenOne()
    {
        // The call stays up: its party is one no other test offers a call to.
        IContact* hugo = contactByName(QStringLiteral("hugo.silva"));
        QVERIFY(hugo);
        const QString work = hugo->phoneNumber(Zelcor::Contacts::Properties::WorkPhone);
        const QString mobile = hugo->phoneNumber(Zelcor::Contacts::Properties::MobilePhone);
        // With an empty number the labels expected below would shrink to a bare "Work: " or
        // "Mobile: ".
        QVERIFY(!work.isEmpty() && !mobile.isEmpty());
        m_Selection->addSource(hugo);

        std::unique_ptr<QMenu> menu(m_Helper->popupMenu(m_Provider.get(), nullptr, ActionsHelper::EContactPopup));
        QAction* call = menuEntry(menu.get(), QStringLiteral("Call"));
        QVERIFY(call && call->menu());
        const QList<QAction*> numbers = call->menu()->actions();
        QStringList texts;
        for (QAction* number : numbers)
            texts << number->text();
        QVERIFY2(texts.contains(QStringLiteral("Work: ") + work), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains(QStringLiteral("Mobile: ") + mobile), qPrintable(texts.join(", ")));
        // SUBMENU_ACTION holds the position of the entry in the sub-menu, counted from 0: two
        // numbers carry 0 and 1.
        for (int i = 0; i < numbers.size(); ++i)
            QCOMPARE(numbers.at(i)->property("SUBMENU_ACTION").toInt(), i);

        // The texts were gathered in the order of the actions, so the position of a label is also
        // that of its action. The checks above rule out -1 from indexOf().
        numbers.at(texts.indexOf(QStringLiteral("Mobile: ") + mobile))->trigger();
        const QList<Zelcor::Simulation::RecordedRequest> placed = recorder().requests(QStringLiteral("call placed"));
        // The count is checked before first() is used, since first() needs a list that isn't
        // empty.
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().details.value(QStringLiteral("to")).toString(), mobile);
    }

    void manyNumbersScrollInsteadOfFillingTheScreen()
    {
        ManyNumbers contact(50);
        // The contact takes the place of the selection as the provider's source, and the provider
        // then makes its Call action from it.
        m_Provider->setActionSource(&contact);
        Action* call = m_Provider->getActionById(Action::Call);
        QVERIFY(call);
        QAction parent(QStringLiteral("Call"));
        ActionsHelper::createSubActions(&parent, call, m_Provider.get());
        QVERIFY(parent.menu());
        QCOMPARE(parent.menu()->actions().size(), 50);
        // With this style hint on, QMenu scrolls a menu that is too tall. The menu is passed along
        // as the widget because a style may answer differently for each widget.
        QVERIFY(parent.menu()->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, parent.menu()));
        // The contact is a local variable while the provider lives on until cleanup(), so the
        // source is taken away before the function ends.
        m_Provider->setActionSource(nullptr);
    }

    void disabledOrVanishedCoreActionsGiveNoEntry()
    {
        ActionData data(Action::Chat);
        // An action made straight from bare data comes out disabled. The next check pins that
        // down, as the null result of createAction() is meant to follow from it.
        Action disabled(m_Provider.get(), data);
        QVERIFY(!disabled.isEnabled());
        QObject parent;
        QVERIFY(!m_Helper->createAction(&disabled, m_Provider.get(), &parent, ActionsHelper::EContactPopup));

        m_Selection->addSource(contactByName(QStringLiteral("bruno.keller")));
        std::unique_ptr<QMenu> menu(m_Helper->popupMenu(m_Provider.get(), nullptr, ActionsHelper::EContactPopup));
        QVERIFY(menuEntry(menu.get(), QStringLiteral("Chat")));
        // The selection goes: its actions and their entries go with it.
        m_Selection->reset();
        // The reset() above is the composite's own, called through the pointer: it drops the
        // selected sources but keeps the composite, which the provider still points at. The check
        // runs the event loop and retries, so the entry may go a little later.
        QTRY_VERIFY(!menuEntry(menu.get(), QStringLiteral("Chat")));
        // An entry that vanishes must not count as one that was chosen.
        QCOMPARE(recorder().requests(QStringLiteral("action triggered")).size(), 0);
    }

    void popupKindsFilterTheCoreActions_data()
    {
        // Each row names a popup kind and tells which of three entries it shows. A history popup,
        // for instance, has Copy Phone Number and Edit Profile but not Set as Favorite, which
        // stands for the actions that are not communication.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("copyNumber");
        QTest::addColumn<bool>("editProfile");
        QTest::addColumn<bool>("nonCommunication");
        QTest::newRow("contact") << int(ActionsHelper::EContactPopup) << false << true << true;
        QTest::newRow("history") << int(ActionsHelper::ETimelinePopup) << true << true << false;
        QTest::newRow("busy lamp") << int(ActionsHelper::EBlfPopup) << false << true << false;
        QTest::newRow("communications only") << int(ActionsHelper::ECommsOnlyPopup) << false << false << false;
    }
    void popupKindsFilterTheCoreActions()
    {
        QFETCH(int, kind);
        QFETCH(bool, copyNumber);
        QFETCH(bool, editProfile);
        QFETCH(bool, nonCommunication);
        m_Selection->addSource(contactByName(QStringLiteral("bruno.keller")));
        std::unique_ptr<QMenu> menu(m_Helper->popupMenu(m_Provider.get(), nullptr, kind));
        const QStringList entries = menuEntries(menu.get());
        // Call is expected in every kind. Without this check an empty menu would pass the
        // "communications only" row, where the three flags are false.
        QVERIFY2(entries.contains(QStringLiteral("menu:Call")), qPrintable(entries.join(", ")));
        QCOMPARE(entries.contains(QStringLiteral("Copy Phone Number")), copyNumber);
        QCOMPARE(entries.contains(QStringLiteral("Edit Profile")), editProfile);
        QCOMPARE(entries.contains(QStringLiteral("Set as Favorite")), nonCommunication);
    }

    void anchorGoesBeforeViewProfileAndFavouritesAreNeverSubscribed()
    {
        IContact* alice = contactByName(QStringLiteral("alice.martin"));
        IContact* bruno = contactByName(QStringLiteral("bruno.keller"));
        // The first half needs a selection without a favourite and the second half one with a
        // favourite, so the demo data is checked first.
        QVERIFY(alice->isFavourite() && !bruno->isFavourite());
        m_Selection->addSource(bruno);
        QAction anchor(QStringLiteral("anchor"));
        // Starts at -1 so that a value popupMenu() never writes can't match: the position compared
        // below is 0 or more.
        int sectionStart = -1;
        std::unique_ptr<QMenu> menu(
            m_Helper->popupMenu(m_Provider.get(), &anchor, ActionsHelper::EContactPopup, &sectionStart));
        QStringList entries = menuEntries(menu.get());
        const int profile = entries.indexOf(QStringLiteral("View Profile"));
        // This also catches a missing View Profile, for which indexOf() gives -1, and keeps the
        // slice below from starting before the list.
        QVERIFY2(profile >= 2, qPrintable(entries.join(", ")));
        QCOMPARE(entries.mid(profile - 2, 2), (QStringList { QStringLiteral("anchor"), QStringLiteral("-") }));
        // The section starts at the anchor itself. With View Profile at 5, the anchor is at 3, the
        // separator at 4, and sectionStart is 3.
        QCOMPARE(sectionStart, profile - 2);
        // Either wording will do, as which one is offered is not the point here.
        QVERIFY(entries.contains(QStringLiteral("Subscribe")) || entries.contains(QStringLiteral("Unsubscribe")));

        // Alice joins Bruno instead of replacing him, so one favourite among the selected contacts
        // is enough to take both subscription entries away.
        m_Selection->addSource(alice);
        menu.reset(m_Helper->popupMenu(m_Provider.get(), nullptr, ActionsHelper::EContactPopup));
        entries = menuEntries(menu.get());
        QVERIFY2(!entries.contains(QStringLiteral("Subscribe")) && !entries.contains(QStringLiteral("Unsubscribe")),
            qPrintable(entries.join(", ")));
    }

    void groupEntriesFollowTheGroupsPlace()
    {
        const QList<IGroup*> groups = contacts()->groupList(false);
        // Three groups are the least that give a first, a last and one in between.
        QVERIFY(groups.size() >= 3);
        QObject parent;
        // The actions are children of the local parent and are freed with it. The false asks for
        // labels without the group's name, so that one expected list fits each group.
        auto texts = [&](IGroup* group) {
            QStringList result;
            for (QAction* action : m_Helper->createGroupActions(group, &parent, false))
                result << (action->isSeparator() ? QStringLiteral("-") : action->text());
            return result;
        };
        const QStringList editRemove { QStringLiteral("Edit"), QStringLiteral("Remove"), QStringLiteral("-") };
        QCOMPARE(texts(contacts()->getGroup(ActionsHelper::FavoritesGroupId)), QStringList());
        QCOMPARE(texts(contacts()->getGroup(ActionsHelper::MyContactsGroupId)), editRemove);
        const QStringList firstMoves { QStringLiteral("Move Down"), QStringLiteral("Move Last") };
        const QStringList lastMoves { QStringLiteral("Move First"), QStringLiteral("Move Up") };
        // A group is offered only moves that change its place: the first can go down, the last can
        // go up, and the one between gets Move First, Move Up, Move Down and Move Last, in that
        // order.
        QCOMPARE(texts(groups.first()), editRemove + firstMoves);
        QCOMPARE(texts(groups.at(1)), editRemove + lastMoves + firstMoves);
        QCOMPARE(texts(groups.last()), editRemove + lastMoves);
    }

    void movingAGroupReordersTheGroups()
    {
        const QList<IGroup*> before = contacts()->groupList(false);
        IGroup* last = before.last();
        QObject parent;
        const QList<QAction*> entries = m_Helper->createGroupActions(last, &parent, true);
        QAction* moveFirst = nullptr;
        for (QAction* action : entries)
            if (action->text() == QStringLiteral("Move First"))
                moveFirst = action;
        QVERIFY(moveFirst);
        moveFirst->trigger();
        const QList<IGroup*> after = contacts()->groupList(false);
        // The move is checked three ways: in the order of the list, in the q-value the group now
        // has, and in the one request recorded.
        QCOMPARE(after.first(), last);
        QVERIFY(contacts()->isFirstGroupQValue(last->qValue()));
        QCOMPARE(recorder().requests(QStringLiteral("group moved")).size(), 1);
        // Back to where it was, for the other tests.
        QVERIFY(contacts()->moveGroup(last, IGroup::MoveLast));
        // The group was last at the start, so this one move restores the whole order. The lists
        // hold pointers, so they are equal only with the same groups in the same places.
        QCOMPARE(contacts()->groupList(false), before);
    }

    void groupNamesAreShownLiterally()
    {
        // The group is made by hand and is not in the contact list; its odd id makes it easy to
        // recognise in the entry's data.
        IGroup group(4242, QStringLiteral("R&D"));
        QObject parent;
        const QList<QAction*> entries = m_Helper->createGroupActions(&group, &parent, true);
        QVERIFY(!entries.isEmpty());
        // Qt takes a single "&" in a menu text as the mark of a shortcut letter and shows "&&" as
        // one "&", so the name has to be doubled.
        QCOMPARE(entries.first()->text(), QStringLiteral("Edit R&&D"));
        QCOMPARE(entries.first()->data().toInt(), 4242);
        // Each "&" is doubled by itself, also where two stand together: three in the input become
        // six.
        QCOMPARE(ActionsHelper::literalMenuText(QStringLiteral("a&b&&c")), QStringLiteral("a&&b&&&&c"));
    }

    void groupPopupOfAReadOnlyListHasOnlyCoreActions()
    {
        IGroup* group = contacts()->groupList(false).first();
        m_Provider->setActionSource(group);
        std::unique_ptr<QMenu> menu(m_Helper->getProviderMenu(m_Provider.get()));
        // Shows that the entries are there while the list can be changed, so that the empty menu
        // below can be put down to the read-only mode.
        QVERIFY(menuEntries(menu.get()).contains(QStringLiteral("Edit ") + group->getName()));
        contacts()->setReadOnlyMode(true);
        menu.reset(m_Helper->getProviderMenu(m_Provider.get()));
        // QMenu::isEmpty() passes over separators and hidden entries, so nothing a user could
        // choose may be left.
        QVERIFY(menu->isEmpty());
        m_Provider->setActionSource(nullptr);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts() const { return session()->contactsManager(); }
    Zelcor::Simulation::Recorder& recorder() const { return *m_Fixture.recorder(); }
    IContact* contactByName(const QString& directoryId) const
    {
        // Gives the first contact with exactly this directory id, or null when there is none.
        for (IContact* contact : contacts()->contactList())
            if (contact->directoryId() == directoryId)
                return contact;
        return nullptr;
    }

    // Declared first and therefore destroyed last, after the objects below that were built from
    // its session.
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<Zelcor::Actions::ContactSourceComposite> m_Selection;
    std::unique_ptr<Zelcor::Actions::Provider> m_Provider;
    std::unique_ptr<ActionsHelper> m_Helper;
};

QTEST_MAIN(TestActionsHelperMenus)
#include "tst_actions_helper_menus.moc"
