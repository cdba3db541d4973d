// Contacts, participants and history entries are action sources: a provider set on one lists
// what can be done with that party now, and follows when that changes.

#include "actions_fixture.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/timeline_entry.h"

#include <QtTest>

using Fixture::rowIds;
using Zelcor::Actions::Action;
using Zelcor::Actions::ActionData;
using Zelcor::Actions::Provider;
using Zelcor::Actions::Source;
using Zelcor::Contacts::IContact;

namespace {
// The expected lists below name their ids in this same order, which matters because the lists are
// compared element by element.
const QList<Action::Id> Everything { Action::Chat, Action::Call, Action::VideoCall, Action::Email, Action::ViewProfile,
    Action::EditProfile, Action::AddFavourite, Action::RemoveFavourite, Action::AddContact, Action::Subscribe,
    Action::Unsubscribe, Action::RemoveContact };

// Turns the enum values into plain ints, the type rowIds gives, since QCOMPARE needs the same type
// on both sides.
QList<int> ids(std::initializer_list<Action::Id> list)
{
    QList<int> result;
    for (Action::Id id : list)
        result.append(id);
    return result;
}
} // namespace

class TestPartySources : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<Fixture::SessionFixture> m_Fixture;
    QScopedPointer<Provider> m_Provider;

    // A bare pointer that the caller does not own; use it only while m_Fixture holds the session.
    Zelcor::Contacts::Contacts* contacts() const { return m_Fixture->session()->contactsManager().data(); }
    IContact* contact(const QString& key) const { return contacts()->getContactByKey(key).data(); }
    // The rows a provider accepting every listed action shows for `source`.
    QList<int> offerOf(Source* source)
    {
        // The provider stays set on the source after the call. Tests rely on that to see later
        // changes of the same source in the rows without setting it again.
        m_Provider->setActionSource(source);
        return rowIds(*m_Provider);
    }

