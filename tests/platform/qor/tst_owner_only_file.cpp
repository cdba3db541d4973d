// Files and folders made owner-only: a new file is never open to others, an older file is closed
// to them, and a path that is no regular file is refused rather than written through.

#include "test_files.h"

#include "qor/core/file/outside_file.h"
#include "qor/core/file/owner_only_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qor::Core::File;
using TestSupport::fileMode;

// Modes are read back as octal numbers after each call, and files often start out more open than
// they may end, so that a function that merely leaves the mode alone would fail.
class TestOwnerOnlyFile : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_Dir;

    // Like TestSupport::writeFile(), but gives the path, or an empty string on failure. The
    // permissions are the starting state that the code under test has to tighten or keep.
    QString write(const QString& name, const QByteArray& bytes, QFileDevice::Permissions permissions)
    {
        const QString path = m_Dir->filePath(name);
        return TestSupport::writeFile(path, bytes, permissions) ? path : QString();
    }

private slots:
    void init()
    {
        // A new folder for each data row, which lets the rows of prepareFile() all use the name
        // "file".
        m_Dir.reset(new QTemporaryDir);
        QVERIFY(m_Dir->isValid());
    }

    void prepareFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("prepared");
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("open to others") << "open" << true;
        QTest::newRow("owner-only") << "private" << true;
        // The parent of this path is a regular file, so nothing can be created below it.
        QTest::newRow("below a file") << "below" << false;
        // These names serve both as row names and as the kinds handed to makeOddFile().
        for (const char* kind : { "pipe", "device", "folder" })
            QTest::newRow(kind) << QString::fromLatin1(kind) << false;
    }
    void prepareFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, prepared);
        // Read and write for owner and group, read for others: mode 0664.
        const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ReadOther;
        QString path = m_Dir->filePath("file");
        // For "missing" no branch applies and the path stays absent, so the call below has to
        // create the file itself.
        if (kind == "open")
            path = write("file", "kept", everyone);
        else if (kind == "private")
            path = write("file", "kept", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else if (kind == "below")
            path = write("blocker", "", everyone) + "/file";
        else if (kind != "missing")
            QVERIFY(TestSupport::makeOddFile(path, kind, 0));

        QString error;
        QCOMPARE(prepareOwnerOnlyFile(path, &error), prepared);
        if (!prepared) {
            QVERIFY2(error.contains(path), qPrintable(error));
            // After a refusal there must be no regular file at the path: the pipe, device or
            // folder was not replaced by one.
            QVERIFY(!QFileInfo(path).isFile());
            return;
        }
        // One mode for three starting points: a file just created, one tightened from 0664, and
        // one that was 0600 already.
        QCOMPARE(fileMode(path), 0600);
        // Preparing must not truncate: an older file keeps its bytes, and only a newly created one
        // is empty.
        QCOMPARE(TestSupport::readFile(path), kind == "missing" ? QByteArray() : QByteArray("kept"));
    }

    void folderIsOwnerOnlyWhenMade()
    {
        // Neither "a" nor "b" exists yet, so the missing parent has to be made as well.
        const QString made = m_Dir->filePath("a/b");
        QVERIFY(makeOwnerOnlyFolder(made));
        QCOMPARE(fileMode(made), 0700);
        // A folder that was there keeps its mode.
        QVERIFY(QFile::setPermissions(made,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::ExeGroup));
        // An existing folder counts as success although its mode is 0750 and not 0700.
        QVERIFY(makeOwnerOnlyFolder(made));
        QCOMPARE(fileMode(made), 0750);
        // The parent here is a regular file, so the folder cannot be made and the call has to
        // report failure.
        QVERIFY(!makeOwnerOnlyFolder(write("blocker", "", QFileDevice::ReadOwner) + "/folder"));
    }

    void corruptCopyIsOwnerOnlyAndOnlyOfFiles_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : { "pipe", "device", "folder" })
            QTest::newRow(kind) << QString::fromLatin1(kind);
        QTest::newRow("file open to others") << "open";
    }
    void corruptCopyIsOwnerOnlyAndOnlyOfFiles()
    {
        QFETCH(QString, kind);
        QString path = m_Dir->filePath("state.json");
        if (kind == "open")
            path = write(
                "state.json", "{broken", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        else
            QVERIFY(TestSupport::makeOddFile(path, kind, 0));
        // Copying a pipe or a device would never end.
        const QString copy = keepCorruptCopy(path);
        // Compares both ways: the three odd kinds must give no copy, and the regular file must
        // give one.
        QCOMPARE(copy.isEmpty(), kind != "open");
        // The source has mode 0604, so the copy must not take its permissions from there.
        if (!copy.isEmpty())
            QCOMPARE(fileMode(copy), 0600);
    }
};

QTEST_GUILESS_MAIN(TestOwnerOnlyFile)
#include "tst_owner_only_file.moc"
