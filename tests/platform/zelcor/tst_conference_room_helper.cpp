// The meeting-room configuration: the example room when none is named, a named INI file read
// once and never written, the UCaaS and non-UCaaS key choice, and every kind of bad file giving
// an invalid configuration with one clear record. The room's password never comes from the file.

#include "fake_keyring.h"
#include "log_file.h"
#include "test_files.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/conference_room_helper.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QTemporaryDir>
#include <QtTest>

using Room = Zelcor::Utils::ConferenceRoomHelper;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

namespace {

// Writes small INI files to a temporary folder, names them to the meeting-room helper through an
// environment variable and checks which values, errors and log records come out. init() gives each
// test run mode 2, a clean environment and a new folder for files and settings. The order matters
// in the tests with a file: write it, create a NamedConfiguration, and only then construct the
// Room, which looks for its file at that point. The sample text here has both a server address and
// an access code, so it is valid in run modes 2 and 3.
const QByteArray validRoom = "; the blue room\n"
                             "[room]\n"
                             "server = https://velmora.test\n"
                             "accessCode=ROOM-1\n"
                             "username=room.blue\n"
                             "language=de\n"
                             "askPermissionForUpdate=false\n"
                             "[calendar]\n"
                             "type=exchange\n";

// Names the file for the helpers made while it lives.
class NamedConfiguration
{
public:
    explicit NamedConfiguration(const QString& path) { qputenv(Room::ConfigurationVariable, path.toUtf8()); }
    // Removes the variable also when a failed check leaves the test early; otherwise the next Room
    // without a named file would still find this one.
    ~NamedConfiguration() { qunsetenv(Room::ConfigurationVariable); }
};

} // namespace

class TestConferenceRoomHelper : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_Folder;
    // Usable only after init() has created the folder; each test gets paths in a folder of its
    // own.
    QString path(const QString& name) const { return m_Folder->filePath(name); }

