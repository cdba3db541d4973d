// Sign-in tokens for web pages (one random value per session, answered or refused by the server,
// never recorded) and the password-expiry reminder of the web-services interface.

#include "../services_session.h"

#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/qvi/token_fetcher.h"
#include "zelcor/qvi/token_retriever.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using Zelcor::Qvi::QviCredentialsControl;
using Zelcor::Qvi::TokenFetcher;
using Zelcor::Qvi::TokenRetriever;

// Each test gets a new session from init(). The sub-sessions stay down until a test calls
// connectSubSessions(), which lets the tests look at the state before and after.
class TestTokensAndExpiry : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ServicesSession> m_Fixture;

    // The answer to one fetch: token and error flag.
    QVariantList fetchOnce(TokenFetcher& fetcher)
    {
        QSignalSpy fetched(&fetcher, &TokenFetcher::tokenFetched);
        fetcher.fetchToken();
        // The answer has to come later, exactly once and within two seconds. A signal raised
        // inside fetchToken() itself counts as a failure, and the empty list returned then matches
        // none of the two-element answers the callers expect.
        if (!fetched.isEmpty() || !fetched.wait(2000) || fetched.count() != 1)
            return QVariantList();
        return fetched.first();
    }

private slots:
    void init() { m_Fixture.reset(new ServicesSession); }
    void cleanup() { m_Fixture.reset(); }

    void retrieverOnlyWithTheWebServicesInterface()
    {
        QVERIFY(m_Fixture->session()->tokenRetriever());
        // The function edits the service data for this one session, here taking away the
        // web-services interface.
        ServicesSession without([](Zelcor::Simulation::ServiceData& data) {
            data.subSessions.removeAll(Zelcor::Simulation::SubSessionKind::Qvi);
        });
        QVERIFY(!without.session()->tokenRetriever());
    }

    void fetchGivesTheSessionsTokenAndRecordsNoSecret()
    {
        TokenRetriever* retriever = m_Fixture->session()->tokenRetriever();
        // The retriever object exists from the start but is of use only once the interface is
        // connected.
        QVERIFY(!retriever->isAvailable());
        m_Fixture->connectSubSessions();
        QVERIFY(retriever->isAvailable());

        TokenFetcher first(retriever, m_Fixture->session()->config());
        // Two fetchers on one retriever, as when two web pages sign in within the same session.
        TokenFetcher second(retriever, m_Fixture->session()->config());
        const QVariantList one = fetchOnce(first);
        const QVariantList two = fetchOnce(second);
        QCOMPARE(one.size(), 2);
        QVERIFY(!one.at(1).toBool());
        const QString token = one.at(0).toString();
        QVERIFY(token.size() >= 32);
        // Compares the token and the error flag together.
        QCOMPARE(two, one); // one token per session

        // A second session beside the first, to show that the token belongs to the session and is
        // not a fixed value.
        ServicesSession other;
        other.connectSubSessions();
        TokenFetcher third(other.session()->tokenRetriever(), other.session()->config());
        QVERIFY(fetchOnce(third).value(0).toString() != token);

        // Looks through the details of every request recorded for the first session, so the token
        // would be found under whatever name it was stored.
        for (const auto& request : m_Fixture->recorder()->requests()) {
            for (const QVariant& value : request.details)
                QVERIFY(!value.toString().contains(token));
        }
        // One request for each of the two fetches: the second also asks the server, although the
        // token is the same. The other session's request is not counted here.
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("login token requested")).size(), 2);
    }

    // Three separate causes, each with the other conditions in order, so every row fails for one
    // reason only.
    void refusedOrUnavailableTokenIsAnError_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("serverAnswers");
        QTest::addColumn<bool>("retriever");
        QTest::newRow("server refuses") << true << false << true;
        QTest::newRow("interface down") << false << true << true;
        QTest::newRow("no retriever") << true << true << false;
    }

    void refusedOrUnavailableTokenIsAnError()
    {
        QFETCH(bool, connected);
        QFETCH(bool, serverAnswers);
        QFETCH(bool, retriever);
        if (connected)
            m_Fixture->connectSubSessions();
        m_Fixture->driver()->answerTokenRequests(serverAnswers);
        // Both the retriever and the configuration may be null; a fetcher without a retriever
        // still has to answer.
        TokenFetcher fetcher(retriever ? m_Fixture->session()->tokenRetriever() : nullptr, nullptr);
        // An empty token with the error flag set, the same for all three causes. Through
        // fetchOnce() this also shows that the error arrives later, even with no retriever to ask.
        QCOMPARE(fetchOnce(fetcher), QVariantList({ QString(), true }));
    }

    void fetcherTakesOnlyItsOwnAnswers()
    {
        m_Fixture->connectSubSessions();
        TokenRetriever* retriever = m_Fixture->session()->tokenRetriever();
        TokenFetcher fetcher(retriever, nullptr);
        QSignalSpy fetched(&fetcher, &TokenFetcher::tokenFetched);
        QSignalSpy answers(retriever, &TokenRetriever::tokenReceived);
        // Asked past the fetcher, so the answer on the shared retriever belongs to nobody's
        // fetchToken().
        retriever->requestToken();
        // Makes sure that the answer has really arrived; otherwise the zero below would prove
        // nothing.
        QVERIFY(answers.wait(2000));
        QCOMPARE(fetched.count(), 0);
    }

    void expiryReminderUntilThePasswordChanges()
    {
        QviCredentialsControl* control = m_Fixture->session()->getQviCredentialsControl();
        QVERIFY(control);
        // -1 stands for no reminder, and it is the value again after the password has been
        // changed.
        QCOMPARE(control->getDaysToPasswordExpiry(), -1);
        QSignalSpy notices(control, &QviCredentialsControl::notifyCredentialsExpiry);
        QSignalSpy removals(control, &QviCredentialsControl::removeExpiryNotification);
        QSignalSpy results(control, &QviCredentialsControl::passwordChangeResult);

        control->setExpiryNotification(3);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(control->getDaysToPasswordExpiry(), 3);

        control->reportPasswordChange(false, Zelcor::Qvi::QviErrorInfo(12, QStringLiteral("too short")));
        // A failed change leaves the reminder up, since the old password is still running out.
        QCOMPARE(removals.count(), 0);
        QVERIFY(control->hasExpiryNotification());

        control->reportPasswordChange(true, Zelcor::Qvi::QviErrorInfo());
        QCOMPARE(removals.count(), 1);
        // Both attempts are reported, the failed one and the successful one, whereas only the
        // success removes the reminder.
        QCOMPARE(results.count(), 2);
        QCOMPARE(results.last().at(0).toBool(), true);
        QVERIFY(!control->hasExpiryNotification());
        QCOMPARE(control->getDaysToPasswordExpiry(), -1);
    }

    void dismissingTheReminderRemovesIt()
    {
        QviCredentialsControl* control = m_Fixture->session()->getQviCredentialsControl();
        control->setExpiryNotification(0);
        // The signal itself is the dismissal: raising it from outside must also clear the
        // control's own state.
        emit control->removeExpiryNotification();
        QVERIFY(!control->hasExpiryNotification());
    }
};

QTEST_MAIN(TestTokensAndExpiry)
#include "tst_tokens_and_expiry.moc"
