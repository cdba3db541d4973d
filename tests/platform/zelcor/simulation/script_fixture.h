#pragma once
// Simulation scripts for the script-runner tests. They live here, not in the test file, because
// moc cannot read some raw string literals.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Fixture {

struct BadScript
{
    const char* name;
    QByteArray script;
    QString expected; // start of the error
};

// Eight events over the fixture's users, listed out of time order.
QByteArray timedScript();
// One incoming call from "cy" at once.
QByteArray callScript();
QList<BadScript> badScripts();

// One kind of event played over a signed-in session of the built-in data's "demo" account.
struct EventCase
{
    const char* name;
    QString placeTo; // a call the client places first, when not empty
    QByteArray events; // the script's events, at 0
    QStringList pushes; // what the driver and the server pushed; {call}: the newest call's id
    int callState; // of the newest call afterwards; -1: no call
};
QList<EventCase> eventCases();
// A chat, typing, a file offer and a room message from alice.martin to the demo account.
QByteArray chatScript();
// Calls named by their remote user: calls from alice.martin, bruno.keller and alice.martin again,
// then the far end of alice.martin's calls hangs up three times.
QByteArray namedCallScript();

} // namespace Fixture
