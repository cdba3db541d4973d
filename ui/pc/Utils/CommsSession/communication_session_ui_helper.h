#pragma once
// The texts the communications UI shows for core sessions: tab titles, call-state texts, names
// and avatar ids by chat address, participant lines and the executive forms of a caller's name.
// It also hands the video surfaces of QML video items to calls. One per signed-in session, made
// and handed out by the provider factory; QML reaches it as commsSessionUiHelper.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace Zelcor {
namespace Actions {
class CallServicesEnabler;
}
namespace Contacts {
class Contacts;
}
namespace Controllers {
class CommunicationSession;
}
namespace MediaEngine {
class CallBasePtr;
}
namespace Models {
class CommsSessionParticipants;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class CommunicationSessionUiHelper : public QObject
{
    Q_OBJECT
public:
    CommunicationSessionUiHelper(Zelcor::Sessions::SessionManagerBase* session,
        Zelcor::Actions::CallServicesEnabler* callServicesEnabler, QObject* parent = nullptr);

    // The title of a session's tab or window; empty for anything that is no session.
    Q_INVOKABLE QString getFormCommunicationTitle(QObject* commsSession) const;
    Q_INVOKABLE QString getCallStateText(int callState) const;
    Q_INVOKABLE QString getDisplayNameFromJid(const QString& jid) const;
    Q_INVOKABLE QString getContactNameFromUid(const QString& uid) const;
    // The avatar id of the contact with that chat address; the address itself when it has none.
    Q_INVOKABLE QString getAvatarIdFromJid(const QString& jid) const;
    // The names of the people with these chat addresses, sorted, at most three and a count.
    Q_INVOKABLE QString formParticipantList(const QStringList& participantJids) const;
    // Hands the item's renderer to the call as its local or remote renderer; no item clears it.
    Q_INVOKABLE void setVideoRenderer(bool local, QQuickItem* item, QObject* call) const;

    QString getFormCommunicationTitle(Zelcor::Controllers::CommunicationSession* session) const;
    // The names of the session's participants other than the user.
    QString formParticipantList(const Zelcor::Models::CommsSessionParticipants* participants) const;
    // Adds "on behalf of" or "is calling for" to a caller's name for calls of executives.
    void formExecutiveCallName(QString& name, Zelcor::MediaEngine::CallBasePtr* call) const;

    // Names joined as one line: sorted, the first three and "+ N more".
    static QString joinNames(QStringList names);
    // The caller of a call as its address names it: the display name, else the user name.
    static QString remotePartyName(const Zelcor::MediaEngine::CallBasePtr* call);

private:
    Zelcor::Contacts::Contacts* contacts() const;
    QString groupTitle(Zelcor::Controllers::CommunicationSession* session) const;
    QString myRoomTitle(Zelcor::Controllers::CommunicationSession* session) const;
    QString oneToOneTitle(Zelcor::Controllers::CommunicationSession* session) const;

    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    QPointer<Zelcor::Actions::CallServicesEnabler> m_CallServicesEnabler;
};

} // namespace Utils
