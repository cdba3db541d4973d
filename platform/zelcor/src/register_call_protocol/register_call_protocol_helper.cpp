/*
 * Registers the program with Windows as a handler for call links, for the current user only. Two
 * places must agree: the capabilities key, which maps each link scheme to a class, and the
 * RegisteredApplications entry, which points to that key. verifyRegistryEntries checks both.
 * repairRegistryEntries and Unregister compare its result before and after their work and signal
 * only a real change.
 */
#include "zelcor/register_call_protocol/register_call_protocol_helper.h"

#include "winapi/registry.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace RegisterCallProtocol {

namespace {

const char* const RegisteredApplicationsKey = "HKEY_CURRENT_USER\\SOFTWARE\\RegisteredApplications";
const char* const CapabilitiesKey = "HKEY_CURRENT_USER\\SOFTWARE\\Velmora\\Capabilities";
// The same key as CapabilitiesKey without the hive, which is the form Windows expects in
// RegisteredApplications. Change the two together.
const char* const CapabilitiesPath = "SOFTWARE\\Velmora\\Capabilities";
const char* const ApplicationName = "Velmora";
// The links the program takes, each with the program's class of it.
const char* const Schemes[] = { "tel", "callto" };

// Name of the value below the capabilities key: "tel" gives "URLAssociations/tel".
QString association(const char* scheme)
{
    return QStringLiteral("URLAssociations/") + QLatin1String(scheme);
}

// The class is the application name, a dot and the scheme, so each scheme has its own.
QString className(const char* scheme)
{
    return QLatin1String(ApplicationName) + QLatin1Char('.') + QLatin1String(scheme);
}

} // namespace

RegisterCallProtocolHelper::RegisterCallProtocolHelper(QObject* parent)
    : QObject(parent)
{ }

// True only if the pointer and the class of every scheme match exactly; one that is missing or
// belongs to another program makes it false.
bool RegisterCallProtocolHelper::verifyRegistryEntries() const
{
    const WinApi::RegistrySettings applications(QString::fromLatin1(RegisteredApplicationsKey));
    if (applications.value(QString::fromLatin1(ApplicationName)).toString() != QLatin1String(CapabilitiesPath))
        return false;
    const WinApi::RegistrySettings capabilities(QString::fromLatin1(CapabilitiesKey));
    for (const char* scheme : Schemes) {
        if (capabilities.value(association(scheme)).toString() != className(scheme))
            return false;
    }
    return true;
}

void RegisterCallProtocolHelper::repairRegistryEntries()
{
    const bool was = verifyRegistryEntries();
    WinApi::RegistrySettings capabilities(QString::fromLatin1(CapabilitiesKey));
    bool written = capabilities.setValue(QStringLiteral("ApplicationName"), QString::fromLatin1(ApplicationName));
    // After the first refusal, written stays false and the && skips all further writes.
    for (const char* scheme : Schemes)
        written = written && capabilities.setValue(association(scheme), className(scheme));
    // Written last, so the entry that leads Windows to the capabilities is made only once they are
    // complete.
    written = written
        && WinApi::RegistrySettings(QString::fromLatin1(RegisteredApplicationsKey))
               .setValue(QString::fromLatin1(ApplicationName), QString::fromLatin1(CapabilitiesPath));
    if (!written)
        ZELCOR_LOG_WARNING << "Cannot register as the calling application: the registry refused the entries";
    announce(was);
}

void RegisterCallProtocolHelper::Unregister()
{
    const bool was = verifyRegistryEntries();
    // The pointer goes first, so it does not lead to a key that has already been emptied.
    WinApi::RegistrySettings(QString::fromLatin1(RegisteredApplicationsKey))
        .remove(QString::fromLatin1(ApplicationName));
    WinApi::RegistrySettings(QString::fromLatin1(CapabilitiesKey)).remove(QString());
    announce(was);
}

void RegisterCallProtocolHelper::announce(bool wasRegistered)
{
    // Reads the registry again instead of trusting the writes, so a partly failed repair is
    // reported as what it left behind.
    const bool registered = verifyRegistryEntries();
    if (registered != wasRegistered)
        emit registrationChanged(registered);
}

} // namespace RegisterCallProtocol
} // namespace Zelcor
