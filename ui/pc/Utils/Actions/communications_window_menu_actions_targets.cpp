// CommunicationsWindowMenuActions: the other sessions a call can be transferred to or conferenced
// with, as actions the controller carries out, and the executives an assistant can hand a
// diverted call to. Built anew on every request.

#include "Utils/Actions/communications_window_menu_actions.h"

#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/contact_roles.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>

namespace Utils {
namespace Actions {

namespace {

using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

QString uriText(const Qor::Sip::UriPtr& uri)
{
    return uri.get() ? uri->Address().toQString() : QString();
}

QList<IContact*> executivesOf(Zelcor::Contacts::Contacts* contacts)
{
    QList<IContact*> executives;
    QAbstractItemModel* model = contacts ? contacts->getModel(Zelcor::Contacts::Contacts::ExecutivesModel) : nullptr;
    // A missing model ends the loop before its first pass, so the caller gets an empty list. Rows
    // that carry no contact are left out rather than kept as null.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        auto* contact
            = qobject_cast<IContact*>(model->index(row, 0).data(Zelcor::Models::Roles::Contact).value<QObject*>());
        if (contact)
            executives.append(contact);
    }
    return executives;
}

} // namespace

QList<QAction*> CommunicationsWindowMenuActions::createCommunicationActions(
    CommunicationSession* session, ActionType type, QObject* parent)
{
    QList<QAction*> result;
    CommsSessionController* controller = m_CommsController.data();
    // createTargetAction uses the controller without testing it, so this check protects it as
    // well. No targets are offered unless the session has an active call.
    if (!controller || !session || !session->callActive())
        return result;
    const bool adding = controller->isAddingSessionsToConference();
    CallBasePtr* call = session->getCall();
    // An executive call gets its own list instead of the other sessions. While sessions are being
    // added to a conference this branch is skipped, and the loop below then rejects each transfer
    // target, so the result is empty.
    if (type == ActionTransferCall && call && call->isExecutiveCall() && !adding)
        return createExecutiveTransferActions(session, call->getDiversionUri(), parent);

    const IContact* own = m_Contacts ? m_Contacts->getContact(0).data() : nullptr;
    const QString ownText = own ? own->jid() : QString();
    for (CommunicationSession* other : controller->commsList()) {
        const int options = session->getConferencingOptions(other, ownText);
        // Zero options mean that the two sessions cannot be joined. The value filters only the
        // conference list; transfer has its own test below, and other types pass both.
        if (type == ActionAddParticipants && options == 0)
            continue;
        if (type == ActionTransferCall && (!session->canTransferWith(other) || adding))
            continue;
        if (QAction* action = createTargetAction(session, other, type, parent))
            result.append(action);
    }
    return result;
}

QAction* CommunicationsWindowMenuActions::createTargetAction(
    CommunicationSession* session, CommunicationSession* other, ActionType type, QObject* parent)
{
    // The label falls back step by step: the contact's name, then a general text for a group, then
    // the jid, and the uri when the jid is empty.
    CommsSessionController* controller = m_CommsController.data();
    QString text;
    if (const IContact* contact = other->getContact())
        text = contact->displayName();
    else if (other->isGroup())
        text = tr("Group Communications");
    else
        text = other->jid().isEmpty() ? other->uri() : other->jid();

    // Both parts are needed: one of the two sessions is marked as being added, and the controller
    // confirms it for the other session.
    const bool merging = (session->isBeingAddedToConference() || other->isBeingAddedToConference())
        && controller->isSessionBeingAddedToConference(other);
    // Merging outranks the type: ActionAddParticipants gives 40 while merging and 33 otherwise.
    // ActionTransferCall gives 34 unless merging, and so does a type that is neither of the two.
    const int code = merging ? MergeCode : type == ActionAddParticipants ? ConferenceCode : TransferCode;

    auto* action = new QAction(text, parent);
    action->setData(code);
    // Both sessions are named by their uri under keys the controller supplies. The action holds no
    // session pointer, so it may outlive either session without pointing to a deleted object.
    action->setProperty(controller->getOriginatorKey().toLatin1().constData(), session->uri());
    action->setProperty(controller->getDestinationKey().toLatin1().constData(), other->uri());
    // An action that could not be connected would be a dead entry, so it is deleted and the caller
    // skips the null.
    if (!CHECKED_CONNECT(action, &QAction::triggered, controller, &CommsSessionController::handleCommsCustomActions)) {
        delete action;
        return nullptr;
    }
    return action;
}

QList<QAction*> CommunicationsWindowMenuActions::createExecutiveTransferActions(
    CommunicationSession* session, const Qor::Sip::UriPtr& divertingUri, QObject* parent)
{
    QList<QAction*> result;
    QList<IContact*> executives = executivesOf(m_Contacts.data());
    // The contact is looked up by the address the call was diverted from. A missing address gives
    // an empty text, and without contacts the pointer is null.
    const Zelcor::Contacts::ContactPtr diverting = m_Contacts
        ? m_Contacts->getContactWithExtension(uriText(divertingUri), false, false)
        : Zelcor::Contacts::ContactPtr();
    // The diverting executive goes to the front: with index 2, A, B, C becomes C, A, B. Index 0
    // needs no move, and -1 means not in the list, so both leave the order alone.
    const int divertingIndex = executives.indexOf(diverting.data());
    if (divertingIndex > 0)
        executives.move(divertingIndex, 0);

    CallBasePtr* call = session->getCall();
    for (IContact* executive : qAsConst(executives)) {
        if (executive->executiveValue() == 0)
            continue;
        auto* action = new QAction(executive->displayName(), parent);
        action->setData(executive->executiveData());
        // Without a call or a diverting contact no entry survives this test, and the method
        // returns an empty list.
        if (!call || !diverting) {
            delete action;
            continue;
        }
        QMetaObject::Connection connection;
        // Executives are matched by value, not by pointer. The match gets the call pushed back, by
        // the call itself for type Qvi and by the controller otherwise; the others get a transfer
        // through the session.
        if (diverting->executiveValue() == executive->executiveValue()) {
            // Back to the executive the call came from.
            if (call->getCallType() == CallBasePtr::Qvi)
                connection = CHECKED_CONNECT(action, &QAction::triggered, call, &CallBasePtr::pushToExecutive);
            else
                connection = CHECKED_CONNECT(action, &QAction::triggered, m_CommsController.data(),
                    [controller = m_CommsController, session = QPointer<CommunicationSession>(session)] {
                        if (controller && session)
                            controller->pushCallToExecutive(session);
                    });
        } else {
            connection
                = CHECKED_CONNECT(action, &QAction::triggered, session, &CommunicationSession::transferToExecutive);
        }
        // The action already belongs to the parent, so leaving it out of the list would not free
        // it; it has to be deleted here.
        if (connection)
            result.append(action);
        else
            delete action;
    }

    // One separator sets the first entry apart and one closes the list: C, A, B becomes C,
    // separator, A, B, separator. The test for an empty list keeps index 1 within range, as a
    // single entry already allows it.
    if (auto* menu = qobject_cast<QMenu*>(parent); menu && !result.isEmpty()) {
        result.insert(1, menu->addSeparator());
        result.append(menu->addSeparator());
    }
    return result;
}

// Configuration 84 off: a new conference is not offered while another session runs one.
bool CommunicationsWindowMenuActions::allowsNewConference(CommunicationSession* session) const
{
    if (configFlag(Zelcor::Configuration::Ids::RoomsUseVindel) || !m_CommsController)
        return true;
    for (const CommunicationSession* other : m_CommsController->commsList()) {
        // The session asking is passed over, so its own conference does not prevent the offer.
        const CallBasePtr* call = other != session ? other->getCall() : nullptr;
        if (call && call->isConferenceCall())
            return false;
    }
    return true;
}

QList<QAction*> CommunicationsWindowMenuActions::getActions(
    QWidget* parent, CommunicationSession* session, ActionType type, bool asSubmenu)
{
    QList<QAction*> result;
    if (!session)
        return result;
    // ActionInvalid stands for both menus, except in a live meeting, where it is passed on as it
    // is and no type filter applies to the sessions listed.
    QList<ActionType> types;
    if (type != ActionInvalid)
        types = { type };
    else if (session->getSessionKind() == CommunicationSession::LiveMeetingSession)
        types = { ActionInvalid };
    else
        types = { ActionTransferCall, ActionAddParticipants };
    if (!configFlag(Zelcor::Configuration::Ids::TransferEnabled))
        types.removeAll(ActionTransferCall);

    for (ActionType menuType : qAsConst(types)) {
        // While sessions are being added to a conference, the one menu still built is
        // ActionAddParticipants, and only for a session that is itself being added.
        if (m_CommsController && m_CommsController->isAddingSessionsToConference()
            && !(menuType == ActionAddParticipants && m_CommsController->isSessionBeingAddedToConference(session)))
            continue;
        auto* menu = new QMenu(parent);
        // The new menu is the parent of the target actions, so they live only as long as it does,
        // even when just the entries are returned. Separators already in the menu are moved to the
        // end when added again, which gives them their place in the list.
        menu->addActions(createCommunicationActions(session, menuType, menu));

        QAction* newEntry
            = getAction(menuType == ActionAddParticipants ? ActionAddParticipantsNew : ActionTransferCallNew);
        const bool offerNew = (menuType == ActionAddParticipants && allowsNewConference(session))
            || (menuType == ActionTransferCall && session->canTransferBySelf());
        // The New entry belongs to this object and is only shared with the menu. Its enabled state
        // comes from refreshCallSpecificActions, so a disabled one is left out rather than shown
        // greyed.
        if (newEntry && newEntry->isEnabled() && offerNew)
            menu->addAction(newEntry);

        if (menu->actions().isEmpty()) {
            // With a parent the empty menu is left for that parent to delete; without one nothing
            // else would free it.
            if (!parent)
                delete menu;
            continue;
        }
        if (!asSubmenu) {
            result.append(menu->actions());
        } else if (QAction* holder = getAction(menuType)) {
            // The holder is one of this object's lasting actions, so each request puts the newly
            // built menu in place of the one it showed before.
            holder->setMenu(menu);
            result.append(holder);
        }
    }
    return result;
}

} // namespace Actions
} // namespace Utils
