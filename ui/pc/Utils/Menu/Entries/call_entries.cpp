// The entries that act on the current call: Mute, the volume, the in-call dial pad and Transfer
// to the executive the call came from. Connect and disconnect audio, the video preview and End
// Meeting are wired by the communication's QML actions enabler, the incoming call's entries by the
// incoming-call handler of the Calls menu.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Contexts/executive_transfer_handler.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/utils/property_setter.h"

namespace Utils {
namespace MenuEntries {
namespace {

using MenuBar::ActionId;
using Zelcor::Utils::PropertyNotifier;
namespace Ids = Zelcor::Configuration::Ids;

// Stands in the column after the wiring function. Rows whose wiring is null carry such a note, so
// that a deliberately unwired entry can be told from a forgotten one.
constexpr char ActionsEnablerCompletes[] = "the communication's QML actions enabler wires it";
constexpr char IncomingCallHandlerCompletes[] = "the incoming-call handler of the Calls menu wires it";

// Shared by Mute and both volume entries. The id is left unnamed because the answer is the same
// for each of them, but the parameter must stay to fit the signature of the table's filter column.
bool audioCallsEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::AudioCallsEnabled);
}

// Ties the entry to the microphone in both directions: two chained notifiers carry the call's
// state to the check mark, and the trigger carries the user's choice to the call controller. The
// session manager and the controller must exist by now; otherwise the entry is left checkable but
// unconnected.
void wireMute(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    menuItem->setIsCheckable(true);
    Zelcor::Sessions::SessionManagerBase* sessionMgr = w.store.getSessionManager();
    ASSERT_RETURN_LOGGING(sessionMgr, "m_SessionMgr failed. break with failed assertion");
    Zelcor::MediaEngine::CallControllerBase* ctrl = sessionMgr->callController();
    ASSERT_RETURN_LOGGING(ctrl, "ctrl failed. break with failed assertion");
    // Watches the controller's current call. It votes on the enabled state and also serves as the
    // provider of the microphone notifier below, so that one moves along when the call changes.
    // The menu item is its parent and deletes it.
    auto* activeCallNotifier = new PropertyNotifier(ctrl, "inCallCallObject", QMetaType::QObjectStar, menuItem);
    MenuActionStore::voteEnabled(menuItem, activeCallNotifier);
    // Follows the microphone of whichever call is in progress.
    auto* micMuteNotifier = new PropertyNotifier(activeCallNotifier, "microphoneMuted", QMetaType::Bool);
    // The cast picks the bool overload of changed(), which the compiler could not choose by
    // itself.
    CHECKED_CONNECT(micMuteNotifier, static_cast<void (PropertyNotifier::*)(bool)>(&PropertyNotifier::changed),
        menuItem, &Menu::MenuItem::setIsChecked);
    // The connection above reports later changes only, so the present state is read once by hand;
    // a call already muted would otherwise start with an unchecked entry.
    menuItem->setIsChecked(micMuteNotifier->getAsBool());
    QPointer<Zelcor::MediaEngine::CallControllerBase> controller = ctrl;
    // Say the microphone is open and the user picks Mute: the item checks itself and sends checked
    // = true, setInCallCallMute(true) is called, and the mark is then set from microphoneMuted. If
    // the call did not take the change, that reads false and the mark goes back. The controller is
    // the context object, so the connection ends with it.
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, ctrl, [controller, menuItem, micMuteNotifier](bool checked) {
        // The call is looked up at the moment of the trigger, since it may have ended after the
        // entry was last enabled. The mark is restored below in this case too.
        if (!controller->inCallCallObject()) {
            LOG_WARNING << "No call in progress: the microphone stays as it is";
        } else {
            controller->setInCallCallMute(checked);
        }
        // The entry flipped its own mark; the call's microphone says what became of it.
        menuItem->setIsChecked(micMuteNotifier->getAsBool());
    });
}

void wireVolume(const Wiring& w)
{
    // One function serves both rows, and the row's id gives the direction: EVolumeUp passes true,
    // EVolumeDown passes false. A further row using this function would count as down.
    w.store.handleVolumeLevelMenuItem(w.item, w.id == ActionId::EVolumeUp);
}

void wireInCallDialpad(const Wiring& w)
{
    CommunicationSessionUiData* commsUiData = w.store.getCommsUiData();
    ASSERT_RETURN_LOGGING(commsUiData, "commsUiData failed. break with failed assertion");
    // The vote follows the session's call property, so the entry's enabled state changes as the
    // communication gains or loses its call.
    MenuActionStore::voteEnabled(
        w.item, new PropertyNotifier(w.store.getSession(), "call", QMetaType::QObjectStar, w.item));
    // The value is fixed to true: the entry can show the dial pad but not hide it, and choosing it
    // again while the pad is open just sets the same value.
    auto* setter = new Zelcor::Utils::PropertySetter(commsUiData, "dialpadVisible", QVariant(true));
    CHECKED_CONNECT(w.item, &Menu::MenuItem::triggered, setter, [setter]() { setter->setProperty(); });
}

