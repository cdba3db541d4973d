/*
 * Answers QML's questions about the running application: its variant, version, addresses, network
 * state and the pressed modifier keys. The object holds no state of its own; the getters read from
 * the settings, the network monitor, Qt or the constants below. Changes of the network state are
 * passed on by a signal connected straight to the monitor's.
 */
#include "libqml/items/qml_application_adapter.h"

#include "Utils/app_logging.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/network_interface_monitor.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace QML {
namespace {

// The service provider's terms of use; this build configures no privacy-policy address.
const char* const termsAddress = "https://www.tarnel.example/legal/terms";
const char* const privacyPolicyAddress = "";

} // namespace

ApplicationAdapter::ApplicationAdapter(QObject* parent)
    : QObject(parent)
{
    CHECKED_CONNECT(Zelcor::Utils::NetworkInterfaceMonitor::instance(),
        &Zelcor::Utils::NetworkInterfaceMonitor::networkAvailableChanged, this,
        &ApplicationAdapter::networkAvailableChanged);
}

bool ApplicationAdapter::isLiveMeetingVariant() const
{
    return Zelcor::Setting::Settings::isLiveMeetingVariant();
}

bool ApplicationAdapter::isConferenceRoomVariant() const
{
    return Zelcor::Setting::Settings::isConferenceRoomVariant();
}

bool ApplicationAdapter::isDesktopVariant() const
{
    return Zelcor::Setting::Settings::isDesktopVariant();
}

bool ApplicationAdapter::isUCaaSVariant() const
{
    return Zelcor::Setting::Settings::isUCaaSVariant();
}

bool ApplicationAdapter::is2dRendererEnabled() const
{
    return Zelcor::Setting::Settings::is2dRendererEnabled();
}

QString ApplicationAdapter::version() const
{
    return QCoreApplication::applicationVersion();
}

QString ApplicationAdapter::patchVersion() const
{
    const QString full = version();
    const int lastPoint = full.lastIndexOf(QLatin1Char('.'));
    return lastPoint < 0 ? full : full.left(lastPoint);
}

QString ApplicationAdapter::accessCode() const
{
    return Zelcor::Setting::Settings::getAccessCode();
}

QString ApplicationAdapter::configuredAddress(QString address)
{
    // The word AMPERSAND stands for the character: a=1AMPERSANDb=2 becomes a=1&b=2. The parameter
    // is a copy, so replacing in place leaves the caller's string alone.
    return address.replace(QLatin1String("AMPERSAND"), QLatin1String("&"));
}

QString ApplicationAdapter::privacyPolicyUrl() const
{
    return configuredAddress(QLatin1String(privacyPolicyAddress));
}

QString ApplicationAdapter::termsUrl() const
{
    return QLatin1String(termsAddress);
}

bool ApplicationAdapter::networkAvailable() const
{
    return Zelcor::Utils::NetworkInterfaceMonitor::instance()->isNetworkAvailable();
}

int ApplicationAdapter::keyboardModifiers() const
{
    // The modifiers as of the last events Qt received, not a fresh query of the keyboard, as a
    // number that QML can test against Qt.ShiftModifier and the like.
    return static_cast<int>(QGuiApplication::keyboardModifiers());
}

} // namespace QML
