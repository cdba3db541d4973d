/*
 * Reads typed fields out of one event's JSON object and notes each problem in a shared JsonReader
 * under the field's path. Readers return a value even after a problem, so the caller reads all
 * fields first and then asks ok() or runs() before using them. Names are looked up on the server
 * only while no problem has been noted, which keeps one mistake from causing further complaints.
 */
#include "simulation/script/script_event_fields.h"

#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QJsonArray>

namespace Zelcor {
namespace Simulation {

ScriptEventFields::ScriptEventFields(const QJsonObject& fields, const QString& path, const Server* server)
    : m_Fields(fields)
    , m_Path(path)
    , m_Server(server)
{ }

QString ScriptEventFields::pathOf(const char* key) const
{
    return key ? JsonReader::join(m_Path, QLatin1String(key)) : m_Path;
}

void ScriptEventFields::fail(const char* key, const QString& what)
{
    m_Reader.fail(pathOf(key), what);
}

QString ScriptEventFields::user(const char* key)
{
    const QString id = text(key, true);
    if (ok() && m_Server && !m_Server->directory().contains(id))
        fail(key, QStringLiteral("no directory user '%1'").arg(id));
    return id;
}

QString ScriptEventFields::optionalUser(const char* key)
{
    return m_Fields.contains(QLatin1String(key)) ? user(key) : QString();
}

QStringList ScriptEventFields::users(const char* key)
{
    // Only a missing field counts as left out. A JSON null is not an array and is noted as a
    // problem.
    const QJsonValue field = value(key);
    if (field.isUndefined())
        return {};
    if (!field.isArray()) {
        fail(key, QStringLiteral("expected a list of directory users"));
        return {};
    }
    QStringList ids;
    for (const QJsonValue& entry : field.toArray()) {
        if (!entry.isString() || entry.toString().isEmpty()) {
            fail(key, QStringLiteral("expected a list of directory users"));
            return {};
        }
        // One unknown id empties the whole result, so a caller never gets part of a list.
        if (m_Server && !m_Server->directory().contains(entry.toString())) {
            fail(key, QStringLiteral("no directory user '%1'").arg(entry.toString()));
            return {};
        }
        ids << entry.toString();
    }
    return ids;
}

QString ScriptEventFields::account()
{
    const QString id = text("account", true);
    if (ok() && m_Server && !m_Server->accounts().contains(id))
        fail("account", QStringLiteral("no account '%1'").arg(id));
    return id;
}

QString ScriptEventFields::room(const QString& account)
{
    // The account must have been read before: if it was unknown, ok() is false already and no room
    // is looked up in it.
    const QString id = text("room", true);
    if (ok() && m_Server && m_Server->rooms().room(account, id).id.isEmpty())
        fail("room", QStringLiteral("no room '%1' of account '%2'").arg(id, account));
    return id;
}

int ScriptEventFields::contact(const QString& account)
{
    // Contact ids start at 1, which leaves 0 to stand for a contact that was not found.
    const int id = number("contact", 1, INT_MAX);
    if (ok() && m_Server && m_Server->contacts().contact(account, id).id == 0)
        fail("contact", QStringLiteral("no contact %1 of account '%2'").arg(id).arg(account));
    return id;
}

QString ScriptEventFields::text(const char* key, bool required)
{
    return m_Reader.string(m_Fields, QLatin1String(key), m_Path, required);
}

bool ScriptEventFields::flag(const char* key, bool fallback)
{
    return m_Reader.boolean(m_Fields, QLatin1String(key), m_Path, fallback);
}

int ScriptEventFields::number(const char* key, int minimum, int maximum)
{
    return m_Reader.integer(m_Fields, QLatin1String(key), m_Path, 0, minimum, maximum, true);
}

int ScriptEventFields::choice(const char* key, const QStringList& names)
{
    const QString name = text(key, true);
    // An unknown name gives -1, so the result may serve as an array index or enum value only after
    // runs() has said yes.
    const int index = names.indexOf(name);
    if (ok() && index < 0)
        fail(key, QStringLiteral("expected one of \"%1\"").arg(names.join(QStringLiteral("\", \""))));
    return index;
}

int ScriptEventFields::openCall(const Driver* driver, const QString& userId)
{
    // The driver is used without a null check; call this only once runs() is true.
    const int id = driver->callWith(userId);
    if (id == 0)
        fail("call", QStringLiteral("no open call with '%1'").arg(userId));
    return id;
}

} // namespace Simulation
} // namespace Zelcor
