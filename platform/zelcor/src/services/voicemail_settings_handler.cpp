/*
 * Keeps the account's voicemail settings as a map and reports a changed entry through the notify
 * signal of the property with the same name. Reads and changes are recorded at once and carried
 * out after the clock's delay. The map is replaced only by what the server returns, so a refused
 * value never enters it.
 */
#include "zelcor/services/voicemail_settings_handler.h"

#include "services/call_service_request.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QMetaProperty>

namespace Zelcor {
namespace Services {

VoicemailSettingsHandler::VoicemailSettingsHandler(Simulation::Server* server, const QString& account, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
{ }

void VoicemailSettingsHandler::fetchSettings()
{
    if (!m_Server)
        return;
    m_Server->recorder()->record(QStringLiteral("voicemail settings fetched"));
    startRequest();
    Simulation::Clock::later(this, [this] {
        if (m_Server)
            applySettings(m_Server->callServices().voicemailSettings(m_Account));
        // Runs even when the server has gone, or the request would stay open.
        finishRequest();
    });
}

void VoicemailSettingsHandler::change(const QString& key, const QVariant& value)
{
    if (!m_Server)
        return;
    // These two hold phone numbers and are checked before anything is recorded or sent: "12 34" is
    // refused here, an empty text passes.
    if (key == QLatin1String("transferPhoneNumber") || key == QLatin1String("greetingOnlyForwardNumber")) {
        if (!isDiallableNumber(value.toString())) {
            setError(ServerRefusalErrorKind, BadRequestCode, notDiallableText());
            // Sends the kept value again, so an editor showing the refused input can return to it.
            announce(key);
            return;
        }
    }
    m_Server->recorder()->record(QStringLiteral("voicemail settings changed"), { { key, value } });
    startRequest();
    Simulation::Clock::later(this, [this, key, value] {
        if (m_Server) {
            const Simulation::ChangeResult result
                = m_Server->callServices().changeVoicemailSettings(m_Account, { { key, value } });
            if (result.accepted) {
                setError(0, 0, QString());
                applySettings(m_Server->callServices().voicemailSettings(m_Account));
            } else {
                setError(ServerRefusalErrorKind, result.code, result.text);
                announce(key);
            }
        }
        finishRequest();
    });
}

void VoicemailSettingsHandler::applySettings(const QVariantMap& settings)
{
    const QVariantMap before = m_Settings;
    // The whole map is replaced before the first signal, so a receiver reading another setting
    // does not see an old value.
    m_Settings = settings;
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        if (before.value(it.key()) != it.value())
            announce(it.key());
    }
}

void VoicemailSettingsHandler::announce(const QString& key)
{
    const QMetaObject* meta = metaObject();
    const int index = meta->indexOfProperty(key.toLatin1().constData());
    // A key without a property of that name stays in the map but has no signal to send.
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    QVariant value = m_Settings.value(key);
    // The argument must have the property's own type for the call to match the signal. A missing
    // or unconvertible value is replaced by that type's default, so a missing bool is announced as
    // false.
    if (!value.convert(property.userType()))
        value = QVariant(property.userType(), nullptr);
    // The direct call finishes before `value` goes out of scope, which matters because the
    // argument only points to its data.
    property.notifySignal().invoke(this, Qt::DirectConnection, QGenericArgument(value.typeName(), value.constData()));
}

void VoicemailSettingsHandler::startRequest()
{
    if (m_Requests.start())
        emit doneChanged(false);
}

void VoicemailSettingsHandler::finishRequest()
{
    if (m_Requests.finish())
        emit doneChanged(true);
}

void VoicemailSettingsHandler::setError(int kind, int code, const QString& text)
{
    if (m_Requests.setError(kind, code, text))
        emit errorChanged(kind, code, text);
}

} // namespace Services
} // namespace Zelcor
