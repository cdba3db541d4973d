/*
 * Writes or removes the two registrations that lead a clicked link to the program: the scheme's
 * key in the registry and the desktop entry. Both are attempted even when one fails, and the
 * results are combined into one answer, so false can also mean that half of the work was done.
 */
#include "application_url_scheme.h"

#include "Utils/app_logging.h"

#include <winapi/registry.h>
#include <winapi/xdg_link_handler.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace Utils {

namespace {
const char* const kClassesRoot = "HKEY_CURRENT_USER\\SOFTWARE\\CLASSES";

bool writeValue(WinApi::RegistrySettings& key, const QString& name, const QString& value)
{
    if (key.setValue(name, value))
        return true;
    LOG_ERROR << "Could not write registry value '" << name << "' below " << key.keyPath();
    return false;
}

// The desktop's side of the same registration: its links reach the program through a desktop
// entry, under the id the program gave the desktop.
bool registerDesktopLinkHandler(bool enable, const QString& scheme, const QString& executablePath)
{
    // A program that gave the desktop no file name has no entry to write or remove, so this counts
    // as success and does not spoil the registry result.
    const QString id = QGuiApplication::desktopFileName();
    if (id.isEmpty())
        return true;
    const QString entryId = id + QStringLiteral(".desktop");
    if (!enable)
        return WinApi::Xdg::removeLinkHandlerEntry(entryId);
    return WinApi::Xdg::registerLinkHandler({ scheme, entryId, executablePath,
        QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName() });
}
} // namespace

QString urlSchemeKeyPath(const QString& scheme)
{
    return QString::fromLatin1(kClassesRoot) + QLatin1Char('\\') + scheme;
}

bool registerUrlScheme(bool enable, const QString& name, const QString& scheme, const QString& executablePath)
{
    ASSERT_RETURN_VALUE(!scheme.isEmpty(), false);
    if (!enable) {
        WinApi::RegistrySettings classes(QString::fromLatin1(kClassesRoot));
        const bool desktopRemoved = registerDesktopLinkHandler(false, scheme, executablePath);
        if (classes.remove(scheme))
            return desktopRemoved;
        LOG_ERROR << "Could not remove the registry key " << urlSchemeKeyPath(scheme);
        return false;
    }

    LOG_INFO << "Register: " << scheme << " for protocol: " << name;
    WinApi::RegistrySettings key(urlSchemeKeyPath(scheme));
    // In these writes the call stands to the left of && ok, so a failure is remembered but the
    // remaining values are still written.
    bool ok = writeValue(
        key, QStringLiteral("Default"), QStringLiteral("URL:") + name.toUpper() + QStringLiteral(" Protocol"));
    // Windows takes the key for a link scheme because this value is present; its text does not
    // matter.
    ok = writeValue(key, QStringLiteral("URL Protocol"), QString()) && ok;
    ok = writeValue(
             key, QStringLiteral("DefaultIcon/Default"), QFileInfo(executablePath).fileName() + QStringLiteral(",1"))
        && ok;
    // The link is quoted too: a link with blanks must stay one argument, or it could add options
    // of its own to the command line.
    const QString command = QDir::toNativeSeparators(QStringLiteral("\"%1\" \"--%l\"").arg(executablePath));
    // On Windows, C:/App/app.exe gives "C:\App\app.exe" "--%l" here. arg fills only the %1; the
    // shell later puts the link in place of %l.
    ok = writeValue(key, QStringLiteral("shell/open/command/Default"), command) && ok;
    return registerDesktopLinkHandler(true, scheme, executablePath) && ok;
}

bool registerKeloUrlScheme(bool enable)
{
    return registerUrlScheme(
        enable, QStringLiteral("KELO"), QStringLiteral("kelo"), QCoreApplication::applicationFilePath());
}

} // namespace Utils
