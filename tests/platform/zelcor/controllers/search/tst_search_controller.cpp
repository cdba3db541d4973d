// Directory searches of a session: which directories answer, how their users read as results,
// results in chunks then all of them, errors, cancelling, and looking a contact up.

#include "kelo_build_paths.h"
#include "log_file.h"
#include "settle.h"
#include "simulated_session.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/controllers/search/signal_mediator.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using TestSupport::SimulatedSession;
using Zelcor::Controllers::Search::ContactSearchData;
using Zelcor::Controllers::Search::ContactSearchResult;
using Zelcor::Controllers::Search::ContactSearchResult2;
using Zelcor::Controllers::Search::ContactSyncResult;
using Zelcor::Controllers::Search::SearchController;
using Zelcor::Simulation::ServiceData;
using Results = QList<ContactSearchResult>;

namespace {

ServiceData searchData()
{
    // KELO_SOURCE_DIR is a string literal joined to the path at compile time, so the data is found
    // whatever the working directory is.
    return SimulatedSession::readData(
        QStringLiteral(KELO_SOURCE_DIR "/tests/platform/zelcor/controllers/search/search_service.json"));
}

// What a running search told, in order: "partial <n>", "done <n>" or "error <code> <text>".
class SearchEvents
{
public:
    // Construct it right after startSearch(), before the event loop turns, or the first signals
    // are missed. Answers come later, so nothing is lost between the two calls.
    explicit SearchEvents(ContactSearchResult2* result)
    {
        QObject::connect(result, &ContactSearchResult2::partialResult, &m_Context, [this](const Results& results) {
            events.append(QStringLiteral("partial %1").arg(results.size()));
            // Partial results are added up while searchDone replaces its list, so a test can
            // compare both and see that the chunks together make the full answer in the same
            // order.
            received += results;
        });
        QObject::connect(result, &ContactSearchResult2::searchDone, &m_Context, [this](const Results& results) {
            events.append(QStringLiteral("done %1").arg(results.size()));
            all = results;
        });
        QObject::connect(result, &ContactSearchResult2::searchError, &m_Context, [this](int code, const QString& text) {
            events.append(QStringLiteral("error %1 %2").arg(code).arg(text));
        });
    }

    QStringList events;
    Results received; // every partial result, in order
    Results all; // the results of searchDone

private:
    // Context object of the connections: when the recorder is destroyed they are cut, so a result
    // that lives longer can't call into a dead recorder.
    QObject m_Context;
};

QStringList displayNames(const Results& results)
{
    QStringList names;
    for (const ContactSearchResult& result : results)
        names.append(result->displayName());
    return names;
}

} // namespace

class TestSearchController : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<SimulatedSession> m_Simulated;

    // Looked up through the session on each call, so it is usable only after started() and follows
    // a new session without further care.
    SearchController* controller() const { return m_Simulated->session()->searchController(); }

    // Replaces the session of an earlier call. Changes to the data must be made before it is
    // passed in, as the tests below do with features, configuration and extra users.
    bool started(const ServiceData& data = searchData())
    {
        m_Simulated.reset(new SimulatedSession(data, QStringLiteral("ann")));
        return m_Simulated->start();
    }

