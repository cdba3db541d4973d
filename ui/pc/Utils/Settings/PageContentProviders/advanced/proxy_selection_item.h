#pragma once
// The proxy choice of the Advanced page: no proxy, the system's proxy, or a proxy of the client's
// own given as a web proxy and a secure web proxy with their ports. It reads and writes the proxy
// settings itself; the choice takes effect at the next start.

#include "Utils/Settings/settings_item.h"
#include "zelcor/setting/setting_key.h"

#include <QRegExp>
#include <QString>

namespace Utils {
namespace Settings {

class ProxySelectionItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool noProxy READ isNoProxy WRITE setNoProxy NOTIFY noProxyChanged)
    Q_PROPERTY(bool systemProxy READ isSystemProxy WRITE setSystemProxy NOTIFY systemProxyChanged)
    Q_PROPERTY(bool clientProxy READ isClientProxy WRITE setClientProxy NOTIFY clientProxyChanged)
    Q_PROPERTY(QString server READ getServer WRITE setServer NOTIFY serverChanged)
    Q_PROPERTY(QString port READ getPort WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString secureServer READ getSecureServer WRITE setSecureServer NOTIFY secureServerChanged)
    Q_PROPERTY(QString securePort READ getSecurePort WRITE setSecurePort NOTIFY securePortChanged)
    Q_PROPERTY(QRegExp portValidatorRegExp READ getPortValidatorRegExp CONSTANT)
public:
    enum Mode { NoProxy = 0, SystemProxy = 1, ClientProxy = 2 };

    ProxySelectionItem(PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);

    bool isNoProxy() const { return m_Mode == NoProxy; }
    bool isSystemProxy() const { return m_Mode == SystemProxy; }
    bool isClientProxy() const { return m_Mode == ClientProxy; }
    QString getServer() const;
    QString getPort() const;
    QString getSecureServer() const;
    QString getSecurePort() const;
    QRegExp getPortValidatorRegExp() const { return m_PortValidatorRegExp; }

    // Only the choice that becomes true stores the mode; false is ignored.
    void setNoProxy(bool on);
    void setSystemProxy(bool on);
    void setClientProxy(bool on);
    // Stored exactly as entered, also when unchanged, and announced with the value read back.
    void setServer(const QString& server);
    void setSecureServer(const QString& server);
    // A port that is not digits only is refused: nothing is stored, and the stored port is
    // announced again so that the field shows it.
    void setPort(const QString& port);
    void setSecurePort(const QString& port);

signals:
    void noProxyChanged(bool noProxy);
    void systemProxyChanged(bool systemProxy);
    void clientProxyChanged(bool clientProxy);
    void serverChanged(const QString& server);
    void portChanged(const QString& port);
    void secureServerChanged(const QString& secureServer);
    void securePortChanged(const QString& securePort);

private:
    void storeMode(Mode mode);
    bool storePort(const Zelcor::Setting::SettingKey& key, const QString& port);

    int m_Mode;
    const QRegExp m_PortValidatorRegExp { QStringLiteral("\\d*"), Qt::CaseSensitive, QRegExp::RegExp };
};

} // namespace Settings
} // namespace Utils
