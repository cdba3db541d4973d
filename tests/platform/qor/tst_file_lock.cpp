#include "qor/core/file/file_lock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Qor::Core::File::FileLock;

class TestFileLock : public QObject
{
    Q_OBJECT
private slots:
    // While one holder keeps the lock, another is refused (also after waiting); once it lets go,
    // the file is gone and the next takes the lock.
    void oneHolderAtATime()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("instance.lock"));
        FileLock first(path);
        QVERIFY(first.tryLock());
        QVERIFY(QFile::exists(path));

        FileLock second(path);
        QVERIFY(!second.tryLock());
        QCOMPARE(second.error(), FileLock::Error::Held);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!second.tryLock(100));
        QVERIFY(clock.elapsed() >= 100);
        QVERIFY(!second.isLocked());

        first.unlock();
        QVERIFY(!QFile::exists(path));
        QVERIFY(second.tryLock());
        QCOMPARE(second.error(), FileLock::Error::None);
    }

    // A file left behind (an earlier version's lock, or one whose process died) blocks nobody; a
    // live process's lock does, until that process is killed.
    void onlyALiveProcessHoldsTheLock()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("instance.lock"));
        QFile leftOver(path);
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
        leftOver.write("4242\nvelmora\nhost\n");
        leftOver.close();
        {
            FileLock lock(path);
            QVERIFY(lock.tryLock());
        }

        const QString flockTool = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (flockTool.isEmpty())
            QSKIP("util-linux's flock is not installed");
        // The tool alone holds the lock (-o): its command, which ends with the test's pipe, does not.
        QProcess holder;
        holder.start(
            flockTool, { QStringLiteral("-o"), path, QStringLiteral("-c"), QStringLiteral("echo held; exec cat") });
        QVERIFY(holder.waitForReadyRead(10000));
        FileLock lock(path);
        QVERIFY(!lock.tryLock());
        QCOMPARE(lock.error(), FileLock::Error::Held);
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(lock.tryLock(5000));
    }

    void aFolderThatCannotHoldTheFileFails()
    {
        QTemporaryDir folder;
        FileLock lock(folder.filePath(QStringLiteral("missing/instance.lock")));
        QVERIFY(!lock.tryLock(1000));
        QCOMPARE(lock.error(), FileLock::Error::Failed);
        QVERIFY(!lock.errorString().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFileLock)
#include "tst_file_lock.moc"
