// The settings store: values persist at once in the group's INI file, are seen by other accessors
// and other processes, every stored change is announced once, and a broken file is never lost.

#include "log_file.h"
#include "test_files.h"

#include "zelcor/setting/settings.h"
#include "zelcor/setting/settings_notifier.h"
#include "zelcor/utils/path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::fileMode;
using TestSupport::LogFile;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// A file that cannot be opened gives a null string, so a search in the result fails just as it
// would in an empty file.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Each test works through Settings accessors on a fresh folder and then looks at the result from
// outside: through a second accessor, another process, the notifier, or the files and their modes.
// The program also serves as its own second process, which is why it has a hand-written main.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and every data row. Replacing the folder
    // deletes the previous one with its files, and all groups are pointed at the new one, so no
    // stored value reaches the next test. The loop relies on the group numbers running without a
    // gap from User to Install.
    void init()
    {
        m_Folder.reset(new QTemporaryDir);
        for (int group = SettingKey::User; group <= SettingKey::Install; ++group)
            Settings::setPath(group, m_Folder->path());
    }

    void roundTripAcrossAccessorsAndProcesses()
    {
        Settings writer(SettingKey::Application);
        QVERIFY(!writer.contains(Keys::Language));
        QCOMPARE(writer.value(Keys::Language, QStringLiteral("en")).toString(), QStringLiteral("en"));
        QVERIFY(writer.setValue(Keys::Language, QStringLiteral("fr")));

        // This accessor is created after the write and shares nothing with the writer in this test
        // but the group.
        Settings reader(SettingKey::Application);
        QVERIFY(reader.contains(Keys::Language));
        QCOMPARE(reader.value(Keys::Language).toString(), QStringLiteral("fr"));
        // section('/', 1) keeps what follows the first slash, because an INI file holds the part
        // before it as a section header. The writer is still alive here, so the value must reach
        // the disk without waiting for its destruction.
        QVERIFY(readFile(m_Folder->filePath(QStringLiteral("application_setting.ini")))
                    .contains(SettingKey::getKeyStr(Keys::Language).section('/', 1)));

        // Another process reads what this one stored and stores a value this one then reads.
        QProcess child;
        // The test starts its own executable; main sees the argument and calls runChild instead of
        // running the tests.
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child"), m_Folder->path() });
        // The exit code and the full output are there only once the child has ended. A child that
        // does not start, or takes over ten seconds, fails here.
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        // The child ends its line with a newline, which trimmed() removes.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("fr"));
        // The reader was opened before the child ran, so these values show that an existing
        // accessor picks up what another process wrote.
        QCOMPARE(reader.value(Keys::BasicLogging).toBool(), false);
        QCOMPARE(reader.value(Keys::AdvancedLogging).toString(), QStringLiteral("from child"));
    }

    void groupsAreSeparateFiles()
    {
        Settings application(SettingKey::Application);
        Settings user(SettingKey::User);
        // An application key with the number of a user key.
        const SettingKey::ApplicationKey applicationTwin { SettingKey(Keys::ShowProfilePictures).id() };
        QVERIFY(application.setValue(applicationTwin, 1));
        // The same number in another group is another key: the 1 just stored for the application
        // must not show up here.
        QVERIFY(!user.contains(Keys::ShowProfilePictures));
        // A key of another group is refused, not stored under the wrong file.
        QVERIFY(!user.setValue(Keys::StayOnTop, 1));
        // Reading through an accessor of the wrong group gives the caller's default, 7, and not
        // the 1 stored in the application file.
        QCOMPARE(user.value(applicationTwin, 7).toInt(), 7);
        // Neither the lookups nor the refused write may leave a user file behind.
        QVERIFY(!QFile::exists(m_Folder->filePath(QStringLiteral("user_setting.ini"))));
    }

    void notifierFollowsEveryStoredChangeOnce()
    {
        // One notifier serves the accessors of all groups, so the signal carries the group and the
        // key number along with the value.
        QSignalSpy spy(Settings::getNotifier(), &Zelcor::Setting::SettingsNotifier::settingsChanged);
        Settings settings(SettingKey::Application);
        settings.setValue(Keys::BasicLogging, false);
        settings.setValue(Keys::Language, QStringLiteral("de"));
        // Storing an equal value again is still a stored change: three writes, three signals.
        settings.setValue(Keys::Language, QStringLiteral("de"));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0),
            (QVariantList { int(SettingKey::Application), SettingKey(Keys::BasicLogging).id(), QVariant(false) }));
        QCOMPARE(spy.at(1),
            (QVariantList {
                int(SettingKey::Application), SettingKey(Keys::Language).id(), QVariant(QStringLiteral("de")) }));
        // Reads and refused writes announce nothing.
        settings.value(Keys::BasicLogging);
        // This is a user key on an application accessor, so the write is refused and the count
        // stays at 3.
        settings.setValue(Keys::ShowProfilePictures, 1);
        QCOMPARE(spy.count(), 3);
    }

    void corruptFileIsKeptAndReadableValuesStay()
    {
        const QString path = m_Folder->filePath(QStringLiteral("proxy_setting.ini"));
        // key_1 is where ProxyPort is stored.
        const QByteArray broken("[proxy]\nkey_1=host\n\x01\x02 no equals sign\n[broken\nkey_9=1\n");
        {
            // The inner scope ends the QFile, which flushes and closes it before Settings opens
            // the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        Settings proxy(SettingKey::Proxy);
        QCOMPARE(proxy.value(Keys::ProxyPort).toString(), QStringLiteral("host"));
        // This write replaces the broken file. The entry that could be read has to be carried
        // over, and the old bytes have to survive in a backup.
        QVERIFY(proxy.setValue(Keys::SecureProxyServer, QStringLiteral("port")));
        QCOMPARE(proxy.value(Keys::ProxyPort).toString(), QStringLiteral("host"));

        const QStringList backups
            = QDir(m_Folder->path()).entryList({ QStringLiteral("proxy_setting.ini.corrupt-*") }, QDir::Files);
        // Several reads and a write touched the broken file, yet it is set aside once.
        QCOMPARE(backups.size(), 1);
        QFile backup(m_Folder->filePath(backups.first()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The backup is the original byte for byte, including the lines that could not be parsed.
        QCOMPARE(backup.readAll(), broken);
        // The backup holds the same settings as the file, so it gets the same owner-only mode.
        QCOMPARE(fileMode(backup.fileName()), 0600);
        QCOMPARE(fileMode(path), 0600);
    }

    void filesAreOwnerOnly()
    {
        const QString path = m_Folder->filePath(QStringLiteral("application_setting.ini"));
        Settings settings(SettingKey::Application);
        QVERIFY(settings.setValue(Keys::Language, QStringLiteral("fr")));
        // 0600 is read and write for the owner alone; the first write has just created the file.
        QCOMPARE(fileMode(path), 0600);
        // Every write replaces the file through a temporary one.
        QVERIFY(settings.setValue(Keys::Language, QStringLiteral("de")));
        QVERIFY(settings.setValue(Keys::BasicLogging, true));
        QCOMPARE(fileMode(path), 0600);

        // A file an earlier version left open to others is closed to them when it is opened.
        const QString proxyPath = m_Folder->filePath(QStringLiteral("proxy_setting.ini"));
        // The file starts with mode 0644, readable by group and others.
        QVERIFY(TestSupport::writeFile(proxyPath, "[proxy]\nkey_1=host\n",
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // A temporary accessor that only reads is enough to tighten the mode; no write is needed.
        QCOMPARE(Settings(SettingKey::Proxy).value(Keys::ProxyPort).toString(), QStringLiteral("host"));
        QCOMPARE(fileMode(proxyPath), 0600);
    }

    void oddFilesAreRefusedWithoutAHang_data()
    {
        QTest::addColumn<QString>("kind");
        TestSupport::addOddFileRows();
    }
    void oddFilesAreRefusedWithoutAHang()
    {
        QFETCH(QString, kind);
        // The log is set up before the accessor, so it is in place when the message about the file
        // is written.
        LogFile log;
        const QString path = m_Folder->filePath(QStringLiteral("proxy_setting.ini"));
        QVERIFY(TestSupport::makeOddFile(path, kind, 1024 * 1024));
        const QFileInfo before(path);

        Settings proxy(SettingKey::Proxy);
        const SettingKey key(Keys::ProxyPort);
        QCOMPARE(proxy.value(key, QStringLiteral("none")).toString(), QStringLiteral("none"));
        // The write must fail and not replace the odd file with a regular one.
        QVERIFY(!proxy.setValue(key, QStringLiteral("host")));
        QVERIFY(!proxy.contains(key));
        // The message names the path twice, once for the settings file and once for the reason.
        // Only the reason depends on the kind: too large, or not a regular file.
        QVERIFY(log.contains(QStringLiteral("Settings file ") + path
            + QStringLiteral(" cannot be read; defaults are used. ") + path
            + (kind == "oversized" ? QStringLiteral(" is larger than") : QStringLiteral(" is not a regular file"))));
        const QFileInfo after(path);
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());
        // Unlike a corrupt file, an odd one is left where it is and no backup is made.
        QVERIFY(QDir(m_Folder->path()).entryList({ QStringLiteral("proxy_setting.ini.corrupt-*") }).isEmpty());
    }

    void unreadableFileGivesDefaultsAndFailedWrites()
    {
        // A folder where the file should be cannot be read or replaced, whoever runs the test.
        QVERIFY(QDir(m_Folder->path()).mkdir(QStringLiteral("confroom_setting.ini")));
        Settings confRoom(SettingKey::ConfRoomApp);
        const SettingKey key(Keys::ConfRoomLanguage);
        QCOMPARE(confRoom.value(key, QStringLiteral("en")).toString(), QStringLiteral("en"));
        // The spy starts just before the write, which fails and so must not be announced.
        QSignalSpy spy(Settings::getNotifier(), &Zelcor::Setting::SettingsNotifier::settingsChanged);
        QVERIFY(!confRoom.setValue(key, QStringLiteral("fr")));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!confRoom.contains(key));
        // The failed write must not have removed the folder to make room for a file.
        QVERIFY(QFileInfo(m_Folder->filePath(QStringLiteral("confroom_setting.ini"))).isDir());
    }

    void runModeFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<int>("expected");
        // A null QByteArray means that the variable is removed, not that it is set to an empty
        // text.
        QTest::newRow("unset follows setRunMode") << QByteArray() << 1;
        QTest::newRow("conference room") << QByteArray("2") << 2;
        // Blanks around the number are ignored.
        QTest::newRow("live meeting") << QByteArray(" 4 ") << 4;
        QTest::newRow("out of range stays") << QByteArray("7") << 7;
        // Text that is no number gives -1. It does not fall back to the 1 given to setRunMode.
        QTest::newRow("not a number") << QByteArray("desktop") << -1;
    }
    void runModeFromEnvironment()
    {
        QFETCH(QByteArray, environment);
        QFETCH(int, expected);
        // 1 is expected by the first row alone, so a row that wrongly ignores the environment
        // cannot pass.
        Settings::setRunMode(1);
        if (environment.isNull())
            qunsetenv("ZELCOR_RUN_MODE");
        else
            qputenv("ZELCOR_RUN_MODE", environment);
        QCOMPARE(Settings::getRunMode(), expected);
        // Modes 2 and 3 are the conference room, 4 is the live meeting, 0 and 1 are the desktop.
        // For 7 and -1 all three questions are answered with false.
        QCOMPARE(Settings::isConferenceRoomVariant(), expected == 2 || expected == 3);
        QCOMPARE(Settings::isLiveMeetingVariant(), expected == 4);
        QCOMPARE(Settings::isDesktopVariant(), expected == 0 || expected == 1);
        // The variable and the run mode belong to the whole process and init() resets only the
        // paths, so both are put back here.
        qunsetenv("ZELCOR_RUN_MODE");
        Settings::setRunMode(0);
    }

    void writableDataPathIsCreatedOnDemand()
    {
        const QString path = Zelcor::Utils::Path::writableDataPath();
        QVERIFY(path.endsWith(QStringLiteral("/Velmora")));
        QVERIFY(QDir(path).removeRecursively());
        // Asking for the path again must create the folder anew, not just return the same text.
        QVERIFY(QFileInfo(Zelcor::Utils::Path::writableDataPath()).isDir());
        QVERIFY(Zelcor::Utils::Path::confRoomAppDataPath().startsWith(path));
    }

private:
    // Owns the folder of the current test; QTemporaryDir deletes it from disk when it is
    // destroyed.
    QScopedPointer<QTemporaryDir> m_Folder;
};

// "--child <folder>": the second process of the round trip.
static int runChild(const QString& folder)
{
    // init() does not run in the child, so the folder has to be set before the accessor is
    // created.
    Settings::setPath(SettingKey::Application, folder);
    Settings settings(SettingKey::Application);
    // The temporary stream flushes when it is destroyed at the end of the statement, so the parent
    // receives the line.
    QTextStream(stdout) << settings.value(Keys::Language).toString() << '\n';
    settings.setValue(Keys::BasicLogging, false);
    settings.setValue(Keys::AdvancedLogging, QStringLiteral("from child"));
    return 0;
}

int main(int argc, char** argv)
{
    // The application object comes first because the round trip asks it for the path of the
    // executable.
    QCoreApplication app(argc, argv);
    // The count is checked before argv[1] is read. Other arguments go on to QtTest, so its usual
    // options still work.
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return runChild(QString::fromLocal8Bit(argv[2]));
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
