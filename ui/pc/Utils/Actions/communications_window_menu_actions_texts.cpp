// CommunicationsWindowMenuActions: the texts of the actions, which follow the session's call, its
// chat and where its UI is shown.

#include "Utils/Actions/communications_window_menu_actions.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QMetaEnum>

namespace Utils {
namespace Actions {

namespace {
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
} // namespace

QString CommunicationsWindowMenuActions::typeLogText(int type)
{
    const QMetaEnum types = QMetaEnum::fromType<ActionType>();
    const char* name = types.valueToKey(type);
    return QStringLiteral("%1::%2(%3)")
        .arg(QString::fromLatin1(staticMetaObject.className()), QString::fromLatin1(types.enumName()),
            name ? QString::fromLatin1(name) : QString::number(type));
}

QString CommunicationsWindowMenuActions::recordStartText() const
{
    const CommunicationSession* current = session();
    const CallBasePtr* call = current ? current->getCall() : nullptr;
    const int state = call ? call->getCallRecordingState() : CallBasePtr::RecordingUnavailable;
    const bool pauseWhenStopped = current && current->getCallRecordMode() == CallBasePtr::RecordAlways;
    if (call
        && (state == CallBasePtr::Recording
            || ((state == CallBasePtr::RecordingUnavailable || state == CallBasePtr::RecordingStopped)
                && pauseWhenStopped)))
        //: In ../Call Recording/ menu
        return tr("&Pause Recording");
    if (call && state == CallBasePtr::RecordingPaused)
        //: In ../Call Recording/ menu
        return tr("R&esume Recording");
    //: In ../Call Recording/ menu
    return tr("&Start Recording");
}

QString CommunicationsWindowMenuActions::getActionText(ActionType type) const
{
    const CommunicationSession* current = session();
    const CallBasePtr* call = current ? current->getCall() : nullptr;
    const bool inWindow = m_CommsSessionUiData && m_CommsSessionUiData->getUiShowMode() == CommsUIDefs::ShownInWindow;
    switch (type) {
    case ActionEndCommunications:
        if (current && ((current->callActive() && current->chatActive()) || current->webCollabActive()))
            return tr("End communications");
        if (current && current->callActive())
            return tr("End Call");
        // A chat on its own still ends by this action: it needs a text of its own.
        if (current && current->chatActive())
            return tr("End Chat");
        return QString();
    case ActionInviteToMyRoom:
    case ActionInviteToMyRoomOne2OneSession:
        return tr("Invite to My Room");
    case ActionMuteMic:
        return call && call->microphoneMuted() ? tr("Unmute Microphone") : tr("Mute Microphone");
    case ActionHoldCall:
        if (call && (call->getCallState() == CallBasePtr::LocalHold || call->getCallState() == CallBasePtr::BothHold))
            //: In Communication/any_communication/ and Conversations/any_communication/ menus
            return tr("Un&hold Call");
        //: In Communication/any_communication/ and Conversations/any_communication/ menus
        return tr("&Hold Call");
    case ActionTransferCall:
        return tr("Transfer to");
    case ActionTransferCallNew:
    case ActionAddParticipantsNew:
        //: In ../Transfer To/ and ../Conference With/ menus
        return tr("New");
    case ActionAddParticipants:
        return tr("Conference with");
    case ActionCallPark:
        //: In Communication/any_communication/ and Conversations/any_communication/ menus
        return tr("&Park Call");
    case ActionCallRecordSubmenu:
        return tr("Record Call");
    case ActionCallRecordStart:
        return recordStartText();
    case ActionCallRecordStop:
        //: In ../Call Recording/ menu
        return tr("Stop &Recording");
    case ActionDeleteChatHistory:
        //: In Communication/any_communication/ and Conversations/any_communication/ menus
        return tr("Delete Chat History");
    case ActionEditRoom:
        return tr("Edit Room");
    case ActionOpenTabOrWindow:
        return inWindow ? tr("Show Window") : tr("Show Tab");
    case ActionCloseTabOrWindow:
        return inWindow ? tr("Close Window") : tr("Close Tab");
    case ActionHideAudioOnlyWindow:
        return tr("Hide Window");
    case ActionAlwaysOnTop:
        return tr("Always on Top");
    case ActionWebPop:
        return tr("More Information");
    default:
        return QString();
    }
}

void CommunicationsWindowMenuActions::onUiShowModeChanged()
{
    setText(ActionOpenTabOrWindow);
    setText(ActionCloseTabOrWindow);
}

} // namespace Actions
} // namespace Utils
