#pragma once
// Reads the fields of one script event, noting what is wrong with its path
// ("events[3].from: no directory user 'nobody'"). With a server, the users, accounts, rooms and
// contacts an event names are checked against it; without one they are taken as they are.

#include "simulation/data/json_reader.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace Zelcor {
namespace Simulation {

class Driver;
class Server;

class ScriptEventFields
{
public:
    ScriptEventFields(const QJsonObject& fields, const QString& path, const Server* server);

    // Required ids, checked against the server.
    QString user(const char* key);
    QString account();
    // A room of `account` ("room").
    QString room(const QString& account);
    // A contact id of `account` ("contact").
    int contact(const QString& account);
    // A user the event may leave out (empty then), checked when given.
    QString optionalUser(const char* key);
    // A list of directory ids, every one known; an empty list when the field is left out.
    QStringList users(const char* key);

    QString text(const char* key, bool required = false);
    bool flag(const char* key, bool fallback = false);
    int number(const char* key, int minimum, int maximum);
    // The index of the name the field holds in `names`; -1 (with a problem noted) for another.
    int choice(const char* key, const QStringList& names);
    QJsonValue value(const char* key) const { return m_Fields.value(QLatin1String(key)); }
    // Notes a problem with a field; a null key: with the event itself.
    void fail(const char* key, const QString& what);

    // The newest call open on the client with the user named by the "call" field; 0 (with a
    // problem noted) when there is none.
    int openCall(const Driver* driver, const QString& userId);

    // The server names are checked against; null when they are not.
    const Server* server() const { return m_Server; }
    bool ok() const { return m_Reader.ok(); }
    QString error() const { return m_Reader.error(); }
    // Whether the event runs now: a driver is given (not only a check) and nothing is wrong.
    bool runs(const Driver* driver) const { return driver && ok(); }

private:
    QString pathOf(const char* key) const;

    JsonReader m_Reader;
    QJsonObject m_Fields;
    QString m_Path;
    const Server* m_Server;
};

} // namespace Simulation
} // namespace Zelcor
