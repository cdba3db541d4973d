// The run-at-start-up switch of the General page over a registry fixture: the user's and the
// machine's run values, their approval marks and the system configuration tool's record decide
// whether it shows on and whether the user may change it; the value written starts the program
// by its quoted path, and the desktop session's autostart entry comes and goes with it.

#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/autostart_entry.h"
#include "winapi/registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Utils::Settings::GeneralPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;

namespace {

// The value name of the program's entry, the same under both Run keys and both approval keys.
const QString Name = QStringLiteral("Velmora");
const QString UserRun = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString MachineRun = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
// The approval marks lie apart from the run values they belong to. The user's are under Run and
// the machine's under Run32, so the two paths differ in more than their root.
const QString UserApproval
    = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run");
const QString MachineApproval = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run32");
const QString SystemConfiguration
    = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSConfig\\startupreg\\Parleon");

// Skips invalid and empty values, so an empty cell of the data table leaves the registry value
// absent instead of storing an empty one. QVERIFY returns from this helper alone: a failed write
// marks the test as failed, but its caller runs on.
void write(const QString& key, const QString& name, const QVariant& value)
{
    if (value.isValid() && !(value.type() == QVariant::String && value.toString().isEmpty())
        && !(value.type() == QVariant::ByteArray && value.toByteArray().isEmpty()))
        QVERIFY(WinApi::RegistrySettings(key).setValue(name, value));
}

// Opens the key anew on each call, so it sees what the handler has written by then. A missing
// value converts to an empty string or byte array, which matches the empty cells of the data
// table.
QVariant read(const QString& key, const QString& name)
{
    return WinApi::RegistrySettings(key).value(name);
}

// The Login section's run-at-start-up switch.
class LoginSection
{
public:
    // The switch takes its state from the registry while the section is populated. A test
    // therefore writes its values before it builds a LoginSection, and builds another one to see
    // what a reopened page would show.
    LoginSection()
        : section(SettingsSectionType::Login, nullptr)
    {
        section.populate(&provider, SettingsConfig());
        for (SettingsItem* item : section.getItems()) {
            if (item->getTextId() == SettingsItemTextId::RunOnStartup)
                runOnStartup = item;
        }
    }

    GeneralPageHandler provider { nullptr };
    SettingsSection section;
    SettingsItem* runOnStartup = nullptr;
};

} // namespace

