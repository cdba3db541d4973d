/*
 * Loads the picture choice from the user's settings once and writes each change straight back
 * before announcing it.
 */
#include "Providers/profile_picture_helper.h"

#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

namespace Providers {

ProfilePictureHelper::ProfilePictureHelper(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{
    // An unset choice counts as true, and since the setter does the loading, that default is
    // stored at once.
    const Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    setShowProfilePictures(userSettings.value(Zelcor::Setting::Keys::ShowProfilePictures, true).toBool());
}

void ProfilePictureHelper::setShowProfilePictures(bool show)
{
    m_ShowProfilePictures = show;
    Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    userSettings.setValue(Zelcor::Setting::Keys::ShowProfilePictures, show);
    emit showProfilePicturesChanged();
}

} // namespace Providers
