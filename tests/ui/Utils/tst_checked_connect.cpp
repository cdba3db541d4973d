// A checked connect with a null receiver is logged with the exact text and makes no connection;
// a unique connect made again at the same place is refused silently and keeps its connection type,
// whether it is written UNIQUE_CONNECT or CHECKED_CONNECT with Qt::UniqueConnection; a unique
// connect that never succeeded at its place is reported.

#include "Utils/app_logging.h"
#include "stderr_capture.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using TestSupport::StderrCapture;

class TestCheckedConnect : public QObject
{
    Q_OBJECT
private slots:
    void nullReceiverIsLoggedAndSkipped()
    {
        QTimer sender;
        QObject* receiver = nullptr;
        QMetaObject::Connection connection;
        QByteArray log;
        {
            StderrCapture capture;
            connection = CHECKED_CONNECT(&sender, &QTimer::timeout, receiver, &QObject::deleteLater);
            log = capture.text();
        }
        QVERIFY(!connection);
        QVERIFY2(log.contains("Signal receiver must not be NULL because it causes a crash."), log.constData());
        QVERIFY(log.contains("AppLogger"));
        QVERIFY(log.contains("TestCheckedConnect::nullReceiverIsLoggedAndSkipped"));
    }

    void workingConnectIsSilent()
    {
        QTimer sender;
        QObject receiver;
        QByteArray log;
        {
            StderrCapture capture;
            QVERIFY(CHECKED_CONNECT(&sender, &QTimer::timeout, &receiver, &QObject::deleteLater));
            log = capture.text();
        }
        QVERIFY(log.isEmpty());
    }

    void repeatedUniqueConnectIsSilentAndKeepsOneQueuedConnection()
    {
        QTimer sender;
        QTimer receiver;
        QSignalSpy renamed(&receiver, &QTimer::objectNameChanged);
        QByteArray log;
        {
            StderrCapture capture;
            for (int i = 0; i < 3; ++i)
                UNIQUE_CONNECT(
                    &sender, &QTimer::objectNameChanged, &receiver, &QTimer::setObjectName, Qt::QueuedConnection);
            log = capture.text();
        }
        QVERIFY2(log.isEmpty(), log.constData());
        sender.setObjectName(QStringLiteral("once"));
        // Queued: nothing reached the receiver yet.
        QCOMPARE(renamed.count(), 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(receiver.objectName(), QStringLiteral("once"));
    }

    // A checked connect asked for a unique connection: the repeats Qt refuses are no failure, and
    // one connection stays.
    void repeatedCheckedUniqueConnectIsSilentAndKeepsOneConnection()
    {
        QTimer sender;
        QTimer receiver;
        QSignalSpy renamed(&receiver, &QTimer::objectNameChanged);
        QByteArray log;
        QList<bool> made;
        {
            StderrCapture capture;
            for (int i = 0; i < 3; ++i)
                made << bool(CHECKED_CONNECT(
                    &sender, &QTimer::objectNameChanged, &receiver, &QTimer::setObjectName, Qt::UniqueConnection));
            log = capture.text();
        }
        QCOMPARE(made, QList<bool>({ true, false, false }));
        QVERIFY2(log.isEmpty(), log.constData());
        sender.setObjectName(QStringLiteral("once"));
        QCOMPARE(renamed.count(), 1);
    }

    // A site whose unique connect never succeeded (no sender) is reported, with the unique
    // connect's own text rather than a plain "connect failed".
    void uniqueConnectThatNeverSucceededIsLogged()
    {
        QTimer* sender = nullptr;
        QTimer receiver;
        QByteArray log;
        {
            StderrCapture capture;
            QVERIFY(!CHECKED_CONNECT(
                sender, &QTimer::objectNameChanged, &receiver, &QTimer::setObjectName, Qt::UniqueConnection));
            log = capture.text();
        }
        QVERIFY2(log.contains("___uniq_conn4_chk___ failed"), log.constData());
        QVERIFY2(!log.contains("QObject::connect("), log.constData());
    }
};

QTEST_GUILESS_MAIN(TestCheckedConnect)
#include "tst_checked_connect.moc"