class TestRunOnStartup : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. The counter gives each its own store,
    // registry-1.ini, registry-2.ini and so on, so no value is left over from an earlier one.
    void init()
    {
        QVERIFY(m_Folder.isValid());
        m_Store = m_Folder.filePath(QStringLiteral("registry-%1.ini").arg(++m_Count));
        // The registry fixture finds its file through this variable, so it must be set before the
        // first key is opened.
        qputenv("KELO_REGISTRY_FILE", m_Store.toLocal8Bit());
        // The autostart entry lies in the user's configuration folder and not in the temporary
        // one, so a new store does not get rid of it.
        QFile::remove(Utils::AutostartEntry::filePath());
    }

    void theRegistryDecidesTheSwitch_data()
    {
        QTest::addColumn<QString>("userRun");
        QTest::addColumn<QByteArray>("userApproval");
        QTest::addColumn<QString>("machineRun");
        QTest::addColumn<QByteArray>("machineApproval");
        QTest::addColumn<QString>("systemConfiguration");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("enabled");

        const QString command = QStringLiteral("\"C:\\Program Files\\Velmora\\Parleon.exe\"");
        // The rows name these marks by their first byte: with 02 or 00 the entry counts as on,
        // with 03 as off.
        const QByteArray approved = QByteArray::fromHex("020000000000000000000000");
        const QByteArray approvedOnce = QByteArray::fromHex("000000000000000000000000");
        const QByteArray disabled = QByteArray::fromHex("030000004e1e2ad2a5e2d801");
        QTest::newRow("nothing anywhere") << "" << QByteArray() << "" << QByteArray() << "" << false << true;
        QTest::newRow("user run only") << command << QByteArray() << "" << QByteArray() << "" << true << true;
        QTest::newRow("user run approved 02") << command << approved << "" << QByteArray() << "" << true << true;
        QTest::newRow("user run approved 00") << command << approvedOnce << "" << QByteArray() << "" << true << true;
        QTest::newRow("user run disabled 03") << command << disabled << "" << QByteArray() << "" << false << true;
        // An entry of the machine is shown but locked, whether it is on or, as in the next row,
        // disabled by its mark.
        QTest::newRow("machine run only") << "" << QByteArray() << command << QByteArray() << "" << true << false;
        QTest::newRow("machine run disabled 03") << "" << QByteArray() << command << disabled << "" << false << false;
        // The machine's mark alone shows the switch as on, but without a machine run value the
        // user may still change it.
        QTest::newRow("machine approval without a run value")
            << "" << QByteArray() << "" << approved << "" << true << true;
        // The configuration tool's record shows the switch as off in both rows; its text decides
        // whether it is locked. "HKLM" locks it, "HKCU" leaves it to the user.
        QTest::newRow("configuration tool says machine")
            << "" << QByteArray() << "" << QByteArray() << "HKLM" << false << false;
        QTest::newRow("configuration tool says user")
            << "" << QByteArray() << "" << QByteArray() << "HKCU" << false << true;
        // With a run value of the user, neither the machine's disabled mark nor the tool's record
        // counts: the switch is on and can be changed.
        QTest::newRow("user entry beats the machine's")
            << command << QByteArray() << command << disabled << "HKLM" << true << true;
    }

    void theRegistryDecidesTheSwitch()
    {
        QFETCH(QString, userRun);
        QFETCH(QByteArray, userApproval);
        QFETCH(QString, machineRun);
        QFETCH(QByteArray, machineApproval);
        QFETCH(QString, systemConfiguration);
        QFETCH(bool, on);
        QFETCH(bool, enabled);
        // All five places are filled before the section is built, because that is when they are
        // read.
        write(UserRun, Name, userRun);
        write(UserApproval, Name, userApproval);
        write(MachineRun, Name, machineRun);
        write(MachineApproval, Name, machineApproval);
        write(SystemConfiguration, QStringLiteral("hkey"), systemConfiguration);

        LoginSection login;
        QVERIFY(login.runOnStartup);
        QCOMPARE(login.runOnStartup->isOn(), on);
        QCOMPARE(login.runOnStartup->isEnabled(), enabled);
        // Showing the state writes nothing.
        QCOMPARE(read(UserRun, Name).toString(), userRun);
        QCOMPARE(read(UserApproval, Name).toByteArray(), userApproval);
    }

    void switchingOnWritesTheQuotedCommandAndClearsADisabledMark()
    {
        write(UserRun, Name, QStringLiteral("old"));
        // Four bytes instead of the twelve used in the table above; the mark still switches the
        // entry off.
        write(UserApproval, Name, QByteArray::fromHex("03000000"));
        LoginSection login;
        QVERIFY(!login.runOnStartup->isOn());

        login.runOnStartup->setOn(true);
        const QString command = read(UserRun, Name).toString();
        // The old command is replaced and not kept, so an entry that pointed elsewhere starts this
        // program once the switch is turned on.
        QCOMPARE(command, GeneralPageHandler::runOnStartupCommand());
        QVERIFY(command.startsWith('"') && command.endsWith('"'));
        QVERIFY(command.contains(QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/Parleon.exe")));
        // The mark is removed, not rewritten. Had it stayed, the new run value would still count
        // as disabled.
        QVERIFY(!WinApi::RegistrySettings(UserApproval).contains(Name));
        // A newly built section reads the registry again, so this checks the stored state and not
        // the switch that was just set.
        QVERIFY(LoginSection().runOnStartup->isOn());
    }

    void switchingOffRemovesOnlyTheRunValue()
    {
        const QByteArray approved = QByteArray::fromHex("02000000");
        // The command can be any text here: the switch shows on because a run value exists and its
        // mark does not disable it.
        write(UserRun, Name, QStringLiteral("\"x\""));
        write(UserApproval, Name, approved);
        LoginSection login;
        QVERIFY(login.runOnStartup->isOn());
        login.runOnStartup->setOn(false);
        QVERIFY(!WinApi::RegistrySettings(UserRun).contains(Name));
        // The mark stays byte for byte. Unlike a mark of the machine, it does not show the switch
        // as on without a run value, as the last check confirms.
        QCOMPARE(read(UserApproval, Name).toByteArray(), approved);
        QVERIFY(!LoginSection().runOnStartup->isOn());
    }

    void aMachineWideEntryIsNeverWritten()
    {
        write(MachineRun, Name, QStringLiteral("\"x\""));
        LoginSection login;
        QVERIFY(!login.runOnStartup->isEnabled());
        // Setting the item from code gets past the disabled control. The switch starts on, so
        // going off and then on again is a real change each time, and neither may write a run
        // value or an autostart entry for the user.
        login.runOnStartup->setOn(false);
        login.runOnStartup->setOn(true);
        QVERIFY(!WinApi::RegistrySettings(UserRun).contains(Name));
        QVERIFY(!QFile::exists(Utils::AutostartEntry::filePath()));
    }

    // The desktop session starts what its autostart folder names: the running program itself.
    void theSwitchWritesAndRemovesTheAutostartEntry()
    {
        const QString entry = Utils::AutostartEntry::filePath();
        // The folder follows XDG_CONFIG_HOME and falls back to .config in the home folder when the
        // variable is not set.
        QCOMPARE(entry,
            qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + "/.config") + "/autostart/velmora.desktop");
        QVERIFY(!QFile::exists(entry));
        LoginSection login;
        login.runOnStartup->setOn(true);
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
        // The entry names the running executable, here the test program, whereas the registry
        // command names Parleon.exe in the same folder.
        QVERIFY(text.contains("\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\"\n"));

        login.runOnStartup->setOn(false);
        QVERIFY(!QFile::exists(entry));
        // Off while no entry exists is no failure.
        QVERIFY(Utils::AutostartEntry::remove());
    }

    void theEntryQuotesThePath_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QByteArray>("exec");
        QTest::newRow("plain") << "/opt/velmora/velmora" << QByteArray("Exec=\"/opt/velmora/velmora\"\n");
        QTest::newRow("blank") << "/home/a b/velmora" << QByteArray("Exec=\"/home/a b/velmora\"\n");
        // Inside the quotes a double quote, a dollar sign, a backtick and a backslash each get a
        // backslash in front, so these four characters become eight. A blank, as in the row above,
        // needs the quotes alone.
        QTest::newRow("shell characters") << "/x/\"$`\\/v" << QByteArray("Exec=\"/x/\\\"\\$\\`\\\\/v\"\n");
        // A percent sign starts a field code in a desktop entry, so it is doubled to stand for
        // itself: /x/%f/v becomes /x/%%f/v.
        QTest::newRow("field code") << "/x/%f/v" << QByteArray("Exec=\"/x/%%f/v\"\n");
    }

    void theEntryQuotesThePath()
    {
        QFETCH(QString, executable);
        QFETCH(QByteArray, exec);
        // The line break in front ties the match to the start of a line, and the one ending each
        // expected text ensures that nothing follows the closing quote.
        QVERIFY(Utils::AutostartEntry::content(executable).contains("\n" + exec));
    }

    void aPathWithALineBreakIsNotWritten()
    {
        // Quoting cannot keep a line break inside the value: the rest of the path would become a
        // line of its own in the entry. write() therefore returns false and leaves no file behind.
        QVERIFY(!Utils::AutostartEntry::write(QStringLiteral("/x\nExec=/bin/evil")));
        QVERIFY(!QFile::exists(Utils::AutostartEntry::filePath()));
    }

    void aDamagedRegistryLeavesTheSwitchUsable()
    {
        // The text goes straight into the store that init() chose, before any key is opened.
        QFile store(m_Store);
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write("[HKEY_CURRENT_USER\n\x01\x02 garbage =\n[[[\n");
        store.close();
        LoginSection login;
        // A store that cannot be read counts as an empty one, so the result equals the "nothing
        // anywhere" row: off, but free to change.
        QVERIFY(login.runOnStartup->isEnabled());
        QVERIFY(!login.runOnStartup->isOn());
        login.runOnStartup->setOn(true);
        // Switching on must also work on top of the damaged content, and the command must read
        // back whole.
        QCOMPARE(read(UserRun, Name).toString(), GeneralPageHandler::runOnStartupCommand());
    }

private:
    QTemporaryDir m_Folder;
    // The current store's path, kept so that a test can write to the file itself and not only
    // through the registry functions.
    QString m_Store;
    // Grows over the whole run and is never reset, which keeps the store names distinct.
    int m_Count = 0;
};

QTEST_MAIN(TestRunOnStartup)
#include "tst_run_on_startup.moc"
