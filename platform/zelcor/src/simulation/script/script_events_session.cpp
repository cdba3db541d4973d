// Script events of the session: sign-in, errors, sub-sessions, the network, updates, the password.

#include "simulation/script/script_event_fields.h"
#include "simulation/script/script_events.h"

#include "zelcor/simulation/driver.h"

#include "simulation/data/service_data_json.h"

#include <QJsonArray>
#include <QUrl>

namespace Zelcor {
namespace Simulation {

// Pairs the name of each session event with the code that plays it. plainEvent() serves events
// without fields, which need just a driver method, and flagEvent() those with a single boolean;
// the rest read several fields or translate a name into an enum. As in the other event tables, the
// fields are read before runs() is asked, because the check at load passes a null driver and must
// still see them.
QList<ScriptEventKind> sessionScriptEvents()
{
    return {
        { "failNextSignIn",
            [](ScriptEventFields& f, Driver* driver) {
                SignInError error = SignInError::None;
                const QString name = f.text("error", true);
                // The name is translated only if it could be read, so a missing field is not also
                // reported as an unknown error. The enum is written through the pointer; the None
                // it starts with is just a defined value for the case that the lookup is skipped
                // or fails.
                if (f.ok() && !ServiceDataJson::signInErrorOf(name, &error))
                    f.fail("error", QStringLiteral("unknown sign-in error"));
                if (f.runs(driver))
                    driver->failNextSignIn(error);
            } },
        { "sessionError",
            [](ScriptEventFields& f, Driver* driver) {
                const int code = f.number("error", 0, 1000);
                if (f.runs(driver))
                    driver->raiseSessionError(code);
            } },
        plainEvent("sessionDrop", &Driver::dropSession),
        plainEvent("chatDrop", &Driver::dropChatConnections),
        { "subSessionState",
            [](ScriptEventFields& f, Driver* driver) {
                // The initial Sip is no default for scripts: a name that cannot be translated
                // fails the event, and the value is then not used.
                SubSessionKind kind = SubSessionKind::Sip;
                const QString name = f.text("kind", true);
                if (f.ok() && !ServiceDataJson::subSessionOf(name, &kind))
                    f.fail("kind", QStringLiteral("expected \"SIP\", \"XMPP\" or \"QVI\""));
                const int state = f.number("state", 0, 10);
                if (f.runs(driver))
                    driver->changeSubSessionState(kind, state);
            } },
        flagEvent("reconnecting", "on", &Driver::changeReconnecting),
        flagEvent("forcedSignOut", "fromServer", &Driver::forceSignOut),
        flagEvent("network", "available", &Driver::changeNetworkAvailability),
        { "proxyChallenge",
            [](ScriptEventFields& f, Driver* driver) {
                const QString host = f.text("host", true);
                // Port 0 is refused, as it names no port that a proxy could be reached at.
                const int port = f.number("port", 1, 65535);
                const QString realm = f.text("realm");
                if (f.runs(driver))
                    driver->challengeProxy(host, port, realm);
            } },
        { "updateOffer",
            [](ScriptEventFields& f, Driver* driver) {
                const QString version = f.text("version", true);
                const bool mandatory = f.flag("mandatory");
                const bool automatic = f.flag("automatic");
                // An empty text gives an empty QUrl, so an offer can be made without an address.
                const QUrl url(f.text("url"));
                if (f.runs(driver))
                    driver->offerUpdate(version, mandatory, automatic, url);
            } },
        { "updateChannels",
            [](ScriptEventFields& f, Driver* driver) {
                // Read as raw JSON since the field holds a list; its shape is checked by hand
                // below.
                const QJsonValue field = f.value("channels");
                QStringList channels;
                if (!field.isArray())
                    f.fail("channels", QStringLiteral("expected a list of channel names"));
                // For a value that is not an array, toArray() gives an empty one, so the loop does
                // nothing after the failure above. An empty list in the script is accepted and
                // yields no channels.
                for (const QJsonValue& entry : field.toArray()) {
                    // A blank name counts as wrong, and the first wrong entry ends the loop, so
                    // the same problem is not raised again for later ones.
                    if (!entry.isString() || entry.toString().trimmed().isEmpty()) {
                        f.fail("channels", QStringLiteral("expected a list of channel names"));
                        break;
                    }
                    // Stored without surrounding spaces: " beta " becomes "beta".
                    channels << entry.toString().trimmed();
                }
                const bool allowed = f.flag("automaticUpdate", true);
                if (f.runs(driver))
                    driver->changeUpdateChannels(channels, allowed);
            } },
        { "updateProgress",
            [](ScriptEventFields& f, Driver* driver) {
                const int received = f.number("received", 0, INT_MAX);
                const int total = f.number("total", 0, INT_MAX);
                // Compares two fields, so the problem is filed under neither of them, hence the
                // null name. 100 of 100 passes and 101 of 100 is refused; 0 of 0 is accepted too.
                if (f.ok() && received > total)
                    f.fail(nullptr, QStringLiteral("received exceeds total"));
                if (f.runs(driver))
                    driver->reportUpdateProgress(received, total);
            } },
        flagEvent("updateFailed", "mandatory", &Driver::failUpdateDownload),
        plainEvent("noUpdate", &Driver::reportNoUpdate),
        { "passwordExpiry",
            [](ScriptEventFields& f, Driver* driver) {
                // Negative day counts are accepted as well, down to the same distance as positive
                // ones.
                const int days = f.number("days", -100000, 100000);
                const bool onlyNotify = f.flag("onlyNotify");
                if (f.runs(driver))
                    driver->announcePasswordExpiry(days, onlyNotify);
            } },
        plainEvent("disclaimer", &Driver::requestDisclaimer),
    };
}

} // namespace Simulation
} // namespace Zelcor
