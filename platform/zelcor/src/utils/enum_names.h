#pragma once
// Names of the core library's enumeration values for log records and debug views.

#include <QMetaEnum>
#include <QString>

namespace Zelcor {
namespace Utils {

// The key of `value` in the Q_ENUM `Enum`, or the number itself when `Enum` names no such value.
// Takes the number: a value the enumeration does not name is never held in the enumeration.
template <typename Enum> QString enumName(int value)
{
    const char* key = QMetaEnum::fromType<Enum>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

template <typename Enum> bool isEnumValue(int value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value) != nullptr;
}

} // namespace Utils
} // namespace Zelcor
