#pragma once
// Rows for the chat models' tests: messages and transfers at chosen times, over stand-in models
// that keep nothing in a store.

#include "zelcor/data/ft_adapter.h"
#include "zelcor/data/message.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/ft_model.h"

#include <QDateTime>
#include <QString>

namespace ChatRows {

const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Stranger = QStringLiteral("nobody@elsewhere.test");

inline Zelcor::Data::Message::Data message(
    Zelcor::Data::Message::Direction direction, const QString& sender, const QString& text, const QDateTime& time)
{
    return Zelcor::Data::Message::Data(direction, text, sender, time.toUTC());
}

inline Zelcor::Data::Message::Data incoming(const QString& sender, const QString& text, const QDateTime& time)
{
    return message(Zelcor::Data::Message::Incoming, sender, text, time);
}

inline Zelcor::Data::Message::Data outgoing(const QString& text, const QDateTime& time)
{
    return message(Zelcor::Data::Message::Outgoing, QStringLiteral("demo@velmora.test"), text, time);
}

// An offer from `peer`, pending, stamped now.
inline Zelcor::Data::FTAdapter* offer(const QString& id, const QString& peer, const QString& fileName)
{
    return new Zelcor::Data::FTAdapter(id, Zelcor::Data::FTAdapter::Incoming, peer, fileName, 10);
}

struct Sources
{
    Zelcor::Models::ChatModel chat { nullptr, nullptr, 1, false };
    Zelcor::Models::FTModel transfers { Alice, 2 };
};

} // namespace ChatRows
