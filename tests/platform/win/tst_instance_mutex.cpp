/*
 * Exercises the WinApi named-mutex functions across real process boundaries by starting this same
 * executable again as a child. A child switch on the command line makes main run a small command
 * loop on standard input and output in place of the test suite. Parent and child share just the
 * mutex name and the pipes: a "try" child reports one error code and exits, while a "hold" child
 * keeps its handle and obeys commands. Replies are single flushed lines, so the parent can wait
 * until a step has really happened before it checks the effect.
 */
#include "winapi/instance_mutex.h"

#include <QProcess>
#include <QtTest>

#include <iostream>
#include <string>

using namespace WinApi;

namespace {

const char* const mutexName = "Velmora-{5B0E7D41-9C2A-4F63-A1D8-7E24C3B9F056}";

// Child modes: "--mutex-child try <name>" prints the error of an owning create and exits;
// "--mutex-child hold <name>" creates with ownership, prints "created <error>" and then obeys
// "release" and "close" lines on its input until the input ends.
int runChild(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const std::string mode = argv[2];
    HANDLE handle = CreateMutexA(nullptr, true, argv[3]);
    // Read before anything else is called, since later calls may replace the stored error. The
    // handle alone does not tell a new mutex from an existing one: both come back non-null.
    const DWORD created = GetLastError();
    if (mode == "try") {
        std::cout << created << std::endl;
        CloseHandle(handle);
        return 0;
    }
    std::cout << "created " << created << std::endl;
    std::string line;
    // The end of input ends the loop, so closing the parent's write channel is the orderly way to
    // stop a holder. An unknown line gets no reply, and a parent waiting for one would run into
    // its timeout.
    while (std::getline(std::cin, line)) {
        if (line == "release") {
            const bool released = ReleaseMutex(handle);
            std::cout << "released " << released << std::endl;
        } else if (line == "close") {
            const bool closed = CloseHandle(handle);
            std::cout << "closed " << closed << std::endl;
        }
    }
    return 0;
}

} // namespace

class TestInstanceMutex : public QObject
{
    Q_OBJECT

    static QStringList childArgs(const char* mode, const char* name)
    {
        return { QStringLiteral("--mutex-child"), QString::fromLatin1(mode), QString::fromUtf8(name) };
    }

    static QByteArray readLine(QProcess& process)
    {
        // One deadline covers the whole wait, so output that arrives in pieces without a line end
        // cannot restart the 20 seconds. The marker returned on failure matches no reply a child
        // prints, which makes the caller's comparison fail.
        QDeadlineTimer deadline(20000);
        while (!process.canReadLine()) {
            if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime())))
                return QByteArray("<nothing>");
        }
        return process.readLine().trimmed();
    }

    static QByteArray command(QProcess& process, const QByteArray& line)
    {
        process.write(line + '\n');
        return readLine(process);
    }

    static DWORD errorInChild(const char* name)
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), childArgs("try", name));
        // The value for a child that does not finish is the largest DWORD, which equals none of
        // the error codes compared here.
        if (!child.waitForFinished(20000))
            return DWORD(-1);
        return child.readAllStandardOutput().trimmed().toULong();
    }

    static bool startHolder(QProcess& holder, const char* name)
    {
        holder.start(QCoreApplication::applicationFilePath(), childArgs("hold", name));
        // The 0 is ERROR_SUCCESS, so this also demands that nobody held the name before. Once the
        // line has been read, the child's create is known to be complete.
        return readLine(holder) == "created 0";
    }

