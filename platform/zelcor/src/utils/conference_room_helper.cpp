#include "zelcor/utils/conference_room_helper.h"

namespace Zelcor {
namespace Utils {

ConferenceRoomHelper::ConferenceRoomHelper(QObject* parent)
    : QObject(parent)
{ }

} // namespace Utils
} // namespace Zelcor
