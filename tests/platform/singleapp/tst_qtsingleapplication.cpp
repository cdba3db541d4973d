#include "qtsingleapplication.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <iostream>

namespace {

const QString parentId = QStringLiteral("Tarnel_Velmora");

// Child modes (messages travel hex-encoded as UTF-8, so no locale can change them on the way):
// "--singleapp-child send <id>" with the hex on its input: exit 0 when delivered, 2 when not, 3 when no instance ran;
// "--singleapp-child serve <id>": prints "ready" as the running instance, then every message it
// receives as hex, one per line, and ends at the message "quit" (exit 3 when another instance ran).
int runChild(int argc, char** argv)
{
    const QByteArray mode = argv[2];
    QtSingleApplication app(QString::fromUtf8(argv[3]), argc, argv);
    if (mode == "send") {
        std::string hex;
        std::getline(std::cin, hex);
        if (!app.isRunning())
            return 3;
        return app.sendMessage(QString::fromUtf8(QByteArray::fromHex(QByteArray::fromStdString(hex))), 5000) ? 0 : 2;
    }
    if (mode == "serve") {
        if (app.isRunning())
            return 3;
        QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&app](const QString& message) {
            std::cout << message.toUtf8().toHex().constData() << std::endl;
            if (message == QLatin1String("quit"))
                app.quit();
        });
        std::cout << "ready" << std::endl;
        return app.exec();
    }
    return 2;
}

QtSingleApplication* application()
{
    return static_cast<QtSingleApplication*>(QCoreApplication::instance());
}

} // namespace

class TestSingleApplication : public QObject
{
    Q_OBJECT

    // Runs a child while this process's event loop keeps serving its own instance socket.
    static int runChildProcess(const QStringList& args, const QByteArray& input)
    {
        QProcess child;
        QSignalSpy finished(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        child.start(
            QCoreApplication::applicationFilePath(), QStringList { QStringLiteral("--singleapp-child") } + args);
        child.write(input + '\n');
        child.closeWriteChannel();
        if (!finished.wait(30000) || child.exitStatus() != QProcess::NormalExit)
            return -1;
        return child.exitCode();
    }

    static int send(const QString& id, const QString& message)
    {
        return runChildProcess({ QStringLiteral("send"), id }, message.toUtf8().toHex());
    }

    static bool startServer(QProcess& server, const QString& id)
    {
        server.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--singleapp-child"), QStringLiteral("serve"), id });
        return server.waitForReadyRead(30000) && server.readLine().trimmed() == "ready";
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QProcess::ExitStatus>();
        QVERIFY(!application()->isRunning());
        // The running instance stays the running one.
        QVERIFY(!application()->isRunning());
    }

    void messagesArriveAsSent_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("activate") << QStringLiteral("activate!");
        QTest::newRow("blanks") << QStringLiteral("/opt/velmora/Parleon --kelo:Y2FsbD0iIg==  tel:+49 30 1234 ");
        QTest::newRow("non-Latin") << QStringLiteral("/opt/velmora/Parleon callto:J\u00fcrgen \u4f60\u597d");
        QTest::newRow("longer than the socket buffer") << QString(300000, QLatin1Char('x'));
    }
    void messagesArriveAsSent()
    {
        QFETCH(QString, message);
        QSignalSpy received(application(), &QtSingleApplication::messageReceived);
        QCOMPARE(send(parentId, message), 0);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toString(), message);
    }

    void otherIdentifiersDoNotMeet()
    {
        QSignalSpy received(application(), &QtSingleApplication::messageReceived);
        QCOMPARE(send(QStringLiteral("Tarnel_Other"), QStringLiteral("activate!")), 3);
        QCOMPARE(send(parentId + QStringLiteral("2"), QStringLiteral("activate!")), 3);
        QCOMPARE(send(QStringLiteral("tarnel_velmora"), QStringLiteral("activate!")), 3);
        QCOMPARE(received.count(), 0);
    }

    void deadInstanceDoesNotBlock()
    {
        const QString id = QStringLiteral("Tarnel_Crashing");
        QProcess first;
        QVERIFY(startServer(first, id));
        first.kill(); // its socket file stays behind
        QVERIFY(first.waitForFinished(30000));

        QProcess second;
        QVERIFY(startServer(second, id));
        QCOMPARE(send(id, QStringLiteral("activate!")), 0);
        QCOMPARE(send(id, QStringLiteral("quit")), 0);
        // It may have ended while this process waited for the sender.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput(), QByteArray("616374697661746521\n71756974\n"));

        // A clean exit removes the socket: nobody answers any more.
        QCOMPARE(send(id, QStringLiteral("activate!")), 3);
    }

    void malformedMessageIsDropped()
    {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        const QStringList sockets = QDir(runtime).entryList({ QStringLiteral("qtsingleapp-*") }, QDir::System);
        QCOMPARE(sockets.size(), 1);

        QSignalSpy received(application(), &QtSingleApplication::messageReceived);
        QLocalSocket raw;
        raw.connectToServer(QDir(runtime).filePath(sockets.first()));
        QVERIFY(raw.waitForConnected(5000));
        raw.write(QByteArray::fromHex("00000003616263")); // an odd byte count cannot be UTF-16 text
        raw.flush();
        QTRY_COMPARE(raw.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(received.count(), 0);

        QCOMPARE(send(parentId, QStringLiteral("activate!")), 0);
        QCOMPARE(received.count(), 1);
    }
};

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--singleapp-child") == 0)
        return runChild(argc, argv);
    QtSingleApplication app(parentId, argc, argv);
    TestSingleApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtsingleapplication.moc"
