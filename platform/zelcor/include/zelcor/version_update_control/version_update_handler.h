#pragma once
// New versions of the program offered by the server: the pending offer, its download and the
// start of the updater. The updater program is not part of this build, so starting it always
// ends in errorInStartingUpdater.

#include "qor/xml/element.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace VersionUpdateControl {

class VersionUpdateHandler : public QObject
{
    Q_OBJECT
public:
    // What the updater does after installing: 0 relaunches the program.
    enum ApplicationState { Relaunch = 0, NoRelaunch = 1 };

    explicit VersionUpdateHandler(QObject* parent = nullptr);
    // Update checks are recorded on `server` ("update check", with the channel).
    void setServer(Simulation::Server* server);

    bool getUpdateAvailable() const { return m_Available; }
    QString offeredVersion() const { return m_Version; }
    bool isMandatory() const { return m_Mandatory; }
    bool isDownloaded() const { return m_Downloaded; }
    int getApplicationState() const { return Relaunch; }

    // Looks for a new version on the chosen update channel: the pending offer is announced again
    // (newVersionFound), else noNewUpdate follows unless `silent`.
    void checkForUpdate(bool triggeredByMenu, bool silent, int source);
    // Announces the pending offer again; `xml` may describe the update and is not needed here.
    void initializeXmlRoot(const Qor::Xml::Element& xml, bool triggeredByMenu);
    void setArgumentsForUpdater(const QString& arguments);
    // The update channels the server offers ("stable", "preview"...); empty when it names none.
    QStringList getAvailableUpdateChannels() const { return m_Channels; }
    void setAvailableUpdateChannels(const QStringList& channels) { m_Channels = channels; }
    // The server moved the user to another channel (the chosen one is no longer offered).
    void moveToChannel(const QString& channel) { emit updateChannelChangedOnAvailability(channel); }
    // The channel the user chose; until one is given, the one stored (application key 78).
    void setUpdateChannel(const QString& channel) { m_Channel = channel; }
    QString updateChannel() const;
    QString argumentsForUpdater() const { return m_UpdaterArguments; }

    // ---- what the server says
    // An automatic update is offered as one for the user to fetch while the user has automatic
    // update switched off (application key 76): it is never installed without being asked for.
    void offer(const QString& version, bool mandatory, bool automatic, const QUrl& url);
    void downloadProgress(qint64 received, qint64 total);
    void downloadFailed(bool mandatory);
    void noUpdate();

    // ---- what the user answered
    void trigger();
    // The meeting-room screen's countdown ran out: the same as the user's yes.
    void updateTriggered() { trigger(); }
    void reject();
    void skipVersion();
    void dialogClosed();

signals:
    void newVersionFound(
        bool isAlreadyDownloaded, bool mandatory, bool isAutomaticUpdate, bool triggeredByMenu, const QUrl& url);
    void noNewUpdate();
    void downloadInProgress(qint64 received, qint64 total);
    void updateDownloadError(bool mandatory);
    void updateDownloadStarted();
    // The whole update has arrived.
    void downloadComplete();
    void errorInStartingUpdater();
    void updateChannelChangedOnAvailability(const QString& channel);

private:
    void announce(bool triggeredByMenu);
    void startUpdater();

    bool m_Available = false;
    QString m_Version;
    bool m_Mandatory = false;
    bool m_Automatic = false;
    QUrl m_Url;
    bool m_Downloaded = false;
    bool m_Triggered = false;
    QString m_UpdaterArguments;
    QStringList m_Channels;
    QString m_Channel;
    QPointer<Simulation::Server> m_Server;
};

} // namespace VersionUpdateControl
} // namespace Zelcor