private slots:
    // Runs before each test function and each data row, so a favourite made in one test is not
    // there in the next.
    void init()
    {
        m_Fixture.reset(new Fixture::SessionFixture);
        m_Provider.reset(new Provider(m_Fixture->session(), nullptr));
        m_Provider->setAcceptedActions(Everything, true);
        contacts()->requestRoster();
        // The roster arrives after the request returns. The macro runs the event loop until it is
        // in, so that the tests can look contacts up by key.
        QTRY_VERIFY(contacts()->isRosterReceived());
    }
    void cleanup()
    {
        // The provider was built on the fixture's session, so it goes first.
        m_Provider.reset();
        m_Fixture.reset();
    }

    void aContactOffersWhatCanBeDoneWithItNow()
    {
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        QVERIFY(bruno);
        QCOMPARE(bruno->getSourceType(), int(Source::ContactSource));
        QCOMPARE(bruno->getAddress(), bruno->callAddress());
        // Of two opposite actions only the one that applies is listed: AddFavourite without
        // RemoveFavourite, Unsubscribe without Subscribe. AddContact is absent because bruno is a
        // contact already.
        QCOMPARE(offerOf(bruno),
            ids({ Action::Chat, Action::Call, Action::VideoCall, Action::Email, Action::ViewProfile,
                Action::EditProfile, Action::AddFavourite, Action::Unsubscribe, Action::RemoveContact }));
        // One choice per number below each call action.
        const QList<ActionData> offer = bruno->getActions();
        // The result is used without a check against end(); the comparison above has shown that
        // Call is offered.
        const auto call = std::find_if(
            offer.begin(), offer.end(), [](const ActionData& data) { return data.getId() == Action::Call; });
        QCOMPARE(call->getSubActions().size(), bruno->phoneNumbers().size());
        // The call action itself carries the type of the first number, the others being reached
        // through its sub-actions.
        QCOMPARE(call->getContactPropertyType(), bruno->phoneNumbers().first().first);

        // Made a favourite: the provider follows the contact.
        QVERIFY(contacts()->addFavourite(bruno->id()));
        // The change may come after addFavourite has returned, hence the wait. Once
        // RemoveFavourite is there, AddFavourite must be gone, so the next line needs no wait.
        QTRY_VERIFY(m_Provider->getActionById(Action::RemoveFavourite));
        QVERIFY(!m_Provider->getActionById(Action::AddFavourite));
    }

    void otherContactsOfferLess_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("offer");
        QTest::newRow("own") << "own" << ids({ Action::ViewProfile, Action::EditProfile });
        QTest::newRow("typed number") << "number" << ids({ Action::Call, Action::VideoCall, Action::AddContact });
        QTest::newRow("typed, empty yet") << "empty" << QList<int>();
        QTest::newRow("directory match") << "directory"
                                         << ids({ Action::Chat, Action::Call, Action::VideoCall, Action::Email,
                                                Action::ViewProfile, Action::AddContact });
    }

    void otherContactsOfferLess()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, offer);
        IContact* subject = nullptr;
        if (kind == "own") {
            // Id 0 gives the user's own contact, which offers its profile but no way to call, chat
            // with or remove oneself.
            subject = contacts()->getContact(0).data();
        } else if (kind == "directory") {
            // A directory match is not in the roster, so it offers AddContact where bruno offers
            // editing, favourites and removal.
            subject = contacts()->getCreateContact(QStringLiteral("greta.lind"), true, true).data();
        } else {
            subject = contacts()->createContact(-1).data();
            subject->setAddressOnly(true);
            // Set while the contact is still empty, so that the number typed next changes a source
            // the provider is already following. The "empty" row stops here and expects no action
            // at all.
            m_Provider->setActionSource(subject);
            if (kind == "number")
                subject->setProperty(Zelcor::Contacts::Properties::WorkPhone, QStringLiteral("+15550001111"));
        }
        QVERIFY(subject);
        QCOMPARE(offerOf(subject), offer);
    }

    void participantsAndHistoryEntriesOfferTheirParty()
    {
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        // Taken from the contact itself as the yardstick: a participant or a history entry that
        // leads to bruno must give the same list.
        const QList<int> brunos = offerOf(bruno);
        const QList<int> stranger = ids({ Action::Call, Action::VideoCall, Action::AddContact });

        // Three kinds of participant: one with a contact, one with just a number, and the user's
        // own. The last offers nothing, not even the profile actions that the user's own contact
        // has.
        Zelcor::Data::CommsSessionParticipant known(bruno->sipAddress(), QString(), bruno, false);
        Zelcor::Data::CommsSessionParticipant unknown(QStringLiteral("+15550002222"), QString(), nullptr, false);
        Zelcor::Data::CommsSessionParticipant own(QStringLiteral("demo"), QString(), nullptr, true);
        QCOMPARE(known.getSourceType(), int(Source::ParticipantSource));
        QCOMPARE(offerOf(&known), brunos);
        QCOMPARE(offerOf(&unknown), stranger);
        QCOMPARE(offerOf(&own), QList<int>());

        Zelcor::Models::TimelineEntryCall entry(1, true, false);
        // The entry looks its party up here, which is how the jid set below leads to bruno.
        entry.setContacts(m_Fixture->session()->contactsManager());
        Zelcor::Models::TimelineEntryDetails details;
        details.address = QStringLiteral("+15550002222");
        entry.setDetails(details);
        QCOMPARE(entry.getSourceType(), int(Source::TimelineEntrySource));
        QCOMPARE(offerOf(&entry), stranger);
        // The address is still the stranger's number, yet the offer becomes bruno's: a jid that
        // leads to a contact wins over the address.
        details.peerJid = bruno->jid();
        entry.setDetails(details); // the provider follows the entry
        QCOMPARE(rowIds(*m_Provider), brunos);
    }
};

QTEST_MAIN(TestPartySources)
#include "tst_party_sources.moc"
