// Preparing the settings file and the data folder before the core library reads them.

#include "Utils/data_folder_migration.h"
#include "Utils/settings_file_preparation.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Utils::DataFolderMigration;
using Utils::SettingsFilePreparation;

namespace {

// Lays out settings files and data folders in temporary directories, runs the preparation or
// migration on them and reads the outcome back from disk. writeFile creates missing parent
// folders, so a test can start from a path alone. readFile serves where the exact bytes matter,
// readIni where only keys and values do. The migration tests are sequences: later steps build on
// the files that earlier ones left.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failure here returns from this helper and not from the test that called it; the test is
    // marked as failed but goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the caller.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVariantMap readIni(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    QVariantMap values;
    // Values become strings, so a row can expect "true" without caring about types. Keys carry
    // their section, as in settings/language.
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key).toString());
    return values;
}

} // namespace

class TestSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives a whole file before the migration and the complete set of keys after it. For
    // example, api_provider_enabled=true in the security section ends up as
    // settings/api_provider_allow_connectors with the value all, and the old key is gone.
    void keyMigration_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QVariantMap>("after");
        const QString connectors = QStringLiteral("settings/api_provider_allow_connectors");
        QTest::newRow("enabled becomes all") << QByteArray("[security]\napi_provider_enabled=true\n")
                                             << QVariantMap { { connectors, QStringLiteral("all") } };
        QTest::newRow("disabled becomes first-party")
            << QByteArray("[security]\napi_provider_enabled=false\n[settings]\nlanguage=en\n")
            << QVariantMap { { connectors, QStringLiteral("first-party") },
                   { QStringLiteral("settings/language"), "en" } };
        // The value already under the new key wins: none stays, although the old key says true and
        // would give all.
        QTest::newRow("new key present: old key only removed")
            << QByteArray("[security]\napi_provider_enabled=true\n[settings]\napi_provider_allow_connectors=none\n")
            << QVariantMap { { connectors, QStringLiteral("none") } };
        QTest::newRow("no confirmations")
            << QByteArray("[settings]\napi_provider_noconfirmations=true\n")
            << QVariantMap { { QStringLiteral("settings/api_connection_no_confirmation"), QStringLiteral("true") } };
        QTest::newRow("accept by default")
            << QByteArray("[settings]\napi_provider_confirmations_accept=false\n")
            << QVariantMap { { QStringLiteral("settings/api_connection_accept_by_default"), QStringLiteral("false") } };
        QTest::newRow("nothing to migrate")
            << QByteArray("[settings]\nlanguage=de\n") << QVariantMap { { QStringLiteral("settings/language"), "de" } };
    }
    void keyMigration()
    {
        QFETCH(QByteArray, before);
        QFETCH(QVariantMap, after);
        QTemporaryDir folder;
        const QString ini = folder.filePath(QStringLiteral("application_setting.ini"));
        writeFile(ini, before);
        SettingsFilePreparation::migrateKeys(ini);
        // The complete maps are compared, so an old key left behind fails the test just as a
        // missing new one does.
        QCOMPARE(readIni(ini), after);
    }

    void brokenFilesAreLeftUntouched()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath(QStringLiteral("application_setting.ini"));
        // The second line would be migrated in a readable file. The stray control character and
        // the section without its closing bracket make the file malformed, and it must then not be
        // rewritten at all.
        const QByteArray broken("[security]\napi_provider_enabled=true\n\x01 stray\n[unclosed\n");
        writeFile(ini, broken);
        SettingsFilePreparation::migrateKeys(ini);
        // Compared byte by byte, because reading it through QSettings would hide what was lost
        // from the malformed lines.
        QCOMPARE(readFile(ini), broken);

        // A missing file is not created by the migration.
        const QString missing = folder.filePath(QStringLiteral("none/application_setting.ini"));
        SettingsFilePreparation::migrateKeys(missing);
        QVERIFY(!QFile::exists(missing));
    }

    // A pipe in the settings file's place is not opened (it would hold the start until something
    // wrote to it): the preparation returns at once and leaves it there.
    void aPipeIsNotOpened()
    {
        QTemporaryDir folder;
        const QString ini = folder.filePath(QStringLiteral("application_setting.ini"));
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
        const QString deployment = folder.filePath(QStringLiteral("template.ini"));
        // The template has the flag that seeding would bring in, so there is a reason to look into
        // the settings file.
        writeFile(deployment, "[settings]\nmanaged_defaults=true\n");
        // Runs on a pool thread, so a blocking open holds that thread and leaves the test able to
        // time out. The lambda refers to the test's locals and must end before they do.
        QFuture<void> preparing = QtConcurrent::run([&folder, &ini, &deployment] {
            SettingsFilePreparation::seedFromTemplate(folder.path(), ini, deployment);
            SettingsFilePreparation::migrateKeys(ini);
        });
        // Gives the work up to 3000 ms and stops waiting as soon as it is finished.
        const bool returned = QTest::qWaitFor([&preparing] { return preparing.isFinished(); }, 3000);
        if (!returned) {
            // Lets a reader that opened the pipe go: a writer comes and goes.
            const int writer = ::open(QFile::encodeName(ini).constData(), O_WRONLY | O_NONBLOCK);
            // Opening a pipe for writing without blocking fails if nobody has it open for reading;
            // then there is no descriptor to close.
            if (writer >= 0)
                ::close(writer);
        }
        // Has to come before the checks: a failing QVERIFY2 returns from the test and would
        // destroy the locals that the thread may still be using.
        preparing.waitForFinished();
        QVERIFY2(returned, "the preparation waited on the pipe");
        // The path still exists but is no regular file, so the pipe was not replaced by a copy of
        // the template.
        QVERIFY(QFileInfo(ini).exists() && !QFileInfo(ini).isFile());
    }

    void seedingFromTemplate()
    {
        QTemporaryDir folder;
        const QString deployment = folder.filePath(QStringLiteral("template.ini"));
        writeFile(deployment, "[settings]\nmanaged_defaults=true\nlanguage=fr\n");
        // The template is made read-only because a plain file copy takes over the permissions; the
        // settings file must be writable all the same.
        QVERIFY(QFile::setPermissions(deployment, QFile::ReadOwner));

        // No settings file yet: a writable copy of the template.
        const QString data = folder.filePath(QStringLiteral("data"));
        const QString ini = data + QStringLiteral("/application_setting.ini");
        // The data folder does not exist yet at this point, so seeding has to create it along with
        // the file.
        SettingsFilePreparation::seedFromTemplate(data, ini, deployment);
        QCOMPARE(readIni(ini).value(QStringLiteral("settings/language")).toString(), QStringLiteral("fr"));
        QVERIFY(QFileInfo(ini).permissions() & QFile::WriteOwner);

        // An existing file only takes the managed-defaults flag, and only when it has none.
        writeFile(ini, "[settings]\nlanguage=de\n");
        SettingsFilePreparation::seedFromTemplate(data, ini, deployment);
        // The language stays de although the template says fr; managed_defaults is the one key
        // taken over.
        QCOMPARE(readIni(ini),
            (QVariantMap { { QStringLiteral("settings/language"), "de" },
                { QStringLiteral("settings/managed_defaults"), "true" } }));
        writeFile(ini, "[settings]\nmanaged_defaults=false\n");
        SettingsFilePreparation::seedFromTemplate(data, ini, deployment);
        // A flag that is already there is kept, even though the template has true.
        QCOMPARE(readIni(ini).value(QStringLiteral("settings/managed_defaults")).toString(), QStringLiteral("false"));
    }

    void dataFolderMigration()
    {
        QTemporaryDir root;
        const QString oldFolder = root.filePath(QStringLiteral("data/Tarnel/Velmora"));
        const QString newFolder = root.filePath(QStringLiteral("data/Velmora"));

        // Neither folder: nothing happens.
        QVERIFY(!DataFolderMigration::migrate(newFolder, oldFolder));
        QVERIFY(!QFileInfo::exists(newFolder));

        writeFile(oldFolder + QStringLiteral("/application_setting.ini"), "[settings]\nlanguage=en\n");
        writeFile(oldFolder + QStringLiteral("/logs/one.log"), "log");
        // Both the file at the top and the one in a subfolder have to arrive, and the old folder
        // has to be gone afterwards.
        QVERIFY(DataFolderMigration::migrate(newFolder, oldFolder));
        QCOMPARE(
            readFile(newFolder + QStringLiteral("/application_setting.ini")), QByteArray("[settings]\nlanguage=en\n"));
        QCOMPARE(readFile(newFolder + QStringLiteral("/logs/one.log")), QByteArray("log"));
        QVERIFY(!QFileInfo::exists(oldFolder));

        // The new folder exists: the old one stays where it is.
        writeFile(oldFolder + QStringLiteral("/stale.ini"), "old");
        // An existing new folder is never merged into: the call gives false and stale.ini stays
        // only in the old one.
        QVERIFY(!DataFolderMigration::migrate(newFolder, oldFolder));
        QVERIFY(QFileInfo::exists(oldFolder + QStringLiteral("/stale.ini")));
        QVERIFY(!QFileInfo::exists(newFolder + QStringLiteral("/stale.ini")));

        // Missing parents of the new folder are created first.
        const QString deepFolder = root.filePath(QStringLiteral("elsewhere/deeper/Velmora"));
        // Moves the old folder that the refused call above left in place, which is why stale.ini
        // is expected at the new location.
        QVERIFY(DataFolderMigration::migrate(deepFolder, oldFolder));
        QCOMPARE(readFile(deepFolder + QStringLiteral("/stale.ini")), QByteArray("old"));
    }

    void copyFolderRecursively()
    {
        QTemporaryDir root;
        const QString from = root.filePath(QStringLiteral("from"));
        writeFile(from + QStringLiteral("/a.txt"), "a");
        writeFile(from + QStringLiteral("/sub/b.txt"), "b");
        // Directory listings leave out hidden files unless asked for them, so a copy can easily
        // lose this one.
        writeFile(from + QStringLiteral("/.hidden"), "h");
        // An empty folder has no file that would bring it along, so it has to be created for its
        // own sake.
        QVERIFY(QDir().mkpath(from + QStringLiteral("/empty")));
        const QString to = root.filePath(QStringLiteral("to"));
        QVERIFY(DataFolderMigration::copyFolderRecursively(from, to));
        QCOMPARE(readFile(to + QStringLiteral("/sub/b.txt")), QByteArray("b"));
        QCOMPARE(readFile(to + QStringLiteral("/.hidden")), QByteArray("h"));
        QVERIFY(QFileInfo(to + QStringLiteral("/empty")).isDir());
        // This is a copy and not a move: the source keeps its files.
        QVERIFY(QFileInfo::exists(from + QStringLiteral("/a.txt")));
        // A source that does not exist is reported as a failure, even though the target is already
        // there.
        QVERIFY(!DataFolderMigration::copyFolderRecursively(root.filePath(QStringLiteral("nothing")), to));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settings_files.moc"
