#include "zelcor/services/calendar_manager.h"

namespace Zelcor {
namespace Services {

CalendarManager::CalendarManager(QObject* parent)
    : QObject(parent)
{ }

void CalendarManager::setCalendarAuthenticated(bool authenticated)
{
    if (m_Authenticated == authenticated)
        return;
    m_Authenticated = authenticated;
    emit isAuthenticatedChanged();
}

void CalendarManager::setTranslations(
    const QStringList& myRoomWords, const QStringList& roomWords, const QStringList& keywords)
{
    m_MyRoomWords = myRoomWords;
    m_RoomWords = roomWords;
    m_Keywords = keywords;
    emit translationsChanged();
}

} // namespace Services
} // namespace Zelcor
