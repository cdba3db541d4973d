#pragma once
// One meeting a guest joined from a meeting link: its connection parameters, its participants
// and dial-in numbers, why it ended, and the owner's moderation commands. The meeting's session
// manager fills it in as the simulated meeting service answers.

#include "zelcor/sessions/live_meeting.h"
#include "zelcor/sessions/live_meeting_participant.h"
#include "zelcor/sessions/sub_session.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QStringListModel;

namespace Zelcor {
namespace Sessions {

class LiveMeetingParticipants;

class LiveMeetingSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sessionName READ sessionName NOTIFY sessionNameChanged)
    Q_PROPERTY(QString participantId READ participantId CONSTANT)
    Q_PROPERTY(QString mssUrl READ mssUrl CONSTANT)
    Q_PROPERTY(QString sipRequestUri READ sipRequestUri CONSTANT)
    Q_PROPERTY(QString sipOutboundProxy READ sipOutboundProxy CONSTANT)
    Q_PROPERTY(QString numbersUrl READ numbersUrl CONSTANT)
    // Whether the meeting service gave the guest a token; the token itself is never offered.
    Q_PROPERTY(bool authTokenSet READ isAuthTokenSet NOTIFY authTokenSetChanged)
    Q_PROPERTY(int errorCode READ errorCode NOTIFY errorCodeChanged)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(QObject* ownParticipant READ ownParticipantObject NOTIFY ownParticipantChanged)
    Q_PROPERTY(QAbstractItemModel* participants READ participantsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* pstnNumbers READ pstnNumbersModel CONSTANT)
public:
    enum ErrorCode { NoError = 0, NotStarted = 1 };
    Q_ENUM(ErrorCode)

    explicit LiveMeetingSession(
        const QString& sessionName, const QString& participantId = QString(), QObject* parent = nullptr);
    ~LiveMeetingSession() override;

    QString sessionName() const { return m_SessionName; }
    // The guest's own id in the meeting.
    QString participantId() const { return m_ParticipantId; }
    QString mssUrl() const { return m_MssUrl; }
    QString sipRequestUri() const { return m_SipRequestUri; }
    QString sipOutboundProxy() const { return m_SipOutboundProxy; }
    QString numbersUrl() const { return m_NumbersUrl; }
    bool isAuthTokenSet() const { return m_AuthTokenSet; }
    int errorCode() const { return m_ErrorCode; }
    // A SubSession::State: Connecting while the guest joins, Connected once in.
    int state() const { return m_State; }
    LiveMeetingParticipant* ownParticipant() const { return m_OwnParticipant.data(); }
    QObject* ownParticipantObject() const;
    LiveMeetingParticipants* participants() const { return m_Participants; }
    QAbstractItemModel* participantsModel() const;
    QAbstractItemModel* pstnNumbersModel() const;
    LiveMeeting::CloseCode getCloseCode() const { return m_CloseCode; }

    // ---- filled in by the meeting's session manager
    void setConnection(const QString& mssUrl, const QString& sipRequestUri, const QString& sipOutboundProxy,
        const QString& numbersUrl, bool authTokenSet);
    void setErrorCode(int code);
    void setState(int state);
    void setOwnParticipant(LiveMeetingParticipant* participant);
    void setPstnNumbers(const QStringList& numbers);
    void setCloseCode(LiveMeeting::CloseCode code) { m_CloseCode = code; }
    // Asks the guest for a name (a participant of type Guest).
    void askGuestName(LiveMeetingParticipant* participant);

    // ---- the owner's commands; participants are named by id. Anyone else gets liveMeetingError.
    Q_INVOKABLE void muteAll(bool mute);
    Q_INVOKABLE void closeConference();
    Q_INVOKABLE void muteParticipant(const QString& participantId, bool mute);
    Q_INVOKABLE void dismissParticipant(const QString& participantId);

    // The response code of a command the meeting service refused for lack of the owner's role.
    static constexpr int Forbidden = 403;
    static constexpr int NotFoundCode = 404;

signals:
    void sessionNameChanged();
    void authTokenSetChanged();
    void errorCodeChanged(int errorCode);
    void stateChanged(int state);
    void ownParticipantChanged();
    void guestNameNeeded(Zelcor::Sessions::LiveMeetingParticipant* participant);
    // A command of the guest failed at the meeting service.
    void liveMeetingError(const QString& command, int responseCode);
    // The owner closed the meeting for everyone.
    void conferenceCloseRequested();

private:
    bool checkOwner(const QString& command);
    LiveMeetingParticipant* participantFor(const QString& command, const QString& participantId);

    QString m_SessionName;
    QString m_ParticipantId;
    QString m_MssUrl;
    QString m_SipRequestUri;
    QString m_SipOutboundProxy;
    QString m_NumbersUrl;
    bool m_AuthTokenSet = false;
    int m_ErrorCode = NoError;
    int m_State = SubSession::None;
    QPointer<LiveMeetingParticipant> m_OwnParticipant;
    LiveMeetingParticipants* m_Participants;
    QStringListModel* m_PstnNumbers;
    LiveMeeting::CloseCode m_CloseCode = LiveMeeting::NoCloseCode;
};

} // namespace Sessions
} // namespace Zelcor
