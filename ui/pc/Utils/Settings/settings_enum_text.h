#pragma once
// How log lines write a settings enumeration value: "Scope::Value(Name)", or the number in place
// of the name when the value has no enumerator.

#include <QMetaEnum>
#include <QString>

namespace Utils {
namespace Settings {

QString enumText(const QMetaEnum& values, int value);

template <typename Enum> QString enumText(int value)
{
    return enumText(QMetaEnum::fromType<Enum>(), value);
}

} // namespace Settings
} // namespace Utils