private slots:
    void init()
    {
        // Both variables could be set in the shell that starts the tests and would then influence
        // the results.
        qunsetenv("ZELCOR_RUN_MODE");
        qunsetenv(Room::ConfigurationVariable);
        Settings::setRunMode(2);
        // Replacing the pointer deletes the previous test's folder with all its files.
        m_Folder.reset(new QTemporaryDir);
        QVERIFY(m_Folder->isValid());
        // Sends every settings group from User to Install to the temporary folder, so the tests
        // neither read nor change the settings of the person running them.
        for (int group = SettingKey::User; group <= SettingKey::Install; ++group)
            Settings::setPath(group, m_Folder->path());
    }
    // The run mode is static and would otherwise stay as the last test left it.
    void cleanup() { Settings::setRunMode(0); }

    void exampleRoomWithoutAConfiguration()
    {
        const Room room;
        QVERIFY(room.isExampleRoom());
        QVERIFY(room.isValidConfiguration());
        QVERIFY(room.isValidCalendarConfiguration());
        QCOMPARE(room.getValue(Room::Username).toString(), QStringLiteral("room.blue"));
        QCOMPARE(room.getValue(Room::AskPermissionForUpdate).toBool(), false);
        // The password is provisioned by the simulated installation only, in memory.
        QCOMPARE(room.getValue(Room::Password).toString(), QString());
    }

    // Run mode 2 requires the server address and run mode 3 the access code; the user name is
    // needed as well. The key of the other mode does not help: an access code without an address
    // is invalid in mode 2. Keys that stand before any section header do not count.
    void namedFileGivesTheKeysOfItsVariant_data()
    {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("valid");
        QTest::newRow("web-services address") << 2 << validRoom << true;
        QTest::newRow("access code") << 3 << validRoom << true;
        QTest::newRow("no address") << 2 << QByteArray("[room]\naccessCode=X\nusername=r\n") << false;
        QTest::newRow("no access code") << 3 << QByteArray("[room]\nserver=https://s\nusername=r\n") << false;
        QTest::newRow("no user") << 2 << QByteArray("[room]\nserver=https://s\n") << false;
        QTest::newRow("keys outside the room section") << 2 << QByteArray("server=https://s\nusername=r\n") << false;
    }
    void namedFileGivesTheKeysOfItsVariant()
    {
        QFETCH(int, runMode);
        QFETCH(QByteArray, content);
        QFETCH(bool, valid);
        // Set before the Room is made, as the mode decides which key is required; the same text
        // can be valid in one mode and invalid in the other.
        Settings::setRunMode(runMode);
        QVERIFY(TestSupport::writeFile(path("room.ini"), content));
        const NamedConfiguration named(path("room.ini"));
        const Room room;
        QVERIFY(!room.isExampleRoom());
        QCOMPARE(room.isValidConfiguration(), valid);
        // The rows with an invalid file end here, since the values below are those of the valid
        // sample.
        if (!valid)
            return;
        // The sample writes this key with blanks around the equals sign; they must not become part
        // of the value.
        QCOMPARE(room.getValue(Room::QviAddress).toString(), QStringLiteral("https://velmora.test"));
        QCOMPARE(room.getValue(Room::AccessCode).toString(), QStringLiteral("ROOM-1"));
        QCOMPARE(room.getValue(Room::Language).toString(), QStringLiteral("de"));
        QCOMPARE(room.getValue(Room::AskPermissionForUpdate).toBool(), false);
        QCOMPARE(room.getCalendarType(), Room::ExchangeCalendar);
        QVERIFY(room.isValidCalendarConfiguration());
        // Read once, never written.
        QCOMPARE(TestSupport::readFile(path("room.ini")), content);
    }

    void updateRuleAndCalendarDefaults_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("ask");
        QTest::addColumn<int>("calendar");
        QTest::newRow("nothing said: ask, no calendar") << QByteArray() << true << int(Room::NoCalendar);
        // Only "false" switches the question off. A "no" is not recognized and leaves the default,
        // which is to ask.
        QTest::newRow("anything but false asks")
            << QByteArray("askPermissionForUpdate=no\n") << true << int(Room::NoCalendar);
        QTest::newRow("unknown calendar") << QByteArray("[calendar]\ntype=paper\n") << true << int(Room::NoCalendar);
        // Written with a capital letter, so the calendar type is matched without regard to case.
        QTest::newRow("google") << QByteArray("[calendar]\ntype=Google\n") << true << int(Room::GoogleCalendar);
    }
    void updateRuleAndCalendarDefaults()
    {
        QFETCH(QByteArray, extra);
        QFETCH(bool, ask);
        QFETCH(int, calendar);
        // The extra text follows the room keys directly: a bare key still belongs to the room
        // section, while the calendar rows open a section of their own.
        QVERIFY(TestSupport::writeFile(path("room.ini"), "[room]\nserver=https://s\nusername=r\n" + extra));
        const NamedConfiguration named(path("room.ini"));
        const Room room;
        QVERIFY(room.isValidConfiguration());
        QCOMPARE(room.getValue(Room::AskPermissionForUpdate).toBool(), ask);
        QCOMPARE(int(room.getCalendarType()), calendar);
        // Without a known calendar type the calendar part is invalid, although the room itself is
        // valid.
        QCOMPARE(room.isValidCalendarConfiguration(), calendar != Room::NoCalendar);
    }

    void badFilesAreInvalid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("unclosed section") << QStringLiteral("unclosed");
        QTest::newRow("line without a value") << QStringLiteral("novalue");
        QTest::newRow("binary") << QStringLiteral("binary");
        QTest::newRow("unclosed quoted value") << QStringLiteral("unclosedquote");
        // Adds the shared rows for odd files; their kinds are produced by makeOddFile() in the
        // last branch of the test.
        TestSupport::addOddFileRows();
    }
    void badFilesAreInvalid()
    {
        QFETCH(QString, kind);
        // Created before the Room, so the record written while the file is read is caught.
        TestSupport::LogFile log;
        const QString file = path("room.ini");
        // Each branch spoils an otherwise usable file in one way; "missing" matches none of them
        // and leaves no file. The binary text is passed with its length, because QByteArray would
        // otherwise stop at the zero byte in the middle.
        if (kind == QLatin1String("unclosed"))
            QVERIFY(TestSupport::writeFile(file, "[room\nserver=https://s\nusername=r\n"));
        else if (kind == QLatin1String("novalue"))
            QVERIFY(TestSupport::writeFile(file, "[room]\nserver=https://s\nusername=r\njust words\n"));
        else if (kind == QLatin1String("unclosedquote"))
            QVERIFY(TestSupport::writeFile(file, "[room]\nserver=\"https://s\nusername=r\n"));
        else if (kind == QLatin1String("binary"))
            QVERIFY(TestSupport::writeFile(file, QByteArray("[room]\nserver=https://s\0x\nusername=r\n", 38)));
        else if (kind != QLatin1String("missing"))
            QVERIFY(TestSupport::makeOddFile(file, kind, Room::MaximumFileSize));
        const NamedConfiguration named(file);
        const Room room;
        QVERIFY(!room.isValidConfiguration());
        QVERIFY(!room.isValidCalendarConfiguration());
        QVERIFY(!room.configurationError().isEmpty());
        // Nothing is taken over from a bad file, not even a user name that stands there in proper
        // form.
        QVERIFY(room.getValue(Room::Username).toString().isEmpty());
        QVERIFY2(log.contains(QStringLiteral("Meeting-room configuration")),
            qPrintable(log.records().join(QLatin1Char('\n'))));
    }

    // A password written in the file is never taken; the credential store's is.
    void passwordComesFromTheCredentialStore()
    {
        Fixture::ScopedFakeKeyring keyring;
        TestSupport::LogFile log;
        QVERIFY(Settings(SettingKey::Application).setValue(Zelcor::Setting::Keys::RememberPassword, true));
        QVERIFY(TestSupport::writeFile(
            path("room.ini"), "[room]\nserver=https://s\nusername=room.blue\npassword=Clear-Text-1\n"));
        const NamedConfiguration named(path("room.ini"));
        Room room;
        QVERIFY(room.isValidConfiguration());
        // The file does contain a password, yet the value stays empty as long as no credential
        // store is set.
        QCOMPARE(room.getValue(Room::Password).toString(), QString());
        QVERIFY(log.contains(QStringLiteral("holds a password in clear; it is ignored")));

        Zelcor::Utils::Credentials::CredentialsManager credentials(path("sealed.db"), path("plain.dat"));
        QVERIFY(credentials.load());
        // Stored under the user name given in the file, "room.blue", which is how the room's
        // password is found.
        QVERIFY(credentials.rememberPassword(QStringLiteral("room.blue"), QStringLiteral("Sealed-Secret-2")));
        // The same Room answers differently from here on; it need not be made again after the
        // store is set.
        room.setCredentialsManager(&credentials);
        QCOMPARE(room.getValue(Room::Password).toString(), QStringLiteral("Sealed-Secret-2"));
        // Provisioning is for the example room only.
        room.provisionExamplePassword(QStringLiteral("other"));
        QCOMPARE(room.getValue(Room::Password).toString(), QStringLiteral("Sealed-Secret-2"));
        // The warning checked above may say that there is a password, but no record may repeat it.
        QVERIFY(!log.records().join(QLatin1Char('\n')).contains(QStringLiteral("Clear-Text-1")));
    }
};

// A core application is enough here, as the helper needs no windows.
QTEST_GUILESS_MAIN(TestConferenceRoomHelper)
#include "tst_conference_room_helper.moc"
