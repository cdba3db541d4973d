// Automatic sign-in at start whatever comes first: the service data read on its worker, the
// sign-in window filled from the handler, or the proxy look-up that lets the window go on. The
// remembered user name is never lost on the way and the session opens by itself.

#include "client_fixture.h"

#include "zelcor/login_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QRunnable>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

using Fixture::ClientFixture;
using Zelcor::LoginHandler;

namespace {

// Holds every worker of the global pool until released, so the service data arrives only then.
class WorkerBlock
{
public:
    WorkerBlock()
    {
        QThreadPool* pool = QThreadPool::globalInstance();
        m_Threads = pool->maxThreadCount();
        for (int i = 0; i < m_Threads; ++i) {
            pool->start(QRunnable::create([this] {
                m_Started.release();
                m_Gate.acquire();
            }));
        }
        m_Started.acquire(m_Threads);
    }
    ~WorkerBlock() { release(); }
    void release()
    {
        m_Gate.release(m_Threads);
        m_Threads = 0;
    }

private:
    QSemaphore m_Started;
    QSemaphore m_Gate;
    int m_Threads = 0;
};

} // namespace

class TestAutoSignInLateData : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Folder.isValid());
        ClientFixture fixture(Fixture::smallServiceData(), m_Folder.path());
        QVERIFY(fixture.initialize());
        QVERIFY(fixture.reachSignedOut());
        QVERIFY(fixture.signIn("ann", "Ann-Secret-4711", true));
        fixture.client()->getLoginHandler()->setAutoLogin(true);
        QVERIFY(fixture.signOut());
    }

    void signsInWhateverComesFirst_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("window, look-up, data") << "window lookup data";
        QTest::newRow("window, data, look-up") << "window data lookup";
        QTest::newRow("look-up, data, window") << "lookup data window";
        QTest::newRow("data, window, look-up") << "data window lookup";
    }
    void signsInWhateverComesFirst()
    {
        QFETCH(QString, order);
        auto block = std::make_unique<WorkerBlock>();
        ClientFixture fixture(Fixture::smallServiceData(), m_Folder.path());
        QVERIFY(fixture.initialize(false));
        Zelcor::Client* client = fixture.client();
        LoginHandler* handler = client->getLoginHandler();
        QVERIFY(!client->isServerReady());
        QStringList names;
        connect(handler, &LoginHandler::usernameChanged, this, [&names, handler] { names << handler->username(); });

        // As the sign-in window does: its user name box empties when the list of names arrives.
        connect(handler, &LoginHandler::usernamesChanged, this, [handler] { handler->setUsername(QString()); });
        for (const QString& step : order.split(' ')) {
            if (step == QLatin1String("window")) {
                // What the sign-in window does once its document is loaded.
                handler->updateLoginData();
            } else if (step == QLatin1String("lookup")) {
                QVERIFY(fixture.startUp());
            } else {
                block->release();
                QTRY_VERIFY_WITH_TIMEOUT(client->isServerReady(), 10000);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(client->currentSession(), 10000);
        QCOMPARE(client->currentSession()->userName(), QStringLiteral("ann"));
        QCOMPARE(handler->username(), QStringLiteral("ann"));
        // The window was told the name, and never an empty one after it.
        QVERIFY2(names.contains(QStringLiteral("ann")), qPrintable(names.join(',')));
        QCOMPARE(names.last(), QStringLiteral("ann"));
        QVERIFY(fixture.signOut());
    }

    // A large data file takes seconds to read: meanwhile the window shows the user name form, not
    // the server address it cannot know yet is needed. What the user types there is kept over the
    // remembered user, and the sign-in asked for starts once the server is known, unless it was
    // cancelled meanwhile.
    void signInAskedWhileTheDataIsRead_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("starts once the server is known") << false;
        QTest::newRow("cancelled before") << true;
    }
    void signInAskedWhileTheDataIsRead()
    {
        QFETCH(bool, cancelled);
        auto block = std::make_unique<WorkerBlock>();
        ClientFixture fixture(Fixture::smallServiceData(), m_Folder.path());
        QVERIFY(fixture.initialize(false));
        Zelcor::Client* client = fixture.client();
        LoginHandler* handler = client->getLoginHandler();
        handler->setAutoLogin(false);
        QVERIFY(fixture.startUp());
        QTRY_COMPARE(handler->getLoginState(), LoginHandler::Initializing);
        QVERIFY(!client->isServerReady());
        QVERIFY(handler->isUserFormAhead());

        handler->setUsername(QStringLiteral("bob"));
        handler->setPassword(QStringLiteral("Bob-Secret-0815"));
        QSignalSpy queued(handler, &LoginHandler::serverPendingChanged);
        handler->beginSignin();
        QVERIFY(handler->isSignInQueued());
        QVERIFY(!handler->isUserFormAhead());
        QVERIFY(!queued.isEmpty());
        if (cancelled) {
            handler->signout();
            QVERIFY(!handler->isSignInQueued());
            QVERIFY(handler->isUserFormAhead());
        }

        block->release();
        if (cancelled) {
            QTRY_COMPARE_WITH_TIMEOUT(handler->getLoginState(), LoginHandler::SignedOut, 10000);
            QTest::qWait(200);
            QVERIFY(!client->currentSession());
            QCOMPARE(handler->username(), QStringLiteral("bob"));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(client->currentSession(), 10000);
        QCOMPARE(client->currentSession()->userName(), QStringLiteral("bob"));
        QVERIFY(!handler->isSignInQueued());
        QVERIFY(fixture.signOut());
    }
};

QTEST_MAIN(TestAutoSignInLateData)
#include "tst_auto_sign_in_late_data.moc"
