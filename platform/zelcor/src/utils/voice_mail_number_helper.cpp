#include "zelcor/utils/voice_mail_number_helper.h"

namespace Zelcor {
namespace Utils {

VoiceMailNumberHelper::VoiceMailNumberHelper(QObject* parent)
    : QObject(parent)
{ }

void VoiceMailNumberHelper::setVoiceMailEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit voiceMailEnabledChanged(enabled);
}

} // namespace Utils
} // namespace Zelcor
