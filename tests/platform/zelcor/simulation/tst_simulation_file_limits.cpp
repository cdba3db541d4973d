// The simulation's readers of outside files (service data, state, script) take regular files up to
// a stated size only: a device, a pipe, a folder or a huge file is refused with one record naming
// it, without reading it, and start-up goes on.

#include "service_fixture.h"
#include "settle.h"
#include "stderr_capture.h"

#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/script_runner.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/state_file.h"

#include <QtTest>

#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Zelcor::Simulation;
using Fixture::BadFile;
using TestSupport::StderrCapture;

Q_DECLARE_METATYPE(Fixture::BadFile)

namespace {

const QString ann = QStringLiteral("ann");

QString reasonOf(BadFile kind)
{
    return kind == BadFile::Oversized ? QStringLiteral("is larger than") : QStringLiteral("is not a regular file");
}

void addBadFiles()
{
    QTest::addColumn<BadFile>("kind");
    for (BadFile kind : { BadFile::DeviceZero, BadFile::Fifo, BadFile::Directory, BadFile::Oversized })
        QTest::newRow(Fixture::nameOf(kind)) << kind;
}

// One record, naming the file and what is wrong with it.
void checkRefusalRecord(StderrCapture& log, const QString& path, BadFile kind)
{
    const QStringList records = log.records(QStringLiteral("ZelcorLogger"));
    QCOMPARE(records.size(), 1);
    QVERIFY2(records.first().contains(path) && records.first().contains(reasonOf(kind)), qPrintable(records.first()));
}

ino_t inodeOf(const QString& path)
{
    struct stat status
    {
    };
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QStringList corruptCopies(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().entryList({ info.fileName() + QStringLiteral(".corrupt-*") }, QDir::Files);
}

} // namespace

class TestSimulationFileLimits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        StderrCapture::mirrorLogToStderr();
        qunsetenv(DataLoader::environmentVariable());
    }

    void dataFileIsRefused_data() { addBadFiles(); }
    void dataFileIsRefused()
    {
        QFETCH(BadFile, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("service.json"));
        QVERIFY(Fixture::makeBadFile(kind, path, DataLoader::MaxFileBytes));

        StderrCapture log;
        const ServiceData data = DataLoader::loadFile(path);
        QCOMPARE(data.source, DataLoader::builtInPath());
        QVERIFY(!data.directory.isEmpty());
        checkRefusalRecord(log, path, kind);
    }

    void stateFileIsRefused_data() { addBadFiles(); }
    void stateFileIsRefused()
    {
        QFETCH(BadFile, kind);
        QTemporaryDir dir;
        const QString path = Server(Fixture::minimalServiceData(), dir.path()).stateFilePath();
        QVERIFY(Fixture::makeBadFile(kind, path, StateFile::MaxBytes));

        const ino_t inode = inodeOf(path);
        StderrCapture log;
        Server server(Fixture::minimalServiceData(), dir.path());
        checkRefusalRecord(log, path, kind);
        QCOMPARE(server.contacts().contacts(ann).size(), 2); // the data file's

        // Nothing is lost: an oversized file is renamed aside (not copied: it may be gigabytes)
        // before a change replaces it; what is no regular file is never replaced.
        QSignalSpy saved(&server, &Server::stateSaved);
        QVERIFY(server.contacts().setFavourite(ann, 2, true));
        QVERIFY(TestSupport::settle());
        if (kind == BadFile::Oversized) {
            const QStringList copies = corruptCopies(path);
            QCOMPARE(copies.size(), 1);
            QCOMPARE(QFileInfo(dir.filePath(copies.first())).size(), StateFile::MaxBytes + 1);
            QCOMPARE(inodeOf(dir.filePath(copies.first())), inode);
            QTRY_COMPARE(saved.count(), 1);
            QVERIFY(QFileInfo(path).size() < 4096);
        } else {
            QVERIFY(corruptCopies(path).isEmpty());
            QCOMPARE(saved.count(), 0);
            QVERIFY(!QFileInfo(path).isFile());
        }
    }

    void scriptIsRefused_data() { addBadFiles(); }
    void scriptIsRefused()
    {
        QFETCH(BadFile, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("script.json"));
        QVERIFY(Fixture::makeBadFile(kind, path, ScriptRunner::MaxFileBytes));

        StderrCapture log;
        ScriptRunner runner(nullptr);
        QVERIFY(!runner.loadFile(path));
        QVERIFY2(runner.error().contains(reasonOf(kind)), qPrintable(runner.error()));
        QCOMPARE(runner.eventCount(), 0);
        checkRefusalRecord(log, path, kind);
    }

    // The limits leave room: a file just at the limit is read (and then judged by its content).
    void fileAtTheLimitIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("script.json"));
        QByteArray script("{ \"version\": 1, \"events\": [] }");
        script.append(QByteArray(int(ScriptRunner::MaxFileBytes) - script.size(), ' '));
        Fixture::writeFile(dir.path(), QStringLiteral("script.json"), script);
        ScriptRunner runner(nullptr);
        QVERIFY2(runner.loadFile(path), qPrintable(runner.error()));
    }
};

QTEST_GUILESS_MAIN(TestSimulationFileLimits)
#include "tst_simulation_file_limits.moc"
