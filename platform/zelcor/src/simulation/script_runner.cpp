/*
 * Plays a timed script of events against the simulation. A script is read and checked as a whole,
 * each event being tried without a driver, and is then kept sorted by time. start() hands the
 * events to the clock at once or after the next sign-in, and each one goes through the same
 * apply() again, now with the driver. A script has to be loaded before start(), since scheduling
 * works on the events held at that moment; an empty runner just reports that it has finished.
 */
#include "zelcor/simulation/script_runner.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include "simulation/data/json_reader.h"
#include "simulation/outside_input.h"
#include "simulation/script/script_event_fields.h"
#include "simulation/script/script_events.h"
#include "simulation/simulation_log.h"
#include "utils/json_parse.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>

namespace Zelcor {
namespace Simulation {

namespace {
// The version in a script must equal this exactly; older and newer numbers are both refused.
const int ScriptVersion = 1;
} // namespace

const char* ScriptRunner::environmentVariable()
{
    return "ZELCOR_SIMULATION_SCRIPT";
}

// Returns a runner that has already been started, or null if the variable gives no path or the
// script is refused. The caller therefore has no chance to connect to its signals before start().
ScriptRunner* ScriptRunner::startFromEnvironment(Driver* driver, QObject* parent)
{
    const QString path = pathFromEnvironment(environmentVariable());
    if (path.isEmpty())
        return nullptr;
    auto* runner = new ScriptRunner(driver, parent);
    if (!runner->loadFile(path)) {
        delete runner;
        return nullptr;
    }
    runner->start();
    return runner;
}

ScriptRunner::ScriptRunner(Driver* driver, QObject* parent)
    : QObject(parent)
    , m_Driver(driver)
{ }

bool ScriptRunner::loadFile(const QString& path)
{
    QByteArray content;
    if (!readSimulationFile(path, MaxFileBytes, &content, &m_Error)) {
        // parse() is not reached when the file cannot be read, so events of an earlier script are
        // dropped here; a refused load leaves nothing to run.
        m_Events.clear();
        reportRefusal(path);
        return false;
    }
    return load(content, path);
}

bool ScriptRunner::load(const QByteArray& content, const QString& source)
{
    if (parse(content))
        return true;
    reportRefusal(source);
    return false;
}

// Whoever starts a demo script watches the terminal rather than the log file.
void ScriptRunner::reportRefusal(const QString& source) const
{
    SIMULATION_LOG_WARNING << "Simulation script \"" << source << "\" refused: " << m_Error;
    std::fprintf(stderr, "Simulation script \"%s\" refused: %s\n", qPrintable(source), qPrintable(m_Error));
    std::fflush(stderr);
}

// Fills a local list and moves it into m_Events only when the whole script has passed, so one bad
// event refuses the script and none of its events run.
bool ScriptRunner::parse(const QByteArray& content)
{
    m_Events.clear();
    m_Error.clear();
    m_StartAtSignIn = false;
    QJsonParseError parseError;
    const QJsonDocument document = Utils::parseJson(content, &parseError);
    JsonReader reader;
    QList<Event> events;
    if (parseError.error != QJsonParseError::NoError) {
        reader.fail(QString(),
            QStringLiteral("not JSON (%1 at offset %2)").arg(parseError.errorString()).arg(parseError.offset));
    } else if (!document.isObject()) {
        reader.fail(QString(), QStringLiteral("expected a JSON object at the top"));
    } else {
        const QJsonObject root = document.object();
        const int version = reader.integer(root, QStringLiteral("version"), QString(), 0, INT_MIN, INT_MAX, true);
        if (reader.ok() && version != ScriptVersion)
            reader.fail(
                QStringLiteral("version"), QStringLiteral("expected %1, found %2").arg(ScriptVersion).arg(version));
        const QString startAt = reader.string(root, QStringLiteral("start"), QString(), false, QStringLiteral("now"));
        if (startAt != QLatin1String("now") && startAt != QLatin1String("signIn"))
            reader.fail(QStringLiteral("start"), QStringLiteral("expected \"now\" or \"signIn\""));
        m_StartAtSignIn = startAt == QLatin1String("signIn");
        const QJsonArray list = reader.array(root, QStringLiteral("events"), QString(), true);
        for (int i = 0; i < list.size() && reader.ok(); ++i) {
            const QString path = JsonReader::index(QStringLiteral("events"), i);
            Event event;
            event.fields = reader.element(list, i, QStringLiteral("events"));
            event.path = path;
            // Times run from 0 to 86,400,000, which is one day in milliseconds.
            event.at = reader.integer(event.fields, QStringLiteral("at"), path, 0, 0, 24 * 3600 * 1000, true);
            event.name = reader.string(event.fields, QStringLiteral("event"), path, true);
            if (!reader.ok())
                break;
            QString error;
            // The name must be checked before apply(), which uses the result of findScriptEvent()
            // without testing it.
            if (!findScriptEvent(event.name))
                reader.fail(JsonReader::join(path, QStringLiteral("event")),
                    QStringLiteral("unknown event '%1'").arg(event.name));
            else if (!apply(event, nullptr, &error))
                reader.fail(QString(), error);
            events.append(event);
        }
    }
    if (!reader.ok()) {
        m_Error = reader.error();
        return false;
    }
    // A stable sort keeps the order of the file for events at the same time: times 500, 0, 500
    // become the second, first and third event. Each keeps the path it had in the file, so
    // messages still point at the right place.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
    m_Events = events;
    return true;
}

void ScriptRunner::start()
{
    Server* server = m_Driver ? m_Driver->server() : nullptr;
    if (!m_StartAtSignIn || !server) {
        schedule();
        return;
    }
    // Drops a watch left by an earlier start(), so that one sign-in does not schedule the script
    // twice.
    disconnect(m_SignInWatch);
    m_SignInWatch = connect(&server->accounts(), &Accounts::signedIn, this, [this] {
        // Only the first sign-in counts; signing out and in again does not replay the script.
        disconnect(m_SignInWatch);
        schedule();
    });
}

void ScriptRunner::schedule()
{
    m_Remaining = m_Events.size();
    if (m_Events.isEmpty()) {
        // Goes through the clock instead of being emitted directly, because a caller of
        // startFromEnvironment() can connect only after this has run.
        Clock::later(this, 0, [this] { emit finished(); });
        return;
    }
    for (int i = 0; i < m_Events.size(); ++i) {
        // The copy is captured by value, so loading another script later does not change an event
        // already scheduled.
        const Event event = m_Events.at(i);
        Clock::later(this, Clock::scaled(event.at), [this, event, i] {
            QString error;
            // The check is made again because the simulation may have changed since load. An event
            // that fails now is logged and the others still run.
            if (!m_Driver || !apply(event, m_Driver, &error))
                SIMULATION_LOG_WARNING << "Simulation script event " << event.path
                                       << " not run: " << (m_Driver ? error : QStringLiteral("no driver"));
            // The index is the position after sorting, not the one in the file. The signal is sent
            // for a failed event as well, and such an event counts towards finished().
            emit eventRun(i, event.name);
            if (--m_Remaining == 0)
                emit finished();
        });
    }
}

// Checks an event's fields and, with a driver, runs it (see script_events.h).
bool ScriptRunner::apply(const Event& event, Driver* driver, QString* error) const
{
    // The server comes from m_Driver and not from the driver argument, so checks that need it also
    // work in the trial at load.
    ScriptEventFields fields(event.fields, event.path, m_Driver ? m_Driver->server() : nullptr);
    findScriptEvent(event.name)->play(fields, driver);
    *error = fields.error();
    return fields.ok();
}

} // namespace Simulation
} // namespace Zelcor
