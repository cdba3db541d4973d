#pragma once
// The shared meeting-room screen (run modes 2 and 3). Logging is always on in this variant.

#include "application.h"

class ConferenceRoomApplication : public Application
{
    Q_OBJECT
public:
    ConferenceRoomApplication(int& argc, char** argv);

    QString getLanguage() override;
    void applicationActivated() override;

protected:
    Zelcor::Utils::ConferenceRoomHelper* createConferenceRoomHelper() override;
    // The room screen has no settings pages.
    Utils::Settings::SettingsModel* createSettingsModel() override;
    bool createInitialWindow() override;
    void showLoginWindow() override;
    void afterProxyInitialized() override;
};