private slots:
    // Qt Test runs this after each test function and each data row, so every case begins without a
    // session left from the one before.
    void cleanup() { m_Simulated.reset(); }

    // Type 5 is in neither list, so it serves as the unknown type. Withdrawing the Outlook feature
    // takes away type 6 and leaves 1, 2 and 7 as they were.
    void sourceTypesAnswerAsTheServerOffers_data()
    {
        QTest::addColumn<bool>("outlookOffered");
        QTest::addColumn<QList<int>>("supported"); // types among 1, 2, 5, 6, 7
        QTest::addColumn<QList<int>>("ready");
        QTest::newRow("outlook offered") << true << QList<int> { 1, 2, 6, 7 } << QList<int> { 1, 2, 6, 7 };
        QTest::newRow("outlook not offered") << false << QList<int> { 1, 2, 7 } << QList<int> { 1, 2, 7 };
    }
    void sourceTypesAnswerAsTheServerOffers()
    {
        QFETCH(bool, outlookOffered);
        QFETCH(QList<int>, supported);
        QFETCH(QList<int>, ready);
        ServiceData data = searchData();
        if (!outlookOffered)
            data.features.remove(Zelcor::Simulation::Feature::Outlook);
        QVERIFY(started(data));
        // One list answers for supported, enabled and allowed, as no configuration entry or
        // sub-session state sets them apart in this test.
        for (int type : { 1, 2, 5, 6, 7 }) {
            QCOMPARE(controller()->isSupported(type), supported.contains(type));
            QCOMPARE(controller()->isEnabled(type), supported.contains(type));
            QCOMPARE(controller()->isAllowed(type), supported.contains(type));
            QCOMPARE(controller()->isReady(type), ready.contains(type));
        }
        // Type 2 counts the 6 users of the data file, the same 6 that the chunk test adds to its
        // generated ones. Type 6 drops from 2 to 0 when Outlook isn't offered.
        QCOMPARE(controller()->count(2), 6);
        QCOMPARE(controller()->count(6), outlookOffered ? 2 : 0);

        // The server's own directories answer only while the web-services sub-session is up.
        m_Simulated->session()->getQviSession()->setState(Zelcor::Sessions::SubSession::Connecting);
        // Types 1 and 2 depend on this sub-session, while type 7 must stay ready without it.
        QVERIFY(!controller()->isReady(1));
        QVERIFY(!controller()->isReady(2));
        QVERIFY(controller()->isReady(7));
    }

    // Together the two entries switch off types 1 and 7 but not 2, which shows that sources are
    // switched separately.
    void configurationTurnsSourcesOff()
    {
        ServiceData data = searchData();
        data.configuration.insert(213, false);
        data.configuration.insert(27, QStringLiteral("automatic"));
        QVERIFY(started(data));
        QVERIFY(!controller()->isEnabled(1));
        QVERIFY(!controller()->isEnabled(7));
        QVERIFY(controller()->isEnabled(2));
        // A source that is turned off gives null at once instead of a result that ends in an
        // error, so callers must check the pointer.
        QVERIFY(!controller()->startSearch(1, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF)));
        QVERIFY(!controller()->isSyncPossible());
    }

    void searchAnswersLaterWithPartialThenAll()
    {
        QVERIFY(started());
        ContactSearchResult2* result
            = controller()->startSearch(1, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF));
        QVERIFY(result);
        SearchEvents events(result);
        QVERIFY(events.events.isEmpty()); // the request returns first
        // Three matches fit into one chunk, so a single partial result holds them all, and
        // searchDone then repeats the complete list.
        QTRY_COMPARE(events.events, (QStringList { "partial 3", "done 3" }));
        // "Valerie Alton" is among the matches for "al*", so a match isn't tied to the start of
        // the display name.
        QCOMPARE(displayNames(events.all), (QStringList { "Alice Martin", "Alan Smith", "Valerie Alton" }));
        QCOMPARE(displayNames(events.received), displayNames(events.all));
        const auto searches = m_Simulated->server()->recorder()->requests("directory search");
        QCOMPARE(searches.size(), 1);
        // The pattern must reach the server as typed, with its asterisk, and in a single request.
        QCOMPARE(searches.first().details.value("text").toString(), QStringLiteral("al*"));
        QCOMPARE(searches.first().details.value("type").toInt(), 1);
    }

    // Each row names a search type, a field and its expected value. Type 1 covers most fields, and
    // the rows for types 2 and 7 check where those directories differ.
    void resultsCarryTheUsersFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("uri") << 1 << "uri" << QVariant("sip:alice.martin@test.org");
        // Five names are joined with "|". The last two are empty, which leaves the two separators
        // at the end.
        QTest::newRow("names") << 1 << "names" << QVariant("Alice Martin|Alice|Martin||");
        QTest::newRow("phone") << 1 << "phone" << QVariant("+1001");
        QTest::newRow("jid") << 1 << "jid" << QVariant("Alice.Martin@test.org");
        QTest::newRow("user id") << 1 << "halvaneuid" << QVariant("alice.martin");
        QTest::newRow("directory e-mail") << 1 << "emailAddress" << QVariant("alice@test.org");
        QTest::newRow("directory location") << 1 << "location" << QVariant("Lyon");
        QTest::newRow("mobile") << 1 << "mobile" << QVariant("+2001");
        QTest::newRow("home") << 1 << "homephone" << QVariant("+3001");
        QTest::newRow("extension") << 1 << "extension" << QVariant("101");
        QTest::newRow("title") << 1 << "title" << QVariant("Account manager");
        QTest::newRow("department") << 1 << "department" << QVariant("Sales");
        QTest::newRow("ldap e-mail") << 7 << "mail" << QVariant("alice@test.org");
        // An invalid QVariant means that the key is absent from the additional data. That differs
        // from the user id of an LDAP result, which is expected as an empty string.
        QTest::newRow("ldap has no directory e-mail") << 7 << "emailAddress" << QVariant();
        QTest::newRow("directory city") << 1 << "city" << QVariant("Villeurbanne");
        QTest::newRow("street") << 1 << "streetaddress" << QVariant("4 Quai Perrache");
        QTest::newRow("postal code") << 1 << "postalcode" << QVariant("69100");
        QTest::newRow("country") << 1 << "country" << QVariant("France");
        QTest::newRow("pager") << 1 << "pager" << QVariant("+4001");
        QTest::newRow("web") << 1 << "web" << QVariant("https://test.org/alice");
        QTest::newRow("conference number") << 1 << "confnumber" << QVariant("+5001");
        QTest::newRow("conference id") << 1 << "confid" << QVariant("777");
        QTest::newRow("ldap locality is the city") << 7 << "l" << QVariant("Villeurbanne");
        QTest::newRow("ldap location") << 7 << "location" << QVariant("Lyon");
        QTest::newRow("ldap has no user id") << 7 << "halvaneuid" << QVariant("");
        QTest::newRow("enterprise user id") << 2 << "halvaneuid" << QVariant("alice.martin");
    }
    void resultsCarryTheUsersFields()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        QVERIFY(started());
        // The phone number fits one user only, so the first result is certain to be Alice for
        // every type tested.
        ContactSearchResult2* result
            = controller()->startSearch(type, ContactSearchData(QStringLiteral("+1001"), 0xFFFFFFFF));
        QVERIFY(result);
        SearchEvents events(result);
        // Only searchDone fills this list, so the wait ends with the complete answer and not with
        // a partial one.
        QTRY_COMPARE(events.all.size(), 1);
        const ContactSearchResult& alice = events.all.first();
        QVariant actual;
        // These five names have accessors of their own on the result. Any other field name is used
        // as the key into additionalData(), so a new row for such a key needs no further branch.
        if (field == "uri")
            actual = alice->uri();
        else if (field == "names")
            actual = QStringList { alice->displayName(), alice->firstName(), alice->lastName(),
                alice->hiraganafirstName(), alice->hiraganalastName() }
                         .join('|');
        else if (field == "phone")
            actual = alice->phone();
        else if (field == "jid")
            actual = alice->jid();
        else if (field == "halvaneuid")
            actual = alice->halvaneuid();
        else
            actual = alice->additionalData().value(field);
        QCOMPARE(actual, expected);
    }

    // Type 6 looks through the user's own two contacts, and "alf*" picks one of them.
    void outlookSearchesTheUsersOwnContacts()
    {
        QVERIFY(started());
        ContactSearchResult2* result
            = controller()->startSearch(6, ContactSearchData(QStringLiteral("alf*"), 0xFFFFFFFF));
        QVERIFY(result);
        SearchEvents events(result);
        // Two events are expected, one partial and one done. Waiting for both makes sure the final
        // list is filled before it is read.
        QTRY_COMPARE(events.events.size(), 2);
        QCOMPARE(displayNames(events.all), QStringList { "Alfred Plumber" });
        QCOMPARE(
            events.all.first()->additionalData().value("emailAddress").toString(), QStringLiteral("alfred@mail.test"));
    }

    void largeDirectoryArrivesInChunks()
    {
        ServiceData data = searchData();
        // With the 6 users of the data file the directory holds 2 * ChunkSize + 56 entries, which
        // gives two full chunks, a last one of 56 and a total of loaded + 6.
        const int loaded = 2 * SearchController::ChunkSize + 50;
        for (int i = 0; i < loaded; ++i) {
            Zelcor::Simulation::DirectoryUser user;
            user.id = QStringLiteral("load.%1").arg(i);
            user.displayName = QStringLiteral("Load User %1").arg(i);
            data.directory.append(user);
        }
        QVERIFY(started(data));
        // Default search data sets no pattern, so the whole directory is returned.
        ContactSearchResult2* result = controller()->startSearch(2, ContactSearchData());
        SearchEvents events(result);
        const QStringList expected { QStringLiteral("partial %1").arg(SearchController::ChunkSize),
            QStringLiteral("partial %1").arg(SearchController::ChunkSize), QStringLiteral("partial 56"),
            QStringLiteral("done %1").arg(loaded + 6) };
        QTRY_COMPARE(events.events, expected);
        // Comparing the names in order shows that no chunk is lost, repeated or out of place.
        QCOMPARE(displayNames(events.received), displayNames(events.all));

        // Cancelled after the first chunk: nothing more arrives, and the controller lets it go.
        ContactSearchResult2* cancelled = controller()->startSearch(2, ContactSearchData());
        QPointer<ContactSearchResult2> watched(cancelled);
        SearchEvents cancelledEvents(cancelled);
        // Connected after the recorder, and direct connections run in the order they were made.
        // The first chunk is therefore noted before cancel() is called, from within the signal
        // itself.
        QObject::connect(cancelled, &ContactSearchResult2::partialResult, controller(),
            [this, cancelled] { controller()->cancel(cancelled); });
        // The guarded pointer turns null once the result is deleted, so the plain pointer must not
        // be used after this.
        QTRY_VERIFY(!watched);
        // A few more turns of the event loop give a chunk that was already queued the chance to
        // show up wrongly.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(cancelledEvents.events, QStringList { QStringLiteral("partial %1").arg(SearchController::ChunkSize) });
        // The cancellation has to reach the server too, once, and not merely silence the result on
        // the client.
        QCOMPARE(m_Simulated->server()->recorder()->requests("directory search cancelled").size(), 1);
    }

    void cancelBeforeTheAnswerTellsNothing()
    {
        QVERIFY(started());
        ContactSearchResult2* result
            = controller()->startSearch(1, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF));
        SearchEvents events(result);
        // Cancelled before the event loop has turned, so no answer can have arrived yet.
        // Afterwards neither done nor error may be reported, and the result must not be touched
        // again.
        controller()->cancel(result);
        QVERIFY(TestSupport::settle());
        QVERIFY(events.events.isEmpty());
    }

    void unknownTypeGivesNullAndALogRecord()
    {
        QVERIFY(started());
        // Opened before the calls whose log records it has to find.
        TestSupport::LogFile log;
        QVERIFY(!controller()->startSearch(5, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF)));
        QVERIFY(log.contains(QStringLiteral("Unknown search type 5"), QStringLiteral("ZelcorLogger")));
        // An unknown type is refused in the client, so the server sees no request at all.
        QVERIFY(m_Simulated->server()->recorder()->requests("directory search").isEmpty());
        // The driver arms no error for a directory that does not exist.
        m_Simulated->driver()->failDirectorySearch(5, 1, QStringLiteral("Busy"));
        QVERIFY(log.contains(QStringLiteral("no directory of search type 5"), QStringLiteral("ZelcorLogger")));
    }

    void errorsEndASearch()
    {
        QVERIFY(started());
        // The arguments are the search type, the error code and the text, and they come back as
        // "error 1 Outlook search is initializing".
        m_Simulated->driver()->failDirectorySearch(6, 1, QStringLiteral("Outlook search is initializing"));
        ContactSearchResult2* failed
            = controller()->startSearch(6, ContactSearchData(QStringLiteral("alf*"), 0xFFFFFFFF));
        SearchEvents failedEvents(failed);
        // The error is armed for Outlook only, and once.
        ContactSearchResult2* other
            = controller()->startSearch(1, ContactSearchData(QStringLiteral("alf*"), 0xFFFFFFFF));
        SearchEvents otherEvents(other);
        QTRY_COMPARE(failedEvents.events, QStringList { "error 1 Outlook search is initializing" });
        // A search without matches sends no partial result, only an empty searchDone, so it isn't
        // an error.
        QTRY_COMPARE(otherEvents.events, QStringList { "done 0" });
        // The same search succeeds now, because the armed error was used up by the first one.
        ContactSearchResult2* again
            = controller()->startSearch(6, ContactSearchData(QStringLiteral("alf*"), 0xFFFFFFFF));
        SearchEvents againEvents(again);
        QTRY_COMPARE(againEvents.events, (QStringList { "partial 1", "done 1" }));

        // The server's directory does not answer while the web-services sub-session is down.
        m_Simulated->session()->getQviSession()->setState(Zelcor::Sessions::SubSession::Reconnecting);
        // While reconnecting the search fails with code 2, but startSearch() still returns a
        // result, and the error arrives through its signal.
        ContactSearchResult2* down = controller()->startSearch(1, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF));
        SearchEvents downEvents(down);
        QTRY_COMPARE(downEvents.events.size(), 1);
        // Only the code is compared, which leaves the wording of the message free to change.
        QVERIFY(downEvents.events.first().startsWith("error 2"));
    }

    // The first load at sign-in is sent while the directory's connection is still being made: it
    // is answered once the connection is up, and fails if the connection goes down instead.
    void searchSentWhileConnectingWaitsForTheConnection()
    {
        QVERIFY(started());
        Zelcor::Sessions::SubSession* qvi = m_Simulated->session()->getQviSession();
        qvi->setState(Zelcor::Sessions::SubSession::Connecting);
        ContactSearchResult2* early
            = controller()->startSearch(1, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF));
        SearchEvents events(early);
        // A second search is sent while the first still waits, to show that waiting searches are
        // kept side by side and don't replace each other.
        ContactSearchResult2* second
            = controller()->startSearch(1, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF));
        SearchEvents secondEvents(second);
        // One turn of the event loop lets an answer sent too early appear before the list is
        // checked to be empty.
        QCoreApplication::processEvents();
        QVERIFY(events.events.isEmpty());
        qvi->setState(Zelcor::Sessions::SubSession::Connected);
        QTRY_COMPARE(events.events, (QStringList { "partial 3", "done 3" }));
        // Checked without waiting, so the second search must have been answered by the time the
        // first one is seen to be done.
        QCOMPARE(secondEvents.events, (QStringList { "partial 3", "done 3" }));

        qvi->setState(Zelcor::Sessions::SubSession::Connecting);
        ContactSearchResult2* failing
            = controller()->startSearch(1, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF));
        SearchEvents failingEvents(failing);
        QCoreApplication::processEvents();
        // The state goes from Connecting to None without ever being Connected, so the waiting
        // search has to end with code 2 and not hang.
        qvi->setState(Zelcor::Sessions::SubSession::None);
        QTRY_COMPARE(failingEvents.events.size(), 1);
        QVERIFY(failingEvents.events.first().startsWith("error 2"));
    }

    // The LDAP directory's refusals and unreachability reach the session's mediator, and its next
    // answer reports it fixed, once; other directories' errors do not.
    void ldapFailuresAndRecoveryAreReported()
    {
        QVERIFY(started());
        Zelcor::Controllers::Search::SignalMediator* mediator = m_Simulated->session()->initSearchErrorSignals();
        QVERIFY(mediator);
        // A repeated call hands back the same mediator, so the spies below listen to the object
        // that reports the errors.
        QCOMPARE(m_Simulated->session()->initSearchErrorSignals(), mediator);
        QSignalSpy failed(mediator, &Zelcor::Controllers::Search::SignalMediator::ldapQueryAuthenticationFailed);
        QSignalSpy fixed(mediator, &Zelcor::Controllers::Search::SignalMediator::ldapQueryAuthenticationFixed);
        // Runs one search to its end and returns true for done as well as for an error; only a
        // partial result counts as unfinished. The recorder is local, so its connections end with
        // the call.
        auto search = [this](int type) {
            SearchEvents events(controller()->startSearch(type, ContactSearchData(QStringLiteral("al*"), 0xFFFFFFFF)));
            return QTest::qWaitFor(
                [&events] { return !events.events.isEmpty() && !events.events.last().startsWith("partial"); });
        };
        // Code 5 on type 1 is the code that counts as a failure for LDAP below, yet it must raise
        // no signal here. The LDAP search after it succeeds with no earlier failure, so nothing is
        // reported as fixed either.
        m_Simulated->driver()->failDirectorySearch(1, 5, QStringLiteral("Refused"));
        QVERIFY(search(1));
        QVERIFY(search(7));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(fixed.count(), 0);

        m_Simulated->driver()->failDirectorySearch(7, 5, QStringLiteral("Invalid credentials"));
        QVERIFY(search(7));
        m_Simulated->driver()->failDirectorySearch(7, 2, QStringLiteral("No answer"));
        QVERIFY(search(7));
        QCOMPARE(failed.count(), 2);
        // The signal's argument tells the two failures apart: false for code 5, the refusal, and
        // true for code 2, when there was no answer.
        QCOMPARE(failed.at(0).at(0).toBool(), false);
        QCOMPARE(failed.at(1).at(0).toBool(), true);
        // Two failures are followed by two successful searches, and only the first success reports
        // the recovery, so the count stays at 1.
        QVERIFY(search(7));
        QVERIFY(search(7));
        QCOMPARE(fixed.count(), 1);
    }

    void syncFindsTheContactsDirectoryUser_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expected"); // "done <first> <last>", "multiple" or "error <code>"
        QTest::newRow("chat address, any case")
            << 34 << "alice.martin@TEST.org" << QList<int> { 34 } << "done Alice Martin";
        // The empty key list stands for all keys, so the number in field 21 finds Alice without
        // being named as a key.
        QTest::newRow("all keys by default") << 21 << "+2001" << QList<int>() << "done Alice Martin";
        // Two directory users share this number. The search still ends in syncDone, with the
        // multiple-match flag set, and not in an error.
        QTest::newRow("number of two users") << 21 << "+2999" << QList<int> { 21 } << "multiple";
        QTest::newRow("no such user") << 34 << "nobody@test.org" << QList<int> { 34 } << "error 4";
        // The contact has a value in field 34 only, but key 20 is asked for. That gives error 3,
        // apart from error 4 for a value that no user has.
        QTest::newRow("key without a value") << 34 << "alice.martin@test.org" << QList<int> { 20 } << "error 3";
    }
    void syncFindsTheContactsDirectoryUser()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QList<int>, keys);
        QFETCH(QString, expected);
        QVERIFY(started());
        Zelcor::Contacts::IContact contact;
        contact.setFieldValue(field, value);
        ContactSyncResult* result = controller()->sync(&contact, keys);
        QVERIFY(result);
        QString answer;
        // Connected after sync() has returned, which works because the answer comes later, as with
        // a search.
        connect(result, &ContactSyncResult::syncDone, this, [&answer, result] {
            QCOMPARE(result->getContact() != nullptr, true);
            // Properties 5 and 7 are read as first and last name, so the match reads "done Alice
            // Martin".
            answer = result->hasMultipleMatches()
                ? QStringLiteral("multiple")
                : QStringLiteral("done %1 %2")
                      .arg(result->getProperties().value(5).toString(), result->getProperties().value(7).toString());
        });
        connect(result, &ContactSyncResult::syncError, this,
            [&answer](int code) { answer = QStringLiteral("error %1").arg(code); });
        // The answer starts empty and each expected value is not, so the wait can't succeed before
        // a signal has come.
        QTRY_COMPARE(answer, expected);
        // Each row makes exactly one request, whether it ends in a match, several matches or an
        // error.
        QCOMPARE(m_Simulated->server()->recorder()->requests("contact sync").size(), 1);
    }

    void syncIsNullWithoutContact()
    {
        QVERIFY(started());
        // Without a contact there is nothing to compare, so null is returned at once and no signal
        // will follow.
        QVERIFY(!controller()->sync(nullptr, {}));
    }
};

QTEST_MAIN(TestSearchController)
#include "tst_search_controller.moc"
