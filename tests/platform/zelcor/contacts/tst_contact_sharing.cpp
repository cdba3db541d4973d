// A store that lists another manager's contacts: the lender keeps owning them, a borrower that
// resets or goes deletes none of them, and whichever way the lender lets one go the borrower lists
// a copy of its own in its place, never the contact that went.

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QPointer>
#include <QtTest>

using Zelcor::Contacts::Contacts;
using Zelcor::Contacts::ContactsImpl;
using Zelcor::Contacts::IContact;
namespace Keys = Zelcor::Contacts::Properties;

namespace {

IContact* storedContact(Contacts& manager, const QString& directoryId, const QString& name)
{
    IContact* contact = manager.createContact().data();
    contact->setKey(directoryId);
    contact->setProperty(Keys::Uid, directoryId);
    contact->setProperty(Keys::Jid, directoryId + QStringLiteral("@test.org"));
    contact->setDisplayName(name);
    // The fields are filled before the contact is added, so the manager holds a complete contact
    // from the first moment.
    manager.addContact(contact);
    return contact;
}

Zelcor::Models::ContactListModel* listOf(Contacts& manager)
{
    // The cast gives null if the manager's model is of another class, and callers use the result
    // without a check.
    return qobject_cast<Zelcor::Models::ContactListModel*>(manager.getModel(Contacts::ContactListModel));
}

void deleteDeferred()
{
    // The null receiver covers the objects of this thread, and naming the event type delivers
    // deletions queued by deleteLater without running an event loop. Pointer checks placed after
    // this call see queued deletions carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestContactSharing : public QObject
{
    Q_OBJECT
private slots:
    // Walks one lent contact through sharing, the borrower's reset and the borrower's destruction,
    // and checks after each step that the lender still has it. Only the lender's own removal at
    // the end may delete it.
    void aBorrowerListsButNeverDeletesTheLentContact()
    {
        Contacts lender;
        const QPointer<IContact> ann = storedContact(lender, QStringLiteral("ann"), QStringLiteral("Ann"));
        // Created on the heap because the test deletes it midway, while the lender on the stack
        // lives on to the end.
        auto* borrower = new ContactsImpl(nullptr, nullptr);
        Zelcor::Models::ContactListModel* list = listOf(*borrower);
        // An id the lender doesn't store gives null. Sharing "ann" twice gives the same pointer
        // both times and still one row, so a repeated call is harmless.
        QVERIFY(!borrower->shareStoredContact(&lender, QStringLiteral("nobody")));
        QCOMPARE(borrower->shareStoredContact(&lender, QStringLiteral("ann")), ann.data());
        QCOMPARE(borrower->shareStoredContact(&lender, QStringLiteral("ann")), ann.data());
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->contactAt(0), ann.data());
        QCOMPARE(borrower->getContactByJid(QStringLiteral("ann@test.org")).data(), ann.data());
        // Presence of a lent contact is followed by its lender, not again here.
        QCOMPARE(borrower->getModel(Contacts::PresenceModel)->rowCount(), 0);

        borrower->reset();
        // A deletion queued by reset() would go unnoticed without this flush, and the check of the
        // pointer below would pass too early.
        deleteDeferred();
        QVERIFY(ann);
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(ann->manager(), &lender);
        QCOMPARE(ann->parent(), &lender);

        // The reset emptied the borrower's list, so the contact is shared again to give the
        // destructor a lent contact to let go of.
        QVERIFY(borrower->shareStoredContact(&lender, QStringLiteral("ann")));
        delete borrower;
        deleteDeferred();
        QVERIFY(ann);
        QCOMPARE(lender.count(), 1);
        // The lender's changes reach no store that is gone.
        QVERIFY(lender.removeContact(ann));
        deleteDeferred();
        QVERIFY(ann.isNull());
    }

    void aContactTheLenderLetsGoIsListedAsACopy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("removed from the lender's roster") << QStringLiteral("removed");
        QTest::newRow("deleted by someone") << QStringLiteral("deleted");
        QTest::newRow("the lender goes") << QStringLiteral("lender gone");
    }

    // Each row ends the loan in another way, yet the borrower must finish with two rows and a copy
    // of Ann that it owns itself.
    void aContactTheLenderLetsGoIsListedAsACopy()
    {
        QFETCH(QString, how);
        // A plain pointer, since one of the rows deletes the lender while the borrower still lists
        // its contacts.
        auto* lender = new Contacts;
        const QPointer<IContact> ann = storedContact(*lender, QStringLiteral("ann"), QStringLiteral("Ann"));
        storedContact(*lender, QStringLiteral("bob"), QStringLiteral("Bob"));
        ContactsImpl borrower(nullptr, nullptr);
        // The flag marks copies: lent contacts don't carry it, so isSearchResult() later tells a
        // copy from the lender's own object.
        borrower.setSharedCopyPreparation([](IContact* copy) { copy->setSearchResult(true); });
        Zelcor::Models::ContactListModel* list = listOf(borrower);
        QVERIFY(borrower.shareStoredContact(lender, QStringLiteral("ann")));
        QVERIFY(borrower.shareStoredContact(lender, QStringLiteral("bob")));
        QCOMPARE(list->rowCount(), 2);

        if (how == QLatin1String("removed"))
            QVERIFY(lender->removeContact(ann));
        else if (how == QLatin1String("deleted"))
            delete ann.data();
        else
            delete lender;
        // Deleting the contact directly clears the pointer at once, but a removal may only queue
        // the deletion, so it is flushed before the check.
        deleteDeferred();
        QVERIFY(ann.isNull());

        // The row count stays at 2, so the copy replaces the contact that went and is neither
        // missing nor listed beside it.
        QCOMPARE(list->rowCount(), 2);
        const Zelcor::Contacts::ContactPtr copy = borrower.getContactByJid(QStringLiteral("ann@test.org"));
        QVERIFY(copy);
        QCOMPARE(copy->manager(), &borrower);
        QCOMPARE(copy->parent(), &borrower);
        QCOMPARE(copy->displayName(), QStringLiteral("Ann"));
        QCOMPARE(copy->directoryId(), QStringLiteral("ann"));
        QVERIFY(copy->isSearchResult());
        QVERIFY(list->contains(copy.data()));
        const IContact* bob = borrower.getContactByJid(QStringLiteral("bob@test.org")).data();
        QVERIFY(bob);
        // Bob stays lent while his lender keeps him.
        QCOMPARE(bob->isSearchResult(), how == QLatin1String("lender gone"));
        if (how == QLatin1String("lender gone")) {
            // Taken back at once, each copy stands in its contact's row.
            QCOMPARE(list->rowOf(copy.data()), 0);
            // Ann was shared first and Bob second, so their copies are expected in rows 0 and 1.
            QCOMPARE(list->rowOf(bob), 1);
        }
        // In the other two rows the lender is still alive and has no parent to delete it. The
        // borrower is a local object and goes after it, so it outlives its lender in each row.
        if (how != QLatin1String("lender gone"))
            delete lender;
    }
};

QTEST_MAIN(TestContactSharing)
#include "tst_contact_sharing.moc"
