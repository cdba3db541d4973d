// MenuActionStore: the entries that act on the current call: Mute, the in-call dial pad and
// Transfer to the executive the call came from. Connect and disconnect audio, the video preview
// and End Meeting are wired by the communication's QML actions enabler.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/aggregation_enabler.h"
#include "Utils/Menu/executive_transfer_handler.h"
#include "Utils/Menu/menu_action_store.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/utils/property_setter.h"

namespace Utils {
namespace {

using MenuBar::ActionId;
using Zelcor::Utils::PropertyNotifier;

} // namespace

// Handles the three call entries only; for any other id it does nothing, so a new call entry needs
// its own case here.
void MenuActionStore::connectCallMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    switch (id) {
    case ActionId::EMuteMicrophone:
        connectMute(menuItem);
        break;
    case ActionId::EShowInCallDialpad:
        connectInCallDialpad(menuItem);
        break;
    case ActionId::ETransferToExecutive:
        connectTransferToExecutive(menuItem);
        break;
    default:
        break;
    }
}

// Chains two notifiers: the first watches the controller's call in progress, the second reads
// microphoneMuted through the first. The mark thus follows a change of call without reconnecting.
// Without a session manager or call controller the entry stays checkable but unconnected.
void MenuActionStore::connectMute(Menu::MenuItem* menuItem)
{
    menuItem->setCheckable(true);
    ASSERT_RETURN_LOGGING(m_SessionMgr, "m_SessionMgr failed. break with failed assertion");
    Zelcor::MediaEngine::CallControllerBase* ctrl = m_SessionMgr->callController();
    ASSERT_RETURN_LOGGING(ctrl, "ctrl failed. break with failed assertion");
    auto* activeCallNotifier = new PropertyNotifier(ctrl, "inCallCallObject", QMetaType::QObjectStar, menuItem);
    voteEnabled(menuItem, activeCallNotifier);
    // Follows the microphone of whichever call is in progress.
    auto* micMuteNotifier = new PropertyNotifier(activeCallNotifier, "microphoneMuted", QMetaType::Bool);
    CHECKED_CONNECT(micMuteNotifier, static_cast<void (PropertyNotifier::*)(bool)>(&PropertyNotifier::changed),
        menuItem, &Menu::MenuItem::setChecked);
    // The changed signal reports only later changes, so the present state is read once.
    menuItem->setChecked(micMuteNotifier->getAsBool());
    QPointer<Zelcor::MediaEngine::CallControllerBase> controller = ctrl;
    // On an unmuted call a click makes the item check itself, so checked is true and the call is
    // muted; the last line then sets the mark to what the notifier reads. With no call in progress
    // only that last step follows the warning. The controller is the context object, so the
    // connection ends with it.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, ctrl, [controller, menuItem, micMuteNotifier](bool checked) {
        if (!controller->inCallCallObject()) {
            LOG_WARNING << "No call in progress: the microphone stays as it is";
        } else {
            controller->setInCallCallMute(checked);
        }
        // The entry flipped its own mark; the call's microphone says what became of it.
        menuItem->setChecked(micMuteNotifier->getAsBool());
    });
}

void MenuActionStore::connectInCallDialpad(Menu::MenuItem* menuItem)
{
    CommunicationSessionUiData* commsUiData = getCommsUiData();
    ASSERT_RETURN_LOGGING(commsUiData, "commsUiData failed. break with failed assertion");
    voteEnabled(menuItem, new PropertyNotifier(m_Session, "call", QMetaType::QObjectStar, menuItem));
    // The value is fixed at true, so a click opens the dial pad and a further click leaves it
    // open; this entry does not close it.
    auto* setter = new Zelcor::Utils::PropertySetter(commsUiData, "dialpadVisible", QVariant(true));
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, setter, [setter]() { setter->setProperty(); });
}

// Sets up two separate things: the click that pushes the call, and the text that names the
// executive. Without a session, a session manager or its session controller, neither is connected.
void MenuActionStore::connectTransferToExecutive(Menu::MenuItem* menuItem)
{
    ASSERT_RETURN_LOGGING(m_Session && m_SessionMgr, "m_Session && m_SessionMgr failed. break with failed assertion");
    Zelcor::Controllers::CommsSessionController* commsSessCtrl = m_SessionMgr->commsSessionController();
    ASSERT_RETURN_LOGGING(commsSessCtrl, "commsSessCtrl failed. break with failed assertion");
    // Weak pointers, since the functor belongs to the menu entry and may outlast both objects;
    // they are checked again at the click.
    QPointer<Zelcor::Controllers::CommunicationSession> session = m_Session;
    QPointer<Zelcor::Controllers::CommsSessionController> controller = commsSessCtrl;
    auto* pushFunctor = new Functor(
        [session, controller]() {
            ASSERT_RETURN(session && controller);
            Zelcor::MediaEngine::CallBasePtr* call = session->getCall();
            // A call that ended meanwhile has nobody to go to.
            ASSERT_RETURN(call && !call->isEnded());
            // A call of QviKind is pushed directly; other kinds go through the session controller,
            // which takes the session instead of the call.
            if (call->getCallKind() == Zelcor::MediaEngine::CallBasePtr::QviKind)
                call->pushToExecutive();
            else
                controller->pushCallToExecutive(session);
        },
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, pushFunctor, &Functor::exec);

    // The entry names the executive the call was diverted from, and nobody outside such a call.
    auto* notifier = new PropertyNotifier(nullptr, "name", QMetaType::QString, menuItem);
    // The notifier starts without a provider. The functor below gives it the result of
    // divertedFrom for the current call, and this setter carries that object's name into the
    // entry's text.
    new Zelcor::Utils::PropertySetter(menuItem, "text", notifier);
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts = getContactsManager();
    auto* functor = new Functor(
        [session, contacts, notifier]() {
            ASSERT_RETURN(session && !contacts.isNull());
            notifier->setProvider(ExecutiveTransferHandler::divertedFrom(session->getCall(), contacts));
        },
        menuItem);
    CHECKED_CONNECT(m_Session, &Zelcor::Controllers::CommunicationSession::callChanged, functor, &Functor::exec);
    // Run once by hand for a call that is already there, since callChanged reports only later
    // ones.
    functor->exec();
}

} // namespace Utils
