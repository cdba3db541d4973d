#include "script_fixture.h"

namespace Fixture {

QByteArray timedScript()
{
    return R"({ "version": 1, "events": [
        { "at": 300, "event": "updateProgress", "received": 50, "total": 100 },
        { "at": 200, "event": "updateOffer", "version": "23.1.0", "mandatory": true, "url": "https://x.test/u" },
        { "at": 0, "event": "incomingChat", "from": "bob", "text": "first" },
        { "at": 0, "event": "presence", "user": "cy", "state": 7 },
        { "at": 100, "event": "configuration", "id": 5, "value": "api" },
        { "at": 100, "event": "subSessionState", "kind": "SIP", "state": 3 },
        { "at": 400, "event": "passwordExpiry", "days": 2, "onlyNotify": true },
        { "at": 500, "event": "sessionDrop" }
    ] })";
}

QByteArray callScript()
{
    return R"({ "version": 1, "events": [ { "at": 0, "event": "incomingCall", "from": "cy" } ] })";
}

QList<BadScript> badScripts()
{
    return {
        { "not JSON", "{ \"version\": ", "not JSON" },
        { "no version", R"({ "events": [] })", "version: missing" },
        { "wrong version", R"({ "version": 2, "events": [] })", "version: expected 1, found 2" },
        { "no events", R"({ "version": 1 })", "events: missing section" },
        { "unknown start", R"({ "version": 1, "start": "later", "events": [] })", "start: expected \"now\" or" },
        { "unknown event", R"({ "version": 1, "events": [ { "at": 0, "event": "explode" } ] })",
            "events[0].event: unknown event 'explode'" },
        { "negative time", R"({ "version": 1, "events": [ { "at": -5, "event": "noUpdate" } ] })",
            "events[0].at: expected a whole number" },
        { "missing field",
            R"({ "version": 1, "events": [ { "at": 0, "event": "noUpdate" },
                                           { "at": 0, "event": "incomingChat", "from": "bob" } ] })",
            "events[1].text: missing" },
        { "unknown user", R"({ "version": 1, "events": [ { "at": 0, "event": "incomingCall", "from": "nobody" } ] })",
            "events[0].from: no directory user 'nobody'" },
        { "unknown sub-session",
            R"({ "version": 1, "events": [ { "at": 0, "event": "subSessionState", "kind": "FAX", "state": 3 } ] })",
            "events[0].kind: expected" },
        { "field of wrong type",
            R"({ "version": 1, "events": [ { "at": 0, "event": "forcedSignOut", "fromServer": "yes" } ] })",
            "events[0].fromServer: expected true or false" },
    };
}

} // namespace Fixture
