/*
 * Converts a value to the text or number its declared registry type asks for and writes it to both
 * views of HKEY_LOCAL_MACHINE, logging the reason whenever it returns false.
 */
#include "zelcor/registry_handling/registry_writer.h"

#include "winapi/registry.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace RegistryHandling {

bool RegistryWriter::writeToBothViewsInLocalMachine(
    const QString& keyPath, const QString& name, const QVariant& value, int type)
{
    QVariant stored;
    if (type == String) {
        stored = value.toString();
    } else if (type == DWord) {
        bool ok = false;
        // Text such as "12" converts to 12, while "abc" clears ok, so nothing is written instead
        // of a misleading 0.
        const uint number = value.toUInt(&ok);
        if (!ok) {
            ZELCOR_LOG_ERROR << "Not a number for " << name;
            return false;
        }
        stored = number;
    } else {
        ZELCOR_LOG_ERROR << "Unsupported value type " << type;
        return false;
    }
    if (WinApi::RegistrySettings::writeToBothViewsInLocalMachine(keyPath, name, stored))
        return true;
    ZELCOR_LOG_ERROR << "Cannot write " << name << " under HKEY_LOCAL_MACHINE\\" << keyPath;
    return false;
}

} // namespace RegistryHandling
} // namespace Zelcor
