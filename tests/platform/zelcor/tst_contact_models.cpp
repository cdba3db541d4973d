// The contact models of a signed-in session stay consistent (QAbstractItemModelTester) while the
// server adds, changes and removes contacts and groups, and sort and select as the lists need.

#include "contacts_fixture.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/blf_contacts_sort.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/contact_source.h"
#include "zelcor/models/executive_contacts.h"
#include "zelcor/models/groups.h"
#include "zelcor/models/helper.h"
#include "zelcor/models/search_filter.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/sorted_contact_filter.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Fixture::SignedInContacts;
using Zelcor::Contacts::Contacts;
using Zelcor::Contacts::IContact;
using Zelcor::Contacts::IGroup;
namespace Models = Zelcor::Models;
namespace Roles = Zelcor::Models::Roles;

namespace {

QStringList column(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row)
        names << model->index(row, 0, parent).data().toString();
    return names;
}

QModelIndex groupRow(const QAbstractItemModel* model, const QString& name)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == name)
            return model->index(row, 0);
    }
    return QModelIndex();
}

// Each group followed by its contacts, as a flat list shows them.
QStringList flattened(const QAbstractItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data().toString() << column(model, model->index(row, 0));
    return names;
}

// Rows of `model` under `parent` (and their children) whose directly read contact differs from
// the one their data gives, as "row: direct / data" texts.
QStringList contactMismatches(
    const QAbstractItemModel* model, const Models::ContactSource* source, const QModelIndex& parent = QModelIndex())
{
    QStringList mismatches;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const IContact* direct = Models::ContactSource::contactOf(index, source);
        const IContact* byData = qobject_cast<IContact*>(index.data(Roles::Contact).value<QObject*>());
        if (direct != byData)
            mismatches << QStringLiteral("%1: %2 / %3")
                              .arg(index.data().toString(), direct ? direct->displayName() : QStringLiteral("none"),
                                  byData ? byData->displayName() : QStringLiteral("none"));
        mismatches << contactMismatches(model, source, index);
    }
    return mismatches;
}

// The names of the stored contacts each group holds by the contacts' own word (their groups,
// their favourite mark), sorted: what a group's rows must hold whatever moved before.
QStringList expectedMembers(Contacts* contacts, const IGroup* group)
{
    QStringList names;
    for (int id = 1; id < 20; ++id) {
        const IContact* contact = contacts->getContact(id).data();
        if (!contact || contact->isTemporary())
            continue;
        const bool member = group->id() == IGroup::MyContacts ? true
            : group->id() == IGroup::Favorites                ? contact->isFavourite()
                                                              : contact->isInGroup(group->id());
        if (member)
            names << contact->displayName();
    }
    names.sort();
    return names;
}

// Every group's rows against expectedMembers, as "group: rows / expected" texts.
QStringList membershipMismatches(Contacts* contacts, const Models::Groups* groups)
{
    QStringList mismatches;
    for (int row = 0; row < groups->rowCount(); ++row) {
        const IGroup* group = groups->groupAt(row);
        if (group->id() == IGroup::PendingRequests)
            continue;
        QStringList shown = column(groups, groups->index(row, 0));
        shown.sort();
        const QStringList expected = expectedMembers(contacts, group);
        if (shown != expected)
            mismatches << QStringLiteral("%1: %2 / %3").arg(group->name(), shown.join(','), expected.join(','));
    }
    return mismatches;
}

} // namespace

