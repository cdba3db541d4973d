// The caller's name a call shows, over the demo account's contacts: "anonymous" and missing
// parties become "Unknown", a "Transfer" display name is never shown, a known number shows its
// contact, and a temporary contact of the session takes the caller's name only when it has none
// better.

#include "session_fixture.h"

#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

#include <memory>

using Zelcor::Contacts::IContact;
using Zelcor::MediaEngine::CallBasePtr;

// Each data row becomes a call and a contact joined in a CommunicationSession, and setCallerName()
// then works out two results that are compared separately: the name on the call and the display
// name of the contact. One connected session and one helper serve all rows, and the roster has to
// be in before the first row because a known caller is named from it. The last case goes through
// the same helper with missing parties and null arguments.
class TestWindowManagerCallHelperNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // The roster can arrive after start() has returned. Without this wait the "known caller"
        // row could run before there is a contact to match its address.
        QTRY_VERIFY(m_Fixture.session()->contactsManager()->isRosterReceived());
        m_Helper = std::make_unique<Utils::WindowManagerCallHelper>();
        QVERIFY(m_Helper->Initialize(m_Fixture.session(), nullptr, nullptr, nullptr));
    }

    void cleanupTestCase()
    {
        // The helper was initialized with the session, so it is released while the session still
        // exists.
        m_Helper.reset();
        m_Fixture.stop();
    }

    void callerName_data()
    {
        // "address" and "displayName" go into the call, while "contactBefore" and "contactAfter"
        // are the temporary contact's display name around setCallerName().
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("contactBefore");
        QTest::addColumn<QString>("callerName");
        QTest::addColumn<QString>("contactAfter");
        const QString alice = m_Fixture.server()->directory().user(QStringLiteral("alice.martin")).sipUri;
        // An empty address would turn the "known caller" row into a call without a party, so the
        // data is refused here.
        QVERIFY(!alice.isEmpty());
        QTest::newRow("anonymous") << "sip:anonymous@anonymous.invalid"
                                   << "Anonymous"
                                   << ""
                                   << "Unknown"
                                   << "Unknown";
        // The upper-case spelling still has to be recognised, and the word itself must not reach
        // the call or the contact.
        QTest::newRow("unavailable") << "sip:unavailable@example.invalid"
                                     << "UNAVAILABLE"
                                     << ""
                                     << "Unknown"
                                     << "Unknown";
        // With "Transfer" dropped, the address is all that is left, and a plain number is shown
        // whole.
        QTest::newRow("transfer, a number") << "+15550177"
                                            << "Transfer"
                                            << ""
                                            << "+15550177"
                                            << "+15550177";
        QTest::newRow("transfer, an address") << "sip:zoe.park@example.com"
                                              << "transfer"
                                              << ""
                                              << "zoe.park"
                                              << "zoe.park";
        // The contact is named by nothing but the caller's number, which counts as having no
        // better name, so "Zoe Park" replaces +15550178.
        QTest::newRow("network name over a number") << "+15550178"
                                                    << "Zoe Park"
                                                    << "+15550178"
                                                    << "Zoe Park"
                                                    << "Zoe Park";
        // Here the contact's name differs from the number +15550179, so it stays, while the call
        // still takes the name from the network. This is the one row where the two results differ.
        QTest::newRow("contact keeps its name") << "+15550179"
                                                << "Zoe Park"
                                                << "Zoe P. (desk)"
                                                << "Zoe Park"
                                                << "Zoe P. (desk)";
        // The call brings no display name, so "Alice Martin" can only come from the contact found
        // by the address.
        QTest::newRow("known caller") << alice << ""
                                      << ""
                                      << "Alice Martin"
                                      << "Alice Martin";
        QTest::newRow("bare number") << "+15550180"
                                     << ""
                                     << ""
                                     << "+15550180"
                                     << "+15550180";
    }

    // The call and the session's temporary contact after the name is worked out.
    void callerName()
    {
        QFETCH(QString, address);
        QFETCH(QString, displayName);
        QFETCH(QString, contactBefore);
        QFETCH(QString, callerName);
        QFETCH(QString, contactAfter);
        CallBasePtr call(nullptr, 1, true, CallBasePtr::Audio, address, displayName);
        IContact contact;
        // Counting the id from TemporaryIdBase makes this a temporary contact, the kind whose name
        // may be replaced by the caller's.
        contact.setId(IContact::TemporaryIdBase + 1);
        contact.setDisplayName(contactBefore);
        // Holds pointers to the call and the contact above, so it is declared after them and
        // destroyed before them.
        Zelcor::Controllers::CommunicationSession session;
        session.setCall(&call);
        session.setContact(&contact);

        m_Helper->setCallerName(&session);
        QCOMPARE(call.callerName(), callerName);
        QCOMPARE(contact.displayName(), contactAfter);
    }

    // A call without a party at all is "Unknown"; a temporary contact shows it as the call's name.
    void callWithoutParty()
    {
        CallBasePtr call(nullptr, 2, true, CallBasePtr::Audio, QString(), QString());
        IContact contact;
        contact.setId(IContact::TemporaryIdBase + 2);
        Zelcor::Controllers::CommunicationSession session;
        session.setCall(&call);
        session.setContact(&contact);
        m_Helper->setCallerName(&session);
        QCOMPARE(call.callerName(), QStringLiteral("Unknown"));
        // Reads callDisplayName() and not displayName(), since this contact was never given a name
        // of its own.
        QCOMPARE(contact.callDisplayName(), QStringLiteral("Unknown"));

        bool anonymous = false;
        // Without a call the name is empty, not "Unknown". QCOMPARE treats a null and an empty
        // QString as equal, so either would pass.
        QCOMPARE(m_Helper->getDisplayName(nullptr, anonymous), QString());
        QVERIFY(!m_Helper->getContact(nullptr));
        // There is nothing to compare for these last two calls; they pass by returning, first
        // without a session and then with one that has neither call nor contact.
        m_Helper->setCallerName(nullptr);
        Zelcor::Controllers::CommunicationSession withoutCall;
        m_Helper->setCallerName(&withoutCall);
    }

private:
    // Declared before the helper, so the helper is destroyed first even when cleanupTestCase() has
    // not released it.
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Utils::WindowManagerCallHelper> m_Helper;
};

// The Q_OBJECT class is defined in this .cpp, so moc's output has to be included below it; without
// that its meta-object code would be missing.
QTEST_MAIN(TestWindowManagerCallHelperNames)
#include "tst_window_manager_call_helper_names.moc"
