#pragma once
// Typed reads from JSON objects that remember the first thing wrong, with the path of the value
// ("directory[3].displayName"). Messages name keys and ids, never values, so no secret leaks
// into a log record.

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <climits>

namespace Zelcor {
namespace Simulation {

class JsonReader
{
public:
    bool ok() const { return m_Error.isEmpty(); }
    const QString& error() const { return m_Error; }
    // Keeps the first error only: later ones are consequences.
    void fail(const QString& path, const QString& what);

    static QString join(const QString& path, const QString& key);
    static QString index(const QString& path, int i);

    QString string(const QJsonObject& object, const QString& key, const QString& path, bool required = false,
        const QString& fallback = QString());
    bool boolean(const QJsonObject& object, const QString& key, const QString& path, bool fallback = false);
    int integer(const QJsonObject& object, const QString& key, const QString& path, int fallback = 0,
        int minimum = INT_MIN, int maximum = INT_MAX, bool required = false);
    QJsonArray array(const QJsonObject& object, const QString& key, const QString& path, bool required = false);
    QJsonObject object(const QJsonObject& object, const QString& key, const QString& path, bool required = false);
    QStringList stringList(const QJsonObject& object, const QString& key, const QString& path);
    QList<int> integerList(const QJsonObject& object, const QString& key, const QString& path);
    QDateTime time(const QJsonObject& object, const QString& key, const QString& path, bool required = false);
    // An element of an array that must be an object.
    QJsonObject element(const QJsonArray& array, int i, const QString& path);

private:
    QString m_Error;
};

} // namespace Simulation
} // namespace Zelcor
