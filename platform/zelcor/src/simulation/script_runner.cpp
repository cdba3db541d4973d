#include "zelcor/simulation/script_runner.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include "simulation/data/json_reader.h"
#include "simulation/data/service_data_json.h"
#include "simulation/outside_input.h"
#include "simulation/simulation_log.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>

namespace Zelcor {
namespace Simulation {

namespace {
const int ScriptVersion = 1;
const char* const eventNames[] = { "incomingCall", "incomingChat", "roomInvitation", "presence", "busyLamp",
    "configuration", "voicemail", "failNextSignIn", "sessionError", "sessionDrop", "subSessionState", "reconnecting",
    "forcedSignOut", "proxyChallenge", "updateOffer", "updateProgress", "updateFailed", "noUpdate", "passwordExpiry",
    "refuseNextServiceChange", "disclaimer", "network" };
} // namespace

const char* ScriptRunner::environmentVariable()
{
    return "ZELCOR_SIMULATION_SCRIPT";
}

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
    SIMULATION_LOG(Warning) << "Simulation script \"" << source << "\" refused: " << m_Error;
    std::fprintf(stderr, "Simulation script \"%s\" refused: %s\n", qPrintable(source), qPrintable(m_Error));
    std::fflush(stderr);
}

bool ScriptRunner::parse(const QByteArray& content)
{
    m_Events.clear();
    m_Error.clear();
    m_StartAtSignIn = false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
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
            event.at = reader.integer(event.fields, QStringLiteral("at"), path, 0, 0, 24 * 3600 * 1000, true);
            event.name = reader.string(event.fields, QStringLiteral("event"), path, true);
            if (!reader.ok())
                break;
            const bool known = std::any_of(std::begin(eventNames), std::end(eventNames),
                [&event](const char* name) { return event.name == QLatin1String(name); });
            QString error;
            if (!known)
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
    disconnect(m_SignInWatch);
    m_SignInWatch = connect(server, &Server::signedIn, this, [this] {
        disconnect(m_SignInWatch);
        schedule();
    });
}

void ScriptRunner::schedule()
{
    m_Remaining = m_Events.size();
    if (m_Events.isEmpty()) {
        Clock::later(this, 0, [this] { emit finished(); });
        return;
    }
    for (int i = 0; i < m_Events.size(); ++i) {
        const Event event = m_Events.at(i);
        Clock::later(this, Clock::scaled(event.at), [this, event, i] {
            QString error;
            if (!m_Driver || !apply(event, m_Driver, &error))
                SIMULATION_LOG(Warning) << "Simulation script event " << event.path
                                        << " not run: " << (m_Driver ? error : QStringLiteral("no driver"));
            emit eventRun(i, event.name);
            if (--m_Remaining == 0)
                emit finished();
        });
    }
}

// Checks an event's fields and, with a driver, runs it. One function for both, so the check
// and the run can never disagree.
bool ScriptRunner::apply(const Event& event, Driver* driver, QString* error) const
{
    JsonReader reader;
    const QJsonObject& f = event.fields;
    const QString& p = event.path;
    const QString& name = event.name;
    Server* server = m_Driver ? m_Driver->server() : nullptr;
    auto user = [&](const char* key) {
        const QString id = reader.string(f, QLatin1String(key), p, true);
        if (reader.ok() && server && !server->hasDirectoryUser(id))
            reader.fail(JsonReader::join(p, QLatin1String(key)), QStringLiteral("no directory user '%1'").arg(id));
        return id;
    };
    auto account = [&]() {
        const QString id = reader.string(f, QStringLiteral("account"), p, true);
        if (reader.ok() && server && !server->hasAccount(id))
            reader.fail(JsonReader::join(p, QStringLiteral("account")), QStringLiteral("no account '%1'").arg(id));
        return id;
    };
    auto text = [&](const char* key, bool required) { return reader.string(f, QLatin1String(key), p, required); };
    auto flag = [&](const char* key) { return reader.boolean(f, QLatin1String(key), p); };
    auto number = [&](const char* key, int minimum, int maximum) {
        return reader.integer(f, QLatin1String(key), p, 0, minimum, maximum, true);
    };
    auto done = [&]() {
        *error = reader.error();
        return reader.ok();
    };
    const bool run = driver != nullptr;

    if (name == QLatin1String("incomingCall")) {
        const QString from = user("from");
        const bool video = flag("video");
        if (run && reader.ok())
            driver->offerIncomingCall(from, video);
    } else if (name == QLatin1String("incomingChat")) {
        const QString from = user("from");
        const QString message = text("text", true);
        if (run && reader.ok())
            driver->sendChat(from, message);
    } else if (name == QLatin1String("roomInvitation")) {
        const QString to = account();
        const QString room = text("room", true);
        const QString from = user("from");
        const QString reason = text("reason", false);
        if (run && reader.ok())
            driver->inviteToRoom(to, room, from, reason);
    } else if (name == QLatin1String("presence")) {
        const QString id = user("user");
        const int state = number("state", 0, 30);
        const QString status = text("text", false);
        if (run && reader.ok())
            driver->changePresence(id, state, status);
    } else if (name == QLatin1String("busyLamp")) {
        const QString id = user("user");
        const int state = number("state", 1, 5);
        if (run && reader.ok())
            driver->changeBusyLamp(id, state);
    } else if (name == QLatin1String("configuration")) {
        const int id = number("id", 0, INT_MAX);
        const QJsonValue value = f.value(QStringLiteral("value"));
        if (value.isUndefined() || value.isNull() || value.isObject())
            reader.fail(JsonReader::join(p, QStringLiteral("value")), QStringLiteral("expected a value"));
        if (run && reader.ok())
            driver->changeConfiguration(id, value.toVariant());
    } else if (name == QLatin1String("voicemail")) {
        const QString to = account();
        const QString from = user("from");
        const bool video = flag("video");
        if (run && reader.ok())
            driver->leaveVoicemail(to, from, video);
    } else if (name == QLatin1String("failNextSignIn")) {
        SignInError signInError = SignInError::None;
        const QString errorName = text("error", true);
        if (reader.ok() && !ServiceDataJson::signInErrorOf(errorName, &signInError))
            reader.fail(JsonReader::join(p, QStringLiteral("error")), QStringLiteral("unknown sign-in error"));
        if (run && reader.ok())
            driver->failNextSignIn(signInError);
    } else if (name == QLatin1String("sessionError")) {
        const int code = number("error", 0, 1000);
        if (run && reader.ok())
            driver->raiseSessionError(code);
    } else if (name == QLatin1String("sessionDrop")) {
        if (run)
            driver->dropSession();
    } else if (name == QLatin1String("subSessionState")) {
        SubSessionKind kind = SubSessionKind::Sip;
        const QString kindName = text("kind", true);
        if (reader.ok() && !ServiceDataJson::subSessionOf(kindName, &kind))
            reader.fail(
                JsonReader::join(p, QStringLiteral("kind")), QStringLiteral("expected \"SIP\", \"XMPP\" or \"QVI\""));
        const int state = number("state", 0, 10);
        if (run && reader.ok())
            driver->changeSubSessionState(kind, state);
    } else if (name == QLatin1String("reconnecting")) {
        const bool on = flag("on");
        if (run && reader.ok())
            driver->changeReconnecting(on);
    } else if (name == QLatin1String("forcedSignOut")) {
        const bool fromServer = flag("fromServer");
        if (run && reader.ok())
            driver->forceSignOut(fromServer);
    } else if (name == QLatin1String("proxyChallenge")) {
        const QString host = text("host", true);
        const int port = number("port", 1, 65535);
        const QString realm = text("realm", false);
        if (run && reader.ok())
            driver->challengeProxy(host, port, realm);
    } else if (name == QLatin1String("updateOffer")) {
        const QString version = text("version", true);
        const bool mandatory = flag("mandatory");
        const bool automatic = flag("automatic");
        const QUrl url(text("url", false));
        if (run && reader.ok())
            driver->offerUpdate(version, mandatory, automatic, url);
    } else if (name == QLatin1String("updateProgress")) {
        const int received = number("received", 0, INT_MAX);
        const int total = number("total", 0, INT_MAX);
        if (reader.ok() && received > total)
            reader.fail(p, QStringLiteral("received exceeds total"));
        if (run && reader.ok())
            driver->reportUpdateProgress(received, total);
    } else if (name == QLatin1String("updateFailed")) {
        const bool mandatory = flag("mandatory");
        if (run && reader.ok())
            driver->failUpdateDownload(mandatory);
    } else if (name == QLatin1String("noUpdate")) {
        if (run)
            driver->reportNoUpdate();
    } else if (name == QLatin1String("passwordExpiry")) {
        const int days = number("days", -100000, 100000);
        const bool onlyNotify = flag("onlyNotify");
        if (run && reader.ok())
            driver->announcePasswordExpiry(days, onlyNotify);
    } else if (name == QLatin1String("disclaimer")) {
        if (run)
            driver->requestDisclaimer();
    } else if (name == QLatin1String("network")) {
        const bool available = flag("available");
        if (run && reader.ok())
            driver->changeNetworkAvailability(available);
    } else if (name == QLatin1String("refuseNextServiceChange")) {
        QString serviceName;
        if (!ServiceDataJson::refusableServiceOf(f.value(QStringLiteral("service")), &serviceName))
            reader.fail(JsonReader::join(p, QStringLiteral("service")), ServiceDataJson::refusableServices());
        const int code = number("code", INT_MIN, INT_MAX);
        const QString message = text("text", false);
        if (run && reader.ok())
            driver->refuseNextServiceChange(serviceName, code, message);
    }
    return done();
}

} // namespace Simulation
} // namespace Zelcor
