// Script events of the directory and the account's data: presence, busy lamps, contacts, searches,
// voicemail, the configuration and the server's answers to changes.

#include "simulation/script/script_event_fields.h"
#include "simulation/script/script_events.h"

#include "zelcor/simulation/driver.h"

#include "simulation/data/service_data_json.h"

namespace Zelcor {
namespace Simulation {

// Pairs the name of each directory event with the code that plays it. The script runner plays an
// entry first at load with a null driver, to find wrong fields before anything starts, and again
// at the event's time with the real one. So an entry reads its fields first and touches the driver
// only once runs() agrees; a field read inside that branch would go unchecked at load.
QList<ScriptEventKind> directoryScriptEvents()
{
    return {
        { "presence",
            [](ScriptEventFields& f, Driver* driver) {
                const QString user = f.user("user");
                const int state = f.number("state", 0, 30);
                const QString text = f.text("text");
                if (f.runs(driver))
                    driver->changePresence(user, state, text);
            } },
        { "presenceRequest",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                const QString from = f.user("from");
                if (f.runs(driver))
                    driver->requestPresence(account, from);
            } },
        { "busyLamp",
            [](ScriptEventFields& f, Driver* driver) {
                const QString user = f.user("user");
                const int state = f.number("state", 1, 5);
                if (f.runs(driver))
                    driver->changeBusyLamp(user, state);
            } },
        { "busyLampCall",
            [](ScriptEventFields& f, Driver* driver) {
                const QString user = f.user("user");
                const int state = f.number("state", 1, 5);
                const QString caller = f.text("caller");
                if (f.runs(driver))
                    driver->changeBusyLampCall(user, state, caller);
            } },
        { "contactRenamed",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                // The contact is looked up with the account just read, so the account has to be
                // read first.
                const int contact = f.contact(account);
                const QString name = f.text("name", true);
                if (f.runs(driver))
                    driver->renameContact(account, contact, name);
            } },
        { "contactRemoved",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                const int contact = f.contact(account);
                if (f.runs(driver))
                    driver->removeContact(account, contact);
            } },
        { "failNextDirectorySearch",
            [](ScriptEventFields& f, Driver* driver) {
                const int type = f.number("type", 1, 7);
                // The range above still lets 3, 4 and 5 through, which are no search types here. A
                // type of 4 passes number() and is refused by this test; a type of 9 has already
                // failed there, and ok() keeps this second message from being raised for it.
                if (f.ok() && type != 1 && type != 2 && type != 6 && type != 7)
                    f.fail("type", QStringLiteral("expected 1, 2, 6 or 7"));
                const int code = f.number("code", INT_MIN, INT_MAX);
                const QString text = f.text("text");
                if (f.runs(driver))
                    driver->failDirectorySearch(type, code, text);
            } },
        { "voicemail",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                const QString from = f.user("from");
                const bool video = f.flag("video");
                if (f.runs(driver))
                    driver->leaveVoicemail(account, from, video);
            } },
        { "voicemailsHeard",
            [](ScriptEventFields& f, Driver* driver) {
                const QString account = f.account();
                if (f.runs(driver))
                    driver->hearVoicemails(account);
            } },
        { "configuration",
            [](ScriptEventFields& f, Driver* driver) {
                const int id = f.number("id", 0, INT_MAX);
                // Taken as raw JSON because the type depends on the setting: a text, a number, a
                // boolean or a list will do.
                const QJsonValue value = f.value("value");
                // A missing field reads as undefined and is refused like an explicit null or an
                // object. What passes goes to the driver as the QVariant that Qt makes of the JSON
                // value, so a list arrives as a QVariantList.
                if (value.isUndefined() || value.isNull() || value.isObject())
                    f.fail("value", QStringLiteral("expected a value"));
                if (f.runs(driver))
                    driver->changeConfiguration(id, value.toVariant());
            } },
        { "refuseNextServiceChange",
            [](ScriptEventFields& f, Driver* driver) {
                QString service;
                // The lookup writes the service through the pointer and reports by its result
                // whether the field named one. The failure text is the list of accepted services,
                // kept beside the lookup so that the two can change together.
                if (!ServiceDataJson::refusableServiceOf(f.value("service"), &service))
                    f.fail("service", ServiceDataJson::refusableServices());
                // The full int range is open, so a script can use negative codes as well.
                const int code = f.number("code", INT_MIN, INT_MAX);
                const QString text = f.text("text");
                if (f.runs(driver))
                    driver->refuseNextServiceChange(service, code, text);
            } },
    };
}

} // namespace Simulation
} // namespace Zelcor
