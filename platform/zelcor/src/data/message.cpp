/*
 * Builds a chat message with its time converted to UTC; outgoing messages start as read, since
 * their sender wrote them.
 */
#include "zelcor/data/message.h"

namespace Zelcor {
namespace Data {
namespace Message {

Data::Data(Direction direction, const QString& text, const QString& sender, const QDateTime& time, const QString& id)
    : m_Direction(direction)
    , m_Text(text)
    , m_Sender(sender)
    , m_Time(time.toUTC())
    , m_Id(id)
    , m_Read(direction == Outgoing)
{ }

} // namespace Message
} // namespace Data
} // namespace Zelcor
