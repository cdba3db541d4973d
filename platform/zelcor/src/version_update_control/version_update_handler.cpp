/*
 * Plays through the life of an update offer: check, offer, download and start of the updater.
 * offer() records what is available, and m_Available decides whether checks, progress reports and
 * trigger() have any effect beyond a log line or a "nothing new" answer. m_Triggered and
 * m_Downloaded may become true in either order, and the updater step follows once both are. That
 * step ends in errorInStartingUpdater.
 */
#include "zelcor/version_update_control/version_update_handler.h"

#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace VersionUpdateControl {

VersionUpdateHandler::VersionUpdateHandler(QObject* parent)
    : QObject(parent)
{ }

void VersionUpdateHandler::announce(bool triggeredByMenu)
{
    emit newVersionFound(m_Downloaded, m_Mandatory, m_Automatic, triggeredByMenu, m_Url);
}

void VersionUpdateHandler::setServer(Simulation::Server* server)
{
    m_Server = server;
}

QString VersionUpdateHandler::updateChannel() const
{
    // A channel set on the handler wins over the stored setting.
    if (!m_Channel.isEmpty())
        return m_Channel;
    return Setting::Settings(Setting::SettingKey::Application).value(Setting::Keys::UpdateChannel).toString();
}

void VersionUpdateHandler::checkForUpdate(bool triggeredByMenu, bool silent, int source)
{
    const QString channel = updateChannel();
    ZELCOR_LOG_INFO << "Checking for a new version (source " << source << ", channel \"" << channel << "\")";
    Simulation::Recorder::recordOn(m_Server, QStringLiteral("update check"),
        { { QStringLiteral("channel"), channel }, { QStringLiteral("source"), source } });
    // The offer is looked at when the delay ends, so one made in the meantime is still found. A
    // silent check holds back only the "nothing new" answer; a version on offer is announced all
    // the same.
    Simulation::Clock::later(this, [this, triggeredByMenu, silent] {
        if (m_Available)
            announce(triggeredByMenu);
        else if (!silent)
            emit noNewUpdate();
    });
}

// The element is not read: the answer rests on what offer() stored before.
void VersionUpdateHandler::initializeXmlRoot(const Qor::Xml::Element&, bool triggeredByMenu)
{
    if (!m_Available) {
        ZELCOR_LOG_INFO << "No new version is offered";
        return;
    }
    announce(triggeredByMenu);
}

void VersionUpdateHandler::setArgumentsForUpdater(const QString& arguments)
{
    m_UpdaterArguments = arguments;
}

void VersionUpdateHandler::offer(const QString& version, bool mandatory, bool automatic, const QUrl& url)
{
    const bool wanted
        = Setting::Settings(Setting::SettingKey::Application).value(Setting::Keys::AutomaticUpdate, true).toBool();
    ZELCOR_LOG_INFO << "Version " << version << " offered" << (mandatory ? " (mandatory)" : "")
                    << (automatic ? ", automatic" : ", manual")
                    << (automatic && !wanted ? "; automatic update is off, the user decides" : "");
    m_Available = true;
    m_Version = version;
    m_Mandatory = mandatory;
    // The update runs by itself only if both the offer and the user's setting allow it; an unset
    // setting counts as allowed.
    m_Automatic = automatic && wanted;
    m_Url = url;
    // A new offer starts over, even if an earlier one was already downloaded or triggered. This
    // comes before announce(), which sends these fields out.
    m_Downloaded = false;
    m_Triggered = false;
    announce(false);
}

void VersionUpdateHandler::downloadProgress(qint64 received, qint64 total)
{
    if (!m_Available) {
        ZELCOR_LOG_WARNING << "Progress without an offer ignored";
        return;
    }
    emit downloadInProgress(received, total);
    // Completion is reported once per download: 100 of 100 finishes it, and a repeated report
    // finds m_Downloaded set. A total of zero or less never completes.
    if (total > 0 && received >= total && !m_Downloaded) {
        m_Downloaded = true;
        emit downloadComplete();
        // The go-ahead came before the download ended; in the other order trigger() starts the
        // updater.
        if (m_Triggered)
            startUpdater();
    }
}

void VersionUpdateHandler::downloadFailed(bool mandatory)
{
    // m_Available stays as it is, so trigger() can ask for the download again.
    m_Downloaded = false;
    m_Triggered = false;
    emit updateDownloadError(mandatory);
}

void VersionUpdateHandler::noUpdate()
{
    m_Available = false;
    emit noNewUpdate();
}

void VersionUpdateHandler::trigger()
{
    if (!m_Available) {
        ZELCOR_LOG_WARNING << "Update triggered with no version offered";
        return;
    }
    m_Triggered = true;
    if (m_Downloaded) {
        startUpdater();
        return;
    }
    emit updateDownloadStarted();
}

void VersionUpdateHandler::startUpdater()
{
    ZELCOR_LOG_ERROR << "Version " << m_Version
                     << " is downloaded, but this build has no updater program to install it";
    // Reported through the clock rather than from inside trigger() or downloadProgress().
    Simulation::Clock::later(this, [this] { emit errorInStartingUpdater(); });
}

void VersionUpdateHandler::reject()
{
    // The offer stands, so the next check announces it again.
    ZELCOR_LOG_INFO << "Version " << m_Version << " refused";
}

void VersionUpdateHandler::skipVersion()
{
    ZELCOR_LOG_INFO << "Version " << m_Version << " skipped";
    // A mandatory version cannot be skipped: it stays available and later checks still announce
    // it.
    if (!m_Mandatory)
        m_Available = false;
}

void VersionUpdateHandler::dialogClosed()
{
    ZELCOR_LOG_DEBUG << "Update prompt closed";
}

} // namespace VersionUpdateControl
} // namespace Zelcor
