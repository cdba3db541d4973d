#pragma once
// Registry writes that need the machine-wide part of the registry.

#include <QString>
#include <QVariant>

namespace Zelcor {
namespace RegistryHandling {

class RegistryWriter
{
public:
    // Registry value types this writer stores.
    enum ValueType { String = 1, DWord = 4 };

    // Writes one value under HKEY_LOCAL_MACHINE\keyPath in both registry views. The key path
    // must be a plain key below HKEY_LOCAL_MACHINE\SOFTWARE; false for any other path, an empty
    // name, another value type or a failed write.
    static bool writeToBothViewsInLocalMachine(
        const QString& keyPath, const QString& name, const QVariant& value, int type);
};

} // namespace RegistryHandling
} // namespace Zelcor
