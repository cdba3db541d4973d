// The one-shot localisation run: the program writes its Lync menu entry, in Lync's language, to
// the key below HKEY_LOCAL_MACHINE that the command line names, refuses any other key, and ends
// with exit code 1 either way.

#include "kelo_build_paths.h"
#include "winapi/registry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts the built program as a child process for each data row and reads back what it left in the
// registry store. init() names a new store file in the environment, run() hands that environment
// to the child, and the slots open the same store from this process. Since the exit code is 1 for
// success and refusal alike, the stored entry and the log text have to tell the two apart. This
// key is where a row places the language that Lync is said to use.
const QString office16 = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Office\\16.0\\Lync");

} // namespace

class TestLyncLocalization : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Folder;
    // Numbers the store files registry_1.ini, registry_2.ini and so on, so that no row sees an
    // entry written by an earlier one.
    int m_Runs = 0;

    // Runs the program with the option and the key path; returns its exit code and log.
    int run(const QString& registryPath, QString* log)
    {
        QProcess process;
        // Copied at each call, so it includes the store file that init() has just set.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QOR_LOG_STDERR"), QStringLiteral("1"));
        // A run mode inherited from the caller's environment could start another kind of
        // application.
        environment.remove(QStringLiteral("ZELCOR_RUN_MODE"));
        process.setProcessEnvironment(environment);
        // The log goes to standard error; merged with standard output, one readAll() returns the
        // whole of it.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(KELO_VELMORA_BINARY),
            { QStringLiteral("--disable-breakpad"), QStringLiteral("/lync-menu-item-localization"), registryPath });
        // After 60 seconds the child is killed and waited for, so that the process object is not
        // destroyed while it still runs. The result is then -1 and the caller's log stays empty.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        *log = QString::fromUtf8(process.readAll());
        // The exit code means something only after a normal exit; a crash gives -1, which cannot
        // be mistaken for the expected 1.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    // Qt Test calls this before each data row, not just once for each slot.
    void init()
    {
        // The program and this test share the registry store of the case.
        qputenv("KELO_REGISTRY_FILE",
            QFile::encodeName(m_Folder.filePath(QStringLiteral("registry_%1.ini").arg(++m_Runs))));
    }

    void entryIsWrittenInLyncLanguage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("lyncLanguage");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entry");
        // The entry ends in four spaces and the character U+00BB, both part of the stored value
        // and compared exactly.
        const QString english = QStringLiteral("Call with Velmora    ") + QChar(0x00BB);
        const QString german = QStringLiteral("Anrufen mit Velmora    ") + QChar(0x00BB);
        // A path without a hive is completed: "SOFTWARE\Tarnel\..." is expected below
        // HKEY_LOCAL_MACHINE.
        QTest::newRow("key below SOFTWARE, no Lync language")
            << QStringLiteral("SOFTWARE\\Tarnel\\Velmora\\LyncMenu") << QString()
            << QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnel\\Velmora\\LyncMenu") << english;
        QTest::newRow("hive named, German Lync")
            << QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Lync\\Apps\\{5B0E7D41}") << QStringLiteral("1031")
            << QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Lync\\Apps\\{5B0E7D41}") << german;
        // Covers two things at once: the short hive name HKLM is taken as HKEY_LOCAL_MACHINE, and
        // language 1036, which has no translation file, falls back to English.
        QTest::newRow("Lync language without files")
            << QStringLiteral("HKLM\\SOFTWARE\\Vendor\\Menu") << QStringLiteral("1036")
            << QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Menu") << english;
    }
    void entryIsWrittenInLyncLanguage()
    {
        QFETCH(QString, path);
        QFETCH(QString, lyncLanguage);
        QFETCH(QString, key);
        QFETCH(QString, entry);
        // An empty language leaves the value unwritten, which is the case of a machine where Lync
        // has stored none.
        if (!lyncLanguage.isEmpty())
            QVERIFY(WinApi::RegistrySettings(office16).setValue(QStringLiteral("CurrentUILanguage"), lyncLanguage));

        QString log;
        QCOMPARE(run(path, &log), 1);
        QCOMPARE(WinApi::RegistrySettings(key).value(QStringLiteral("Name")).toString(), entry);
        QVERIFY2(log.contains(
                     QStringLiteral("Writing key \"Name\" and value \"") + entry + QStringLiteral("\" to registry")),
            qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Could not write the localized Lync menu item")));
        // The run has to end before any window document is loaded.
        QVERIFY(!log.contains(QStringLiteral("Loading QML")));
    }

    void otherKeysAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("another hive") << QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora");
        QTest::newRow("outside SOFTWARE") << QStringLiteral("SYSTEM\\CurrentControlSet\\Services\\Velmora");
        // Begins with SOFTWARE but leads out of it through "..", so comparing the start of the
        // path is not enough to refuse it.
        QTest::newRow("climbing out") << QStringLiteral("SOFTWARE\\..\\SYSTEM\\Velmora");
        // Only keys below SOFTWARE are accepted, not SOFTWARE itself.
        QTest::newRow("SOFTWARE itself") << QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE");
        // Two backslashes in a row enclose a key name of length zero.
        QTest::newRow("empty key name") << QStringLiteral("SOFTWARE\\\\Velmora");
        QTest::newRow("control character") << QStringLiteral("SOFTWARE\\Velmora\nName");
        QTest::newRow("empty path") << QString();
    }
    void otherKeysAreRefused()
    {
        QFETCH(QString, path);
        QString log;
        QCOMPARE(run(path, &log), 1);
        QVERIFY2(log.contains(QStringLiteral("Could not write the localized Lync menu item")), qPrintable(log));
        // Nothing reached the machine's hive, nor the user's.
        QVERIFY(WinApi::RegistrySettings(QStringLiteral("HKEY_LOCAL_MACHINE")).allKeys().isEmpty());
        // The first row names this very key, so an entry written there in spite of the refusal
        // would show up here.
        QVERIFY(!WinApi::RegistrySettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora"))
                     .contains(QStringLiteral("Name")));
    }
};

// No GUI application is needed in this process, as the program under test runs in its own.
QTEST_GUILESS_MAIN(TestLyncLocalization)

#include "tst_lync_localization.moc"
