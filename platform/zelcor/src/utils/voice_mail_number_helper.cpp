/*
 * Keeps the voicemail number and whether voicemail is on, both read from the configuration. A
 * change to either of the two settings reads both again, and signals go out only for what differs.
 */
#include "zelcor/utils/voice_mail_number_helper.h"

#include "zelcor/configuration/config.h"

namespace Zelcor {
namespace Utils {

namespace Ids = Configuration::Ids;

VoiceMailNumberHelper::VoiceMailNumberHelper(QObject* parent)
    : QObject(parent)
{ }

VoiceMailNumberHelper::VoiceMailNumberHelper(const Configuration::Config* config, QObject* parent)
    : QObject(parent)
    , m_Config(config)
{
    // readConfiguration() needs a configuration, so without one it is neither connected nor
    // called.
    if (!config)
        return;
    connect(config, &Configuration::Config::valueChanged, this, [this](int id) {
        if (id == Ids::VoicemailNumber || id == Ids::VisualVoicemailEnabled)
            readConfiguration();
    });
    readConfiguration();
}

void VoiceMailNumberHelper::setVoiceMailEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit voiceMailEnabledChanged(enabled);
}

void VoiceMailNumberHelper::readConfiguration()
{
    const QString number = m_Config->value(Ids::VoicemailNumber).toString().trimmed();
    if (number != m_Number) {
        m_Number = number;
        emit voiceMailNumberChanged();
    }
    // Either a number or visual voicemail is enough. The number is stored first, so whoever hears
    // that voicemail was switched on already finds the new one.
    setVoiceMailEnabled(!m_Number.isEmpty() || m_Config->value(Ids::VisualVoicemailEnabled).toBool());
}

} // namespace Utils
} // namespace Zelcor
