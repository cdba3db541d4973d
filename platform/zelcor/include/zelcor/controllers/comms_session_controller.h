#pragma once
// The session's communication sessions (calls, chats, meetings). Calls and chats are not
// simulated in this build yet: every request to start one is refused with a log record.

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Controllers {

class CommsSessionController : public QObject
{
    Q_OBJECT
public:
    explicit CommsSessionController(QObject* parent = nullptr);

    // Starts a call to a number or address with a call action type; false when it cannot.
    bool createCall(const QString& address, int callActionType);
    bool isApiInitiatingCommunication() const { return m_ApiInitiating; }

public slots:
    // Joins a meeting room by its call, chat and web-collaboration addresses.
    void createMyRoomSession(const QString& call, const QString& chat, const QString& webcollab);
    void setApiInitiatingCommunication(bool initiating) { m_ApiInitiating = initiating; }
    void closeLastSessionWithChatOnly();
    void preferencesChanged();

signals:
    void callStarting(int callId);

private:
    bool m_ApiInitiating = false;
};

} // namespace Controllers
} // namespace Zelcor
