#pragma once
// What a session's share tells the user: the error text of a failed or closing share, the share's
// notices in the chat, who shares, the invitation to a share on another meeting system, and the
// alert that waits while the user shares a screen.

#include "orsk/error_type.h"
#include "zelcor/controllers/share_handler.h"

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Webcollab {
class WebcollabControllerNew;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiData;

class SessionShareNotices : public QObject
{
    Q_OBJECT
public:
    // `uiData` shows the session, holds its chat's messages and is this object's parent.
    SessionShareNotices(CommunicationSessionUiData* uiData, Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Sessions::SessionManagerBase* sessionManager);

    // Why the user's share failed or is about to end; empty while nothing is wrong.
    QString orskError() const { return m_OrskError; }
    void setOrskError(const QString& error);

public slots:
    void onOrskError(uint code, OrskClient::ErrorType type);
    void onShareHandlerStoppedOnError(Zelcor::Controllers::ShareHandler::Error error);
    void onShareStoppedForContentDestroyed();
    void onRoomIsClosing(uint secs);
    // The share's notices reach the chat and the window is alerted; remove undoes the first.
    void addShareNotifications();
    void removeShareNotifications();
    void handleExternalShareInvitation();
    void joinExternalShareIfUiVisible();
    void onCurrentSharerChanged(const QString& oldSharerJid, const QString& newSharerJid);
    // While the user shares, an alert waits for the share to end or for the user to look.
    void activateWindowAfterShare();
    void onShareOngoingChanged();
    void onWindowPendingActivationActivated();

signals:
    void orskErrorChanged();
    void alertWindow(int msecs);
    // The display name of the participant who now shares (the jid where no name is known);
    // sharerIsUser: the user is the one sharing.
    void currentSharerChanged(const QString& sharerName, bool sharerIsUser);

private:
    bool isUsersJid(const QString& jid) const;

    CommunicationSessionUiData* m_UiData;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Zelcor::Webcollab::WebcollabControllerNew> m_WebcollabController;
    QString m_OrskError;
};

} // namespace Utils
