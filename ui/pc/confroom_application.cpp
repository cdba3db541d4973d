#include "confroom_application.h"

#include "Utils/app_logging.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/conference_room_helper.h"

ConferenceRoomApplication::ConferenceRoomApplication(int& argc, char** argv)
    : Application(argc, argv, true)
{ }

QString ConferenceRoomApplication::getLanguage()
{
    QString language = Application::getLanguage();
    const Zelcor::Setting::Settings roomSettings(Zelcor::Setting::SettingKey::ConfRoomApp);
    if (roomSettings.contains(Zelcor::Setting::Keys::ConfRoomLanguage))
        language = roomSettings.value(Zelcor::Setting::Keys::ConfRoomLanguage).toString();
    return language;
}

Zelcor::Utils::ConferenceRoomHelper* ConferenceRoomApplication::createConferenceRoomHelper()
{
    return new Zelcor::Utils::ConferenceRoomHelper;
}

Utils::Settings::SettingsModel* ConferenceRoomApplication::createSettingsModel()
{
    return nullptr;
}

bool ConferenceRoomApplication::createInitialWindow()
{
    LOG_ERROR << "The conference-room screen is not part of this build; nothing to show";
    return false;
}

void ConferenceRoomApplication::applicationActivated()
{ }

void ConferenceRoomApplication::showLoginWindow()
{ }

void ConferenceRoomApplication::afterProxyInitialized()
{ }
