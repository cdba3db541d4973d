/*
 * Keeps the proxy mode, servers and ports in the proxy settings and offers them to the page as one
 * item. The mode is read once and held in a member, while servers and ports are read from the
 * settings at each request. After an edit of a server or port, the change signal carries the value
 * read back from the settings, so the page shows what is stored.
 */
#include "Utils/Settings/PageContentProviders/advanced/proxy_selection_item.h"

#include "Utils/app_logging.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Utils {
namespace Settings {

namespace {

namespace Keys = Zelcor::Setting::Keys;

Zelcor::Setting::Settings proxySettings()
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Proxy);
}

// A key that was never stored gives an empty text.
QString storedText(const Zelcor::Setting::SettingKey& key)
{
    return proxySettings().value(key, QString()).toString();
}

} // namespace

// With no stored mode the item starts as NoProxy.
ProxySelectionItem::ProxySelectionItem(PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::ProxySelection, provider, textId, parent)
    , m_Mode(proxySettings().value(Keys::ProxyMode, NoProxy).toInt())
{ }

QString ProxySelectionItem::getServer() const
{
    return storedText(Keys::ProxyServer);
}

QString ProxySelectionItem::getPort() const
{
    return storedText(Keys::ProxyPort);
}

QString ProxySelectionItem::getSecureServer() const
{
    return storedText(Keys::SecureProxyServer);
}

QString ProxySelectionItem::getSecurePort() const
{
    return storedText(Keys::SecureProxyPort);
}

void ProxySelectionItem::storeMode(Mode mode)
{
    proxySettings().setValue(Keys::ProxyMode, int(mode));
    m_Mode = mode;
}

void ProxySelectionItem::setNoProxy(bool on)
{
    // Only the choice being turned on stores a mode. Turning one off changes nothing, because the
    // choice that replaces it stores its own.
    if (on)
        storeMode(NoProxy);
}

void ProxySelectionItem::setSystemProxy(bool on)
{
    if (on)
        storeMode(SystemProxy);
}

void ProxySelectionItem::setClientProxy(bool on)
{
    if (on)
        storeMode(ClientProxy);
}

void ProxySelectionItem::setServer(const QString& server)
{
    proxySettings().setValue(Keys::ProxyServer, server);
    emit serverChanged(getServer());
}

void ProxySelectionItem::setSecureServer(const QString& server)
{
    proxySettings().setValue(Keys::SecureProxyServer, server);
    emit secureServerChanged(getSecureServer());
}

bool ProxySelectionItem::storePort(const Zelcor::Setting::SettingKey& key, const QString& port)
{
    // The whole text must match, and a refused one leaves the stored port untouched.
    if (!m_PortValidatorRegExp.exactMatch(port)) {
        LOG_WARNING << "Proxy port refused: not a number";
        return false;
    }
    return proxySettings().setValue(key, port);
}

void ProxySelectionItem::setPort(const QString& port)
{
    storePort(Keys::ProxyPort, port);
    // Sent even after a refusal: with "8080" stored, a refused entry makes the field return to
    // "8080".
    emit portChanged(getPort());
}

void ProxySelectionItem::setSecurePort(const QString& port)
{
    storePort(Keys::SecureProxyPort, port);
    emit securePortChanged(getSecurePort());
}

} // namespace Settings
} // namespace Utils
