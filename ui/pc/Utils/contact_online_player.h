#pragma once
// Plays the contact on-line sound for the session's contacts.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
namespace ContactNotification {

class ContactOnlinePlayer : public QObject
{
    Q_OBJECT
public:
    ContactOnlinePlayer(Zelcor::Sessions::SessionManagerBase* session, QObject* parent);

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace ContactNotification
} // namespace Utils
