#include "service_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace Fixture {

QJsonObject minimalData()
{
    const QByteArray text = R"({
        "version": 1,
        "server": { "name": "Test service", "domain": "test.local" },
        "directory": [
            { "id": "ann", "displayName": "Ann Example", "workPhone": "+100", "jid": "ann@test.local" },
            { "id": "bob", "displayName": "Bob Example", "workPhone": "+200", "presence": 2 },
            { "id": "cy", "displayName": "Cy Example", "extension": "300" }
        ],
        "accounts": [
            { "userName": "ann", "password": "Ann-Pass-4711", "displayName": "Ann Example", "directoryId": "ann" },
            { "userName": "bob", "password": "Bob-Pass-0815", "displayName": "Bob Example", "directoryId": "bob",
              "signInError": "deviceNotRegistered" }
        ],
        "accountData": {
            "ann": {
                "groups": [ { "id": 1, "name": "Friends" } ],
                "contacts": [ { "id": 1, "directoryId": "bob", "groups": [1] },
                              { "id": 2, "displayName": "Plumber", "workPhone": "+999" } ],
                "voicemail": [ { "id": 1, "from": "bob", "time": "2026-01-02T10:00:00Z" } ],
                "rooms": [ { "id": "ann-room@conference.test.local", "name": "Ann's room", "owner": "ann" },
                           { "id": "bob-room@conference.test.local", "name": "Bob's room", "owner": "bob",
                             "members": ["ann"] } ],
                "callServices": [ { "type": 2, "active": false }, { "type": 6, "active": false } ]
            }
        },
        "configuration": { "0": false, "100": "talk-first", "193": [".exe"] },
        "subSessions": [ "SIP", "XMPP" ],
        "features": { "busyLamps": true },
        "behaviour": { "echoContact": "cy",
                       "refusedChanges": [ { "service": 6, "code": 110649, "text": "Locked" } ] }
    })";
    return QJsonDocument::fromJson(text).object();
}

QByteArray toJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}

QString writeFile(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

} // namespace Fixture
