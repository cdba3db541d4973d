#pragma once
// Field tables: every record type of the data file lists its fields once (JSON key, member, type,
// whether required) and one reader and one writer work from that list, for the data file, the
// state file and the generator alike.
//
// A field's default is the member's value in a default-made record: the reader gives it for a
// missing key and the writer leaves out a value equal to it. Required fields are always written.

#include "simulation/data/enum_names.h"
#include "simulation/data/json_reader.h"
#include "zelcor/utils/flat_hash.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QVariantMap>

#include <climits>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace Zelcor {
namespace Simulation {
namespace FieldTable {

enum Need { Optional, Required };

// A reader with the directory ids that fields naming a directory user are checked against.
struct Reading
{
    JsonReader& reader;
    const QSet<QString>& directoryIds;
};

template <typename Record> struct Field
{
    const char* key;
    std::function<void(Reading&, const QJsonObject& object, const QString& path, Record&)> read;
    std::function<void(const Record&, QJsonObject& object)> write;
    // The value as text, for fields that can be unique in a list.
    std::function<QString(const Record&)> text;
    // Set for a field whose value differs in every record of a list: the message for a repeated
    // value ("%1" is the value). An empty value is never a repeat.
    QString duplicate;

    Field unique(const char* message) const
    {
        Field copy = *this;
        copy.duplicate = QLatin1String(message);
        return copy;
    }
};

template <typename Record> struct Table
{
    std::vector<Field<Record>> fields;
    // Checks across fields (or of keys that are no member), run after the fields are read.
    std::function<void(Reading&, const QJsonObject& object, const QString& path, Record&)> check = {};
};

// ---- reading and writing by a table

template <typename Record>
Record readRecord(const Table<Record>& table, Reading& reading, const QJsonObject& object, const QString& path)
{
    Record record;
    for (const Field<Record>& field : table.fields)
        field.read(reading, object, path, record);
    if (table.check)
        table.check(reading, object, path, record);
    return record;
}

// Reads a record that stands on its own (a list's element, a part): false when it is broken. A
// broken record does not break the one around it.
template <typename Record>
bool readWhole(
    const Table<Record>& table, Reading& reading, const QJsonObject& object, const QString& path, Record* record)
{
    const bool outer = reading.reader.rejected();
    reading.reader.setRejected(false);
    *record = readRecord(table, reading, object, path);
    const bool whole = !reading.reader.rejected();
    reading.reader.setRejected(outer);
    return whole;
}

template <typename Record> QJsonObject writeRecord(const Table<Record>& table, const Record& record)
{
    QJsonObject object;
    for (const Field<Record>& field : table.fields)
        field.write(record, object);
    return object;
}

// Every element must be an object; unique fields are checked across the list. A broken element,
// or one repeating a unique value, is left out.
template <typename Record>
QList<Record> readList(const Table<Record>& table, Reading& reading, const QJsonArray& list, const QString& path)
{
    QList<Record> records;
    // One table each, not a node per value: see FlatHash.
    std::vector<Utils::FlatHash<QString, bool>> seen(table.fields.size());
    for (int i = 0; i < list.size(); ++i) {
        const QString at = JsonReader::index(path, i);
        if (!list.at(i).isObject()) {
            reading.reader.fail(at, QStringLiteral("expected an object; left out"));
            continue;
        }
        Record record;
        if (!readWhole(table, reading, list.at(i).toObject(), at, &record))
            continue;
        bool repeated = false;
        for (std::size_t f = 0; f < table.fields.size() && !repeated; ++f) {
            const Field<Record>& field = table.fields[f];
            const QString value = field.duplicate.isEmpty() ? QString() : field.text(record);
            repeated = seen[f].contains(value);
            if (repeated)
                reading.reader.fail(JsonReader::join(at, QLatin1String(field.key)), field.duplicate.arg(value));
        }
        if (repeated)
            continue;
        for (std::size_t f = 0; f < table.fields.size(); ++f) {
            if (!table.fields[f].duplicate.isEmpty())
                seen[f].insert(table.fields[f].text(record), true);
        }
        records.append(record);
    }
    return records;
}

template <typename Record> QJsonArray writeList(const Table<Record>& table, const QList<Record>& records)
{
    QJsonArray list;
    for (const Record& record : records)
        list.append(writeRecord(table, record));
    return list;
}

// ---- field makers

// Whether `id` is empty or a directory user's; a problem at `path` when not (one that breaks the
// record when the field is required).
bool checkUser(Reading& reading, const QString& id, const QString& path, Need need = Optional);
// Whether `file` is empty or a picture that is there; a problem at `path` when not.
bool checkPicture(Reading& reading, const QString& file, const QString& path);
const int OfflineState = 2;
// Whether `state` is a presence state; a problem at `path` when not.
bool checkPresence(Reading& reading, double state, const QString& path);
QString timeText(const QDateTime& time);
QMap<QString, QString> readTextMap(Reading& reading, const QJsonObject& object, const QString& path);
QVariantMap readScalarMap(Reading& reading, const QJsonObject& object, const QString& path);

// Whether a value is its field's default, so the writer leaves it out. A list of records starts
// empty (records have no equality).
template <typename T> bool isDefault(const T& value, const T& fallback)
{
    return value == fallback;
}
template <typename T> bool isDefault(const QList<T>& value, const QList<T>&)
{
    return value.isEmpty();
}

// A field whose reading and writing go through a value of type T: `read` gives the value found
// under the key (or the default), `write` the JSON of a value that is not the default.
template <typename Record, typename T>
Field<Record> field(const char* key, T Record::*member, Need need,
    std::function<T(Reading&, const QJsonObject&, const QString& key, const QString& path, const T& fallback)> read,
    std::function<QJsonValue(const T&)> write)
{
    const T fallback = Record().*member;
    const QString name = QLatin1String(key);
    Field<Record> made;
    made.key = key;
    made.read = [=](Reading& reading, const QJsonObject& object, const QString& path, Record& record) {
        record.*member = read(reading, object, name, path, fallback);
    };
    made.write = [=](const Record& record, QJsonObject& object) {
        if (need == Required || !isDefault(record.*member, fallback))
            object.insert(name, write(record.*member));
    };
    return made;
}

template <typename Record> Field<Record> text(const char* key, QString Record::*member, Need need = Optional)
{
    Field<Record> made = field<Record, QString>(
        key, member, need,
        [need](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const QString& fallback) {
            return r.reader.string(o, k, p, need == Required, fallback);
        },
        [](const QString& value) { return QJsonValue(value); });
    made.text = [member](const Record& record) { return record.*member; };
    return made;
}

// A directory user's id; an optional one naming nobody is left empty.
template <typename Record> Field<Record> userId(const char* key, QString Record::*member, Need need = Optional)
{
    Field<Record> made = text(key, member, need);
    const auto readText = made.read;
    made.read = [=](Reading& reading, const QJsonObject& object, const QString& path, Record& record) {
        readText(reading, object, path, record);
        if (!checkUser(reading, record.*member, JsonReader::join(path, QLatin1String(key)), need))
            (record.*member).clear();
    };
    return made;
}

// A picture file: a resource path (":/...") or an absolute path of a file that is there; left empty
// otherwise.
template <typename Record> Field<Record> picture(const char* key, QString Record::*member)
{
    Field<Record> made = text(key, member);
    const auto readText = made.read;
    made.read = [=](Reading& reading, const QJsonObject& object, const QString& path, Record& record) {
        readText(reading, object, path, record);
        if (!checkPicture(reading, record.*member, JsonReader::join(path, QLatin1String(key))))
            (record.*member).clear();
    };
    return made;
}

template <typename Record> Field<Record> texts(const char* key, QStringList Record::*member)
{
    return field<Record, QStringList>(
        key, member, Optional,
        [](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const QStringList&) {
            return r.reader.stringList(o, k, p);
        },
        [](const QStringList& values) { return QJsonValue(QJsonArray::fromStringList(values)); });
}

// A list of directory users' ids; the ids naming nobody are left out.
template <typename Record> Field<Record> userIds(const char* key, QStringList Record::*member)
{
    Field<Record> made = texts(key, member);
    const auto readTexts = made.read;
    made.read = [=](Reading& reading, const QJsonObject& object, const QString& path, Record& record) {
        readTexts(reading, object, path, record);
        const QString at = JsonReader::join(path, QLatin1String(key));
        QStringList known;
        const QStringList& ids = record.*member;
        for (int i = 0; i < ids.size(); ++i) {
            if (checkUser(reading, ids.at(i), JsonReader::index(at, i)))
                known << ids.at(i);
        }
        record.*member = known;
    };
    return made;
}

template <typename Record> Field<Record> flag(const char* key, bool Record::*member)
{
    return field<Record, bool>(
        key, member, Optional,
        [](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const bool& fallback) {
            return r.reader.boolean(o, k, p, fallback);
        },
        [](const bool& value) { return QJsonValue(value); });
}

// A whole number from `minimum` to `maximum`, kept as an int or as an enumeration of numbers.
template <typename Record, typename Number>
Field<Record> number(const char* key, Number Record::*member, int minimum, int maximum, Need need = Optional)
{
    Field<Record> made = field<Record, Number>(
        key, member, need,
        [=](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const Number& fallback) {
            return static_cast<Number>(
                r.reader.integer(o, k, p, static_cast<int>(fallback), minimum, maximum, need == Required));
        },
        [](const Number& value) { return QJsonValue(static_cast<int>(value)); });
    made.text = [member](const Record& record) { return QString::number(static_cast<int>(record.*member)); };
    return made;
}

// A presence state number 0-30; an unknown one reads as offline.
template <typename Record> Field<Record> presence(const char* key, int Record::*member)
{
    Field<Record> made = field<Record, int>(
        key, member, Optional,
        [](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const int& fallback) {
            const QJsonValue value = o.value(k);
            if (value.isUndefined() || value.isNull())
                return fallback;
            if (!value.isDouble() || std::floor(value.toDouble()) != value.toDouble()) {
                r.reader.fail(JsonReader::join(p, k), QStringLiteral("expected a presence state number"));
                return OfflineState;
            }
            return checkPresence(r, value.toDouble(), JsonReader::join(p, k)) ? value.toInt() : OfflineState;
        },
        [](const int& value) { return QJsonValue(value); });
    made.text = [member](const Record& record) { return QString::number(record.*member); };
    return made;
}

template <typename Record> Field<Record> numbers(const char* key, QList<int> Record::*member)
{
    return field<Record, QList<int>>(
        key, member, Optional,
        [](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const QList<int>&) {
            return r.reader.integerList(o, k, p);
        },
        [](const QList<int>& values) {
            QJsonArray list;
            for (int value : values)
                list.append(value);
            return QJsonValue(list);
        });
}

// An ISO 8601 date and time, kept in UTC.
template <typename Record> Field<Record> time(const char* key, QDateTime Record::*member, Need need = Optional)
{
    return field<Record, QDateTime>(
        key, member, need,
        [need](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const QDateTime&) {
            return r.reader.time(o, k, p, need == Required);
        },
        [](const QDateTime& value) { return QJsonValue(timeText(value)); });
}

// One of the names of an enumeration.
template <typename Record, typename T, std::size_t N>
Field<Record> choice(const char* key, T Record::*member, const Name<T> (&names)[N])
{
    return field<Record, T>(
        key, member, Optional,
        [&names](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const T& fallback) {
            const QString text = r.reader.string(o, k, p);
            T value = fallback;
            if (!text.isEmpty() && !valueOf(names, text, &value))
                r.reader.fail(JsonReader::join(p, k), QStringLiteral("expected one of ") + choices(names));
            return value;
        },
        [&names](const T& value) { return QJsonValue(nameOf(names, value)); });
}

// Texts by name.
template <typename Record> Field<Record> textMap(const char* key, QMap<QString, QString> Record::*member)
{
    return field<Record, QMap<QString, QString>>(
        key, member, Optional,
        [](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const QMap<QString, QString>&) {
            return readTextMap(r, r.reader.object(o, k, p), JsonReader::join(p, k));
        },
        [](const QMap<QString, QString>& values) {
            QJsonObject object;
            for (auto it = values.begin(); it != values.end(); ++it)
                object.insert(it.key(), it.value());
            return QJsonValue(object);
        });
}

// Whole numbers from `minimum` to `maximum` by name.
template <typename Record>
Field<Record> numberMap(const char* key, QMap<QString, int> Record::*member, int minimum, int maximum)
{
    return field<Record, QMap<QString, int>>(
        key, member, Optional,
        [=](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const QMap<QString, int>&) {
            QMap<QString, int> values;
            const QJsonObject map = r.reader.object(o, k, p);
            for (auto it = map.begin(); it != map.end(); ++it)
                values.insert(it.key(), r.reader.integer(map, it.key(), JsonReader::join(p, k), 0, minimum, maximum));
            return values;
        },
        [](const QMap<QString, int>& values) {
            QJsonObject object;
            for (auto it = values.begin(); it != values.end(); ++it)
                object.insert(it.key(), it.value());
            return QJsonValue(object);
        });
}

// True, false, whole numbers and texts by name.
template <typename Record> Field<Record> scalarMap(const char* key, QVariantMap Record::*member)
{
    return field<Record, QVariantMap>(
        key, member, Optional,
        [](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const QVariantMap&) {
            return readScalarMap(r, r.reader.object(o, k, p), JsonReader::join(p, k));
        },
        [](const QVariantMap& values) { return QJsonValue(QJsonObject::fromVariantMap(values)); });
}

// A list of records of another table.
template <typename Record, typename Item>
Field<Record> records(const char* key, QList<Item> Record::*member, const Table<Item>& table)
{
    return field<Record, QList<Item>>(
        key, member, Optional,
        [&table](Reading& r, const QJsonObject& o, const QString& k, const QString& p, const QList<Item>&) {
            return readList(table, r, r.reader.array(o, k, p), JsonReader::join(p, k));
        },
        [&table](const QList<Item>& items) { return QJsonValue(writeList(table, items)); });
}

// A record of another table that is there only when `present` says so; it is when the key is and
// the record is whole.
template <typename Record, typename Item>
Field<Record> part(const char* key, Item Record::*member, bool Record::*present, const Table<Item>& table)
{
    const QString name = QLatin1String(key);
    Field<Record> made;
    made.key = key;
    made.read = [=, &table](Reading& reading, const QJsonObject& object, const QString& path, Record& record) {
        const QJsonValue value = object.value(name);
        record.*present = false;
        if (value.isUndefined() || value.isNull())
            return;
        if (!value.isObject())
            reading.reader.fail(JsonReader::join(path, name), QStringLiteral("expected an object; left out"));
        else
            record.*present
                = readWhole(table, reading, value.toObject(), JsonReader::join(path, name), &(record.*member));
    };
    made.write = [=, &table](const Record& record, QJsonObject& object) {
        if (record.*present)
            object.insert(name, writeRecord(table, record.*member));
    };
    return made;
}

} // namespace FieldTable
} // namespace Simulation
} // namespace Zelcor
