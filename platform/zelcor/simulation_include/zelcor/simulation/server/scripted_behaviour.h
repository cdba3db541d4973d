#pragma once
// The rules the data file scripts for calls and chats: how long a call rings before it is
// answered, who is busy or never answers, the contact that echoes every chat, and the numbers
// that mean more than a party (the call-pickup code, the conference bridges).

#include <QString>
#include <QStringList>

namespace Zelcor {
namespace Simulation {

class Directory;
class ServerStore;

class ScriptedBehaviour
{
public:
    ScriptedBehaviour(const ServerStore& store, const Directory& directory);

    int answerDelayMs(const QString& address) const;
    bool isBusy(const QString& address) const;
    bool isUnanswered(const QString& address) const;
    QString echoContactId() const;
    bool isEchoContact(const QString& address) const;
    int echoReplyDelayMs() const;
    QString echoReply(const QString& text) const;
    // Dialled before a watched line's number to pick up the call ringing there; empty when none.
    QString callPickupCode() const;
    QString callPullCode() const;

    // Whether a number dials one of the server's own conference bridges or one of the external
    // meeting service's.
    bool isDirectDialBridge(const QString& number) const;
    bool isVindelBridge(const QString& number) const;

private:
    // Whether `address`, or the directory user it reaches, is in `list`.
    bool matches(const QString& address, const QStringList& list) const;

    const ServerStore& m_Store;
    const Directory& m_Directory;
};

} // namespace Simulation
} // namespace Zelcor
