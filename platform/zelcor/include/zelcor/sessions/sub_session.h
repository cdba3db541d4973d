#pragma once
// One connection of a session to a part of the server: SIP for calls, XMPP for chat and
// presence, QVI for the web-services interface. The session starts and stops it; its state
// follows the server.

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Sessions {

class SubSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ getState NOTIFY stateChanged)
    Q_PROPERTY(Type type READ getType CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled CONSTANT)
    Q_PROPERTY(QString currentHost READ currentHost NOTIFY currentHostChanged)
    Q_PROPERTY(int id READ getId CONSTANT)
public:
    // A fixed type: a number from outside the list is a defined value, reported as unknown.
    enum State : int { None = 0, Initialized = 1, Connecting = 2, Connected = 3, Disconnecting = 4, Reconnecting = 5 };
    Q_ENUM(State)
    enum Type { SIP = 0, LMSip = 1, QVI = 2, XMPP = 3, LiveMeeting = 4, SelfContained = 5 };
    Q_ENUM(Type)

    SubSession(Type type, int id, bool enabled, const QString& host, QObject* parent = nullptr);
    ~SubSession() override = default;

    static QString enumToString(State state);
    static QString enumToString(Type type);
    // The same for a state or type held as a number (a model role, a stored value): a number that
    // names none is logged and given as the number; it is never turned into a State or Type.
    static QString stateToString(int state);
    static QString typeToString(int type);

    Type getType() const { return m_Type; }
    int getId() const { return m_Id; }
    bool isEnabled() const { return m_Enabled; }
    State getState() const { return m_State; }
    QString currentHost() const { return m_Host; }
    bool isSip() const { return m_Type == SIP || m_Type == LMSip; }
    bool isXmpp() const { return m_Type == XMPP; }
    // The kind the session's watchers tell sub-sessions apart by: 0 the SIP (calling) sub-session,
    // 1 XMPP, 2 the web-services interface; -1 for the others.
    virtual int subSessionKind() const;
    // Between start() and stop() of an enabled sub-session, whatever the server did meanwhile.
    bool isStarted() const { return m_Started; }
    bool reconnectionActive() const { return m_State == Reconnecting; }

    // Connects (Initialized -> Connecting -> Connected, answered by the server later); a
    // disabled sub-session never connects.
    virtual void start();
    // Disconnects (Disconnecting, then None when the server has let go).
    virtual void stop();
    // Reads the server's discovery records again; the host is kept when nothing changed.
    void updateServiceDiscoveryRecordTypes();

    // The server's word on the state; stateChanged follows a change only.
    void setState(State state);

protected:
    void setStarted(bool started) { m_Started = started; }

signals:
    void stateChanged(const Zelcor::Sessions::SubSession* subSession, Zelcor::Sessions::SubSession::State state);
    void currentHostChanged();

private:
    Type m_Type;
    int m_Id;
    bool m_Enabled;
    QString m_Host;
    State m_State = None;
    bool m_Started = false;
    int m_Generation = 0; // answers of an older start or stop are dropped
};

} // namespace Sessions
} // namespace Zelcor
