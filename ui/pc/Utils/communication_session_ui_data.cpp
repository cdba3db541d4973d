/*
 * Holds whether the session's call is active and judges from it whether closing needs a question.
 */
#include "Utils/communication_session_ui_data.h"

#include "zelcor/setting/settings.h"

namespace Utils {

CommunicationSessionUiData::CommunicationSessionUiData(QObject* parent)
    : QObject(parent)
{ }

void CommunicationSessionUiData::setCallActive(bool active)
{
    if (m_CallActive == active)
        return;
    m_CallActive = active;
    emit callActiveChanged(active);
}

bool CommunicationSessionUiData::canCloseWithoutConfirmation() const
{
    const Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    // Read anew on each call, so a changed setting counts at the next close; without a stored
    // value, confirmation is on.
    if (!userSettings.value(Zelcor::Setting::Keys::ConfirmCloseActiveSession, true).toBool())
        return true;
    return !m_CallActive;
}

} // namespace Utils
