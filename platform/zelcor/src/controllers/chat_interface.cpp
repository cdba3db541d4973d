#include "zelcor/controllers/chat_interface.h"

#include "zelcor_logging.h"

namespace Zelcor {
namespace Controllers {

ChatInterface::ChatInterface(QObject* parent)
    : QObject(parent)
{
    // Queued connections and signal spies carry these by value.
    qRegisterMetaType<ChatError::ChatRoomJoinError>();
    qRegisterMetaType<RoomApprovalState::State>();
}

void ChatInterface::checkFileTransferSupport()
{
    emit noResourcesSupportingFileTransferFound();
}

void ChatInterface::changeRoomApprovalState(RoomApprovalState::State state, bool approved)
{
    // Only moderated rooms have a way in to approve; this chat is not one.
    ZELCOR_LOG_INFO << "No approval in this chat: state " << int(state) << (approved ? " approved" : " refused");
}

} // namespace Controllers
} // namespace Zelcor
