// CommunicationsWindowManager: the voicemail entry, a contact for the voicemail number whose call
// actions the voicemail buttons and add-ins trigger.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Providers/provider_factory.h"
#include "Utils/address_contact.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/voice_mail_number_helper.h"

namespace Utils {

using Zelcor::Actions::Action;

void CommunicationsWindowManager::initMWI()
{
    if (m_VoiceMailContact)
        return;
    Zelcor::Utils::VoiceMailNumberHelper* helper = m_Session ? m_Session->getVoiceMailNumberHelper() : nullptr;
    if (!helper)
        return;
    disconnect(helper, nullptr, this, nullptr);
    const QString number = helper->getVoiceMailNumber();
    if (number.isEmpty()) {
        // Built when the number arrives.
        CHECKED_CONNECT(helper, &Zelcor::Utils::VoiceMailNumberHelper::voiceMailNumberChanged, this,
            &CommunicationsWindowManager::initMWI);
        return;
    }
    if (!m_ProvidersFactory)
        return;
    m_VoiceMailContact = createAddressContact(m_Session->contactsManager(), number);
    m_VoiceMailActionsProvider = createCallActionsProvider(m_ProvidersFactory, this, m_VoiceMailContact.data());
    emit voiceMailContactChanged(m_VoiceMailContact.data());
}

void CommunicationsWindowManager::checkVoiceMails()
{
    if (!m_VoiceMailActionsProvider)
        return;
    // Without calls in the program the user's phone calls the voicemail.
    if (!configFlag(Zelcor::Configuration::Ids::AudioCallsEnabled)) {
        m_VoiceMailActionsProvider->triggerAction(Action::QviCall);
        return;
    }
    triggerVideoOrAudioCall(m_VoiceMailActionsProvider);
}

} // namespace Utils
