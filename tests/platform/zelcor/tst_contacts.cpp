// The contacts manager of a signed-in session: the roster, groups and look-ups come from the
// server after sign-in; changes go to the server, are recorded, and come back as pushes.

#include "contacts_fixture.h"
#include "recorded_changes.h"
#include "settle.h"

#include "zelcor/actions/source.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/group_impl.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/contact_book.h"

#include <QSignalSpy>
#include <QtTest>

using Fixture::SignedInContacts;
using Zelcor::Contacts::ContactPtr;
using Zelcor::Contacts::Contacts;
using Zelcor::Contacts::IContact;
using Zelcor::Contacts::IGroup;
namespace Properties = Zelcor::Contacts::Properties;

namespace {

// Keeps the order of the given list, so comparisons with it also check the sequence in which
// groupList returns the groups.
QStringList names(const QList<IGroup*>& groups)
{
    QStringList list;
    for (const IGroup* group : groups)
        list << group->name();
    return list;
}

// Reads the server's own records, not the client's manager, so a test can tell that a change
// really reached the server. A contact with a directory id is listed by that id ("alice"), a
// personal one by its display name ("Pizza Place").
QStringList serverContactNames(const SignedInContacts& signedIn)
{
    QStringList list;
    // The cast only makes server() callable on the const reference; the loop reads the contacts
    // and changes nothing.
    for (const Zelcor::Simulation::Contact& contact :
        const_cast<SignedInContacts&>(signedIn).server()->contacts().contacts("demo"))
        list << (contact.directoryId.isEmpty() ? contact.displayName : contact.directoryId);
    return list;
}

} // namespace

