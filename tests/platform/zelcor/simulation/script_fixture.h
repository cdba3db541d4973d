#pragma once
// Simulation scripts for the script-runner tests. They live here, not in the test file, because
// moc cannot read some raw string literals.

#include <QByteArray>
#include <QList>
#include <QString>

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

} // namespace Fixture
