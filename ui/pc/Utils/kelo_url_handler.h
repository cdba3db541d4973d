#pragma once
// A product link ("kelo:" payload): waits until the session parts that the linked meeting room
// needs are connected, then asks the core library to open the room; tells the user when that
// does not happen in time.

#include "zelcor/sessions/sub_session.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

class QXmppVCardIq;

namespace Zelcor {
namespace Contacts {
class Contacts;
}
namespace Sessions {
class SessionManagerBase;
class XmppSession;
} // namespace Sessions
} // namespace Zelcor

namespace Utils {

// The attributes of a link payload: the Base64 of call="..";chat="..";webcollab="..";jid="..".
struct KeloLinkAttributes
{
    QString call;
    QString chat;
    QString webcollab;
    QString jid;
    bool isEmpty() const { return call.isEmpty() && chat.isEmpty() && webcollab.isEmpty() && jid.isEmpty(); }
};

class KeloUrlHandler : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 20000;

    explicit KeloUrlHandler(const QString& url);
    ~KeloUrlHandler() override;

    QString url() const { return m_Url; }
    // With a session the link is handled; without one it waits for the next session.
    void initialize(Zelcor::Sessions::SessionManagerBase* session);

    // The payload decoded: Base64 (Latin-1 text) of UTF-8 text. A payload that is not Base64, or
    // holds none of the attributes, gives empty attributes and an error text.
    static KeloLinkAttributes parsePayload(const QString& payload, QString* error = nullptr);
    // The text between `name="` and the next quote; empty when missing or unterminated.
    static QString attribute(const QString& text, const QString& name);

    bool isWaiting() const { return m_Timeout.isActive(); }
    // Test hook: a shorter wait than the user's 20 seconds.
    void setTimeoutMs(int ms) { m_Timeout.setInterval(ms); }
    QString chat() const { return m_Chat; }

signals:
    void createMyRoomSession(QString call, QString chat, QString webcollab);

private slots:
    void vCardReceived(const QXmppVCardIq& vcard, const QString& jid);
    bool requestVCard();
    void onStateChanged(const Zelcor::Sessions::SubSession* subSession, Zelcor::Sessions::SubSession::State state);
    void onMyRoomReady();
    void onTimeout();

private:
    void addSubsession(Zelcor::Sessions::SubSession* subSession, QVariant& ready);
    void tryCreate();
    void cleanUp();

    QString m_Url;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Zelcor::Sessions::XmppSession> m_XmppSession;
    QList<Zelcor::Utils::SharedPointer<QObject>> m_WatchedObjects;
    QTimer m_Timeout;
    QVariant m_CallReady;
    QVariant m_XmppReady;
    QVariant m_MyRoomReady;
    QString m_Call;
    QString m_Chat;
    QString m_WebCollab;
    QString m_ContactJid;
    QMetaObject::Connection m_XmppStateConnection;
    QMetaObject::Connection m_ControllerConnection; // to the current session's controller
};

} // namespace Utils
