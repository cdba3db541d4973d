// Registry key paths as they come from the command line (the installation's registry writes) and
// from callers: split, resolved and written to the INI store behind the registry.
// The input is "<key path>\n<value name>\n<sub-key>".

#include "fuzz_support.h"
#include "winapi/registry.h"

#include <QFile>
#include <QTemporaryDir>

using WinApi::RegistrySettings;

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const QString store = folder.filePath(QStringLiteral("registry.ini"));
    static int runs = 0;
    if (runs++ == 0)
        qputenv("KELO_REGISTRY_FILE", QFile::encodeName(store));
    if (runs % 256 == 0)
        QFile::remove(store); // keep the store small so each run stays fast

    const QStringList parts = QString::fromUtf8(Fuzz::bytes(data, size)).split(QLatin1Char('\n'));
    const QString keyPath = parts.value(0);
    const QString name = parts.value(1);
    const QString subKey = parts.value(2);

    RegistrySettings::writeToBothViewsInLocalMachine(keyPath, name, QStringLiteral("1"));
    RegistrySettings settings(keyPath);
    if (settings.setValue(name, name))
        Fuzz::expect(settings.value(name) == name);
    settings.contains(name);
    settings.beginGroup(subKey);
    settings.childKeys();
    settings.childGroups();
    settings.allKeys();
    settings.endGroup();
    if (!subKey.isEmpty())
        settings.remove(subKey);
    return 0;
}
