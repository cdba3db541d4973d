#pragma once
// Registry reads of the machine-wide part of the registry.

#include <QString>

namespace Zelcor {
namespace RegistryHandling {

class RegistryReader
{
public:
    // The value `name` under HKEY_LOCAL_MACHINE\path as text: a byte-array value (REG_BINARY) as
    // lower-case hexadecimal digits. False (and `out` unchanged) when the value does not exist.
    static bool lookupLocalMachineValue(const QString& path, const QString& name, QString& out);
};

} // namespace RegistryHandling
} // namespace Zelcor
