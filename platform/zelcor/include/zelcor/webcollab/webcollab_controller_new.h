#pragma once
// The web collaborations (screen shares) of a session, the shares other systems invited the
// user to, and the icons of shareable applications. Exists only when the server offers web
// collaboration.

#include "orsk/error_type.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>

namespace Zelcor {
namespace Simulation {
class Recorder;
}
namespace Webcollab {

class ApplicationIcons;
class WebcollabExternal;
class WebcollabNew;

class WebcollabControllerNew : public QObject
{
    Q_OBJECT
public:
    explicit WebcollabControllerNew(QObject* parent = nullptr);

    // Share invitations in chat text are wrapped in "[share]" ... "[/share]".
    static bool containsShareTags(const QString& text);

    // The icon store; null while none is set.
    ApplicationIcons* getApplicationIcons() const;
    void setApplicationIcons(ApplicationIcons* icons);
    // The collaboration of a share id; null when the id names none.
    WebcollabNew* getWebcollab(const QString& shareId) const;
    // Keeps a collaboration under its share id (not owned; forgotten when destroyed).
    void addWebcollab(WebcollabNew* webcollab);
    // The collaboration of a share id, joining its room when there is none yet (owned).
    WebcollabNew* getCreateWebcollab(const QString& shareId, bool owner);
    // The collaboration of a share id, outside its room until asked to join it; `parent` owns a
    // new one (the controller when null).
    WebcollabNew* createWebcollab(const QString& shareId, bool owner, QObject* parent = nullptr);
    // The share another system invited the user to through `inviterJid`; null when none.
    WebcollabExternal* getExternalWebcollab(const QString& inviterJid) const;

    // Whether one of the user's own shares runs (shared or paused).
    bool isShareOngoing() const { return m_ShareOngoing; }
    // The screen the user shares; null while no whole screen is shared.
    QRect getSharedScreen() const;

    // ---- set up by the session
    void setOwnJid(const QString& jid) { m_OwnJid = jid; }
    void setRecorder(Simulation::Recorder* recorder);

    // ---- what the server pushes (an unknown share id is logged and ignored)
    void onSharerChanged(const QString& shareId, const QString& sharerJid);
    void onShareError(const QString& shareId, uint code, OrskClient::ErrorType type);
    void onShareRoomClosing(const QString& shareId, uint secondsLeft, bool byOwner);
    void onExternalInvitation(const QString& inviterJid, const QString& joinUrl);

signals:
    void shareOngoingChanged();
    // A share on another system, before its first invitation is read.
    void externalWebcollabAdded(Zelcor::Webcollab::WebcollabExternal* external);
    void externalInvitationReceived(Zelcor::Webcollab::WebcollabExternal* external);

private:
    WebcollabNew* knownWebcollab(const QString& shareId) const;
    void followShares();

    QPointer<ApplicationIcons> m_Icons;
    QHash<QString, QPointer<WebcollabNew>> m_Webcollabs;
    QHash<QString, WebcollabExternal*> m_Externals;
    QPointer<Simulation::Recorder> m_Recorder;
    QString m_OwnJid;
    bool m_ShareOngoing = false;
};

} // namespace Webcollab
} // namespace Zelcor
