#include "zelcor/presence/presence_data.h"

namespace Zelcor {
namespace Presence {

PresenceData::PresenceData(QObject* parent)
    : QObject(parent)
{ }

void PresenceData::setAvatar(const QPixmap& avatar)
{
    m_Avatar = avatar;
    emit avatarChanged();
}

} // namespace Presence
} // namespace Zelcor
