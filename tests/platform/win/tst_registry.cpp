/*
 * Tests RegistrySettings, which keeps registry keys and values in a text file named by the
 * KELO_REGISTRY_FILE environment variable. Before each case and data row, init points that
 * variable at a new file, so cases do not see each other's values. Objects opened on other
 * spellings of a key, and child processes started from this same executable, find the same store
 * through the variable. The cases cover names, hives and listings first, then what happens to the
 * file itself: its mode, damaged content, and places or file kinds that cannot be used.
 */
#include "log_file.h"
#include "test_files.h"

#include "winapi/registry.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::fileMode;
using TestSupport::LogFile;
using WinApi::RegistrySettings;

namespace {

// Child mode: "--registry-child write <key path> <name> <value>" or "read <key path> <name>"
// (prints the value), on the store the parent names in KELO_REGISTRY_FILE.
int runChild(const QStringList& args)
{
    // The program name and the child switch take the first two places, so a write has six
    // arguments and a read five. The exit code tells a stored value (0) from a failed write (1)
    // and a malformed call (2).
    if (args.size() == 6 && args[2] == QLatin1String("write"))
        return RegistrySettings(args[3]).setValue(args[4], args[5]) ? 0 : 1;
    if (args.size() == 5 && args[2] == QLatin1String("read")) {
        QTextStream(stdout) << RegistrySettings(args[3]).value(args[4]).toString();
        return 0;
    }
    return 2;
}

// The capitalisation matters: namesIgnoreLetterCase expects the first spelling written,
// "Software", to survive later writes through "SOFTWARE".
const QString runKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

} // namespace

