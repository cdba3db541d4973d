#pragma once
// The live-meeting guest (run mode 4): joins one meeting from a meeting link.

#include "application.h"

#include <QPointer>

namespace QML {
class Window;
}

class LiveMeetingApplication : public Application
{
    Q_OBJECT
public:
    LiveMeetingApplication(int& argc, char** argv);

    // True only when the meeting sign-in window exists.
    bool initialize() override;
    QString getLanguage() override;
    void applicationActivated() override;

protected:
    bool createInitialWindow() override;
    void showLoginWindow() override;
    void afterProxyInitialized() override;
    void handleDalvioUrl(const QUrl& url) override;

private:
    QPointer<QML::Window> m_MeetingLoginWindow;
};
