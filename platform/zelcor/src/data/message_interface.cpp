/*
 * Puts a message behind a QObject so that listeners hear readChanged, once the flag is stored and
 * only when it differs.
 */
#include "zelcor/data/message_interface.h"

namespace Zelcor {
namespace Data {
namespace Message {

Interface::Interface(const Data& message, QObject* parent)
    : QObject(parent)
    , m_Message(message)
{ }

void Interface::setRead(bool read)
{
    if (read == m_Message.isRead())
        return;
    m_Message.setRead(read);
    emit readChanged();
}

} // namespace Message
} // namespace Data
} // namespace Zelcor
