#pragma once
// Messages of the account that the live stream does not bring, from an outside server that offers
// them: copies of what another device of the user sent or received (carbons, XEP-0280), and what
// came while the stream was down (the message archive, XEP-0313), asked for after each sign-in
// that could not resume the stream. Only the server's own (no sender, or the account's bare
// address) are believed: a peer cannot slip in a copy. Messages already taken, live or caught up,
// are known by their server-given ids, so none shows twice.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QXmppClientExtension.h>
#include <QXmppMessage.h>

#include <deque>

namespace Zelcor {
namespace Services {
namespace Xmpp {

class IqRequests;

class MessageCatchUp : public QXmppClientExtension
{
    Q_OBJECT
public:
    explicit MessageCatchUp(IqRequests* requests);

    void setOwnJid(const QString& bareJid) { m_OwnJid = bareJid; }
    // After a sign-in: asks for carbons and, when there was an earlier stream, for what the
    // archive holds since its last message.
    void signedIn(bool offersCarbons, bool offersArchive);
    // Whether the message is one not yet taken; notes it as taken. Messages without an id of the
    // server or the sender always pass.
    bool takeOnce(const QXmppMessage& message);

    bool handleStanza(const QDomElement& stanza) override;

signals:
    // A message of a one-to-one chat; `sentByUser` when another device of the user sent it.
    void messageCaughtUp(const QXmppMessage& message, bool sentByUser);

private:
    bool isOwnServer(const QString& from) const;
    void takeForwarded(const QDomElement& forwarded, bool sentByUser, const QDateTime& fallbackStamp);
    void askArchive(const QString& afterId);
    QString keyOf(const QXmppMessage& message) const;

    IqRequests* m_Requests;
    QString m_OwnJid;
    QString m_QueryId;
    QString m_LastArchiveId; // the archive id of the newest message taken
    QDateTime m_LastSeen;
    bool m_HadStream = false;
    QSet<QString> m_Taken;
    std::deque<QString> m_TakenOrder; // the oldest leave first
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
