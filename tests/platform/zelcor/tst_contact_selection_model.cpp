// The recipients of the "To" field: typed names that find a contact and those that stay
// unresolved, editing and replacing a recipient, and the participants of a group chat taking the
// place of the recipients. The model stays consistent through all of it.

#include "contacts_fixture.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_selection_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Fixture::SignedInContacts;
using Zelcor::Models::ContactSelectionModel;

namespace {

// Goes row by row through ListingNameRole, so comparing the result checks the number of rows and
// their order as well as the names.
QStringList listingNames(const ContactSelectionModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(ContactSelectionModel::ListingNameRole).toString();
    return names;
}

// A role that gives no value also reads as false here. A false result therefore means "resolved"
// only together with a check that the row exists, as typedNamesFindTheirContact makes through
// listingNames first.
bool unresolvedAt(const ContactSelectionModel& model, int row)
{
    return model.index(row, 0).data(ContactSelectionModel::UnresolvedRole).toBool();
}

} // namespace

// One signed-in session serves all slots, while each slot builds its own selection model. Picked
// recipients therefore never carry over from slot to slot, but a contact created in the session
// does.
class TestContactSelectionModel : public QObject
{
    Q_OBJECT

private slots:
    // A failed check in initTestCase makes QtTest skip the slots that follow, so they can use
    // contacts() without asking again whether the session is ready.
    void initTestCase()
    {
        m_SignedIn.reset(new SignedInContacts);
        QVERIFY(m_SignedIn->ready());
    }
    // Ends the session within the run. Left to the member's destructor, it would end only after
    // QtTest has finished its report.
    void cleanupTestCase() { m_SignedIn.reset(); }