// Has two independent halves. The first sends the current call to the executive on the trigger;
// the second keeps the entry's text equal to that executive's name, which is why the row in the
// table has no text of its own.
void wireTransferToExecutive(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    Zelcor::Controllers::CommunicationSession* storeSession = w.store.getSession();
    Zelcor::Sessions::SessionManagerBase* sessionMgr = w.store.getSessionManager();
    // Both objects are needed before anything is connected. If one is missing the entry gets
    // neither a text nor an action.
    ASSERT_RETURN_LOGGING(
        (storeSession && sessionMgr), "m_Session && m_SessionMgr failed. break with failed assertion");
    Zelcor::Controllers::CommsSessionController* commsSessCtrl = sessionMgr->commsSessionController();
    ASSERT_RETURN_LOGGING(commsSessCtrl, "commsSessCtrl failed. break with failed assertion");
    // The functors below run long after this function has returned, so they hold guarded pointers,
    // which turn null when the session or the controller is destroyed, and test them on each run.
    QPointer<Zelcor::Controllers::CommunicationSession> session = storeSession;
    QPointer<Zelcor::Controllers::CommsSessionController> controller = commsSessCtrl;
    // The item is the functor's parent, so the functor and what it captured are deleted along with
    // the menu entry.
    auto* pushFunctor = new Functor(
        [session, controller]() {
            ASSERT_RETURN(session && controller);
            // Asked for at the trigger and not while wiring, because the session's call can change
            // in between.
            Zelcor::MediaEngine::CallBasePtr* call = session->getCall();
            // A call that ended meanwhile has nobody to go to.
            ASSERT_RETURN(call && !call->isEnded());
            // A call of QviKind pushes itself; for the other kinds the controller does it and is
            // given the session, not the call.
            if (call->getCallKind() == Zelcor::MediaEngine::CallBasePtr::QviKind)
                call->pushToExecutive();
            else
                controller->pushCallToExecutive(session);
        },
        menuItem);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, pushFunctor, &Functor::exec);

    // The entry names the executive the call was diverted from, and nobody outside such a call.
    auto* notifier = new PropertyNotifier(nullptr, "name", QMetaType::QString, menuItem);
    // From here on the item's text follows the notifier. Its provider is still null at this point
    // and is set by the functor below.
    new Zelcor::Utils::PropertySetter(menuItem, "text", notifier);
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts = w.store.getContactsManager();
    // Points the notifier at whatever divertedFrom() finds for the session's present call.
    // Changing the provider is enough to rename the entry, since the setter above listens to the
    // notifier.
    auto* functor = new Functor(
        [session, contacts, notifier]() {
            ASSERT_RETURN(session && !contacts.isNull());
            notifier->setProvider(ExecutiveTransferHandler::divertedFrom(session->getCall(), contacts));
        },
        menuItem);
    CHECKED_CONNECT(storeSession, &Zelcor::Controllers::CommunicationSession::callChanged, functor, &Functor::exec);
    // callChanged only announces later changes, so the functor runs once now to name the executive
    // of a call that is already there when the menu is built.
    functor->exec();
}

} // namespace

const std::vector<MenuEntry>& callEntries()
{
    // Rows without a wiring function name their completer in the last column. Those rows have no
    // filter either, so the configuration flags tested here do not decide about them. The transfer
    // row gives an explicit pair of null pointers where the others have the text and comment pair
    // that QT_TRANSLATE_NOOP3 expands to.
    static const std::vector<MenuEntry> entries = {
        { ActionId::EMuteMicrophone, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Mute", "In Calls/ menu"),
            TextArgument::None, audioCallsEnabled, wireMute, nullptr },
        { ActionId::EVolumeUp, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Volume &Up", "In Calls/ menu"),
            TextArgument::None, audioCallsEnabled, wireVolume, nullptr },
        { ActionId::EVolumeDown, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Volume &Down", "In Calls/ menu"),
            TextArgument::None, audioCallsEnabled, wireVolume, nullptr },
        { ActionId::EConnectAudioCall,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Connect Audio", "In Meeting/ menu"), TextArgument::None,
            nullptr, nullptr, ActionsEnablerCompletes },
        { ActionId::EDisconnectAudioCall,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Disconnect Audio", "In Meeting/ menu"), TextArgument::None,
            nullptr, nullptr, ActionsEnablerCompletes },
        { ActionId::EShowVideoPreview,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Show Video Preview", "In Meeting/ menu"), TextArgument::None,
            nullptr, nullptr, ActionsEnablerCompletes },
        { ActionId::EHideVideoPreview,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Hide Video Preview", "In Meeting/ menu"), TextArgument::None,
            nullptr, nullptr, ActionsEnablerCompletes },
        { ActionId::EEndMeeting, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "End Meeting", "In Meeting/ menu"),
            TextArgument::None, nullptr, nullptr, ActionsEnablerCompletes },
        { ActionId::EAcceptIncomingQviCall, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Accept", "In Calls/ menu"),
            TextArgument::None, nullptr, nullptr, IncomingCallHandlerCompletes },
        { ActionId::EAnswerIncomingCallWithAudio,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Answer", "In Calls/ menu"), TextArgument::None, nullptr,
            nullptr, IncomingCallHandlerCompletes },
        { ActionId::EAnswerIncomingCallWithVideo,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Answer with Video", "In Calls/ menu"), TextArgument::None,
            nullptr, nullptr, IncomingCallHandlerCompletes },
        { ActionId::EDeclineIncomingCall, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Decline", "In Calls/ menu"),
            TextArgument::None, nullptr, nullptr, IncomingCallHandlerCompletes },
        { ActionId::EShowInCallDialpad,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Show In-Call &Dialpad", "In Communication/ and ../any_communication/ menus"),
            TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) {
                // Either flag will do. With audio calls off but calling from the phone on, Mute
                // and the volume entries are filtered out while the dial pad entry stays.
                return filter.flag(Ids::AudioCallsEnabled) || filter.flag(Ids::CallFromPhoneEnabled);
            },
            wireInCallDialpad, nullptr },
        // Textless: its wiring names the executive.
        { ActionId::ETransferToExecutive, { nullptr, nullptr }, TextArgument::None,
            [](const MenuBarLayoutFilter& filter, ActionId::Value) { return filter.flag(Ids::ExecutivesEnabled); },
            wireTransferToExecutive, nullptr },
    };
    return entries;
}

} // namespace MenuEntries
} // namespace Utils