class TestContactModels : public QObject
{
    Q_OBJECT
private slots:
    void modelsStayConsistentThroughServerChanges()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        QList<QAbstractItemModel*> models;
        for (int type : { Contacts::ContactListModel, Contacts::SearchModel, Contacts::PresenceRequestsModel,
                 Contacts::BlfModel, Contacts::ExecutivesModel, Contacts::PresenceModel })
            models << contacts->getModel(type);
        QVERIFY(!contacts->getModel(2));
        Models::Groups* groups = contacts->getGroupsModel();
        Models::ContactGroupSortProxy sorted(signedIn.session());
        sorted.setSourceModel(groups);
        sorted.sort(0);
        Models::ExecutiveContacts executives(contacts);
        Models::BlfContactsSort lamps("last name");
        lamps.setSourceModel(contacts->getModel(Contacts::BlfModel));
        lamps.sort(0);
        Models::SelectionHandler flat(&sorted, Models::ItemTypes::Contact);
        models << groups << &sorted << &executives << &lamps << &flat;
        QList<QAbstractItemModelTester*> testers;
        for (QAbstractItemModel* model : qAsConst(models))
            testers << new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest, this);

        QCOMPARE(column(models.at(0)), QStringList({ "Alice Archer", "Bob Baker", "Pizza Place" }));
        QCOMPARE(column(&executives), QStringList({ "Carol Cook" }));
        QCOMPARE(column(&lamps), QStringList({ "Bob Baker" }));
        QCOMPARE(lamps.index(0, 0).data(Roles::BlfState).toInt(), int(IContact::BlfAvailable));
        QCOMPARE(column(groups), QStringList({ "Favorites", "Team", "Family", "My Contacts", "Pending Requests" }));
        QCOMPARE(column(groups, groupRow(groups, "Team")), QStringList({ "Alice Archer", "Bob Baker" }));
        QCOMPARE(groupRow(groups, "Team").data(Roles::ItemType).toInt(), Models::ItemTypes::Group);
        QCOMPARE(column(&flat), flattened(&sorted));

        // The server's changes, one after another: rows come and go, never a reset.
        QSignalSpy reset(groups, &QAbstractItemModel::modelReset);
        QVERIFY(signedIn.driver()->changeBusyLamp("bob", 3));
        QCOMPARE(lamps.index(0, 0).data(Roles::BlfState).toInt(), int(IContact::BlfRinging));
        QVERIFY(
            signedIn.server()->contacts().addContact("demo", { 0, "dave", {}, {}, {}, {}, {}, {}, {}, { 2 }, true }));
        QCOMPARE(column(groups, groupRow(groups, "Favorites")), QStringList({ "Alice Archer", "Dave Dale" }));
        QCOMPARE(column(groups, groupRow(groups, "Family")), QStringList({ "Pizza Place", "Dave Dale" }));
        QVERIFY(signedIn.server()->contacts().addGroup("demo", "Friends"));
        QCOMPARE(column(groups).at(3), QStringLiteral("Friends"));
        QVERIFY(signedIn.driver()->requestPresence("demo", "carol"));
        QVERIFY(signedIn.driver()->changePresence("bob", 2));
        QVERIFY(signedIn.driver()->renameContact("demo", 3, "Pizza Palace"));
        QVERIFY(signedIn.server()->contacts().removeGroup("demo", 1));
        QVERIFY(signedIn.driver()->removeContact("demo", 1));
        QCOMPARE(column(models.at(0)), QStringList({ "Bob Baker", "Pizza Palace", "Dave Dale" }));
        QCOMPARE(column(groups), QStringList({ "Favorites", "Family", "Friends", "My Contacts", "Pending Requests" }));
        // The request comes over the chat server.
        QTRY_COMPARE(column(groups, groupRow(groups, "Pending Requests")), QStringList({ "Carol Cook" }));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(column(&flat), flattened(&sorted));

        // Offline contacts hidden, then shown again; pending requests always shown.
        groups->setFilter(Models::Groups::HideOffline);
        QCOMPARE(column(groups, groupRow(groups, "My Contacts")), QStringList());
        QCOMPARE(column(groups, groupRow(groups, "Pending Requests")), QStringList({ "Carol Cook" }));
        QVERIFY(signedIn.driver()->changePresence("dave", 12));
        QCOMPARE(column(groups, groupRow(groups, "My Contacts")), QStringList({ "Dave Dale" }));
        groups->setFilter(Models::Groups::ShowAll);
        QCOMPARE(column(groups, groupRow(groups, "My Contacts")).size(), 3);
        QCOMPARE(column(&flat), flattened(&sorted));

        contacts->reset();
        QTRY_VERIFY(contacts->isRosterReceived());
        QCOMPARE(column(models.at(0)), QStringList({ "Bob Baker", "Pizza Palace", "Dave Dale" }));
        qDeleteAll(testers);
    }

    // Members move between groups, become favourites, go and come, and groups move: every group
    // holds what its contacts say, and a change reaches the row that shows the contact.
    void groupsFollowTheirMembersThroughChanges()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        Models::Groups* groups = contacts->getGroupsModel();
        QAbstractItemModelTester tester(groups, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(membershipMismatches(contacts, groups), QStringList());
        IContact* alice = contacts->getContact(1).data();
        IContact* bob = contacts->getContact(2).data();

        QVERIFY(contacts->addContactToGroup(bob, 2));
        QVERIFY(contacts->removeContactFromGroup(bob, 1));
        QVERIFY(contacts->addContactToGroup(alice, 2));
        QVERIFY(contacts->addFavourite(2));
        QVERIFY(contacts->removeFavourite(1));
        // The server answers each change.
        QTRY_COMPARE(
            column(groups, groupRow(groups, "Family")), QStringList({ "Pizza Place", "Bob Baker", "Alice Archer" }));
        QTRY_COMPARE(column(groups, groupRow(groups, "Favorites")), QStringList({ "Bob Baker" }));
        QTRY_COMPARE(column(groups, groupRow(groups, "Team")), QStringList({ "Alice Archer" }));
        QCOMPARE(membershipMismatches(contacts, groups), QStringList());

        // The first member goes: the rows after it move up, and a change finds its new row.
        QVERIFY(signedIn.driver()->removeContact("demo", 3));
        QVERIFY(signedIn.server()->contacts().addContact(
            "demo", { 0, "dave", {}, {}, {}, {}, {}, {}, {}, { 2, 1 }, true }));
        QCOMPARE(membershipMismatches(contacts, groups), QStringList());
        QSignalSpy changed(groups, &QAbstractItemModel::dataChanged);
        QVERIFY(signedIn.driver()->changePresence("alice", 12));
        QTRY_VERIFY(!changed.isEmpty());
        QSet<QObject*> changedContacts;
        for (const QList<QVariant>& arguments : qAsConst(changed)) {
            const auto index = arguments.at(0).toModelIndex();
            QCOMPARE(index, arguments.at(1).toModelIndex());
            changedContacts.insert(index.data(Roles::Contact).value<QObject*>());
        }
        QCOMPARE(changedContacts, QSet<QObject*>({ alice }));
        QCOMPARE(changed.count(), 3); // Team, Family and My Contacts

        // A group moved is built again with the same members.
        const QModelIndex family = groupRow(groups, "Family");
        QVERIFY(contacts->moveGroup(groups->groupAt(family.row()), IGroup::MoveFirst));
        QTRY_VERIFY(groupRow(groups, "Family").row() < groupRow(groups, "Team").row());
        QCOMPARE(membershipMismatches(contacts, groups), QStringList());
        // Filtering builds all groups in one walk: offline dave leaves every group, then returns.
        groups->setFilter(Models::Groups::HideOffline);
        QVERIFY(!column(groups, groupRow(groups, "Family")).contains("Dave Dale"));
        QVERIFY(!column(groups, groupRow(groups, "Team")).contains("Dave Dale"));
        groups->setFilter(Models::Groups::ShowAll);
        QCOMPARE(membershipMismatches(contacts, groups), QStringList());
    }

    // Sorting reads a row's contact straight from the contact models: every row, group rows and
    // rows nested in search groups included, gives the contact its data gives.
    void contactModelsHandOutTheContactOfTheirRows()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        Models::SearchFilter filter(contacts->getModel(Contacts::SearchModel), true);
        Models::SearchGroups search(nullptr);
        QVERIFY(search.addSearchModel(&filter));
        QList<QAbstractItemModel*> models { contacts->getGroupsModel(), &filter, &search };
        for (int type : { Contacts::ContactListModel, Contacts::SearchModel, Contacts::PresenceRequestsModel,
                 Contacts::BlfModel, Contacts::ExecutivesModel, Contacts::PresenceModel })
            models << contacts->getModel(type);
        QVERIFY(signedIn.driver()->requestPresence("demo", "carol"));
        QTRY_COMPARE(contacts->getModel(Contacts::PresenceRequestsModel)->rowCount(), 1);
        for (const QAbstractItemModel* model : qAsConst(models)) {
            const Models::ContactSource* source = Models::ContactSource::of(model);
            QVERIFY2(source, model->metaObject()->className());
            QCOMPARE(contactMismatches(model, source), QStringList());
        }
        QCOMPARE(search.rowCount(search.index(0, 0)), filter.rowCount());
        QVERIFY(filter.rowCount() > 0);
        // A model that is no contact source gives its rows' contacts by their data.
        Models::ContactGroupSortProxy sorted(signedIn.session());
        sorted.setSourceModel(contacts->getGroupsModel());
        QVERIFY(!Models::ContactSource::of(&sorted));
        QCOMPARE(contactMismatches(&sorted, nullptr), QStringList());
    }

    // The flat list folds a group away and back; changes inside a folded group show only in its
    // header's count, and a presence change reaches the contact's row.
    void aFlatListFoldsGroups()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Models::ContactGroupSortProxy sorted(signedIn.session());
        sorted.setSourceModel(signedIn.contacts()->getGroupsModel());
        sorted.sort(0);
        Models::SelectionHandler flat(&sorted, Models::ItemTypes::Contact);
        QAbstractItemModelTester tester(&flat, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QHash<int, QByteArray> roles = flat.roleNames();
        const int expanded = roles.key("expanded");
        const int childCount = roles.key("childCount");
        const int presence = roles.key("presenceState");
        auto rowOf = [&](const QString& name, int from = 0) {
            for (int row = from; row < flat.rowCount(); ++row) {
                if (flat.index(row).data().toString() == name)
                    return row;
            }
            return -1;
        };

        const int team = rowOf("Team");
        QVERIFY(flat.index(team).data(expanded).toBool());
        QCOMPARE(flat.index(team).data(childCount).toInt(), 2);
        QVERIFY(!flat.index(team + 1).data(expanded).isValid());
        flat.setExpanded(team, false);
        QVERIFY(!flat.isExpanded(team));
        QCOMPARE(flat.index(team + 1).data().toString(), QStringLiteral("Family"));
        QVERIFY(
            signedIn.server()->contacts().addContact("demo", { 0, "dave", {}, {}, {}, {}, {}, {}, {}, { 1 }, false }));
        QCOMPARE(flat.index(team + 1).data().toString(), QStringLiteral("Family"));
        QCOMPARE(flat.index(team).data(childCount).toInt(), 3);
        flat.setExpanded(team + 1, false);
        flat.setExpanded(team, true);
        QCOMPARE(column(&flat).mid(team, 5),
            QStringList({ "Team" }) + column(&sorted, groupRow(&sorted, "Team")) + QStringList({ "Family" }));
        QVERIFY(!flat.isExpanded(rowOf("Family")));

        // A contact row is no header: folding it does nothing.
        flat.setExpanded(team + 1, false);
        QCOMPARE(flat.index(team + 1).data().toString(), column(&sorted, groupRow(&sorted, "Team")).first());

        const int bob = rowOf("Bob Baker", team);
        QSignalSpy changed(&flat, &QAbstractItemModel::dataChanged);
        QVERIFY(signedIn.driver()->changePresence("bob", 18));
        QCOMPARE(flat.index(bob).data(presence).toInt(), 18);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(flat.mapToSource(flat.index(bob)).data().toString(), QStringLiteral("Bob Baker"));
        QCOMPARE(flat.mapFromSource(flat.mapToSource(flat.index(bob))), flat.index(bob));

        // A new source starts afresh, unfolded.
        flat.setSourceModel(signedIn.contacts()->getGroupsModel());
        QCOMPARE(column(&flat), flattened(signedIn.contacts()->getGroupsModel()));
        flat.setSourceModel(nullptr);
        QCOMPARE(flat.rowCount(), 0);
    }

    // An executive who is no contact yet is listed through a stand-in; once the person becomes a
    // contact the list holds the contact alone.
    void aPersonBecomingAContactIsListedOnce()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        QAbstractItemModel* executives = signedIn.contacts()->getModel(Contacts::ExecutivesModel);
        QAbstractItemModelTester tester(executives, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(column(executives), QStringList({ "Carol Cook" }));
        QVERIFY(
            signedIn.server()->contacts().addContact("demo", { 0, "carol", {}, {}, {}, {}, {}, {}, {}, { 1 }, false }));
        QCOMPARE(column(executives), QStringList({ "Carol Cook" }));
        auto* shown = executives->index(0, 0).data(Roles::Contact).value<IContact*>();
        QVERIFY(shown && !shown->isTemporary());
    }

    void sortingFollowsTheUsersChoice()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        const int zoe = signedIn.server()->contacts().addContact(
            "demo", { 0, {}, "Zoe Able", "Zoe", "Able", {}, "+1", {}, {}, { 1 }, false });
        QVERIFY(zoe > 0);
        Models::ContactGroupSortProxy sorted(signedIn.session());
        sorted.setSourceModel(contacts->getGroupsModel());
        sorted.sort(0);
        QAbstractItemModelTester tester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto team = [&] { return column(&sorted, groupRow(&sorted, "Team")); };
        QCOMPARE(Models::Helper::getPrimarySortField(signedIn.session()), QStringLiteral("first name"));
        QCOMPARE(team(), QStringList({ "Alice Archer", "Bob Baker", "Zoe Able" }));
        // Groups keep their order whatever the names.
        QCOMPARE(column(&sorted).first(), QStringLiteral("Favorites"));

        signedIn.session()->getSettings()->setValue(Zelcor::Setting::Keys::PrimarySortField, "last name");
        signedIn.session()->updatePrimarySortField();
        QCOMPARE(sorted.primarySortField(), QStringLiteral("last name"));
        QCOMPARE(team(), QStringList({ "Zoe Able", "Alice Archer", "Bob Baker" }));
        // A renamed contact sorts by its new name, not by what its old one sorted as.
        QVERIFY(signedIn.server()->contacts().updateContact(
            "demo", { zoe, {}, "Zoe Zulu", "Zoe", "Zulu", {}, "+1", {}, {}, { 1 }, false }));
        QTRY_COMPARE(team(), QStringList({ "Alice Archer", "Bob Baker", "Zoe Zulu" }));
        QVERIFY(Models::Helper::furiganaSelected("ja_JP"));
        QVERIFY(!Models::Helper::furiganaSelected("en"));
    }

    // The search's filter shows the stored contacts holding the text in the lists' order, sorted
    // and matched on a worker, and follows the server's changes row by row, also those that come
    // while a worker runs: always the rows a sorted, filtered copy of the contact list shows.
    void theSortedFilterKeepsTheListsOrderThroughChanges()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        auto* stored = qobject_cast<Models::ContactListModel*>(contacts->getModel(Contacts::SearchModel));
        QVERIFY(stored);
        Models::ContactGroupSortProxy sorted(signedIn.session());
        sorted.setSourceModel(stored);
        sorted.sort(0);
        Models::SortedContactFilter filter(signedIn.session());
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto expected = [&] { return column(&sorted).filter(filter.filterText(), Qt::CaseInsensitive); };
        filter.setFilterText("a");
        filter.setSourceModel(stored);
        // Past its source, the filter's rows change in place, never by a reset.
        QSignalSpy reset(&filter, &QAbstractItemModel::modelReset);
        QTRY_VERIFY(!filter.isBusy());
        // A company without a first name sorts first, as in the contact list.
        QCOMPARE(column(&filter), QStringList({ "Pizza Place", "Alice Archer", "Bob Baker" }));
        QCOMPARE(column(&filter), expected());
        QCOMPARE(Models::ContactSource::of(&filter), static_cast<const Models::ContactSource*>(&filter));
        QCOMPARE(contactMismatches(&filter, &filter), QStringList());

        auto& server = signedIn.server()->contacts();
        const int dave
            = server.addContact("demo", { 0, {}, "Adam Dale", "Adam", "Dale", {}, "+1", {}, {}, { 1 }, false });
        QVERIFY(dave > 0);
        QTRY_COMPARE(column(&filter), expected());
        QVERIFY(column(&filter).contains("Adam Dale"));
        QVERIFY(signedIn.driver()->renameContact("demo", 3, "Zed Pizza"));
        QVERIFY(signedIn.driver()->changePresence("bob", 2));
        QVERIFY(signedIn.driver()->removeContact("demo", 1));
        QTRY_COMPARE(column(&filter), expected());
        QVERIFY(!column(&filter).contains("Alice Archer"));

        // A new text and changes while its rows are matched, then another sort order.
        filter.setFilterText("e");
        QVERIFY(server.updateContact("demo", { dave, {}, "Eve Dale", "Eve", "Dale", {}, "+1", {}, {}, { 1 }, false }));
        QTRY_VERIFY(!filter.isBusy());
        QCOMPARE(column(&filter), expected());
        QVERIFY(column(&filter).contains("Eve Dale"));
        signedIn.session()->getSettings()->setValue(Zelcor::Setting::Keys::PrimarySortField, "last name");
        signedIn.session()->updatePrimarySortField();
        QVERIFY(signedIn.driver()->removeContact("demo", 2));
        QTRY_VERIFY(!filter.isBusy());
        QTRY_COMPARE(column(&filter), expected());
        filter.setFilterText("");
        QTRY_COMPARE(column(&filter), column(&sorted));
        QCOMPARE(reset.count(), 0);
    }

    // A list too large to copy in one turn is copied in slices; a row that comes or goes while it
    // is copied starts the copy over, so no contact is left out, listed twice or kept when gone.
    void aLargeListIsCopiedInSlicesThroughChanges()
    {
        using Zelcor::Contacts::Properties::Key;
        Models::ContactListModel list([](const IContact*) { return true; });
        std::vector<std::unique_ptr<IContact>> people;
        QList<IContact*> all;
        for (int i = 0; i < 25000; ++i) {
            people.push_back(std::make_unique<IContact>());
            people.back()->setProperty(
                Key::FirstName, QStringLiteral("P%1").arg((i * 7919) % 25000, 5, 10, QChar('0')));
            all << people.back().get();
        }
        list.appendAll(all);
        Models::SortedContactFilter filter(nullptr);
        filter.setFilterText("7");
        filter.setSourceModel(&list);
        QVERIFY(filter.isBusy());
        list.remove(people.at(1).get());
        people.push_back(std::make_unique<IContact>());
        people.back()->setProperty(Key::FirstName, QStringLiteral("P77777"));
        list.appendAll({ people.back().get() });
        QTRY_VERIFY_WITH_TIMEOUT(!filter.isBusy(), 20000);
        QStringList expected;
        for (int row = 0; row < list.rowCount(); ++row)
            expected << list.contactAt(row)->displayName();
        expected = expected.filter("7");
        expected.sort();
        QCOMPARE(column(&filter), expected);
        QVERIFY(expected.contains("P77777"));
        QCOMPARE(people.at(1)->displayName(), QStringLiteral("P07919"));
        QVERIFY(!column(&filter).contains("P07919"));

        // The whole list goes at once and comes back.
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.clear();
        QCOMPARE(filter.rowCount(), 0);
        list.appendAll(all);
        QTRY_VERIFY_WITH_TIMEOUT(!filter.isBusy(), 20000);
        QStringList again;
        for (const IContact* contact : qAsConst(all))
            again << contact->displayName();
        again = again.filter("7");
        again.sort();
        QCOMPARE(column(&filter), again);
    }

    // Contacts compare by keys made once; a new name or reading-aid choice makes them again.
    void namesSortByTheirReadingWhenChosen()
    {
        using Zelcor::Contacts::Properties::Key;
        IContact zed, amy;
        zed.setProperty(Key::FirstName, QStringLiteral("Zed"));
        zed.setProperty(Key::HiraganaFirstName, QStringLiteral("\u3042")); // a
        amy.setProperty(Key::FirstName, QStringLiteral("Amy"));
        amy.setProperty(Key::HiraganaFirstName, QStringLiteral("\u3044")); // i
        const QString byFirst = QString::fromLatin1(Models::Helper::firstName());
        auto zedFirst = [&] { return Models::Helper::contactLessThan(&zed, &amy, byFirst); };
        IContact::initializeFuriganaSelected(QStringLiteral("en"));
        QVERIFY(!zedFirst());
        IContact::initializeFuriganaSelected(QStringLiteral("ja"));
        QVERIFY(zedFirst());
        IContact::initializeFuriganaSelected(QStringLiteral("en"));
        QVERIFY(!zedFirst());
        zed.setProperty(Key::FirstName, QStringLiteral("Aaron"));
        QVERIFY(zedFirst());
        // Equal names fall back to the sort text, then to the id.
        amy.setProperty(Key::FirstName, QStringLiteral("Aaron"));
        zed.setSortText(QStringLiteral("b"));
        amy.setSortText(QStringLiteral("a"));
        QVERIFY(!zedFirst());
        amy.setSortText(QStringLiteral("b"));
        zed.setId(1);
        amy.setId(2);
        QVERIFY(zedFirst());
    }

    void selectionsGiveTheirContacts()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        Models::Groups* groups = contacts->getGroupsModel();
        QItemSelectionModel selection(groups);
        Models::SelectionHandler handler(groups, Models::ItemTypes::Contact);
        QSignalSpy changed(&handler, &Models::SelectionHandler::selectionChanged);
        handler.setSelectionModel(&selection);
        const QModelIndex team = groupRow(groups, "Team");
        selection.select(team, QItemSelectionModel::Select);
        selection.select(groups->index(1, 0, team), QItemSelectionModel::Select);
        QCOMPARE(handler.selectedItems(), QList<QObject*>({ contacts->getContact(2).data() }));
        QVERIFY(changed.count() >= 2);

        Models::ContactSelectionModel picked(contacts);
        QAbstractItemModelTester tester(&picked, QAbstractItemModelTester::FailureReportingMode::QtTest);
        picked.appendContactsByIds("1, 2,x,99");
        QVERIFY(!picked.appendContact(contacts->getContact(1).data()));
        QVERIFY(picked.appendContactWithName("erin@elsewhere.test", "Erin"));
        QCOMPARE(picked.getContactIds().mid(0, 2), QList<int>({ 1, 2 }));
        QCOMPARE(picked.getContactJids(),
            QStringList({ "alice@contacts.test", "bob@contacts.test", "erin@elsewhere.test" }));
        QCOMPARE(picked.index(2, 0).data().toString(), QStringLiteral("Erin"));
        QVERIFY(!picked.hasInvalidNames());
        // A contact removed on the server leaves the selection.
        QVERIFY(signedIn.driver()->removeContact("demo", 1));
        QTRY_COMPARE(picked.rowCount(), 2);
        picked.clear();
        QCOMPARE(picked.rowCount(), 0);
    }

    // Anyone may delete a contact the manager holds, a temporary one or a stored one: the manager
    // then finds it by no key, lists it nowhere and every model drops its row; the next look-up
    // makes a new one. A manager that goes deletes its contacts without looking back.
    void aDeletedContactIsForgotten()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        QAbstractItemModel* list = contacts->getModel(Contacts::ContactListModel);
        QAbstractItemModel* executives = contacts->getModel(Contacts::ExecutivesModel);
        Models::Groups* groups = contacts->getGroupsModel();
        QList<QAbstractItemModelTester*> testers;
        for (QAbstractItemModel* model : { list, executives, static_cast<QAbstractItemModel*>(groups) })
            testers << new QAbstractItemModelTester(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest, this);

        // The executive is a temporary contact made from the directory.
        auto* carol = executives->index(0, 0).data(Roles::Contact).value<IContact*>();
        QVERIFY(carol && carol->isTemporary());
        const int carolId = carol->id();
        delete carol;
        QCOMPARE(executives->rowCount(), 0);
        QVERIFY(!contacts->getContact(carolId));
        QVERIFY(!contacts->getCreateContact("carol", false, false));
        const Zelcor::Contacts::ContactPtr again = contacts->getCreateContact("carol", true, true);
        QVERIFY(again && again->id() != carolId);
        QCOMPARE(again->displayName(), QStringLiteral("Carol Cook"));

        const Zelcor::Contacts::ContactPtr alice = contacts->getContactByJid("alice@contacts.test");
        QVERIFY(alice && !alice->isTemporary());
        const int aliceId = alice->id();
        delete alice.data();
        QVERIFY(!contacts->getContact(aliceId));
        QVERIFY(!contacts->getContactByJid("alice@contacts.test"));
        QVERIFY(!contacts->getContactByKey("alice"));
        QVERIFY(!contacts->getContact(Zelcor::Contacts::Properties::Uid, "alice"));
        QCOMPARE(contacts->count(), 2);
        QCOMPARE(column(list), QStringList({ "Bob Baker", "Pizza Place" }));
        QCOMPARE(column(groups, groupRow(groups, "Team")), QStringList({ "Bob Baker" }));
        QCOMPARE(column(groups, groupRow(groups, "Favorites")), QStringList());
        // A server push about the deleted contact finds nothing to change.
        QVERIFY(signedIn.server()->directory().setPresence("alice", 12, QString()));
        QVERIFY(signedIn.server()->contacts().removeContact("demo", aliceId));
        QCOMPARE(contacts->count(), 2);
        qDeleteAll(testers);

        // A store deleted whole, with its contacts.
        auto* results = new Zelcor::Contacts::ContactsImpl(nullptr, nullptr);
        for (int i = 0; i < 3; ++i) {
            Zelcor::Contacts::ContactPtr found = results->createContact(-1);
            found->setDisplayName(QStringLiteral("Found %1").arg(i));
            QVERIFY(results->addContact(found.data(), false, true));
        }
        QCOMPARE(results->getModel(Contacts::SearchModel)->rowCount(), 3);
        delete results;
    }

    void aStoreOfItsOwnForSearchResults()
    {
        Zelcor::Contacts::ContactsImpl results(nullptr, nullptr);
        QAbstractItemModel* model = results.getModel(Contacts::SearchModel);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Zelcor::Contacts::ContactPtr found = results.createContact(-1);
        found->setDisplayName("Frank Found");
        QVERIFY(results.addContact(found.data(), false, true));
        QCOMPARE(column(model), QStringList({ "Frank Found" }));
        results.reset();
        QCOMPARE(model->rowCount(), 0);
    }
};

QTEST_MAIN(TestContactModels)
#include "tst_contact_models.moc"