    // An unresolved name is expected to have no address, so "jids" is empty exactly in the row
    // where "unresolved" is true.
    void typedNamesFindTheirContact_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("unresolved");
        QTest::addColumn<QStringList>("jids");
        // Spaces around the text and its case do not matter, and the row lists the contact's own
        // name, not what was typed.
        QTest::newRow("display name, any case") << " alice ARCHER "
                                                << "Alice Archer" << false << QStringList { "alice@contacts.test" };
        QTest::newRow("user part of a stored address") << "bob"
                                                       << "Bob Baker" << false << QStringList { "bob@contacts.test" };
        // Text that is an address counts as resolved without a stored contact; the address itself
        // serves as the listed name.
        QTest::newRow("an address nobody stores")
            << "erin@elsewhere.test"
            << "erin@elsewhere.test" << false << QStringList { "erin@elsewhere.test" };
        QTest::newRow("no contact of that name") << "Nobody Here"
                                                 << "Nobody Here" << true << QStringList();
    }

    void typedNamesFindTheirContact()
    {
        QFETCH(QString, typed);
        QFETCH(QString, listed);
        QFETCH(bool, unresolved);
        QFETCH(QStringList, jids);
        ContactSelectionModel picked(m_SignedIn->contacts());
        // The tester checks the model's structure and signals at each change and reports a breach
        // as a test failure. It has to exist before the first append to see it.
        QAbstractItemModelTester tester(&picked, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&picked, &ContactSelectionModel::selectedContactsChanged);
        QVERIFY(picked.appendContactWithName(typed));
        // Blank text is refused without a signal, which is why the spy still counts one change on
        // the next line.
        QVERIFY(!picked.appendContactWithName(QStringLiteral("  ")));
        QCOMPARE(changed.count(), 1);
        // Reading by property name also checks that the property is declared: an undeclared one
        // would give 0 here.
        QCOMPARE(picked.property("count").toInt(), 1);
        QCOMPARE(listingNames(picked), QStringList { listed });
        QCOMPARE(unresolvedAt(picked, 0), unresolved);
        QCOMPARE(picked.property("hasInvalidNames").toBool(), unresolved);
        QCOMPARE(picked.getContactJids(), jids);
        // An unresolved name takes up a row but adds nothing to the addresses, contacts or ids, so
        // those lists can be shorter than the row count.
        QCOMPARE(picked.getContacts().size(), unresolved ? 0 : 1);
        QCOMPARE(picked.getContactIds().size(), unresolved ? 0 : 1);
    }

    void aRecipientIsEditedReplacedAndRemoved()
    {
        Zelcor::Contacts::Contacts* contacts = m_SignedIn->contacts();
        ContactSelectionModel picked(contacts);
        QAbstractItemModelTester tester(&picked, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(picked.appendContact(contacts->getContact(1).data()));
        // "bob" alone finds Bob Baker in the test above, but "Bobb" finds nobody.
        QVERIFY(picked.appendContactWithName(QStringLiteral("Bobb")));
        QVERIFY(picked.hasInvalidNames());

        // Still no match: the row keeps its place with the new name.
        QVERIFY(picked.updateNameForContact(1, QStringLiteral("Bobby")));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(listingNames(picked), (QStringList { "Alice Archer", "Bobby" }));
        QVERIFY(unresolvedAt(picked, 1));
        // Now a match: the row is the contact.
        QVERIFY(picked.updateNameForContact(1, QStringLiteral("Bob Baker")));
        QVERIFY(!unresolvedAt(picked, 1));
        QVERIFY(!picked.hasInvalidNames());
        // These are contact ids, not rows: row 0 holds contact 1 and row 1 holds contact 2.
        QCOMPARE(picked.getContactIds(), (QList<int> { 1, 2 }));
        // Only rows 0 and 1 exist, so a valid name does not help: the call returns false and adds
        // nothing.
        QVERIFY(!picked.updateNameForContact(5, QStringLiteral("Bob Baker")));

        // Replacing by a contact picked already only drops the row.
        QVERIFY(picked.appendContactWithName(QStringLiteral("Pizza")));
        // Contact 3 takes over the row of the typed "Pizza", so the list stays at three rows.
        QVERIFY(picked.replaceContact(2, contacts->getContact(3).data()));
        QCOMPARE(listingNames(picked), (QStringList { "Alice Archer", "Bob Baker", "Pizza Place" }));
        // Contact 1 already sits in row 0. Row 2 goes, the list shrinks from three rows to two,
        // and the call still reports success.
        QVERIFY(picked.replaceContact(2, contacts->getContact(1).data()));
        QCOMPARE(listingNames(picked), (QStringList { "Alice Archer", "Bob Baker" }));
        QVERIFY(!picked.replaceContact(0, nullptr));

        QVERIFY(picked.appendContactWithName(QStringLiteral("Ghost")));
        // "Ghost" is row 2. The same index fails the second time because only rows 0 and 1 are
        // left.
        QVERIFY(picked.removeContact(2));
        QVERIFY(!picked.removeContact(2));
        QVERIFY(picked.removeContact(contacts->getContact(1).data()));
        QCOMPARE(listingNames(picked), QStringList { "Bob Baker" });
    }

    // A directory result goes with its search: the pick is the session's contact for its address.
    void aDirectoryResultIsKeptAsTheSessionsContact()
    {
        Zelcor::Contacts::Contacts* contacts = m_SignedIn->contacts();
        ContactSelectionModel picked(contacts);
        // A contact made by hand and marked as a search result plays the part of a directory hit.
        Zelcor::Contacts::ContactPtr result = contacts->createContact(-1);
        result->setJid(QStringLiteral("greta.lind@velmora.test"));
        result->setDisplayName(QStringLiteral("Greta Lind"));
        result->setSearchResult(true);
        QVERIFY(picked.appendContact(result.data()));
        // The second append must be refused even though the row stands for the session's contact
        // and not necessarily for this object.
        QVERIFY(!picked.appendContact(result.data()));
        // ContactPtr does not keep its contact alive, so the result can be deleted directly. The
        // two comparisons below then hold only if the model does not depend on the deleted object.
        delete result.data();
        QCOMPARE(listingNames(picked), QStringList { "Greta Lind" });
        QCOMPARE(picked.getContactJids(), QStringList { "greta.lind@velmora.test" });
    }

    void aGroupChatGivesItsParticipants()
    {
        Zelcor::Contacts::Contacts* contacts = m_SignedIn->contacts();
        ContactSelectionModel picked(contacts);
        QAbstractItemModelTester tester(&picked, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // An unresolved name is put in first, so that the later check of hasInvalidNames shows the
        // participants replacing the old rows and not joining them.
        QVERIFY(picked.appendContactWithName(QStringLiteral("Nobody")));
        // The user's own address is in the group chat but is no recipient.
        picked.initFromMessagingEntry(
            { "demo@contacts.test", "bob@contacts.test", "carol@contacts.test", "bob@contacts.test" });
        // Four addresses give two recipients: the user's own is left out, the second "bob" is
        // dropped, and the rest keep the order of their first appearance.
        QCOMPARE(picked.getContactJids(), (QStringList { "bob@contacts.test", "carol@contacts.test" }));
        QVERIFY(!picked.hasInvalidNames());
        // An empty participant list empties the model; it does not leave the previous recipients
        // in place.
        picked.initFromMessagingEntry({});
        QCOMPARE(picked.rowCount(), 0);
    }

private:
    // Held by pointer so that the session starts in initTestCase, where a failure is reported, and
    // not in the constructor of the test class.
    QScopedPointer<SignedInContacts> m_SignedIn;
};

QTEST_MAIN(TestContactSelectionModel)
#include "tst_contact_selection_model.moc"
