// A checked connect with a null receiver is logged with the exact text and makes no connection.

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
};

QTEST_GUILESS_MAIN(TestCheckedConnect)
#include "tst_checked_connect.moc"
