#pragma once
// The file offer a chat message carries, in the form the simulated server and its clients share:
// <file xmlns="urn:velmora:file-offer" id="..." name="..." size="..."/>.

#include <QString>

class QXmppMessage;

namespace Zelcor {
namespace Services {
namespace Xmpp {
namespace FileOffer {

extern const char* const Namespace;
// A chat message carrying the offer (no addresses yet).
QXmppMessage make(const QString& id, const QString& fileName, qint64 size);
// False when the message carries no well-formed offer.
bool read(const QXmppMessage& message, QString* id, QString* fileName, qint64* size);
// The receiver's acceptance of offer `id`: <file-accepted xmlns="..." id="..."/>.
QXmppMessage makeAcceptance(const QString& id);
// False when the message accepts no offer.
bool readAcceptance(const QXmppMessage& message, QString* id);
// The receiver's refusal of offer `id`: <file-declined xmlns="..." id="..."/>.
QXmppMessage makeRefusal(const QString& id);
// The sender's withdrawal of offer `id`: <file-cancelled xmlns="..." id="..."/>.
QXmppMessage makeCancellation(const QString& id);
// False when the message withdraws no offer.
bool readCancellation(const QXmppMessage& message, QString* id);

} // namespace FileOffer
} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