// The temporary directory is a member, so it outlives the single cases and is deleted with the
// test object, stores and kept copies included.
class TestRegistry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Dir;
    // Path of the current case's store, set by init. The file does not exist until a case writes
    // to it or creates it.
    QString m_Store;
    // Raised before use, so the first store is registry-1.ini. Since the directory is shared by
    // the whole run, a fixed name would bring back the values of the case before.
    int m_StoreCount = 0;

    // The child inherits the environment of this process and therefore opens the store that init
    // chose. On a timeout the marker text is returned and exitCode stays untouched, so a caller
    // should preset it to a failing value.
    QString runChildProcess(const QStringList& args, int* exitCode = nullptr)
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), QStringList { QStringLiteral("--registry-child") } + args);
        if (!child.waitForFinished(30000))
            return QStringLiteral("<no end>");
        if (exitCode)
            *exitCode = child.exitCode();
        return QString::fromUtf8(child.readAllStandardOutput());
    }

    // Reads the raw bytes past RegistrySettings, to check the file format itself. A missing or
    // unreadable file gives the same empty result as an empty one.
    QByteArray storeText() const
    {
        QFile file(m_Store);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QVERIFY(m_Dir.isValid());
        // A fresh store for every case and row.
        m_Store = m_Dir.filePath(QStringLiteral("registry-%1.ini").arg(++m_StoreCount));
        qputenv("KELO_REGISTRY_FILE", m_Store.toUtf8());
    }

    void storeLocation()
    {
        QCOMPARE(RegistrySettings::storeFilePath(), m_Store);
        // The path must follow the variable at the time of the call, as a path remembered from the
        // first call would break here. The next init sets the variable again.
        qunsetenv("KELO_REGISTRY_FILE");
        QCOMPARE(RegistrySettings::storeFilePath(),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/registry.ini"));
    }

    void roundTripAcrossObjects_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("read");
        QTest::newRow("text") << QVariant(QStringLiteral("1033")) << QVariant(QStringLiteral("1033"));
        QTest::newRow("empty text") << QVariant(QString(QLatin1String(""))) << QVariant(QString(QLatin1String("")));
        QTest::newRow("path with blanks")
            << QVariant(QStringLiteral("\"C:\\Program Files\\Velmora\\Parleon.exe\" --%l"))
            << QVariant(QStringLiteral("\"C:\\Program Files\\Velmora\\Parleon.exe\" --%l"));
        // Five bytes, of which four are zero: the stored form must not stop at the first zero
        // byte.
        QTest::newRow("bytes") << QVariant(QByteArray::fromHex("0200000000"))
                               << QVariant(QByteArray::fromHex("0200000000"));
        // Numbers come back as text: 7 is written and "7" is read.
        QTest::newRow("number") << QVariant(7) << QVariant(QStringLiteral("7"));
    }
    void roundTripAcrossObjects()
    {
        QFETCH(QVariant, written);
        QFETCH(QVariant, read);
        {
            RegistrySettings writer(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora"));
            QVERIFY(writer.setValue(QStringLiteral("Installer Language"), written));
            // Opened while the writer is still alive, so the value has to be visible without
            // waiting for the writer to be destroyed.
            RegistrySettings sameTime(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora"));
            QCOMPARE(sameTime.value(QStringLiteral("Installer Language")), read);
        }
        RegistrySettings reopened(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora"));
        // For the "empty text" row this shows that an entry without content still counts as
        // present.
        QVERIFY(reopened.contains(QStringLiteral("Installer Language")));
        QCOMPARE(reopened.value(QStringLiteral("Installer Language")), read);
        QCOMPARE(reopened.value(QStringLiteral("Missing"), QStringLiteral("fallback")).toString(),
            QStringLiteral("fallback"));
        // The store keeps the Windows path, readable by a person.
        QVERIFY2(storeText().contains("[HKEY_CURRENT_USER]"), storeText().constData());
        // The hive becomes the section header and the rest of the path goes into the entry name
        // with its backslashes. The blank in "Installer Language" is escaped as %20.
        QVERIFY2(storeText().contains("Software\\Tarnel\\Velmora\\Installer%20Language="), storeText().constData());
    }

    void otherProcessesSeeWrites()
    {
        RegistrySettings key(runKey);
        QVERIFY(key.setValue(QStringLiteral("Velmora"), QStringLiteral("first")));
        QCOMPARE(
            runChildProcess({ QStringLiteral("read"), runKey, QStringLiteral("Velmora") }), QStringLiteral("first"));

        // Starts at a value the child does not return, so a run that times out fails the
        // comparison below.
        int exitCode = -1;
        runChildProcess(
            { QStringLiteral("write"), runKey, QStringLiteral("Velmora"), QStringLiteral("second") }, &exitCode);
        QCOMPARE(exitCode, 0);
        // An object that was open before the other process wrote reads the new value.
        QCOMPARE(key.value(QStringLiteral("Velmora")).toString(), QStringLiteral("second"));

        runChildProcess({ QStringLiteral("write"), runKey, QStringLiteral("Other"), QStringLiteral("x") }, &exitCode);
        QCOMPARE(exitCode, 0);
        // The names are expected in alphabetical order, although "Velmora" was written first. That
        // both are there also shows that the child's write kept the entry made by this process.
        QCOMPARE(key.childKeys(), (QStringList { QStringLiteral("Other"), QStringLiteral("Velmora") }));
    }

    void namesIgnoreLetterCase()
    {
        RegistrySettings writer(runKey);
        QVERIFY(writer.setValue(QStringLiteral("Velmora"), QStringLiteral("C:\\Velmora\\Parleon.exe")));

        // The short hive name is expanded to its full form, while the rest of the path keeps the
        // caller's spelling, as keyPath() shows.
        RegistrySettings reader(QStringLiteral("hkcu\\SOFTWARE\\microsoft\\windows\\currentversion\\RUN"));
        QCOMPARE(
            reader.keyPath(), QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\microsoft\\windows\\currentversion\\RUN"));
        QCOMPARE(reader.value(QStringLiteral("VELMORA")).toString(), QStringLiteral("C:\\Velmora\\Parleon.exe"));

        // Writing through another spelling changes the one entry, which keeps its first spelling.
        QVERIFY(reader.setValue(QStringLiteral("velmora"), QStringLiteral("D:\\Parleon.exe")));
        QCOMPARE(writer.childKeys(), QStringList { QStringLiteral("Velmora") });
        QCOMPARE(writer.value(QStringLiteral("Velmora")).toString(), QStringLiteral("D:\\Parleon.exe"));
        RegistrySettings software(QStringLiteral("HKEY_CURRENT_USER"));
        // One group, in the spelling of the first write: a second "SOFTWARE" group would mean that
        // the reader's write had opened a parallel branch.
        QCOMPARE(software.childGroups(), QStringList { QStringLiteral("Software") });

        QVERIFY(reader.remove(QStringLiteral("VELMORA")));
        QVERIFY(!writer.contains(QStringLiteral("Velmora")));
    }

    void hivesAreSeparate()
    {
        QVERIFY(RegistrySettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\mailto"))
                    .setValue(QStringLiteral("a"), QStringLiteral("user")));
        QVERIFY(RegistrySettings(QStringLiteral("HKLM\\Software\\Classes\\mailto"))
                    .setValue(QStringLiteral("a"), QStringLiteral("machine")));
        // Windows shows HKEY_CLASSES_ROOT as a merged view of the Classes keys of the user and
        // machine hives. Here it is a hive of its own, so the three values stay apart.
        QVERIFY(RegistrySettings(QStringLiteral("HKEY_CLASSES_ROOT\\mailto"))
                    .setValue(QStringLiteral("a"), QStringLiteral("classes")));

        QCOMPARE(
            RegistrySettings(QStringLiteral("HKCU\\Software\\Classes\\mailto")).value(QStringLiteral("a")).toString(),
            QStringLiteral("user"));
        QCOMPARE(RegistrySettings(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Classes\\mailto"))
                     .value(QStringLiteral("a"))
                     .toString(),
            QStringLiteral("machine"));
        QCOMPARE(RegistrySettings(QStringLiteral("HKCR\\mailto")).value(QStringLiteral("a")).toString(),
            QStringLiteral("classes"));
        // Nothing was written below HKEY_USERS, so the value of the current user must not show
        // through there.
        QCOMPARE(RegistrySettings(QStringLiteral("HKEY_USERS\\S-1-5-21\\Software\\Classes\\mailto"))
                     .value(QStringLiteral("a")),
            QVariant());
    }

    void pathWithoutHiveIsInvalid_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no hive") << QStringLiteral("Software\\Tarnel\\Velmora");
        QTest::newRow("unknown hive") << QStringLiteral("HKEY_NOWHERE\\Software");
        QTest::newRow("empty") << QString();
    }
    void pathWithoutHiveIsInvalid()
    {
        QFETCH(QString, path);
        // An object on a bad path can still be built and used: writes and removals return false,
        // reads give the caller's default and listings are empty.
        RegistrySettings key(path);
        QVERIFY(!key.isValid());
        QVERIFY(!key.setValue(QStringLiteral("Name"), QStringLiteral("value")));
        QVERIFY(!key.remove(QString()));
        QCOMPARE(key.value(QStringLiteral("Name"), 5), QVariant(5));
        QVERIFY(key.allKeys().isEmpty());
        // init picked a path where no file exists yet, so this shows that a refused write does not
        // even create the store.
        QVERIFY(!QFile::exists(m_Store));
    }

    void defaultValue()
    {
        RegistrySettings scheme(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\kelo"));
        // As the last part of a name, "Default" stands for the value of the key itself, which can
        // also be addressed as "." and is listed that way. "DefaultIcon/Default" is thus the own
        // value of the sub-key DefaultIcon and appears as "DefaultIcon/.".
        QVERIFY(scheme.setValue(QStringLiteral("Default"), QStringLiteral("URL:KELO Protocol")));
        QVERIFY(scheme.setValue(QStringLiteral("URL Protocol"), QString(QLatin1String(""))));
        QVERIFY(scheme.setValue(QStringLiteral("DefaultIcon/Default"), QStringLiteral("Parleon.exe,1")));
        // Backslashes separate sub-keys in a name just as slashes do; the listing below shows this
        // entry with slashes.
        QVERIFY(scheme.setValue(
            QStringLiteral("shell\\open\\command\\Default"), QStringLiteral("\"C:\\Velmora\\Parleon.exe\" --%l")));

        QCOMPARE(scheme.value(QStringLiteral(".")).toString(), QStringLiteral("URL:KELO Protocol"));
        QCOMPARE(scheme.value(QStringLiteral("Default")).toString(), QStringLiteral("URL:KELO Protocol"));
        QVERIFY(scheme.contains(QStringLiteral("URL Protocol")));
        QCOMPARE(scheme.value(QStringLiteral("URL Protocol")), QVariant(QString(QLatin1String(""))));
        // A sub-key written through a relative name must also be reachable as a key path of its
        // own, here with another hive spelling and letter case.
        QCOMPARE(RegistrySettings(QStringLiteral("HKCU\\Software\\Classes\\kelo\\DefaultIcon"))
                     .value(QStringLiteral("Default"))
                     .toString(),
            QStringLiteral("Parleon.exe,1"));

        QStringList keys = RegistrySettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\kelo")).allKeys();
        // Sorted so that the check does not depend on the listing order. The comparison goes by
        // character code: "." comes before letters and capitals come before small letters, which
        // puts "shell" last.
        keys.sort();
        QCOMPARE(keys,
            (QStringList { QStringLiteral("."), QStringLiteral("DefaultIcon/."), QStringLiteral("URL Protocol"),
                QStringLiteral("shell/open/command/.") }));

        // An empty key removes the key itself with all below it; the neighbours stay.
        QVERIFY(RegistrySettings(QStringLiteral("HKCU\\Software\\Classes\\other"))
                    .setValue(QStringLiteral("Default"), QStringLiteral("x")));
        QVERIFY(scheme.remove(QString()));
        QVERIFY(RegistrySettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\kelo")).allKeys().isEmpty());
        QCOMPARE(RegistrySettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes")).childGroups(),
            QStringList { QStringLiteral("other") });
    }

    void removeTakesValueAndSubKey()
    {
        RegistrySettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"));
        // In a registry a value and a sub-key may share a name. Both are set up here, and the one
        // remove() below has to take both.
        QVERIFY(classes.setValue(QStringLiteral("kelo"), QStringLiteral("a value named like the key")));
        QVERIFY(classes.setValue(QStringLiteral("kelo/shell/open/command/Default"), QStringLiteral("cmd")));
        // Begins with the same letters as the removed name. A plain prefix match would delete it
        // too, so the match has to end at a separator.
        QVERIFY(classes.setValue(QStringLiteral("kelox/Default"), QStringLiteral("stays")));
        QVERIFY(classes.remove(QStringLiteral("KELO")));
        QCOMPARE(classes.allKeys(), QStringList { QStringLiteral("kelox/.") });

        // A hive itself is never removed.
        QVERIFY(!RegistrySettings(QStringLiteral("HKEY_CURRENT_USER")).remove(QString()));
        QCOMPARE(classes.allKeys(), QStringList { QStringLiteral("kelox/.") });
    }

    void listingForMailLookUp()
    {
        const QString mail = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail");
        QVERIFY(
            RegistrySettings(mail + QStringLiteral("\\Postbox\\Protocols\\mailto\\shell\\open\\command"))
                .setValue(QStringLiteral("Default"), QStringLiteral("\"C:\\Postbox\\postbox.exe\" -compose \"%1\"")));
        // Spelled differently from the entry above on purpose: listings must return MAILTO and
        // Shell as written, while look-ups in small letters must still find them.
        QVERIFY(RegistrySettings(mail + QStringLiteral("\\Quill\\Protocols\\MAILTO\\Shell\\Open\\Command"))
                    .setValue(QStringLiteral("Default"), QStringLiteral("quill.exe %1")));
        QVERIFY(RegistrySettings(mail + QStringLiteral("\\Quill"))
                    .setValue(QStringLiteral("Default"), QStringLiteral("Quill Mail")));

        RegistrySettings clients(mail);
        QStringList keys = clients.allKeys();
        keys.sort();
        QCOMPARE(keys,
            (QStringList { QStringLiteral("Postbox/Protocols/mailto/shell/open/command/."), QStringLiteral("Quill/."),
                QStringLiteral("Quill/Protocols/MAILTO/Shell/Open/Command/.") }));
        QCOMPARE(clients.childGroups(), (QStringList { QStringLiteral("Postbox"), QStringLiteral("Quill") }));
        // No value sits directly in the Mail key. The default value of Quill belongs to the
        // sub-key and is not counted here.
        QVERIFY(clients.childKeys().isEmpty());
        QCOMPARE(clients.value(QStringLiteral("Quill/Protocols/mailto/shell/open/command/.")).toString(),
            QStringLiteral("quill.exe %1"));

        // Groups narrow every call, relative to the key path.
        clients.beginGroup(QStringLiteral("quill\\protocols"));
        // group() returns the caller's own letter case, with backslashes turned into slashes, and
        // not the stored spelling "Quill/Protocols".
        QCOMPARE(clients.group(), QStringLiteral("quill/protocols"));
        QCOMPARE(clients.allKeys(), QStringList { QStringLiteral("MAILTO/Shell/Open/Command/.") });
        // Groups nest: this one is relative to "quill/protocols", so the full path is now
        // quill/protocols/mailto/shell/open/command below the Mail key.
        clients.beginGroup(QStringLiteral("mailto/shell/open/command"));
        QCOMPARE(clients.value(QStringLiteral("Default")).toString(), QStringLiteral("quill.exe %1"));
        // Takes back one beginGroup() call, not one path part: the four parts of the inner group
        // go together, which leaves "quill/protocols" with MAILTO as its child. The next call
        // empties the group.
        clients.endGroup();
        QCOMPARE(clients.childGroups(), QStringList { QStringLiteral("MAILTO") });
        clients.endGroup();
        QCOMPARE(clients.group(), QString());

        // The recently-used list of the first step of the look-up.
        RegistrySettings mru(QStringLiteral(
            "HKEY_CURRENT_"
            "USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\mailto\\OpenWithList"));
        // The letters name the values set below, with the most recently used first: "ba" puts b
        // before a.
        QVERIFY(mru.setValue(QStringLiteral("MRUList"), QStringLiteral("ba")));
        QVERIFY(mru.setValue(QStringLiteral("a"), QStringLiteral("postbox.exe")));
        QVERIFY(mru.setValue(QStringLiteral("b"), QString(QLatin1String(""))));
        QVERIFY(mru.allKeys().contains(QStringLiteral("MRUList")));
        QCOMPARE(mru.value(QStringLiteral("MRUList")).toString(), QStringLiteral("ba"));
    }

    void unwritableStoreReportsFailure_data()
    {
        QTest::addColumn<QString>("store");
        // Paths no user can write, root included: below a regular file, and a folder.
        QTest::newRow("below a file") << QStringLiteral("blocker/registry.ini");
        QTest::newRow("a folder") << QStringLiteral("folder.ini");
    }
    void unwritableStoreReportsFailure()
    {
        QFETCH(QString, store);
        // Both obstacles are made for each row: a regular file where the store path needs a
        // folder, and a folder at the store path itself.
        QFile blocker(m_Dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(QDir(m_Dir.path()).mkpath(QStringLiteral("folder.ini")));
        // Replaces the path set by init. Nothing has to be restored here, since the next init
        // chooses a new store.
        qputenv("KELO_REGISTRY_FILE", m_Dir.filePath(store).toUtf8());

        RegistrySettings key(QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora"));
        QVERIFY(!key.setValue(QStringLiteral("Installer Language"), QStringLiteral("1033")));
        // Nothing pretends to be stored, in this object or another.
        QVERIFY(!key.contains(QStringLiteral("Installer Language")));
        QVERIFY(!RegistrySettings(QStringLiteral("HKCU\\Software\\Tarnel\\Velmora"))
                     .contains(QStringLiteral("Installer Language")));
        // Removal has to report failure here although there is nothing to remove; in a store that
        // can be read, removing an absent name succeeds.
        QVERIFY(!key.remove(QString()));
        QVERIFY(!RegistrySettings::writeToBothViewsInLocalMachine(
            QStringLiteral("SOFTWARE\\Tarnel\\Lync"), QStringLiteral("Name"), QStringLiteral("x")));
    }

    void damagedStoreIsKeptAndNotRewrittenAtStart()
    {
        // Set up before the store is touched, because the checks below look in it for messages
        // from the steps in between.
        LogFile log;
        // Readable values around a damaged stretch, some 12 KB in all.
        QByteArray damaged = "[HKEY_CURRENT_USER]\nSoftware\\Classes\\kelo\\.=URL:KELO Protocol\n";
        for (int i = 0; i < 200; ++i)
            damaged += "\x01\x02 half a line lost its equals sign " + QByteArray::number(i) + "\n";
        // A second kind of damage: after the lines without an equals sign comes a section header
        // that lacks its closing bracket.
        damaged += "[HKEY_LOCAL_MACHINE\nSOFTWARE\\Tarnel\\Velmora\\Name=kept\n";
        QVERIFY(TestSupport::writeFile(m_Store, damaged));
        // Lists the directory anew at each call, so the number of kept copies can be compared
        // before and after a write. The pattern begins with the name of the current store, which
        // leaves out files of other cases.
        const auto copies = [this] {
            return QDir(m_Dir.path()).entryList({ QFileInfo(m_Store).fileName() + ".corrupt-*" }, QDir::Files);
        };

        // A start writes what the store already holds: the file stays as it is.
        RegistrySettings scheme(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\kelo"));
        QCOMPARE(scheme.value(QStringLiteral("Default")).toString(), QStringLiteral("URL:KELO Protocol"));
        QVERIFY(scheme.setValue(QStringLiteral("Default"), QStringLiteral("URL:KELO Protocol")));
        // Removing a name that does not exist succeeds but changes nothing, so it must not cause a
        // write either.
        QVERIFY(RegistrySettings(QStringLiteral("HKCU\\Software\\Classes")).remove(QStringLiteral("absent")));
        QCOMPARE(storeText(), damaged);
        QVERIFY(copies().isEmpty());
        QVERIFY(log.contains(
            QStringLiteral("Registry store ") + m_Store + QStringLiteral(" holds lines that cannot be read")));

        // A change keeps the damaged file whole beside the store first, once.
        QVERIFY(scheme.setValue(QStringLiteral("URL Protocol"), QString()));
        QCOMPARE(copies().size(), 1);
        const QString copy = m_Dir.filePath(copies().first());
        QCOMPARE(TestSupport::readFile(copy), damaged);
        // The copy holds the same values as the store, so it has to be just as closed to other
        // users.
        QCOMPARE(fileMode(copy), 0600);
        QVERIFY(log.contains(QStringLiteral("its content was kept in ") + copy));
        QVERIFY(scheme.setValue(QStringLiteral("DefaultIcon/Default"), QStringLiteral("Parleon.exe,1")));
        QCOMPARE(copies().size(), 1);
        // The value that stood ahead of the damaged lines must survive the rewriting of the store.
        QCOMPARE(scheme.value(QStringLiteral("Default")).toString(), QStringLiteral("URL:KELO Protocol"));
        QVERIFY(scheme.contains(QStringLiteral("URL Protocol")));
    }

    void storeIsOwnerOnly()
    {
        RegistrySettings key(runKey);
        QVERIFY(key.setValue(QStringLiteral("Velmora"), QStringLiteral("first")));
        // Octal 0600: the owner may read and write, group and others have no access.
        QCOMPARE(fileMode(m_Store), 0600);
        // Every write replaces the file through a temporary one.
        QVERIFY(key.setValue(QStringLiteral("Velmora"), QStringLiteral("second")));
        // Checked again because the replacement is a new file with a mode of its own, so the mode
        // of the first one proves nothing about it.
        QCOMPARE(fileMode(m_Store), 0600);
        // A store an earlier version left open to others is closed to them at the next write.
        QVERIFY(QFile::setPermissions(m_Store,
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // A removal counts as a write as well, so it has to narrow the mode from 0644, as set
        // above, to 0600.
        QVERIFY(key.remove(QStringLiteral("Velmora")));
        QCOMPARE(fileMode(m_Store), 0600);
    }

    void oddStoresAreRefusedWithoutAHang_data()
    {
        QTest::addColumn<QString>("kind");
        // The kinds come from the shared test support, so a kind added there is tried on the
        // registry store as well.
        TestSupport::addOddFileRows();
    }
    void oddStoresAreRefusedWithoutAHang()
    {
        QFETCH(QString, kind);
        LogFile log;
        QVERIFY(TestSupport::makeOddFile(m_Store, kind, 1024 * 1024));
        const QFileInfo before(m_Store);

        RegistrySettings key(runKey);
        // To readers a refused store looks like an empty one: the caller's default comes back and
        // listings are empty. Only the changing calls report the failure through their result.
        QCOMPARE(key.value(QStringLiteral("Velmora"), QStringLiteral("none")).toString(), QStringLiteral("none"));
        QVERIFY(!key.contains(QStringLiteral("Velmora")));
        QVERIFY(key.allKeys().isEmpty());
        QVERIFY(!key.setValue(QStringLiteral("Velmora"), QStringLiteral("x")));
        QVERIFY(!key.remove(QString()));
        // The match stops after the path, so the same check serves rows with different reasons for
        // the refusal.
        QVERIFY(log.contains(QStringLiteral("Registry store refused (") + m_Store));
        const QFileInfo after(m_Store);
        QCOMPARE(after.isFile(), before.isFile());
        QCOMPARE(after.size(), before.size());
    }

    void writeToBothViewsInLocalMachine_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stored"); // empty: refused
        // A path without a hive is taken as relative to HKEY_LOCAL_MACHINE, so the value is looked
        // for under the full name.
        QTest::newRow("below SOFTWARE") << QStringLiteral("SOFTWARE\\Vendor\\Lync\\Apps\\{5B0E7D41}")
                                        << QStringLiteral(
                                               "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Lync\\Apps\\{5B0E7D41}");
        QTest::newRow("hive named") << QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Vendor")
                                    << QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Vendor");
        QTest::newRow("short hive") << QStringLiteral("HKLM\\SOFTWARE\\Vendor")
                                    << QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor");
        QTest::newRow("another hive") << QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Vendor") << QString();
        QTest::newRow("outside SOFTWARE") << QStringLiteral("SYSTEM\\CurrentControlSet\\Services\\x") << QString();
        // The path must name something below SOFTWARE; the key itself is refused as a target.
        QTest::newRow("SOFTWARE itself") << QStringLiteral("SOFTWARE") << QString();
        // The doubled separator leaves an empty part between SOFTWARE and Vendor. The next row has
        // its empty part at the front.
        QTest::newRow("empty name inside") << QStringLiteral("SOFTWARE\\\\Vendor") << QString();
        QTest::newRow("leading separator") << QStringLiteral("\\SOFTWARE\\Vendor") << QString();
        // If the dots were followed, the first ".." would lead back to SOFTWARE and the second to
        // the hive, and the path would end in SYSTEM, outside the permitted branch.
        QTest::newRow("relative name") << QStringLiteral("SOFTWARE\\Vendor\\..\\..\\SYSTEM") << QString();
        // The store is read line by line, so a line break inside a key name could be taken for the
        // start of another line.
        QTest::newRow("control character") << QStringLiteral("SOFTWARE\\Vendor\nHKEY_CURRENT_USER") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void writeToBothViewsInLocalMachine()
    {
        QFETCH(QString, path);
        QFETCH(QString, stored);
        // The run of blanks and the character outside ASCII must both come back unchanged from the
        // text file.
        const QString value = QStringLiteral("Call with Velmora    \u00bb");
        // The expected result follows from the row: true where a stored path is given, false where
        // that column is empty.
        QCOMPARE(
            RegistrySettings::writeToBothViewsInLocalMachine(path, QStringLiteral("Name"), value), !stored.isEmpty());
        if (stored.isEmpty()) {
            // The store is new for this row, so an empty listing shows that the refused call left
            // nothing behind. The user hive is checked too, as two of the rows mention it.
            QVERIFY(RegistrySettings(QStringLiteral("HKEY_LOCAL_MACHINE")).allKeys().isEmpty());
            QVERIFY(RegistrySettings(QStringLiteral("HKEY_CURRENT_USER")).allKeys().isEmpty());
        } else {
            QCOMPARE(RegistrySettings(stored).value(QStringLiteral("Name")).toString(), value);
        }
    }
};

int main(int argc, char** argv)
{
    // Built ahead of the child check because runChild takes its arguments as the string list that
    // the application object provides.
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--registry-child") == 0)
        return runChild(app.arguments());
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"
