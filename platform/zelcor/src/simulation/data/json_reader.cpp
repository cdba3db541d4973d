/*
 * Turns values of a parsed JSON object into Qt types; where a value is absent or unfit it hands
 * back a default and notes what is wrong. The reads by key take an absent value and a null alike,
 * and test the JSON type before they convert. Problems go to fail() or reject(), which share one
 * list of messages; reject() also raises the flag of the current record. The reads do not lower
 * that flag, so the caller has to clear it between records.
 */
#include "simulation/data/json_reader.h"

#include <QJsonValue>
#include <QRegularExpression>

#include <cmath>

namespace Zelcor {
namespace Simulation {

namespace {

// "now", an offset in days, hours and minutes, and a time of day: invalid when it is none.
QDateTime relativeTime(const QString& text, const QDateTime& now)
{
    // The units must come in the order d, h, m, so "now-30m2h" is no match. The pattern is
    // compiled once, on the first call.
    static const QRegularExpression form(QStringLiteral(
        "^now(?:([+-])(?:(\\d{1,5})d)?(?:(\\d{1,6})h)?(?:(\\d{1,7})m)?)?(?:@([01]\\d|2[0-3]):([0-5]\\d))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QDateTime();
    const qint64 sign = match.captured(1) == QLatin1String("-") ? -1 : 1;
    // A unit left out is captured as an empty text, which converts to 0. "now-2d4h30m" gives 2880
    // + 240 + 30 = 3150 minutes, so 189000 seconds back. The sum needs 64 bits: 99999d alone is
    // 8639913600 seconds.
    const qint64 minutes = match.captured(2).toLongLong() * 24 * 60 + match.captured(3).toLongLong() * 60
        + match.captured(4).toLongLong();
    QDateTime result = now.addSecs(sign * minutes * 60);
    // The offset moves the date first, then the given time of day replaces the one that came out.
    // With now at 01:00, "now-3h@14:20" is 14:20 of the day before.
    if (!match.captured(5).isEmpty())
        result = QDateTime(result.date(), QTime(match.captured(5).toInt(), match.captured(6).toInt()), Qt::UTC);
    return result;
}

} // namespace

void JsonReader::fail(const QString& path, const QString& what)
{
    m_Problems << (path.isEmpty() ? what : path + QStringLiteral(": ") + what);
}

void JsonReader::reject(const QString& path, const QString& what)
{
    fail(path, what);
    m_Rejected = true;
}

void JsonReader::problem(const QString& path, const QString& what, bool required)
{
    if (required)
        reject(path, what);
    else
        fail(path, what);
}

QString JsonReader::join(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString JsonReader::index(const QString& path, int i)
{
    return path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
}

// The fallback comes back for a required value too, so the caller must ask rejected() and not
// judge by the text returned.
QString JsonReader::string(
    const QJsonObject& object, const QString& key, const QString& path, bool required, const QString& fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        if (required)
            reject(join(path, key), QStringLiteral("missing"));
        return fallback;
    }
    if (!value.isString()) {
        problem(join(path, key), QStringLiteral("expected a string"), required);
        return fallback;
    }
    const QString text = value.toString();
    // An empty text is a problem just for a required value. It is still returned; the flag set
    // here is what breaks the record.
    if (required && text.isEmpty())
        reject(join(path, key), QStringLiteral("must not be empty"));
    return shared(text);
}

QString JsonReader::shared(const QString& text)
{
    return m_Texts.intern(text);
}

bool JsonReader::boolean(const QJsonObject& object, const QString& key, const QString& path, bool fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fallback;
    if (!value.isBool()) {
        fail(join(path, key), QStringLiteral("expected true or false"));
        return fallback;
    }
    return value.toBool();
}

int JsonReader::integer(const QJsonObject& object, const QString& key, const QString& path, int fallback, int minimum,
    int maximum, bool required)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        if (required)
            reject(join(path, key), QStringLiteral("missing"));
        return fallback;
    }
    const double number = value.toDouble();
    if (!value.isDouble() || std::floor(number) != number || number < minimum || number > maximum) {
        problem(join(path, key), QStringLiteral("expected a whole number from %1 to %2").arg(minimum).arg(maximum),
            required);
        return fallback;
    }
    return static_cast<int>(number);
}

QJsonArray JsonReader::array(const QJsonObject& object, const QString& key, const QString& path, bool required)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        if (required)
            reject(join(path, key), QStringLiteral("missing section"));
        return QJsonArray();
    }
    if (!value.isArray()) {
        problem(join(path, key), QStringLiteral("expected a list"), required);
        return QJsonArray();
    }
    return value.toArray();
}

QJsonObject JsonReader::object(const QJsonObject& object, const QString& key, const QString& path, bool required)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        if (required)
            reject(join(path, key), QStringLiteral("missing section"));
        return QJsonObject();
    }
    if (!value.isObject()) {
        problem(join(path, key), QStringLiteral("expected an object"), required);
        return QJsonObject();
    }
    return value.toObject();
}

// A message gives the position in the JSON list, not in the result: ["a", 5, "b"] yields a and b,
// with the problem noted at [1].
QStringList JsonReader::stringList(const QJsonObject& object, const QString& key, const QString& path)
{
    QStringList result;
    const QJsonArray list = array(object, key, path);
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).isString())
            result << shared(list.at(i).toString());
        else
            fail(index(join(path, key), i), QStringLiteral("expected a string"));
    }
    return result;
}

QList<int> JsonReader::integerList(const QJsonObject& object, const QString& key, const QString& path)
{
    QList<int> result;
    const QJsonArray list = array(object, key, path);
    for (int i = 0; i < list.size(); ++i) {
        const double number = list.at(i).toDouble();
        if (list.at(i).isDouble() && std::floor(number) == number && std::fabs(number) <= INT_MAX)
            result << static_cast<int>(number);
        else
            fail(index(join(path, key), i), QStringLiteral("expected a whole number"));
    }
    return result;
}

QDateTime JsonReader::time(const QJsonObject& object, const QString& key, const QString& path, bool required)
{
    const QString text = string(object, key, path, required);
    // string() has already noted a value that is missing, mistyped or required but empty, so
    // nothing is added here. An optional empty text simply means no time.
    if (text.isEmpty())
        return QDateTime();
    QDateTime result = text.startsWith(QLatin1String("now")) ? relativeTime(text, m_Now)
                                                             : QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!result.isValid()) {
        problem(join(path, key),
            QStringLiteral("expected an ISO 8601 date and time or \"now-<days>d<hours>h<minutes>m\""), required);
        return QDateTime();
    }
    // Qt reads an ISO text without an offset as local time. Converting here puts it on the same
    // footing as the relative times, which are in UTC already.
    return result.toUTC();
}

QJsonObject JsonReader::element(const QJsonArray& array, int i, const QString& path)
{
    if (!array.at(i).isObject()) {
        reject(index(path, i), QStringLiteral("expected an object"));
        return QJsonObject();
    }
    return array.at(i).toObject();
}

} // namespace Simulation
} // namespace Zelcor
