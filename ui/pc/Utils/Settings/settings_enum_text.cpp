/*
 * Builds the log text of an enumeration value from Qt's meta-object; valueToKey returns null for
 * an unnamed value, which prints its number.
 */
#include "Utils/Settings/settings_enum_text.h"

namespace Utils {
namespace Settings {

QString enumText(const QMetaEnum& values, int value)
{
    const char* key = values.valueToKey(value);
    return QStringLiteral("%1::%2(%3)")
        .arg(QString::fromLatin1(values.scope()), QString::fromLatin1(values.enumName()),
            key ? QString::fromLatin1(key) : QString::number(value));
}

} // namespace Settings
} // namespace Utils
