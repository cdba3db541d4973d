/*
 * Narrows the base error model to three states, by filtering what is added and supplying its own
 * titles for them.
 */
#include "Models/conf_room_error_info_model.h"

namespace Models {

void ConfRoomErrorInfoModel::fillErrorInfo(ErrorInfo& info)
{
    // Any other id leaves the info as it was given.
    switch (info.id) {
    case SIP:
        //: ERROR
        info.title = tr("Calls are currently unavailable. If the problem persists, contact your administrator.");
        break;
    case XMPP:
        //: ERROR
        info.title = tr("Chat is currently unavailable. If the problem persists, contact your administrator.");
        break;
    case XMPPAndSIP:
        //: ERROR
        info.title
            = tr("Calls and chat are currently unavailable. If the problem persists, contact your administrator.");
        break;
    default:
        break;
    }
}

void ConfRoomErrorInfoModel::addData(const ErrorInfo& info)
{
    // Other ids are dropped silently here. An id newly allowed here also needs its title in
    // fillErrorInfo.
    if (info.id == SIP || info.id == XMPP || info.id == XMPPAndSIP)
        ErrorInfoModel::addData(info);
}

} // namespace Models
