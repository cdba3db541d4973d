#include "Providers/profile_picture_helper.h"

#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

namespace Providers {
namespace {

Zelcor::Setting::SettingKey showProfilePicturesKey()
{
    return Zelcor::Setting::SettingKey(Zelcor::Setting::SettingKey::UserKey(2));
}

} // namespace

ProfilePictureHelper::ProfilePictureHelper(Zelcor::Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Session(session)
{
    const Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    setShowProfilePictures(userSettings.value(showProfilePicturesKey(), true).toBool());
}

void ProfilePictureHelper::setShowProfilePictures(bool show)
{
    m_ShowProfilePictures = show;
    Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    userSettings.setValue(showProfilePicturesKey(), show);
    emit showProfilePicturesChanged();
}

} // namespace Providers
