/*
 * Translates between enumerated values and their texts through one constant array per enumeration,
 * searched in order by both directions.
 */
#pragma once
// The names the data file gives enumerated values ("call", "incoming", "SIP", ...).

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace Zelcor {
namespace Simulation {

template <typename T> struct Name
{
    T value;
    const char* text;
};

// Returns a null string for a value the table does not list; of two entries with the same value,
// the first wins.
template <typename T, std::size_t N> QString nameOf(const Name<T> (&names)[N], T value)
{
    for (const Name<T>& name : names) {
        if (name.value == value)
            return QString::fromLatin1(name.text);
    }
    return QString();
}

// Matching is exact, including case. On false, `*value` is left untouched, so a caller can preload
// it with a fallback.
template <typename T, std::size_t N> bool valueOf(const Name<T> (&names)[N], const QString& text, T* value)
{
    for (const Name<T>& name : names) {
        if (text == QLatin1String(name.text)) {
            *value = name.value;
            return true;
        }
    }
    return false;
}

// "\"a\", \"b\", \"c\"", for a message.
template <typename T, std::size_t N> QString choices(const Name<T> (&names)[N])
{
    QStringList result;
    for (const Name<T>& name : names)
        result << QLatin1Char('"') + QString::fromLatin1(name.text) + QLatin1Char('"');
    return result.join(QStringLiteral(", "));
}

} // namespace Simulation
} // namespace Zelcor
