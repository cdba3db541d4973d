#pragma once
// Presence over XMPP, as the session's client hears it: each peer's presence aggregated over its
// resources (the one of highest priority, the latest among equals), the requests of peers to see
// the user's presence and the user's answers to them, and the user's own presence sent to the
// server (again at every sign-in). A presence states the directory's number of the state when it
// comes from this service; a standard client's "show" is mapped to the nearest state. What is
// known is forgotten when the stream goes without a way to resume it: the next stream's presence
// tells it anew.

#include <QHash>
#include <QString>
#include <QXmppClientExtension.h>
#include <QXmppElement.h>
#include <QXmppPresence.h>

class QDomElement;

namespace Zelcor {
namespace Services {
namespace Xmpp {

class ChatPresence : public QXmppClientExtension
{
    Q_OBJECT
public:
    struct Known
    {
        int state = 2; // offline
        QString statusText;
        bool heard = false; // anything of the peer since the stream began
    };

    ChatPresence() = default;

    // The peer's presence; offline, and not heard, when nothing is known of it.
    Known presenceOf(const QString& bareJid) const;
    // The name a peer asking to see the user's presence gave with its request (XEP-0172);
    // empty when none.
    QString nickOfRequest(const QString& bareJid) const { return m_RequestNicks.value(bareJid); }
    // The user's answer to a peer who asked to see the user's presence.
    void answerSubscription(const QString& bareJid, bool accepted);
    // The nickname element of a stanza (XEP-0172), for a name that goes with a request.
    static QXmppElement nickElement(const QString& nick);
    // The user's own presence, a state of the directory with its status text.
    void setOwnPresence(int state, const QString& statusText);

    // The presence a state and text go out as (the state's number and the nearest "show").
    static QXmppPresence presenceFor(int state, const QString& statusText);
    // The state a received presence stands for.
    static int stateOf(const QXmppPresence& presence);

    bool handleStanza(const QDomElement& stanza) override;

signals:
    void presenceChanged(const QString& bareJid);
    void subscriptionRequested(const QString& bareJid, const QString& text);

protected:
    void setClient(QXmppClient* client) override;

private:
    struct Resource
    {
        int state;
        QString statusText;
        int priority;
        quint64 order; // when it was heard, for the latest among equal priorities
    };

    bool isOwn(const QString& bareJid);
    static bool isRoom(const QDomElement& stanza);
    void take(const QXmppPresence& presence);
    void forgetAll();
    void sendOwn();

    QHash<QString, QHash<QString, Resource>> m_Resources; // bare address -> resource -> presence
    QHash<QString, QString> m_RequestNicks; // bare address -> name given with its waiting request
    QHash<QString, QString> m_LeftWith; // bare address -> status text of its last unavailable presence
    quint64 m_Heard = 0;
    int m_OwnState = -1; // none set yet
    QString m_OwnText;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
