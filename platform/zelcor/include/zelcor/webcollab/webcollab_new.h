#pragma once
// One web collaboration (screen share) of a session: the share room, who holds the floor, and
// the user's own share from preparing it to stopping it.
//
// States: 0 none (not in the share room), 4 joined (in the room, nobody shares), 5 the user
// shares, 6 the user's share is paused, 7 another participant shares and the user views it,
// 8 reconnecting, 10 error. Requests return at once; their answers change the state later.
// A session that can share has its web collaboration from the start, outside the room (state
// none) until the user opens it to share: its existence alone means no share.
//
// A share viewed from another participant is shown fitted to the view or at a scale between
// minScalePercentage and maxScalePercentage; each new share viewed starts fitted at 100 percent.
// Stopping another participant's share, kicking a participant from the share room and allowing
// participants to share are the owner's: the service refuses them from anybody else.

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
    Q_PROPERTY(bool isParticipantShareEnabled READ isParticipantShareEnabled NOTIFY participantShareEnabledChanged)
    Q_PROPERTY(int scalePercentage READ scalePercentage NOTIFY scaleChanged)
    Q_PROPERTY(int minScalePercentage READ minScalePercentage CONSTANT)
    Q_PROPERTY(int maxScalePercentage READ maxScalePercentage CONSTANT)
    Q_PROPERTY(bool fitToScreen READ isFitToScreen NOTIFY scaleChanged)
    Q_PROPERTY(bool shareMeridel READ getShareMeridel WRITE setShareMeridel NOTIFY shareMeridelChanged)
    Q_PROPERTY(bool useMss READ getUseMss NOTIFY useMssChanged)
    Q_PROPERTY(QObject* shareHandler READ shareHandlerObject CONSTANT)
public:
    enum State { None = 0, Joined = 4, Sharing = 5, SharePaused = 6, ViewingShare = 7, Reconnecting = 8, Error = 10 };
    Q_ENUM(State)

    // The fixed scales of a viewed share, in percent, and the limits and step of zooming.
    static constexpr int s_50PercentScale = 50;
    static constexpr int s_100PercentScale = 100;
    static constexpr int s_200PercentScale = 200;
    static constexpr int s_MinScalePercentage = 25;
    static constexpr int s_MaxScalePercentage = 400;
    static constexpr int s_ScaleStep = 25;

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
    // A source to share is chosen (the first screen from the start).
    bool canStart() const;
    SubSession* getOrskSession() const { return m_OrskSession; }
    Controllers::ShareHandler* getShareHandler() const { return m_ShareHandler; }
    QObject* shareHandlerObject() const;
    // Whether the user's own share runs (shared or paused).
    bool isOwnShareOngoing() const { return m_State == Sharing || m_State == SharePaused; }
    // Someone else in the session is sharing now.
    bool isOtherShareOngoing() const { return !m_CurrentSharer.isEmpty() && !isOwnShareOngoing(); }
    bool isAeroEnabled() const { return m_Aero; }
    // Whether the user is in the share room (a failed capture leaves the user in it).
    bool hasRoom() const { return m_State != None; }
    // The room is asked for and not joined yet.
    bool isJoiningRoom() const { return m_JoiningRoom; }
    // In the room or on the way into it: the share part of the session is on.
    bool isInUse() const { return hasRoom() || m_JoiningRoom; }
    // The share goes through the meeting service's media server rather than the capture library.
    bool getUseMss() const { return m_UseMss; }
    void setUseMss(bool useMss);

    // ---- the viewed share's scale
    int scalePercentage() const { return m_ScalePercentage; }
    int minScalePercentage() const { return s_MinScalePercentage; }
    int maxScalePercentage() const { return s_MaxScalePercentage; }
    bool isFitToScreen() const { return m_FitToScreen; }
    // Whether the application's own windows show in the user's share.
    bool getShareMeridel() const { return m_ShareMeridel; }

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
    void setParticipantShareEnabled(bool enabled);
    // Asks the server for the room; nothing while in it or on the way.
    void joinRoom();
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
    // Shows the viewed share at `percent` (kept within the limits); nothing while no share is viewed.
    Q_INVOKABLE void scale(int percent);
    Q_INVOKABLE void incrementScaleStep();
    Q_INVOKABLE void decrementScaleStep();
    Q_INVOKABLE void setFitToScreenMode();
    Q_INVOKABLE void setShareMeridel(bool shown);
    // The owner ends the share of the participant who holds the floor.
    Q_INVOKABLE void stop();
    // The owner removes a participant (by chat or IM address) from the share room.
    Q_INVOKABLE void kickParticipant(const QString& address);
    // The owner allows or forbids the participants to share.
    void requestParticipantShareEnabled(bool enabled);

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
    void participantShareEnabledChanged();
    void scaleChanged();
    void shareMeridelChanged();
    void useMssChanged();
    void joiningRoomChanged();
    // The service refused a request only the room's owner may make (the request's name).
    void requestRefused(const QString& request);

private:
    static QVariantList shareableApplications();
    void setState(State state);
    void setFloorHolder(bool floorHolder);
    void setCurrentSharer(const QString& sharer);
    void endOwnShare();
    void record(const QString& kind, const QVariantMap& details = QVariantMap());
    void applyScale(int percent, bool fitToScreen);
    // False, with the refusal told, when the user does not own the room.
    bool ownerMay(const QString& request);

    QString m_ShareId;
    bool m_Owner;
    QString m_OwnJid;
    State m_State = None;
    bool m_FloorHolder = false;
    bool m_JoiningRoom = false;
    bool m_StoppedByOwner = false;
    bool m_Preparing = false;
    bool m_Aero = true;
    bool m_ParticipantShareEnabled = true;
    bool m_UseMss = false;
    bool m_ShareMeridel = false;
    bool m_FitToScreen = true;
    int m_ScalePercentage = s_100PercentScale;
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
