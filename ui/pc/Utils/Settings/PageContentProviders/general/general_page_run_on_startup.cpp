// The run-at-start-up switch of the General page: whether the system starts the program when the
// user signs in, read from the registry's run and approval keys each time the section is built.

#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/autostart_entry.h"
#include "winapi/registry.h"
#include "zelcor/registry_handling/registry_reader.h"

#include <QCoreApplication>
#include <QDir>

namespace Utils {
namespace Settings {

namespace {

const char* const ValueName = "Velmora";
const char* const UserRunKeyWritten = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const UserRunKey = "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const MachineRunKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const char* const UserApprovalKey
    = "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
const char* const MachineApprovalKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run32";
const char* const SystemConfigurationKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSConfig\\startupreg\\Parleon";

// An approval value whose first byte is 00 or 02 lets the entry run; others (03) disable it.
bool approves(const QString& hexText)
{
    static const QStringList enabledPrefixes = { QStringLiteral("00"), QStringLiteral("02") };
    for (const QString& prefix : enabledPrefixes) {
        if (hexText.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

QString GeneralPageHandler::runOnStartupCommand()
{
    // Quoted: with a blank in the folder, the system would try shorter paths first.
    return QLatin1Char('"')
        + QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/Parleon.exe"))
        + QLatin1Char('"');
}

void GeneralPageHandler::populateRunOnStartupSettings(SettingsSection* section, QObject* itemParent)
{
    m_RunOnStartupItem
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::RunOnStartup, itemParent);
    setRunOnStartup();
    section->addItem(m_RunOnStartupItem);
}

void GeneralPageHandler::setRunOnStartup()
{
    ASSERT_RETURN(m_RunOnStartupItem);
    const QString name = QString::fromLatin1(ValueName);
    const QString userValue = WinApi::RegistrySettings(QString::fromLatin1(UserRunKey)).value(name).toString();
    const QString machineValue = WinApi::RegistrySettings(QString::fromLatin1(MachineRunKey)).value(name).toString();
    bool on = !userValue.isEmpty() || !machineValue.isEmpty();
    bool enabled = true;
    if (!userValue.isEmpty()) {
        const WinApi::RegistrySettings approval(QString::fromLatin1(UserApprovalKey));
        if (approval.contains(name))
            on = approves(QString::fromLatin1(approval.value(name).toByteArray().toHex()));
    } else {
        QString systemConfiguration;
        if (!machineValue.isEmpty()) {
            enabled = false;
        } else if (Zelcor::RegistryHandling::RegistryReader::lookupLocalMachineValue(
                       QString::fromLatin1(SystemConfigurationKey), QStringLiteral("hkey"), systemConfiguration)
            && systemConfiguration == QLatin1String("HKLM")) {
            enabled = false;
        }
        QString machineApproval;
        if (Zelcor::RegistryHandling::RegistryReader::lookupLocalMachineValue(
                QString::fromLatin1(MachineApprovalKey), name, machineApproval))
            on = approves(machineApproval);
    }
    m_RunOnStartupItem->setOn(on);
    m_RunOnStartupItem->setEnabled(enabled);
    CHECKED_CONNECT(m_RunOnStartupItem, &SettingsItem::onChanged, this, &GeneralPageHandler::runOnStartUpChanged);
}

void GeneralPageHandler::runOnStartUpChanged(bool on)
{
    // A machine-wide entry decides: a disabled switch never writes.
    if (!m_RunOnStartupItem || !m_RunOnStartupItem->isEnabled())
        return;
    const QString name = QString::fromLatin1(ValueName);
    WinApi::RegistrySettings run(QString::fromLatin1(UserRunKeyWritten));
    run.remove(name);
    // On this system the desktop session starts what its autostart folder names.
    if (!on) {
        AutostartEntry::remove();
        return;
    }
    // Removing the approval value clears a "disabled" mark the system set earlier.
    WinApi::RegistrySettings(QString::fromLatin1(UserApprovalKey)).remove(name);
    run.setValue(name, runOnStartupCommand());
    AutostartEntry::write(QCoreApplication::applicationFilePath());
}

} // namespace Settings
} // namespace Utils