// Each slot that needs a server signs in for itself, so a contact renamed or removed in one slot
// is back for the next. Slots about a single contact or group work on bare objects without a
// session.
class TestContacts : public QObject
{
    Q_OBJECT
private slots:
    // Uses ClientFixture directly, not SignedInContacts, because the handlers below must be
    // connected before the sign-in starts.
    void rosterArrivesAfterSignInAndAnswersLookUps()
    {
        Fixture::ClientFixture fixture(Fixture::contactsServiceData());
        QVERIFY(fixture.initialize() && fixture.reachSignedOut());
        // The session opens before the roster: the manager is empty until its answer arrives.
        QStringList order;
        // The contacts manager belongs to the session, so sessionOpened is the moment to connect
        // to its rosterReceived. The count is noted in both handlers, which makes the order of the
        // two events and the arrival of the contacts visible in one list.
        QObject::connect(
            fixture.client(), &Zelcor::Client::sessionOpened, [&](Zelcor::Sessions::SessionManagerBase& s) {
                order << QStringLiteral("opened with %1").arg(s.contactsManager()->count());
                // The lambda outlives this handler but refers to the session itself through s, so
                // the session has to live until its roster arrives.
                QObject::connect(s.contactsManager().data(), &Contacts::rosterReceived,
                    [&order, &s] { order << QStringLiteral("roster %1").arg(s.contactsManager()->count()); });
            });
        // The client tells the program once the roster is there.
        QList<bool> told;
        QObject::connect(fixture.client(), &Zelcor::Client::xmppRosterReceivedChanged,
            [&told, &fixture] { told << fixture.client()->currentSession()->isXmppRosterReceived(); });
        QVERIFY(fixture.signIn("demo", "demo"));
        // The three are Alice, Bob and Pizza Place. The user's own contact is not among them,
        // although getContact(0) finds it below.
        QTRY_COMPARE(order, QStringList({ "opened with 0", "roster 3" }));
        // One entry means the client announced the roster once, and that the session already
        // reported it as received at that moment.
        QCOMPARE(told, QList<bool> { true });

        Contacts* contacts = fixture.client()->currentSession()->contactsManager().data();
        QCOMPARE(contacts->getContact(0)->displayName(), QStringLiteral("Demo User"));
        QCOMPARE(contacts->getContact(0)->jid(), QStringLiteral("demo@contacts.test"));
        const ContactPtr alice = contacts->getContactByJid("Alice@Contacts.test/desk");
        QVERIFY(alice);
        QCOMPARE(alice->id(), 1);
        QCOMPARE(alice->name(), QStringLiteral("Alice Archer"));
        QCOMPARE(alice->callAddress(), QStringLiteral("+15551001"));
        QVERIFY(alice->isFavourite());
        QCOMPARE(alice->groupIds(), QList<int>({ 1 }));
        // The user id and the SIP address with the extension both lead to contact 2.
        QCOMPARE(contacts->getContact(Properties::Uid, "bob")->id(), 2);
        QCOMPARE(contacts->getContactWithExtension("sip:1002@contacts.test", false, false)->id(), 2);
        const ContactPtr pizza = contacts->getContact(3);
        QCOMPARE(pizza->displayName(), QStringLiteral("Pizza Place"));
        QCOMPARE(pizza->phoneNumbers(), (QList<QPair<int, QString>>({ { Properties::WorkPhone, "+15550001" } })));
        // The scheme and the spaces do not count: "tel:+1 555 0001" matches the stored
        // "+15550001". Comparing the pointers shows it is the same contact, not a new one for the
        // number.
        QCOMPARE(contacts->getContactWithExtension("tel:+1 555 0001", false, false), pizza);
        QCOMPARE(contacts->getSimilarContact(alice.data(), false), alice);
        // With false the list holds just the user's own groups; with true the three built-in ones
        // come in front of them.
        QCOMPARE(names(contacts->groupList(false)), QStringList({ "Team", "Family" }));
        QCOMPARE(names(contacts->groupList(true)),
            QStringList({ "Favorites", "My Contacts", "Pending Requests", "Team", "Family" }));
        // Carol is in the directory but not on the roster, so the answer for an address does not
        // depend on its being a contact.
        QVERIFY(contacts->isNoSubEnabled("carol@contacts.test"));
        QVERIFY(!contacts->isNoSubEnabled("stranger@elsewhere.test"));
        // Neither the listeners nor the look-ups above cause another request: one sign-in asks for
        // the roster once.
        QCOMPARE(Zelcor::Simulation::Driver::instance()->server()->recorder()->requests("roster requested").size(), 1);
    }

    // The roster's fields are read while its answer is on its way; a contact the server changes
    // meanwhile arrives as it is then.
    void contactChangedWhileTheRosterIsOnItsWay()
    {
        Fixture::ClientFixture fixture(Fixture::contactsServiceData());
        QVERIFY(fixture.initialize() && fixture.reachSignedOut());
        auto* driver = Zelcor::Simulation::Driver::instance();
        // The recorder's signal marks the moment when the server has been asked and the client
        // does not have the answer yet. Renaming inside the handler places the change exactly in
        // that gap.
        QObject::connect(
            driver->server()->recorder(), &Zelcor::Simulation::Recorder::recorded, [driver](const QString& kind) {
                // Other requests are recorded during sign-in too, and the rename must not run for
                // those. A failing QVERIFY in a lambda leaves only the lambda, but the test is
                // still marked as failed.
                if (kind == QLatin1String("roster requested"))
                    QVERIFY(driver->renameContact("demo", 2, "Robert Baker"));
            });
        QVERIFY(fixture.signIn("demo", "demo"));
        Contacts* contacts = fixture.client()->currentSession()->contactsManager().data();
        // The count is 0 when the session opens and becomes 3 with the roster, so it is polled.
        QTRY_COMPARE(contacts->count(), 3);
        QCOMPARE(contacts->getContact(2)->displayName(), QStringLiteral("Robert Baker"));
        // The neighbour that nobody touched shows that the change went to contact 2 alone.
        QCOMPARE(contacts->getContact(1)->displayName(), QStringLiteral("Alice Archer"));
    }

