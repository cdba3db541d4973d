// Outside files are read only when they are regular and small enough; damaged ones are kept aside.

#include "qor/core/file/outside_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qor::Core::File;

// The folder is a plain member, so the test functions share it for the whole run. Each one must
// therefore use file names of its own, as data.json, state.json and moved.json do; the rows of
// refuses() take their kind as the name.
class TestOutsideFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and row, but only checks the shared folder; it does not empty it.
    void init() { QVERIFY(m_Dir.isValid()); }

    void readsRegularFileWithinLimit()
    {
        // The text is 13 bytes long and the limit below is 13, so a file that exactly fills the
        // limit is still read.
        const QString path = write("data.json", "{\"version\":1}");
        QByteArray content;
        QString error;
        QVERIFY(readOutsideFile(path, 13, &content, &error));
        QCOMPARE(content, QByteArray("{\"version\":1}"));
        QVERIFY(error.isEmpty());
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "does not exist";
        QTest::newRow("directory") << "directory"
                                   << "is not a regular file";
        QTest::newRow("pipe") << "pipe"
                              << "is not a regular file";
        QTest::newRow("device") << "device"
                                << "is not a regular file";
        QTest::newRow("too large") << "large"
                                   << "is larger than 8 bytes";
        QTest::newRow("endless proc file") << "proc"
                                           << "is larger than 8 bytes";
    }
    void refuses()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // For the row "missing" no branch below applies, so nothing is made at this path.
        QString path = m_Dir.filePath(kind);
        // The pipe has no writer, so a plain blocking open for reading would hang here, and
        // /dev/zero would never reach its end. The large file has 9 bytes, one more than the limit
        // of 8. The proc file shows that the limit has to be held against the bytes really read,
        // since its reported size would pass.
        if (kind == "directory")
            QVERIFY(QDir(m_Dir.path()).mkdir(kind));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "device")
            path = QStringLiteral("/dev/zero");
        else if (kind == "large")
            path = write(kind, "123456789");
        else if (kind == "proc")
            path = QStringLiteral("/proc/self/maps"); // reports size 0, holds more
        // Filled beforehand, so that the last comparison shows that a failed read leaves the
        // caller's buffer alone.
        QByteArray content("untouched");
        QString error;
        QVERIFY(!readOutsideFile(path, 8, &content, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(error.contains(path));
        QCOMPARE(content, QByteArray("untouched"));
    }

    void keepsCorruptCopiesWithoutOverwriting()
    {
        // The same file is copied twice in a row. The second call still finds it, so copying
        // leaves the original in place, and the second copy has to get another name instead of
        // replacing the first.
        const QString path = write("state.json", "{broken");
        const QString first = keepCorruptCopy(path);
        const QString second = keepCorruptCopy(path);
        QVERIFY(first.startsWith(path + ".corrupt-"));
        QVERIFY(!second.isEmpty());
        QVERIFY(first != second);
        for (const QString& copy : { first, second }) {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("{broken"));
        }
        QVERIFY(keepCorruptCopy(m_Dir.filePath("absent")).isEmpty());
    }

    // Set aside by its name: the file leaves its place with its bytes, owner-only, and the next
    // one of that name gets a name of its own.
    void movesCorruptFilesAsideWithoutOverwriting()
    {
        const QString path = write("moved.json", "{broken");
        // Mode 0604, so that the permission check after the move has something to prove: a bare
        // rename would keep the read bit for others.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        const QString first = moveCorruptAside(path);
        QVERIFY(first.startsWith(path + ".corrupt-"));
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!(QFileInfo(first).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        // The first move freed the name, so a new file can take it. Its different bytes let the
        // checks below tell which file ended up under which name.
        QVERIFY(!write("moved.json", "{again").isEmpty());
        const QString second = moveCorruptAside(path);
        QVERIFY(!second.isEmpty() && second != first);
        QFile firstFile(first);
        QFile secondFile(second);
        QVERIFY(firstFile.open(QIODevice::ReadOnly) && secondFile.open(QIODevice::ReadOnly));
        QCOMPARE(firstFile.readAll(), QByteArray("{broken"));
        QCOMPARE(secondFile.readAll(), QByteArray("{again"));
        QVERIFY(moveCorruptAside(m_Dir.filePath("absent")).isEmpty());
        // A folder is refused like an absent path, with an empty result, and must still be in its
        // place afterwards.
        QVERIFY(QDir(m_Dir.path()).mkdir("folder"));
        QVERIFY(moveCorruptAside(m_Dir.filePath("folder")).isEmpty());
        QVERIFY(QFileInfo(m_Dir.filePath("folder")).isDir());
    }

private:
    // Gives an empty string when the file cannot be opened or takes fewer bytes than given. The
    // QFile closes, and so flushes, on return, before the caller uses the path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_Dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    }

    // Made with the test object and removed with all its contents when that object is destroyed.
    QTemporaryDir m_Dir;
};

QTEST_GUILESS_MAIN(TestOutsideFile)
#include "tst_outside_file.moc"
