/*
 * Points the user settings group at a temporary folder on construction; clear() empties the group
 * by deleting its file.
 */
#include "user_settings_folder.h"

#include <QFile>

namespace TestSupport {

using Zelcor::Setting::SettingKey;

UserSettingsFolder::UserSettingsFolder()
{
    // Without a folder the path stays unchanged, which isValid() reports.
    if (m_Folder.isValid())
        Zelcor::Setting::Settings::setPath(SettingKey::User, m_Folder.path());
}

void UserSettingsFolder::clear()
{
    QFile::remove(Zelcor::Setting::Settings::filePath(SettingKey::User));
}

Zelcor::Setting::Settings UserSettingsFolder::settings() const
{
    return Zelcor::Setting::Settings(SettingKey::User);
}

} // namespace TestSupport
