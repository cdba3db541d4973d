#include "simulation/data/json_reader.h"

#include <QJsonValue>

#include <cmath>

namespace Zelcor {
namespace Simulation {

void JsonReader::fail(const QString& path, const QString& what)
{
    if (m_Error.isEmpty())
        m_Error = path.isEmpty() ? what : path + QStringLiteral(": ") + what;
}

QString JsonReader::join(const QString& path, const QString& key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString JsonReader::index(const QString& path, int i)
{
    return path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
}

QString JsonReader::string(
    const QJsonObject& object, const QString& key, const QString& path, bool required, const QString& fallback)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        if (required)
            fail(join(path, key), QStringLiteral("missing"));
        return fallback;
    }
    if (!value.isString()) {
        fail(join(path, key), QStringLiteral("expected a string"));
        return fallback;
    }
    if (required && value.toString().isEmpty())
        fail(join(path, key), QStringLiteral("must not be empty"));
    return value.toString();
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
            fail(join(path, key), QStringLiteral("missing"));
        return fallback;
    }
    const double number = value.toDouble();
    if (!value.isDouble() || std::floor(number) != number || number < minimum || number > maximum) {
        fail(join(path, key), QStringLiteral("expected a whole number from %1 to %2").arg(minimum).arg(maximum));
        return fallback;
    }
    return static_cast<int>(number);
}

QJsonArray JsonReader::array(const QJsonObject& object, const QString& key, const QString& path, bool required)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        if (required)
            fail(join(path, key), QStringLiteral("missing section"));
        return QJsonArray();
    }
    if (!value.isArray()) {
        fail(join(path, key), QStringLiteral("expected a list"));
        return QJsonArray();
    }
    return value.toArray();
}

QJsonObject JsonReader::object(const QJsonObject& object, const QString& key, const QString& path, bool required)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        if (required)
            fail(join(path, key), QStringLiteral("missing section"));
        return QJsonObject();
    }
    if (!value.isObject()) {
        fail(join(path, key), QStringLiteral("expected an object"));
        return QJsonObject();
    }
    return value.toObject();
}

QStringList JsonReader::stringList(const QJsonObject& object, const QString& key, const QString& path)
{
    QStringList result;
    const QJsonArray list = array(object, key, path);
    for (int i = 0; i < list.size(); ++i) {
        if (!list.at(i).isString()) {
            fail(index(join(path, key), i), QStringLiteral("expected a string"));
            return QStringList();
        }
        result << list.at(i).toString();
    }
    return result;
}

QList<int> JsonReader::integerList(const QJsonObject& object, const QString& key, const QString& path)
{
    QList<int> result;
    const QJsonArray list = array(object, key, path);
    for (int i = 0; i < list.size(); ++i) {
        const double number = list.at(i).toDouble();
        if (!list.at(i).isDouble() || std::floor(number) != number || std::fabs(number) > INT_MAX) {
            fail(index(join(path, key), i), QStringLiteral("expected a whole number"));
            return QList<int>();
        }
        result << static_cast<int>(number);
    }
    return result;
}

QDateTime JsonReader::time(const QJsonObject& object, const QString& key, const QString& path, bool required)
{
    const QString text = string(object, key, path, required);
    if (text.isEmpty())
        return QDateTime();
    QDateTime result = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!result.isValid()) {
        fail(join(path, key), QStringLiteral("expected an ISO 8601 date and time"));
        return QDateTime();
    }
    return result.toUTC();
}

QJsonObject JsonReader::element(const QJsonArray& array, int i, const QString& path)
{
    if (!array.at(i).isObject()) {
        fail(index(path, i), QStringLiteral("expected an object"));
        return QJsonObject();
    }
    return array.at(i).toObject();
}

} // namespace Simulation
} // namespace Zelcor