    // A contact's details: merged or replaced, read back by key and as a map, unchanged details
    // telling nobody; its offer of actions changes with them for whoever watches it.
    void detailsMergeReplaceAndChangeTheOffer()
    {
        // A contact needs no manager to hold its details. In the calls below, the last argument of
        // setProperties chooses between merging into what is there (false) and replacing it
        // (true).
        IContact contact;
        QSignalSpy offer(&contact, &Zelcor::Actions::Source::actionsChanged);
        QSignalSpy modified(&contact, &IContact::modified);
        const QMap<int, QVariant> first { { Properties::LastName, QStringLiteral("Lee") },
            { Properties::FirstName, QStringLiteral("Ann") }, { Properties::WorkPhone, QStringLiteral("100") } };
        QVERIFY(contact.setProperties(first, {}, false));
        // The return value tells whether anything changed, so giving the same map a second time
        // returns false.
        QVERIFY(!contact.setProperties(first, {}, false));
        QCOMPARE(contact.getProperties(), first);
        // The work phone is the one number given, so it becomes the address to call.
        QCOMPARE(contact.callAddress(), QStringLiteral("100"));

        QVERIFY(contact.setProperties({ { Properties::Email, QStringLiteral("ann@x") } }, {}, false));
        // Three details from the first map plus the e-mail address make four; merging leaves the
        // others alone.
        QCOMPARE(contact.getProperties().size(), 4);
        QCOMPARE(contact.getProperty(Properties::FirstName).toString(), QStringLiteral("Ann"));
        QVERIFY(contact.setProperties({ { Properties::Email, QStringLiteral("ann@y") } }, {}, true));
        QCOMPARE(contact.getProperties(), (QMap<int, QVariant> { { Properties::Email, QStringLiteral("ann@y") } }));
        // After a replacement, a key missing from the new map gives an invalid QVariant, not an
        // empty text.
        QVERIFY(!contact.getProperty(Properties::FirstName).isValid());

        contact.setProperty(Properties::Title, QStringLiteral("Lead"));
        contact.setProperty(Properties::Title, QStringLiteral("Lead"));
        QCOMPARE(contact.title(), QStringLiteral("Lead"));
        // Four calls changed something: the first map, the merged e-mail, the replacement and the
        // first "Lead". Repeating the first map and repeating "Lead" added nothing.
        QCOMPARE(modified.count(), 4);
        // Each change of details also announces the actions again, so the two signals stay in
        // step.
        QCOMPARE(offer.count(), modified.count());

        // A value that is not a text is kept as it was given, beside the texts, and a key holds
        // one value whichever kind it had before. An empty text reads as no value.
        QMap<int, QVariant> mixed { { Properties::Title, 7 }, { Properties::FirstName, QStringLiteral("Bo") },
            { Properties::Email, QVariant() }, { Properties::LastName, QString() } };
        QVERIFY(contact.setProperties(mixed, {}, true));
        // The empty last name is not stored, so it leaves the expected map. The e-mail with an
        // invalid QVariant does stay as a key, which makes three entries: title, first name and
        // e-mail.
        mixed.remove(Properties::LastName);
        QCOMPARE(contact.getProperties(), mixed);
        // The title stays the number 7 and is not turned into the text "7".
        QCOMPARE(contact.getProperty(Properties::Title).userType(), int(QMetaType::Int));
        QCOMPARE(contact.lastName(), QString());
        QVERIFY(!contact.getProperty(Properties::Email).isValid());
        // The kind of value changes in both directions here: the title goes from number to text,
        // the first name from text to bool. The size stays at three because the new value takes
        // the old one's place and does not sit beside it.
        contact.setProperty(Properties::Title, QStringLiteral("Chief"));
        contact.setFieldValue(Properties::FirstName, true);
        QCOMPARE(contact.getProperties().size(), 3);
        QCOMPARE(contact.getProperty(Properties::Title), QVariant(QStringLiteral("Chief")));
        QCOMPARE(contact.getProperty(Properties::FirstName), QVariant(true));
        QVERIFY(!contact.setProperties({ { Properties::Title, QStringLiteral("Chief") } }, {}, false));
        // Emptying a text takes the value away; an empty text where there is none changes nothing.
        const int changes = modified.count();
        contact.setProperty(Properties::Title, QString());
        // First name and e-mail are left; the emptied title no longer has an entry.
        QCOMPARE(contact.getProperties().size(), 2);
        QCOMPARE(modified.count(), changes + 1);
        // Department never had a value and the title has just lost its own, so emptying either one
        // is no change and sends no signal.
        contact.setProperty(Properties::Department, QString());
        QVERIFY(!contact.setProperties({ { Properties::Title, QString() } }, {}, false));
        QCOMPARE(modified.count(), changes + 1);
    }

