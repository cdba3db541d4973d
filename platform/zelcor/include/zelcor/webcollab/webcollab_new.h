#pragma once
// One web collaboration (screen share) of a session: the share room, who holds the floor, and
// the user's own share from preparing it to stopping it.
//
// States: 0 none (not in the share room), 4 joined (in the room, nobody shares), 5 the user
// shares, 6 the user's share is paused, 7 another participant shares and the user views it,
// 8 reconnecting, 10 error. Requests return at once; their answers change the state later.

#include "orsk/error_type.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QStringList>
#include <QVariantList>

namespace Zelcor {
namespace Controllers {
class ShareHandler;
}
namespace Simulation {
class Recorder;
}
namespace Webcollab {

class SubSession;

class WebcollabNew : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ getState NOTIFY stateChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY canStartChanged)
    Q_PROPERTY(bool isFloorHolder READ isFloorHolder NOTIFY isFloorHolderChanged)
    Q_PROPERTY(bool isOwner READ isOwner CONSTANT)
    Q_PROPERTY(bool preparingShare READ isPreparingShare NOTIFY preparingShareChanged)
    Q_PROPERTY(QString currentSharer READ currentSharer NOTIFY currentSharerChanged)
    Q_PROPERTY(QString floorHolder READ currentSharer NOTIFY currentSharerChanged)
    Q_PROPERTY(QString currentSource READ currentSource WRITE setCurrentSource NOTIFY currentSourceChanged)
    Q_PROPERTY(QStringList displays READ displays NOTIFY displaysChanged)
    Q_PROPERTY(QVariantList applications READ applications NOTIFY applicationsChanged)
    Q_PROPERTY(QStringList windowsForScraping READ windowsForScraping NOTIFY windowsForScrapingChanged)
    Q_PROPERTY(bool isParticipantShareEnabled READ isParticipantShareEnabled CONSTANT)
    Q_PROPERTY(QObject* shareHandler READ shareHandlerObject CONSTANT)
public:
    enum State { None = 0, Joined = 4, Sharing = 5, SharePaused = 6, ViewingShare = 7, Reconnecting = 8, Error = 10 };
    Q_ENUM(State)

    // `owner`: the user owns the session the share belongs to.
    explicit WebcollabNew(const QString& shareId, QObject* parent = nullptr, bool owner = false);
    ~WebcollabNew() override;

    QString shareId() const { return m_ShareId; }
    QString getShareId() const { return m_ShareId; }
    int getState() const { return m_State; }
    bool isFloorHolder() const { return m_FloorHolder; }
    bool isOwner() const { return m_Owner; }
    // The room was closed by its owner (rather than for inactivity or an error).
    bool isStoppedByOwner() const { return m_StoppedByOwner; }
    bool isPreparingShare() const { return m_Preparing; }
    // The chat address of the participant who shares; empty while nobody does.
    QString currentSharer() const { return m_CurrentSharer; }
    bool isParticipantShareEnabled() const { return m_ParticipantShareEnabled; }
    bool canStart() const;
    SubSession* getOrskSession() const { return m_OrskSession; }
    Controllers::ShareHandler* getShareHandler() const { return m_ShareHandler; }
    QObject* shareHandlerObject() const;
    // Whether the user's own share runs (shared or paused).
    bool isOwnShareOngoing() const { return m_State == Sharing || m_State == SharePaused; }
    // Someone else in the session is sharing now.
    bool isOtherShareOngoing() const { return !m_CurrentSharer.isEmpty() && !isOwnShareOngoing(); }
    bool isAeroEnabled() const { return m_Aero; }

    // The source to share: "display:<n>" (a screen, by its place in the screen list) or
    // "windows" (the windows chosen with setWindowsForScraping).
    QString currentSource() const { return m_CurrentSource; }
    void setCurrentSource(const QString& source);
    QStringList displays() const { return m_Displays; }
    // The programs whose windows can be shared, as the capture library lists them: each a map of
    // "processId", "name" and "windows" (the ids of its shown windows, as texts for
    // setWindowsForScraping).
    QVariantList applications() const { return m_Applications; }
    QStringList windowsForScraping() const { return m_Windows; }

    // The latest picture of the shared content; null before the first one.
    QImage getSharePreview() const;
    void setSharePreview(const QImage& preview);

    // ---- set up by the controller
    void setOwnJid(const QString& jid) { m_OwnJid = jid; }
    void setRecorder(Simulation::Recorder* recorder);
    void setParticipantShareEnabled(bool enabled) { m_ParticipantShareEnabled = enabled; }
    // The room is joined (the server's answer to the join).
    void setJoined();

    // ---- the user's requests
    Q_INVOKABLE void updateScrapers();
    Q_INVOKABLE void setPreparingShare();
    Q_INVOKABLE void setDefaultScraper();
    Q_INVOKABLE void setAero(bool enabled);
    Q_INVOKABLE void startShare();
    Q_INVOKABLE void pauseShare();
    Q_INVOKABLE void stopShare();
    Q_INVOKABLE void setWindowsForScraping(const QStringList& windows);
    Q_INVOKABLE void rollBackWindowSelection();
    // The chosen application or screen is gone: a running share cannot go on.
    Q_INVOKABLE void handleSelectedScraperDestroyed();
    // Whether the share has a room of participants (joined, or the user's own share running).
    bool hasRoom() const;
    // Takes a participant (by IM address) out of the share room; only the share's owner may.
    void kickParticipant(const QString& address);

    // ---- what the server pushes
    void peerShareStarted(const QString& sharerJid);
    void peerShareStopped();
    void shareFailed(uint code, OrskClient::ErrorType type);
    void roomClosing(uint secondsLeft);
    void closeRoom(bool byOwner);

public slots:
    void unsetPreparingShare();

signals:
    void sharePreviewChanged();
    void stateChanged();
    void canStartChanged();
    void isFloorHolderChanged();
    void preparingShareChanged();
    void currentSourceChanged();
    void displaysChanged();
    void applicationsChanged();
    void windowsForScrapingChanged();
    void orskError(uint code, OrskClient::ErrorType type);
    void shareStopped();
    void joinedShareWhilePreparing();
    void roomIsClosing(uint secs);
    void roomClosed();
    void stoppedForContentDestroyed();
    void currentSharerChanged(const QString& oldSharer, const QString& newSharer);

private:
    static QVariantList shareableApplications();
    void setState(State state);
    void setFloorHolder(bool floorHolder);
    void setCurrentSharer(const QString& sharer);
    void endOwnShare();
    void record(const QString& kind);

    QString m_ShareId;
    bool m_Owner;
    QString m_OwnJid;
    State m_State = None;
    bool m_FloorHolder = false;
    bool m_StoppedByOwner = false;
    bool m_Preparing = false;
    bool m_Aero = true;
    bool m_ParticipantShareEnabled = true;
    QString m_CurrentSharer;
    QString m_CurrentSource;
    QStringList m_Displays;
    QVariantList m_Applications;
    QStringList m_Windows;
    QStringList m_PreviousWindows;
    SubSession* m_OrskSession;
    Controllers::ShareHandler* m_ShareHandler;
    QPointer<Simulation::Recorder> m_Recorder;
    mutable QReadWriteLock m_Lock;
    QImage m_Preview;
};

} // namespace Webcollab
} // namespace Zelcor
