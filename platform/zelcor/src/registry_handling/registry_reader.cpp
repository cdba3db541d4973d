/*
 * Reads one value below HKEY_LOCAL_MACHINE as text, and returns false with the output untouched if
 * the key or value is missing.
 */
#include "zelcor/registry_handling/registry_reader.h"

#include "winapi/registry.h"

namespace Zelcor {
namespace RegistryHandling {

bool RegistryReader::lookupLocalMachineValue(const QString& path, const QString& name, QString& out)
{
    const WinApi::RegistrySettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\") + path);
    if (!key.isValid() || name.isEmpty() || !key.contains(name))
        return false;
    const QVariant value = key.value(name);
    // Binary data becomes lowercase hex: the bytes 0x01 0xAB give "01ab".
    out = value.type() == QVariant::ByteArray ? QString::fromLatin1(value.toByteArray().toHex()) : value.toString();
    return true;
}

} // namespace RegistryHandling
} // namespace Zelcor
