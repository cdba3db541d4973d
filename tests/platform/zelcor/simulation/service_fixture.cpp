/*
 * Supplies the simulated-service tests with input: one JSON text, the helpers that turn it into an
 * object, bytes or loaded data, and files on disk. A test usually takes the object, alters it,
 * turns it back to bytes and hands these to the loader or to writeFile(). The bad files are made
 * apart from this, straight through the file system. No state is kept between calls.
 */
#include "service_fixture.h"

#include "zelcor/simulation/data_loader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/stat.h>

namespace Fixture {

// Returned by value, so a test may change its object without touching another's. Tests count these
// entries and name them by position, such as accounts[1] for bob or rooms[1] for his room, so
// their number and order matter.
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

Zelcor::Simulation::ServiceData minimalServiceData()
{
    Zelcor::Simulation::ServiceData data;
    QString error;
    // Goes through the same parser as a real file. qFatal() ends the process, so no test goes on
    // with half-filled data.
    if (!Zelcor::Simulation::DataLoader::parse(toJson(minimalData()), &data, &error))
        qFatal("fixture refused: %s", qPrintable(error));
    return data;
}

QByteArray toJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}

QString writeFile(const QString& folder, const QString& name, const QByteArray& content)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    // Truncate replaces what an earlier row of a data-driven test left under the same name.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

const char* nameOf(BadFile kind)
{
    switch (kind) {
    case BadFile::DeviceZero:
        return "/dev/zero";
    case BadFile::Fifo:
        return "named pipe";
    case BadFile::Directory:
        return "folder";
    case BadFile::Oversized:
        return "oversized file";
    }
    return "";
}

bool makeBadFile(BadFile kind, const QString& path, qint64 limit)
{
    switch (kind) {
    case BadFile::DeviceZero:
        // The target comes first and the link's own place second.
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case BadFile::Fifo:
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case BadFile::Directory:
        return QDir().mkpath(path);
    case BadFile::Oversized: {
        QFile file(path);
        // resize() extends the file without writing its bytes. With a limit of 1024 it gets 1025
        // bytes, the smallest size above the limit.
        return file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
    }
    }
    return false;
}

} // namespace Fixture
