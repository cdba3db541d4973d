#pragma once
// The live-meeting guest (run mode 4): joins one meeting from a meeting link, without an account,
// a main window or contacts. The sign-in window stands until the meeting session opens; then one
// communications window shows the meeting. A link to another meeting asks before it leaves the
// current one; a meeting that ends shows its reason in the sign-in window, or quits.

#include "application.h"

#include <QPointer>

class QAction;

namespace Zelcor {
namespace Sessions {
class LiveMeetingSessionManager;
}
} // namespace Zelcor

namespace QML {
class LiveMeetingLoginWindow;
class SettingsWindow;
class Window;
} // namespace QML

namespace Utils {
namespace LiveMeeting {
class CommsWindowHelper;
}
} // namespace Utils

class LiveMeetingApplication : public Application
{
    Q_OBJECT
public:
    LiveMeetingApplication(int& argc, char** argv);
    ~LiveMeetingApplication() override;

    // True only when the meeting sign-in window exists.
    bool initialize() override;
    bool isAlwaysOnTop() override;
    QString getLanguage() override;
    void applicationActivated() override;

    // ---- read by tests and the lead's walks
    QML::LiveMeetingLoginWindow* loginWindow() const;
    Utils::LiveMeeting::CommsWindowHelper* commsWindowHelper() const;
    Dialogs::MessageWindow* joinNewMeetingDialog() const;
    QML::SettingsWindow* settingsWindow() const;
    int closeCode() const { return m_CloseCode; }

    // The text shown for a meeting link that is not followed.
    static QString refusedLinkText();

protected:
    bool event(QEvent* event) override;
    Zelcor::Services::ShortcutDialController* createShortcutDialController() override;
    bool createInitialWindow() override;
    void showLoginWindow() override;
    void afterProxyInitialized() override;
    void handleDalvioUrl(const QUrl& url) override;
    void showSettings() override;

public slots:
    void cbSessionOpened(Zelcor::Sessions::SessionManagerBase& session) override;
    void cbSessionClosed(Zelcor::Sessions::SessionManagerBase& session) override;

private slots:
    void onMandatoryUpdateStart();
    void onCloseSessionAndJoinNew();
    void onLMSessionErrorChanged(bool error);
    void onMeetingLinkRefused();

private:
    // The sign-in window, else the meeting's communications window; null when neither exists.
    QML::Window* currentWindow() const;
    QAction* quitAction() const;
    // The client's session when it is a meeting guest's.
    Zelcor::Sessions::LiveMeetingSessionManager* currentMeeting() const;
    void joinNewMeeting(const QUrl& url);
    void askJoinNewMeeting(const QUrl& url);
    void setDialogTexts();
    // Meeting links leave no query, fragment or user part in the log: they may carry passcodes.
    static QString loggableUrl(const QUrl& url);

    QPointer<QML::LiveMeetingLoginWindow> m_LmLoginWindow;
    QPointer<QML::SettingsWindow> m_SettingsWindow;
    QPointer<Utils::LiveMeeting::CommsWindowHelper> m_CommsWindowHelper;
    QPointer<Dialogs::MessageWindow> m_JoinNewMeetingDialog;
    bool m_JoiningNewMeeting = false;
    int m_CloseCode = 0;
    QPointer<Dialogs::MessageWindow> m_RefusedLinkDialog;
};
