#pragma once
// Typed reads from JSON objects that note every thing wrong, with the path of the value
// ("directory[3].displayName: expected a string"). Messages name keys and ids, never values, so no
// secret leaks into a log record.
//
// A problem with an optional value leaves its default in place. A problem with a required value,
// or one a reader reports with reject(), breaks the record being read: the list reader leaves that
// record out (see field_table.h).

#include "zelcor/utils/flat_hash.h"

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
    bool ok() const { return m_Problems.isEmpty(); }
    // The first problem; empty when there is none.
    QString error() const { return m_Problems.value(0); }
    const QStringList& problems() const { return m_Problems; }
    // A problem the reading goes on past, with the default in place of the value.
    void fail(const QString& path, const QString& what);
    // A problem that breaks the record being read.
    void reject(const QString& path, const QString& what);
    // Whether the record being read is broken; a list reader clears it before each record.
    bool rejected() const { return m_Rejected; }
    void setRejected(bool rejected) { m_Rejected = rejected; }

    static QString join(const QString& path, const QString& key);
    static QString index(const QString& path, int i);

    QString string(const QJsonObject& object, const QString& key, const QString& path, bool required = false,
        const QString& fallback = QString());
    bool boolean(const QJsonObject& object, const QString& key, const QString& path, bool fallback = false);
    int integer(const QJsonObject& object, const QString& key, const QString& path, int fallback = 0,
        int minimum = INT_MIN, int maximum = INT_MAX, bool required = false);
    QJsonArray array(const QJsonObject& object, const QString& key, const QString& path, bool required = false);
    QJsonObject object(const QJsonObject& object, const QString& key, const QString& path, bool required = false);
    // Lists leave out the elements of the wrong type.
    QStringList stringList(const QJsonObject& object, const QString& key, const QString& path);
    QList<int> integerList(const QJsonObject& object, const QString& key, const QString& path);
    // An ISO 8601 date and time, or a time relative to `now`: "now", "now-3d", "now-2d4h30m",
    // "now-1d@14:20" (one day ago at 14:20 UTC), "now+15m". Given in UTC.
    QDateTime time(const QJsonObject& object, const QString& key, const QString& path, bool required = false);
    // The time relative ones are taken from: the moment of the reader's making by default.
    void setNow(const QDateTime& now) { m_Now = now.toUTC(); }
    // An element of an array that must be an object.
    QJsonObject element(const QJsonArray& array, int i, const QString& path);

private:
    void problem(const QString& path, const QString& what, bool required);

    // Every text read so far, so that a text that recurs (a department, a city, a directory id that
    // contacts name) is kept once however many records hold it.
    QString shared(const QString& text);

    QStringList m_Problems;
    Utils::FlatHash<QString, bool> m_Texts;
    bool m_Rejected = false;
    QDateTime m_Now = QDateTime::currentDateTimeUtc();
};

} // namespace Simulation
} // namespace Zelcor
