#pragma once
// The Windows registry through Qt's settings API: one INI store that keeps the Windows key paths
// ("HKEY_CURRENT_USER\\Software\\Tarnel\\Velmora"), so values are real and inspectable.

#include <QSettings>

namespace WinApi {

class RegistrySettings : public QSettings
{
    Q_OBJECT
public:
    // keyPath is a full Windows key path beginning with the hive name.
    explicit RegistrySettings(const QString& keyPath, QObject* parent = nullptr);

    // The store's file: $KELO_REGISTRY_FILE when set, else "registry.ini" in the user's config folder.
    static QString storeFilePath();
};

} // namespace WinApi