    void temporaryContactsForAddresses()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        // A directory user who is not a contact: one temporary contact per person, kept.
        const ContactPtr carol = contacts->getCreateContact("carol@contacts.test", true, true);
        QVERIFY(carol && carol->isTemporary() && carol->isReadOnly());
        QCOMPARE(carol->displayName(), QStringLiteral("Carol Cook"));
        // The address and the bare user id must lead to the same object: two temporary contacts
        // for one person would each have their own state.
        QCOMPARE(contacts->getCreateContact("carol", true, true), carol);
        QCOMPARE(carol->getPresenceData()->internalPresence(), 19);
        // With both flags false, an unknown address gives a null pointer and no contact is made.
        QVERIFY(!contacts->getCreateContact("nobody@elsewhere.test", false, false));
        // An address only: a dialled number.
        const ContactPtr dialled = contacts->getContactWithExtension("tel:+4930123", true, false);
        // The roster test passes false as the second argument and finds stored numbers. With true,
        // a number nobody stores still gives a contact, and its call address is the number without
        // "tel:".
        QVERIFY(dialled->isAddressOnly());
        QCOMPARE(dialled->callAddress(), QStringLiteral("+4930123"));
        const ContactPtr adHoc = contacts->createContact(-1);
        QVERIFY(adHoc->isTemporary());
        // createContact(-1) gives the contact an id of its own, by which the manager finds it like
        // any other.
        QCOMPARE(contacts->getContact(adHoc->id()), adHoc);
        // Carol, the dialled number and the ad hoc contact are all known to the manager, yet the
        // count remains that of the roster.
        QCOMPARE(contacts->count(), 3);
    }

    // Each call returns true once the change is accepted for sending; its effect shows only when
    // the server's push arrives, hence the QTRY checks. The contact count runs from 3 up to 5 with
    // Carol and the plumber and ends at 4.
    void changesRoundTripThroughTheServer()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        // Signing in has left requests of its own in the recorder. They are cleared so that the
        // list compared at the end holds just the changes made here.
        signedIn.recorder()->clear();
        QSignalSpy added(contacts, &Contacts::contactAdded);
        int removed = 0;
        // Counted by a lambda because contactRemoved passes the contact by reference, and a
        // QObject cannot be copied into the arguments a QSignalSpy keeps.
        connect(contacts, &Contacts::contactRemoved, this, [&removed] { ++removed; });
        QSignalSpy groupAdded(contacts, &Contacts::groupAdded);

        // A directory user becomes a contact: the temporary contact is the one kept.
        const ContactPtr carol = contacts->getCreateContact("carol@contacts.test", true, true);
        QVERIFY(contacts->addContact(carol.data(), false, true));
        QCOMPARE(contacts->count(), 3); // the answer comes later
        QTRY_COMPARE(added.count(), 1);
        // The announced contact is the very object handed out as temporary before, so pointers
        // taken earlier stay valid through the change.
        QCOMPARE(added.at(0).at(0).value<IContact*>(), carol.data());
        QVERIFY(!carol->isTemporary());
        QCOMPARE(contacts->getContactByJid("carol@contacts.test"), carol);
        // Adding somebody who is already a contact is refused on the client's side; the request
        // list at the end shows no third "contact added".
        QVERIFY(!contacts->addContact(carol.data(), false, true));

        // A personal contact.
        const ContactPtr plumber = contacts->createContact(-1);
        plumber->setDisplayName("Plumber");
        plumber->setProperty(Properties::MobilePhone, "+15559999");
        QVERIFY(contacts->addContact(plumber.data(), false, true));
        QTRY_COMPARE(added.count(), 2);
        // The server keeps the order of adding. Carol appears by her directory id and the plumber,
        // who has none, by display name.
        QCOMPARE(serverContactNames(signedIn), QStringList({ "alice", "bob", "Pizza Place", "carol", "Plumber" }));

        // A group with members, then favourites and membership.
        QVERIFY(contacts->addGroup("Neighbours", -1, 0, { plumber->id() }));
        QTRY_COMPARE(groupAdded.count(), 1);
        // addGroup itself returns only success or failure, so the id of the new group is taken
        // from the signal that announces it.
        const int neighbours = groupAdded.at(0).at(0).value<IGroup*>()->id();
        // The members may reach the contact later than the group is announced, so membership is
        // waited for separately.
        QTRY_VERIFY(plumber->isInGroup(neighbours));
        QVERIFY(carol->addToGroup(neighbours));
        QVERIFY(contacts->addFavourite(carol->id()));
        QVERIFY(contacts->removeFavourite(1));
        // The three requests above went out without waiting for one another; this waits until all
        // their effects hold at once.
        QTRY_VERIFY(carol->isInGroup(neighbours) && carol->isFavourite() && !contacts->getContact(1)->isFavourite());

        // Removing a group leaves its contacts; removing a contact tells who went.
        QVERIFY(!contacts->removeGroup(IGroup::Favorites));
        QVERIFY(contacts->removeGroup(neighbours));
        QTRY_VERIFY(!contacts->getGroup(neighbours));
        // The group disappearing and the contact losing its membership are two effects, each
        // waited for. Carol stays, only her group list shrinks.
        QTRY_VERIFY(!carol->isInGroup(neighbours));
        QVERIFY(contacts->removeContact(plumber.data()));
        QTRY_COMPARE(removed, 1);
        // A ContactPtr turns null when its contact is destroyed. That may happen after
        // contactRemoved was sent, so it is polled as well.
        QTRY_VERIFY(!plumber);
        QCOMPARE(contacts->count(), 4);

        // The list is exact in content and order: the repeated adding of Carol and the attempt to
        // remove Favorites have left no request behind.
        QCOMPARE(TestSupport::changesAsked(*signedIn.recorder()),
            QStringList({ "contact added", "contact added", "group added", "contact added to group", "favourite added",
                "favourite removed", "group removed", "contact removed" }));
        QCOMPARE(signedIn.recorder()->requests("group added").at(0).details.value("name").toString(),
            QStringLiteral("Neighbours"));
    }

    void refusedChangesAreNotSent()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        signedIn.recorder()->clear();
        QSignalSpy readOnly(contacts, &Contacts::readOnlyChanged);
        contacts->setReadOnlyMode(true);
        contacts->setReadOnlyMode(true);
        // Setting read-only mode twice signals once, as the second call changes nothing.
        QCOMPARE(readOnly.count(), 1);
        // Contact 1 and contact 2 both exist and the group name is free, so these three refusals
        // come from read-only mode alone.
        QVERIFY(!contacts->removeContact(contacts->getContact(1).data()));
        QVERIFY(!contacts->addGroup("Blocked"));
        QVERIFY(!contacts->addFavourite(2));
        // Writing is allowed again, so the refusals that follow come from the arguments
        // themselves.
        contacts->setReadOnlyMode(false);
        // The own contact and unknown groups are never sent.
        QVERIFY(!contacts->removeContact(contacts->getContact(0).data()));
        QVERIFY(!contacts->addContact(contacts->getContact(0).data(), false, true));
        // There is no group 99, and a name made only of spaces counts as empty.
        QVERIFY(!contacts->removeGroup(99));
        QVERIFY(!contacts->addGroup("   "));
        // Covers both halves above: the refusals in read-only mode and those for their arguments
        // all stopped before the server.
        QVERIFY(TestSupport::changesAsked(*signedIn.recorder()).isEmpty());
        // A name the server refuses: sent, refused, nothing changes.
        QVERIFY(contacts->addGroup("Team"));
        // A refusal changes nothing that could be polled for, so the count is checked after
        // settle(). The two groups are still Team and Family.
        QVERIFY(TestSupport::settle());
        QCOMPARE(contacts->groupList(false).size(), 2);
    }

    void serverPushesUpdateTheContacts()
    {
        SignedInContacts signedIn;
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        const ContactPtr bob = contacts->getContact(2);
        QSignalSpy renamed(bob.data(), &IContact::nameChanged);
        QStringList removed;
        // The name is noted inside the handler, while the contact still exists; after the removal
        // getContact(3) gives null.
        connect(contacts, &Contacts::contactRemoved, this,
            [&removed](IContact& contact) { removed << contact.displayName(); });
        QVERIFY(signedIn.driver()->renameContact("demo", 2, "Robert Baker"));
        // Changes made through the driver have reached the client by the time the call returns, so
        // plain comparisons are enough here.
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(bob->displayName(), QStringLiteral("Robert Baker"));
        QVERIFY(signedIn.driver()->removeContact("demo", 3));
        QCOMPARE(removed, QStringList({ "Pizza Place" }));
        QVERIFY(!contacts->getContact(3));

        // Unknown people, accounts and contacts: logged and ignored.
        QVERIFY(!signedIn.driver()->renameContact("demo", 42, "Nobody"));
        // Each of these calls returns false, and the count below stays at 2: the three contacts of
        // the start less Pizza Place.
        QVERIFY(!signedIn.driver()->removeContact("nobody", 1));
        QVERIFY(!signedIn.driver()->requestPresence("demo", "stranger"));
        QVERIFY(!signedIn.driver()->changePresence("stranger", 12));
        QCOMPARE(contacts->count(), 2);
        // The message is looked for in the files the client writes, which may lag behind the call,
        // so the search is repeated until it is found.
        QTRY_VERIFY(!signedIn.client().filesContaining("account 'demo' has no contact 42").isEmpty());
    }

    // The setters compare with the current value first. For isOpen: true is no change, the first
    // false is one, the second false is none, so one signal.
    void groupsSignalOnlyChanges()
    {
        IGroup group(IGroup::MyContacts, "My Contacts");
        QSignalSpy open(&group, &IGroup::isOpenChanged);
        QSignalSpy searching(&group, &IGroup::searchingChanged);
        group.setOpen(true); // open from the start
        group.setOpen(false);
        group.setOpen(false);
        group.setSearching(true);
        group.setSearching(true);
        QCOMPARE(open.count(), 1);
        QCOMPARE(searching.count(), 1);
        QVERIFY(group.isBuiltIn());
        // Subtracting 0 makes the argument a plain int instead of the enumerator.
        Zelcor::Contacts::GroupImpl search(IGroup::SearchResults - 0, nullptr);
        search.setName("Directory");
        search.setQValue(-10);
        QCOMPARE(search.getName(), QStringLiteral("Directory"));
        QCOMPARE(search.qValue(), -10);
    }

    // Runs in two parts on one session: first the loaded roster is compared with the server's,
    // contact by contact; then it is loaded again while the server changes two contacts. The
    // second part relies on the 10000 contacts and the model of the first.
    void largeRosterLoads()
    {
        Zelcor::Simulation::GeneratorOptions options;
        options.directoryUsers = 12000;
        options.contacts = 10000;
        // History, voicemails and rooms are set to zero because nothing here reads them.
        options.historyEntries = 0;
        options.voicemails = 0;
        options.rooms = 0;
        SignedInContacts signedIn(Zelcor::Simulation::generateServiceData(options));
        QVERIFY(signedIn.ready());
        Contacts* contacts = signedIn.contacts();
        QCOMPARE(contacts->count(), 10000);
        // The last contact is looked up by address and by id, which works only if both look-ups
        // cover the roster to its end.
        const IContact* last = contacts->contactList().last();
        QCOMPARE(contacts->getContactByJid(last->jid()).data(), last);
        QCOMPARE(contacts->getContact(last->id()).data(), last);
        // A roster this large comes in slices: the contacts, and the rows of the models made
        // before it came, keep the server's order, each once.
        QAbstractItemModel* model = contacts->getModel(Contacts::ContactListModel);
        QCOMPARE(model->rowCount(), 10000);
        const QList<IContact*> roster = contacts->contactList();
        int row = 0;
        for (const Zelcor::Simulation::Contact& stored :
            signedIn.server()->contacts().contacts(QStringLiteral("demo"))) {
            // The same position must hold the same contact on the server, in the manager's list
            // and in the model. With the equal row counts this excludes missing, doubled and
            // swapped contacts.
            QCOMPARE(roster.at(row)->id(), stored.id);
            QCOMPARE(model->index(row, 0).data(Zelcor::Models::Roles::ContactId).toInt(), stored.id);
            ++row;
        }
        QCOMPARE(row, 10000);

        // What the server changes while the slices are read is what the roster ends with: a
        // contact removed before its slice came is not made from the copy the load began with,
        // and one changed before its slice shows the change.
        const QList<Zelcor::Simulation::Contact> stored
            = signedIn.server()->contacts().contacts(QStringLiteral("demo"));
        // The two contacts to be changed are the last and the one before it, so their slices are
        // still to come when the first rows of the new load appear.
        const int removedId = stored.last().id;
        // This is a copy; the server learns the new name only through updateContact below.
        Zelcor::Simulation::Contact renamed = stored.at(stored.size() - 2);
        renamed.displayName = QStringLiteral("Renamed While Loading");
        bool changedMeanwhile = false;
        QObject::connect(model, &QAbstractItemModel::rowsInserted, model, [&] {
            // Acts once, on the first insertion that leaves the model short of 10000 rows, meaning
            // that part of the roster has come and part has not. The flag is set before the
            // changes so that insertions they might cause do not start them again.
            if (changedMeanwhile || model->rowCount() >= 10000)
                return;
            changedMeanwhile = true;
            QVERIFY(signedIn.server()->contacts().removeContact(QStringLiteral("demo"), removedId));
            QVERIFY(signedIn.server()->contacts().updateContact(QStringLiteral("demo"), renamed));
        });
        // The spy is made before reset(), so that it counts the end of the second load and not the
        // first.
        QSignalSpy received(contacts, &Contacts::rosterReceived);
        contacts->reset();
        // Allows 20 seconds instead of QtTest's default of five, since this many contacts are
        // loaded again.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 20000);
        // Proves that the roster came in parts: a single insertion of 10000 rows would have
        // returned early in the handler and left the flag false.
        QVERIFY(changedMeanwhile);
        // 10000 less the removed contact; the manager and the model must agree on it.
        QCOMPARE(contacts->count(), 9999);
        QCOMPARE(model->rowCount(), 9999);
        QVERIFY(contacts->getContact(removedId).isNull());
        QCOMPARE(contacts->getContact(renamed.id)->displayName(), renamed.displayName);
    }
};

QTEST_MAIN(TestContacts)
#include "tst_contacts.moc"