private slots:
    void secondCreatorSeesItExists()
    {
        QProcess holder;
        QVERIFY(startHolder(holder, mutexName));

        HANDLE second = CreateMutexA(nullptr, true, mutexName);
        QVERIFY(second);
        QCOMPARE(GetLastError(), ERROR_ALREADY_EXISTS);
        // The second handle does not own the mutex.
        QVERIFY(!ReleaseMutex(second));
        QCOMPARE(GetLastError(), ERROR_NOT_OWNER);
        QVERIFY(CloseHandle(second));

        QCOMPARE(command(holder, "release"), QByteArray("released 1"));
        // The holder still has its handle open at this point; giving up ownership is enough for
        // the next creator to get ERROR_SUCCESS.
        QCOMPARE(errorInChild(mutexName), ERROR_SUCCESS);
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(20000));
    }

    void closedOwnerFreesIt()
    {
        HANDLE mine = CreateMutexA(nullptr, true, mutexName);
        QVERIFY(mine);
        QCOMPARE(GetLastError(), ERROR_SUCCESS);
        QCOMPARE(errorInChild(mutexName), ERROR_ALREADY_EXISTS);

        // A second handle in the same process does not get it either.
        HANDLE again = CreateMutexA(nullptr, true, mutexName);
        QCOMPARE(GetLastError(), ERROR_ALREADY_EXISTS);
        QVERIFY(CloseHandle(again));
        // Closing the second handle must leave the ownership of the first in place, so another
        // process still finds the name taken.
        QCOMPARE(errorInChild(mutexName), ERROR_ALREADY_EXISTS);

        QVERIFY(CloseHandle(mine));
        QCOMPARE(errorInChild(mutexName), ERROR_SUCCESS);
        HANDLE retaken = CreateMutexA(nullptr, true, mutexName);
        QCOMPARE(GetLastError(), ERROR_SUCCESS);
        QVERIFY(ReleaseMutex(retaken));
        QVERIFY(CloseHandle(retaken));
    }

    void lockOfDeadProcessIsTaken()
    {
        QProcess holder;
        QVERIFY(startHolder(holder, mutexName));
        QCOMPARE(errorInChild(mutexName), ERROR_ALREADY_EXISTS);
        holder.kill(); // no clean-up: the lock file stays behind
        // The create below must not run before the holder is really gone, or it could still find
        // the mutex held.
        QVERIFY(holder.waitForFinished(20000));

        HANDLE taken = CreateMutexA(nullptr, true, mutexName);
        QVERIFY(taken);
        QCOMPARE(GetLastError(), ERROR_SUCCESS);
        QCOMPARE(errorInChild(mutexName), ERROR_ALREADY_EXISTS);
        QVERIFY(CloseHandle(taken));
    }

    void namesStayApart()
    {
        // Names that differ only in characters a file name cannot hold are still different mutexes.
        HANDLE global = CreateMutexA(nullptr, true, "Global\\Velmora");
        QCOMPARE(GetLastError(), ERROR_SUCCESS);
        // These two names are what the backslash turns into when it is replaced by an underscore
        // or percent-encoded (%5C). Both must be free while the original name is held.
        QCOMPARE(errorInChild("Global_Velmora"), ERROR_SUCCESS);
        QCOMPARE(errorInChild("Global%5CVelmora"), ERROR_SUCCESS);
        QCOMPARE(errorInChild("Global\\Velmora"), ERROR_ALREADY_EXISTS);
        QVERIFY(CloseHandle(global));
    }

    void badHandlesAndNames()
    {
        QVERIFY(!CreateMutexA(nullptr, true, ""));
        QCOMPARE(GetLastError(), ERROR_INVALID_NAME);
        QVERIFY(!CreateMutexA(nullptr, true, nullptr));
        QCOMPARE(GetLastError(), ERROR_INVALID_NAME);

        HANDLE handle = CreateMutexA(nullptr, false, mutexName);
        QCOMPARE(GetLastError(), ERROR_SUCCESS);
        // Without initial ownership nothing is held.
        QCOMPARE(errorInChild(mutexName), ERROR_SUCCESS);
        QVERIFY(!ReleaseMutex(handle));
        QCOMPARE(GetLastError(), ERROR_NOT_OWNER);
        QVERIFY(CloseHandle(handle));
        // The same handle value is refused after its first close, so a closed handle must be
        // recognised as such.
        QVERIFY(!CloseHandle(handle));
        QCOMPARE(GetLastError(), ERROR_INVALID_HANDLE);
        QVERIFY(!ReleaseMutex(handle));
        QCOMPARE(GetLastError(), ERROR_INVALID_HANDLE);
        int notAMutex = 0;
        // A non-null pointer that no create returned has to be refused as well, not just a null
        // one.
        QVERIFY(!CloseHandle(&notAMutex));
        QCOMPARE(GetLastError(), ERROR_INVALID_HANDLE);
        QVERIFY(!CloseHandle(nullptr));
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--mutex-child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestInstanceMutex test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instance_mutex.moc"
