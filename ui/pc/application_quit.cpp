// Application: quitting, a close asked for by the core client or the update prompts, and the end
// of the system's session.

#include "application.h"

#include "Providers/menu_action_provider.h"
#include "Utils/app_logging.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAction>
#include <QSessionManager>
#include <QTimer>

namespace {
// How long a quit asked for by a signal may take before the event loop is ended.
const int QuitGraceMs = 5000;
} // namespace

void Application::cbQuit()
{
    auto& analytics = Zelcor::Utils::GoogleAnalyticsHelper::getInstance();
    if (analytics.isEnabled() && analytics.getNumberOfPostRemainingToFinish() > 0) {
        // Called again when the posts are done; the connection is made once however often it waits.
        UNIQUE_CONNECT(&analytics, &Zelcor::Utils::GoogleAnalyticsHelper::postingFinished, this, &Application::cbQuit);
        return;
    }
    QCoreApplication::quit();
}

void Application::onTerminationSignal(int signalNumber)
{
    LOG_INFO << "Signal " << signalNumber << " received: quitting";
    if (m_QuittingOnSignal) {
        cbQuit();
        return;
    }
    m_QuittingOnSignal = true;
    quitOnSignal();
}

void Application::quitOnSignal()
{
    forceQuit();
    // The quit path ends the event loop through the core client; a run mode without one ends here.
    QTimer::singleShot(QuitGraceMs, this, &Application::cbQuit);
}

void Application::onCloseApplication()
{
    LOG_INFO << "Close application signal received";
    forceQuit();
}

void Application::forceQuit()
{
    if (QAction* quit = m_MenuActionProvider->getAction(Providers::MenuActionId::ActionQuit))
        quit->trigger();
}

void Application::startingLogout()
{ }

void Application::handleCommitData(QSessionManager& sessionManager)
{
    LOG_INFO << "System session closing (shutting down): " << sessionManager.sessionId() << ":"
             << sessionManager.sessionKey();
    emit aboutToShutdown();
}
