#include "lmc_application.h"

#include "Utils/app_logging.h"
#include "i18n.h"
#include "libqml/window/qml_window.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QLocale>

LiveMeetingApplication::LiveMeetingApplication(int& argc, char** argv)
    : Application(argc, argv, false)
{ }

bool LiveMeetingApplication::initialize()
{
    if (!Application::initialize())
        return false;
    return !m_MeetingLoginWindow.isNull();
}

QString LiveMeetingApplication::getLanguage()
{
    const QString systemLocale = QLocale(QLocale::system().uiLanguages().value(0)).name();
    LOG_INFO << "systemLocale: " << systemLocale;
    const QMap<QString, QString> languages = I18N::languageNames();
    QString language = QStringLiteral("en");
    for (const QString& candidate : { systemLocale, systemLocale.left(2) }) {
        if (languages.contains(candidate)) {
            language = candidate;
            break;
        }
    }
    LOG_INFO << "language: " << language;
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().setApplicationLanguage(language);
    return language;
}

bool LiveMeetingApplication::createInitialWindow()
{
    LOG_ERROR << "The live-meeting sign-in window is not part of this build; nothing to show";
    return false;
}

void LiveMeetingApplication::applicationActivated()
{
    if (m_MeetingLoginWindow)
        m_MeetingLoginWindow->showAndActivate();
}

void LiveMeetingApplication::showLoginWindow()
{ }

void LiveMeetingApplication::afterProxyInitialized()
{ }

void LiveMeetingApplication::handleDalvioUrl(const QUrl& url)
{
    LOG_INFO << "Meeting link kept until the meeting sign-in window exists: " << url.host();
    setDalvioUrl(url);
}
