#pragma once
// The shared meeting-room screen (run modes 2 and 3): one full-screen console window, no sign-in
// window, no main window, no settings pages and no communications windows. The room signs in by
// itself with the account of the installation's meeting-room configuration. Logging is always on
// in this variant.

#include "application.h"

#include <QPointer>

namespace QML {
class ConferenceRoomAppWindow;
}
namespace Utils {
class ConferenceRoomSetup;
}

class ConferenceRoomApplication : public Application
{
    Q_OBJECT
public:
    ConferenceRoomApplication(int& argc, char** argv);
    ~ConferenceRoomApplication() override;

    // The room's language; English when the room's configuration names none.
    QString getLanguage() override;
    void applicationActivated() override;

    QML::ConferenceRoomAppWindow* consoleWindow() const;
    // The setup wizard, shown in place of the console when the command line asks for it.
    Utils::ConferenceRoomSetup* setup() const { return m_Setup; }

public slots:
    void newVersionFound(bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu,
        const QUrl& url) override;

protected:
    Zelcor::Utils::ConferenceRoomHelper* createConferenceRoomHelper() override;
    // The room screen has no settings pages.
    Utils::Settings::SettingsModel* createSettingsModel() override;
    bool createInitialWindow() override;
    void showLoginWindow() override;
    // The room's screen has no sign-out to wait for: it ends at once.
    void quitOnSignal() override { cbQuit(); }
    void setApplicationIcon() override;
    void setupCallHelper() override;
    void createSessionWindows() override;
    void afterProxyInitialized() override;

private:
    void signInRoom();
    bool createSetupWindow();

    QPointer<QML::ConferenceRoomAppWindow> m_ConferenceRoomAppWindow;
    Utils::ConferenceRoomSetup* m_Setup = nullptr;
};
