#pragma once
// What the program keeps of one communication session's UI: whether the session may close
// without asking the user. The communications windows fill it in as the session's call changes.

#include "zelcor/controllers/communication_session.h"

#include <QObject>
#include <QPointer>

namespace Utils {

class CommunicationSessionUiData : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationSessionUiData(QObject* parent = nullptr);

    // The session while it is alive, else null.
    Zelcor::Controllers::CommunicationSession* getSession() const { return m_Session.data(); }
    void setSession(Zelcor::Controllers::CommunicationSession* session) { m_Session = session; }

    bool isCallActive() const { return m_CallActive; }
    void setCallActive(bool active);

    // True when the session's UI may close without asking: always when the user switched the
    // confirmation off (user setting 36), otherwise only while its call is not active.
    bool canCloseWithoutConfirmation() const;

signals:
    void callActiveChanged(bool active);
    // The user's answer to the session's popups (emitted by their documents).
    void callNotificationAccepted();
    void callNotificationIgnored();
    void chatNotificationAccepted();
    void chatNotificationIgnored();

private:
    bool m_CallActive = false;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
};

} // namespace Utils
