#pragma once
// The chat roster of the session's client: the bare address and display name of every peer the
// server lists for the account, and nothing else (no subscriptions, groups or presences; the
// contact list's presence comes from the directory). The roster is asked for each time the client
// signs in on a new stream, and is forgotten when the stream goes without a way to resume it.
// Pushes that change it are taken from the own server only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmppClientExtension.h>

#include <vector>

class QDomElement;

namespace Zelcor {
namespace Services {
namespace Xmpp {

class ChatRoster : public QXmppClientExtension
{
    Q_OBJECT
public:
    ChatRoster() = default;

    // Whether the server's answer is in since the client signed in.
    bool isRosterReceived() const { return m_Received; }
    bool contains(const QString& bareJid) const;
    // The peer's display name; empty when the server gives none or the peer is not listed.
    QString name(const QString& bareJid) const;
    // Every listed address, in order.
    QStringList bareJids() const;

    bool handleStanza(const QDomElement& stanza) override;
    // The user signed out of chat: what the server told is forgotten (a drop keeps it while the
    // stream may still be resumed).
    void forget() { clear(); }

signals:
    void rosterReceived();

protected:
    void setClient(QXmppClient* client) override;

private:
    using Peers = std::vector<quint32>;

    void requestRoster();
    void clear();
    void takeAnswer(const QDomElement& query);
    void takePush(const QDomElement& iq);
    bool isFromOwnServer(const QDomElement& stanza);
    // Where the peer with the address would stand in m_Peers.
    Peers::const_iterator lowerBound(const char* bareJid) const;
    Peers::const_iterator find(const QString& bareJid) const;
    const char* addressAt(quint32 start) const { return m_Text.constData() + start; }
    const char* nameAt(quint32 start) const;
    int sizeAt(quint32 start) const;
    // Appends a peer to m_Text; where it starts.
    quint32 append(const QByteArray& bareJid, const QString& name);
    // Writes m_Text anew once changes left more of it unused than used.
    void compactIfWasteful();

    // Thousands of peers in few allocations: each peer's address and name in UTF-8, each ended by
    // a zero byte (XML cannot carry one), one peer after the other.
    QByteArray m_Text;
    // Where each peer starts in m_Text, in the order of the addresses.
    Peers m_Peers;
    int m_Unused = 0; // bytes of m_Text of peers changed or removed since
    QString m_RequestId;
    bool m_Received = false;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
