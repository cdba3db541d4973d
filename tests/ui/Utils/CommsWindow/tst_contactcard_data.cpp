// The contact card on the signed-in demo account: modes, the duplicate check, adding to the
// stand-in's roster, deleting with its question, bad input, and a contact the service removes.

#include "Dialogs/message_window.h"
#include "Models/field_data.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "message_boxes.h"
#include "recorded_changes.h"
#include "session_fixture.h"
#include "settle.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Mode = Zelcor::Utils::ContactCardModes;
using Utils::ContactCardData;
using Zelcor::Contacts::IContact;

namespace {

// The account whose stored contacts the tests read directly at the simulated server, to compare
// them with what the client believes.
const QString Account = QStringLiteral("demo");

// Writes the user setting itself, not a copy held by a card, so the value would outlast the test.
// That is why cleanup puts it back to true.
void setAskBeforeDeleting(bool ask)
{
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::ConfirmContactDeletion, ask);
}

} // namespace

// Each test signs in anew and builds its cards on that session, because cards change, add and
// delete contacts. Results are judged from three sides: the card's own signals and mode, the
// client's contact list, and the server's stored contacts together with the recorded requests. The
// cards are locals of the tests, so they are gone before cleanup releases the factory and the
// session they use.
class TestContactCardData : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // storedContact() searches the client's list, which is empty or partial until the roster
        // has arrived.
        QTRY_VERIFY(contacts()->isRosterReceived());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        // Signing in may be recorded as well; the tests want to see their own requests only.
        recorder().clear();
    }
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        // Two tests switch the question off, and a test that failed halfway could not restore it
        // itself.
        setAskBeforeDeleting(true);
        // The factory was built on the session and so goes first.
        m_Factory.reset();
        m_Fixture.endSession();
    }

    // Contact 0 is the user's own. View, edit and add all end up as read-only on its card,
    // whichever is asked for, while None is taken as it is.
    void ownCardStaysReadOnly()
    {
        std::unique_ptr<ContactCardData> card = makeCard(contacts()->getContact(0).data());
        QVERIFY(card->isOwnContactCard());
        QSignalSpy modes(card.get(), &ContactCardData::modeChanged);
        for (int mode : { Mode::ViewMode, Mode::EditMode, Mode::AddMode }) {
            card->setMode(mode);
            QCOMPARE(card->getMode(), int(Mode::ReadOnlyMode));
        }
        // Three calls give one signal, so setting a mode the card already has must stay silent.
        QCOMPARE(modes.count(), 1); // the first; the others find the mode it already has
        card->setMode(Mode::None);
        QCOMPARE(card->getMode(), int(Mode::None));
        QVERIFY(!card->isAddOrEditMode());

        // Someone else's card may be edited.
        std::unique_ptr<ContactCardData> other = makeCard(storedContact());
        other->setMode(Mode::EditMode);
        QCOMPARE(other->getMode(), int(Mode::EditMode));
        QVERIFY(other->isAddOrEditMode());
    }

    void fieldsReadAndWriteTheContact()
    {
        // Given no contact, the card makes one of its own, which is then reached through
        // getContact().
        std::unique_ptr<ContactCardData> card = makeCard(nullptr);
        IContact* contact = card->getContact();
        card->setFieldValue(Models::FieldData::DisplayNameField, QStringLiteral("Nora Quist"));
        card->setFieldValue(Models::FieldData::JidField, QStringLiteral("nora@elsewhere.test"));
        card->setFieldValue(Models::FieldData::MobilePhoneField, QStringLiteral("+15557777"));
        // Field values go straight into the contact, with no separate step to save them.
        QCOMPARE(contact->displayName(), QStringLiteral("Nora Quist"));
        QCOMPARE(contact->jid(), QStringLiteral("nora@elsewhere.test"));
        QCOMPARE(contact->phoneNumber(Zelcor::Contacts::Properties::MobilePhone), QStringLiteral("+15557777"));
        QCOMPARE(card->fieldValue(Models::FieldData::JidField), QStringLiteral("nora@elsewhere.test"));

        // Numbers that name no field read nothing and change nothing.
        const QMap<int, QVariant> before = contact->getProperties();
        // Tries a value below the range, the count itself, which is the nearest number past the
        // last field, and one far outside. These numbers index fields, so the limits have to be
        // checked before use.
        for (int fieldType : { -1, int(Models::FieldData::FieldTypeCount), 1000 }) {
            card->setFieldValue(fieldType, QStringLiteral("x"));
            QVERIFY(card->fieldValue(fieldType).isEmpty());
        }
        // The whole set of properties is compared, which would also catch a value written to the
        // wrong field.
        QCOMPARE(contact->getProperties(), before);
    }

    // A new card's IM Address that a stored contact has: the error, and Ok clears the address,
    // but not the address a search result was found by.
    void duplicateImAddressIsRefused_data()
    {
        QTest::addColumn<bool>("searchResult");
        QTest::newRow("new contact") << false;
        QTest::newRow("search result") << true;
    }
    void duplicateImAddressIsRefused()
    {
        QFETCH(bool, searchResult);
        // Its address is the one the new card will collide with.
        IContact* stored = storedContact();
        IContact* given = nullptr;
        if (searchResult) {
            // The search result carries the address before the card sees it. That is what sets it
            // apart from the other row, where the address is put in afterwards as if typed.
            given = contacts()->createContact().data();
            given->setSearchResult(true);
            given->setJid(stored->jid());
        }
        std::unique_ptr<ContactCardData> card = makeCard(given);
        // Starts in view mode so that the move to add mode below is plainly the work of the check.
        card->setMode(Mode::ViewMode);
        card->getContact()->setJid(stored->jid());

        // The check does more than answer: it also switches the card to add mode and raises the
        // error window.
        QVERIFY(card->checkIfContactExists());
        QCOMPARE(card->getMode(), int(Mode::AddMode));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Error Adding Contact")));
        Dialogs::MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Error Adding Contact"));
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral("A contact in your contact list with the same IM Address has been found (%1). Please "
                           "enter a different IM Address to add a new contact.")
                .arg(stored->displayName()));
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Ok));
        // After Ok the typed address is gone in the first row. In the second it stays, being what
        // the result was found by.
        QCOMPARE(card->getContact()->jid(), searchResult ? stored->jid() : QString());

        // Adding stops at the same check: nothing reaches the server.
        card->getContact()->setJid(stored->jid());
        // Ok may have cleared the address, so the line above sets it again before adding is tried.
        // A card that refuses must stay open, hence no close signal.
        QSignalSpy closed(card.get(), &ContactCardData::close);
        card->addContact();
        QCOMPARE(closed.count(), 0);
        QVERIFY(!TestSupport::changesAsked(recorder()).contains(QStringLiteral("contact added")));
    }

    // Both contacts here are temporary and share one address. A duplicate is looked for among
    // stored contacts, so the check answers no and shows no window.
    void temporaryContactIsNoDuplicate()
    {
        IContact* temporary = contacts()->createContact().data();
        temporary->setJid(QStringLiteral("someone.new@velmora.test"));
        std::unique_ptr<ContactCardData> card = makeCard(nullptr);
        card->getContact()->setJid(temporary->jid());
        QVERIFY(!card->checkIfContactExists());
        QVERIFY(TestSupport::messageWindows().isEmpty());
    }

    // A "New..." card's contact that nobody added goes with the card.
    void unaddedNewContactGoesWithTheCard()
    {
        // A guarded pointer, because the contact is looked at again after the card may have
        // deleted it.
        QPointer<IContact> made;
        {
            // The inner block ends the card's life before the last check.
            std::unique_ptr<ContactCardData> card = makeCard(nullptr);
            card->setMode(Mode::AddMode);
            made = card->getContact();
            QVERIFY(made);
            QVERIFY(made->isTemporary());
        }
        QVERIFY(!made);
    }

    void newContactReachesTheRoster_data()
    {
        // The long name is looked for at the server in full, which covers the whole way from the
        // card through the request to the store.
        QTest::addColumn<QString>("name");
        QTest::newRow("short name") << QStringLiteral("Nora Quist");
        // A very long name is kept whole, not cut on the way.
        QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('n'));
    }
    void newContactReachesTheRoster()
    {
        QFETCH(QString, name);
        const QString jid = QStringLiteral("nora.quist@elsewhere.test");
        std::unique_ptr<ContactCardData> card = makeCard(nullptr);
        card->setMode(Mode::AddMode);
        // The spies are in place before adding, as a signal sent earlier would be missed.
        QSignalSpy closed(card.get(), &ContactCardData::close);
        QSignalSpy added(card.get(), &ContactCardData::contactAdded);
        card->getContact()->setDisplayName(name);
        card->getContact()->setJid(jid);

        card->addContact();
        // The card closes once the addition has gone through, not when the button is pressed, so
        // this has to wait.
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(added.count(), 1);
        // serverContact() gives an entry with id 0 while the address is unknown, so a real id
        // means that the server has stored the contact.
        QTRY_VERIFY(serverContact(jid).id != 0);
        QCOMPARE(serverContact(jid).displayName, name);
        // The client's own list catches up separately. The contact must be found there too and
        // must have lost its temporary state.
        QTRY_VERIFY(contacts()->getContactByJid(jid));
        QVERIFY(!contacts()->getContactByJid(jid)->isTemporary());
    }

    void emptyCardIsNotAdded()
    {
        std::unique_ptr<ContactCardData> card = makeCard(nullptr);
        card->setMode(Mode::AddMode);
        QSignalSpy closed(card.get(), &ContactCardData::close);
        // Counted before the attempt, as the demo account has contacts of its own.
        const int before = m_Fixture.server()->contacts().contacts(Account).size();

        card->addContact();
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Error Adding Contact")));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow()),
            QStringLiteral("Enter a name, an IM Address or a phone number to add a new contact."));
        // A request that should not be sent might still be on its way; waiting for things to calm
        // down gives the checks below something to judge.
        QVERIFY(TestSupport::settle());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(card->getMode(), int(Mode::AddMode));
        QCOMPARE(m_Fixture.server()->contacts().contacts(Account).size(), before);
        QVERIFY(!TestSupport::changesAsked(recorder()).contains(QStringLiteral("contact added")));
    }

    // The last column says whether the contact must be gone at the end. In the row without a
    // question the answer is not used.
    void deletingAsksWithTheNameCut_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("asked, no") << true << int(QDialogButtonBox::No) << false;
        QTest::newRow("asked, yes") << true << int(QDialogButtonBox::Yes) << true;
        QTest::newRow("not asked") << false << 0 << true;
    }
    void deletingAsksWithTheNameCut()
    {
        QFETCH(bool, ask);
        QFETCH(int, answer);
        QFETCH(bool, removed);
        setAskBeforeDeleting(ask);
        IContact* stored = storedContact();
        const int id = stored->id();
        // The question keeps the first 30 characters and adds three dots: of the 32 here,
        // "Uvwxyz0123" loses its last two and reads "Uvwxyz01...".
        stored->setDisplayName(QStringLiteral("Abcdefghij Klmnopqrst Uvwxyz0123")); // 32 characters
        std::unique_ptr<ContactCardData> card = makeCard(stored);
        QSignalSpy closed(card.get(), &ContactCardData::close);

        QString question;
        QList<QDialogButtonBox::StandardButton> buttons;
        if (ask) {
            // The answer has to be arranged before the deletion starts, because the question is
            // put and answered while deleteContact is still running. The callback writes to locals
            // of this test by reference, which works as they are still alive during that call.
            TestSupport::whenMessageWindowShown(
                [&](Dialogs::MessageWindow* box) {
                    question = TestSupport::messageText(box);
                    buttons = TestSupport::standardButtons(box);
                    TestSupport::clickButton(box, answer);
                },
                QStringLiteral("Confirm Deletion"));
        }
        // Called by name through Qt's meta-object system, as QML would do it. The card lives in
        // this thread, so the call has finished when this line returns.
        QMetaObject::invokeMethod(card.get(), "deleteContact");

        if (ask) {
            // The text was copied while the window was open; by now the window may be gone.
            QCOMPARE(question,
                QStringLiteral("Are you sure you want to remove Abcdefghij Klmnopqrst Uvwxyz01... from your contact "
                               "list?"));
            QVERIFY(buttons.contains(QDialogButtonBox::Yes));
            QVERIFY(buttons.contains(QDialogButtonBox::No));
        } else {
            QVERIFY(question.isEmpty());
        }
        // The card closes when the contact is really deleted; after No it stays open.
        QCOMPARE(closed.count() > 0, removed);
        // The server gives id 0 for a contact it does not have. Removal is waited for, since the
        // request takes its time.
        if (removed)
            QTRY_COMPARE(m_Fixture.server()->contacts().contact(Account, id).id, 0);
        else
            QCOMPARE(m_Fixture.server()->contacts().contact(Account, id).id, id);
    }

    // The service removes the contact while its card is open: the card closes, and stays sound.
    void contactRemovedByTheServiceClosesTheCard()
    {
        IContact* stored = storedContact();
        // The id is kept on its own, because the contact object may not survive the removal.
        const int id = stored->id();
        std::unique_ptr<ContactCardData> card = makeCard(stored);
        card->setMode(Mode::EditMode);
        QSignalSpy closed(card.get(), &ContactCardData::close);
        // The removal is made at the service, as if from another device, so the card learns of it
        // through the session.
        QVERIFY(Zelcor::Simulation::Driver::forServer(m_Fixture.server())->removeContact(Account, id));
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!contacts()->getContact(id));

        // What the user may still press on the closing card changes nothing on the server.
        setAskBeforeDeleting(false);
        // With the question switched off nothing stands between the button and the request, so it
        // is the card itself that has to hold back. Adding must not bring the contact back either.
        QMetaObject::invokeMethod(card.get(), "deleteContact");
        card->addContact();
        // Leaves time for a wrong request to arrive before its absence is checked.
        QVERIFY(TestSupport::settle());
        QVERIFY(!TestSupport::changesAsked(recorder()).contains(QStringLiteral("contact added")));
        QVERIFY(!TestSupport::changesAsked(recorder()).contains(QStringLiteral("contact removed")));
    }

    // With chat, leaving a field of a new contact matches it in the directory only by IM Address.
    void chatCardSyncsOnlyOnTheImAddress_data()
    {
        // The second column says whether leaving that field sends a request to the directory.
        QTest::addColumn<int>("fieldType");
        QTest::addColumn<bool>("synced");
        QTest::newRow("IM Address") << int(Models::FieldData::JidField) << true;
        QTest::newRow("e-mail") << int(Models::FieldData::EmailField) << false;
        QTest::newRow("work phone") << int(Models::FieldData::WorkPhoneField) << false;
    }
    void chatCardSyncsOnlyOnTheImAddress()
    {
        QFETCH(int, fieldType);
        QFETCH(bool, synced);
        // The rule holds for accounts with chat, so the test makes sure that chat is on before
        // relying on it.
        QVERIFY(session()->config()->value(Zelcor::Configuration::Ids::XmppEnabled).toBool());
        std::unique_ptr<ContactCardData> card = makeCard(nullptr);
        card->setMode(Mode::AddMode);
        QVERIFY(card->isSyncingPossible());
        IContact* contact = card->getContact();
        // All three fields are filled in every row. An e-mail or a phone number that starts no
        // request is therefore held back by the rule and not for being empty.
        contact->setJid(QStringLiteral("nobody.known@elsewhere.test"));
        contact->setProperty(Zelcor::Contacts::Properties::Email, QStringLiteral("nobody@elsewhere.test"));
        contact->setProperty(Zelcor::Contacts::Properties::WorkPhone, QStringLiteral("+15559999"));
        // Setting the fields might itself cause traffic; it is left to finish and then cleared, so
        // the count below belongs to trySyncing alone.
        QVERIFY(TestSupport::settle());
        recorder().clear();

        QMetaObject::invokeMethod(card.get(), "trySyncing", Q_ARG(int, fieldType));
        // Counts requests and not matches, so it does not matter whether the directory knows this
        // address.
        QCOMPARE(recorder().requests(QStringLiteral("contact sync")).size(), synced ? 1 : 0);
    }

    // A contact source the user confirms: a single directory match asks before overwriting.
    void directoryMatchAsksBeforeOverwriting()
    {
        // Set before the card is made, as the card receives this configuration when it is built.
        session()->config()->setValue(Zelcor::Configuration::Ids::ContactSource, QStringLiteral("manual"));
        std::unique_ptr<ContactCardData> card = makeCard(nullptr);
        card->setMode(Mode::AddMode);
        // Only the address is filled in, so the names checked at the end can have come from
        // nowhere but the directory.
        card->getContact()->setJid(QStringLiteral("elena.rossi@velmora.test"));
        QVERIFY(TestSupport::settle());
        QVERIFY(card->isSyncingPossible());

        QMetaObject::invokeMethod(card.get(), "trySyncing", Q_ARG(int, int(Models::FieldData::JidField)));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Match Found")));
        Dialogs::MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Match Found"));
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral("A matching contact with the same IM Address was found in the directory. Do you want to "
                           "overwrite this contact's information with the information of Elena Rossi from the "
                           "directory?"));
        // While the question is open a further sync is refused; otherwise leaving another field
        // could put a second question on top of the first.
        QVERIFY(!card->isSyncingPossible());
        QVERIFY(TestSupport::clickButton(box, QStringLiteral("Overwrite")));
        QCOMPARE(card->getContact()->firstName(), QStringLiteral("Elena"));
        QCOMPARE(card->getContact()->lastName(), QStringLiteral("Rossi"));
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Contacts::Contacts* contacts() const { return session()->contactsManager().data(); }
    Zelcor::Simulation::Recorder& recorder() const { return *m_Fixture.recorder(); }

    // A null contact asks for a card with a new contact of its own. The session, the factory and
    // the search controller are only borrowed, so a card must be gone before cleanup releases
    // them.
    std::unique_ptr<ContactCardData> makeCard(IContact* contact)
    {
        return std::make_unique<ContactCardData>(session(), session()->contactsManager(), contact, session()->config(),
            m_Factory.get(), session()->searchController());
    }

    // A stored contact with an IM Address.
    IContact* storedContact() const
    {
        for (IContact* contact : contacts()->contactList()) {
            if (contact->id() > 0 && !contact->jid().isEmpty() && !contact->isReadOnly())
                return contact;
        }
        return nullptr;
    }

    // Reads the server's side and returns a copy, so the result does not follow later changes.
    // Callers that wait must call it again on each try.
    Zelcor::Simulation::Contact serverContact(const QString& jid) const
    {
        for (const Zelcor::Simulation::Contact& contact : m_Fixture.server()->contacts().contacts(Account)) {
            if (contact.jid == jid)
                return contact;
        }
        // An empty entry stands for "not found"; callers tell it by its id of 0.
        return {};
    }

    // Declared before the factory, so it is destroyed after it, even when a failed test skipped
    // part of its work.
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
};

// The test class is declared in this source file, so the generated moc code has to be included
// after it for the program to link.
QTEST_MAIN(TestContactCardData)
#include "tst_contactcard_data.moc"
