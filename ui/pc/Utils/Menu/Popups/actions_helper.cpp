/*
 * Answers the questions the menu code asks about a provider's source and supplies the texts of the
 * entries. Most tests start in getCommunicationSession, which reduces the provider to a single
 * session or null; isMediaActive then reads that session, and getActionText picks its wording from
 * the result. hasActiveCall is the one test here that looks past the provider, into the
 * communications controller's list. Null providers, sources and sessions are accepted throughout
 * and simply give a negative answer.
 */
#include "Utils/Menu/Popups/actions_helper.h"

#include "Providers/provider_factory.h"
#include "Utils/string_helper.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/actions/source_composite.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

namespace Utils {
namespace {

using Zelcor::Actions::Action;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;

// A call counts as video as soon as it is active and not audio-only; without an active call the
// answer is false, whatever isOnlyAudioCall says.
bool callHasVideo(const CommunicationSession* session)
{
    return session && session->callActive() && !session->isOnlyAudioCall();
}

} // namespace

ActionsHelper::ActionsHelper(const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts,
    Zelcor::Controllers::CommsSessionController* commsController, Providers::Factory* providersFactory, QObject* parent)
    : QObject(parent)
    , m_Contacts(contacts)
    , m_CommsController(commsController)
    , m_ProvidersFactory(providersFactory)
{ }

// With a null controller hasActiveCall returns false for each source, selections of sessions
// included, so no entry is dropped on its account.
ActionsHelper::ActionsHelper(const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts,
    Providers::Factory* providersFactory, QObject* parent)
    : ActionsHelper(contacts, nullptr, providersFactory, parent)
{ }

// Accepts either a session as the direct source or a composite of active communications holding
// exactly one. Two selected sessions give null, since a text such as "Hang Up" could not tell
// which of them it means.
CommunicationSession* ActionsHelper::getCommunicationSession(Zelcor::Actions::Provider* provider)
{
    Zelcor::Actions::Source* source = provider ? provider->getActionSource() : nullptr;
    if (!source)
        return nullptr;
    if (auto* composite = qobject_cast<Zelcor::Actions::SourceComposite*>(source)) {
        const QList<Zelcor::Actions::Source*> sources = composite->getSources();
        if (sources.size() == 1 && composite->getSourceType() == Zelcor::Actions::Source::ActiveCommsComposite)
            return qobject_cast<CommunicationSession*>(sources.first());
        return nullptr;
    }
    return qobject_cast<CommunicationSession*>(source);
}

bool ActionsHelper::isMediaActive(int actionId, const CommunicationSession* session)
{
    if (!session)
        return false;
    switch (actionId) {
    case Action::Chat:
        return session->chatActive();
    case Action::Call:
        return session->callActive();
    case Action::VideoCall:
        return callHasVideo(session);
    case Action::QviCall:
        return session->qviCallActive();
    case Action::Webcollab:
        return session->webCollabActive();
    default:
        return false;
    }
}

bool ActionsHelper::isActionActive(int actionId, Zelcor::Actions::Provider* provider)
{
    return isMediaActive(actionId, getCommunicationSession(provider));
}

// Tells an audio call that can still gain video from no call at all; both would fail a plain video
// test.
bool ActionsHelper::isCallWithoutVideo(Zelcor::Actions::Provider* provider)
{
    const CommunicationSession* session = getCommunicationSession(provider);
    return session && session->callActive() && !callHasVideo(session);
}

bool ActionsHelper::isMyRoomLiveMeeting(Zelcor::Actions::Provider* provider)
{
    const CommunicationSession* session = getCommunicationSession(provider);
    return session && session->isMyRoomSession() && session->isLiveMeetingSession();
}

// Only first is looked up. second is returned untested, also for a null provider, so the result
// does not prove that the action is offered.
int ActionsHelper::getFirstAvailableAction(Zelcor::Actions::Provider* provider, int first, int second)
{
    return provider && provider->getActionById(first) ? first : second;
}

// One favourite among the selected contacts is enough. A contact that is the direct source, not
// wrapped in a composite, gives false, and selected sources that are not contacts are passed over.
bool ActionsHelper::hasFavoriteContact(Zelcor::Actions::Source* source)
{
    auto* contacts = qobject_cast<Zelcor::Actions::ContactSourceComposite*>(source);
    if (!contacts || contacts->getSourceType() != Zelcor::Actions::Source::ContactComposite)
        return false;
    for (Zelcor::Actions::Source* selected : contacts->getSources()) {
        const auto* contact = qobject_cast<const IContact*>(selected);
        if (contact && contact->isFavourite())
            return true;
    }
    return false;
}

// The three call actions are treated alike: an audio call in progress also makes the answer true
// for VideoCall. Other ids return false before the source is looked at.
bool ActionsHelper::hasActiveCall(int actionId, QObject* source) const
{
    if (!m_CommsController || !source
        || (actionId != Action::Call && actionId != Action::VideoCall && actionId != Action::QviCall))
        return false;
    // Within a composite only communication sessions count, so a selection of contacts yields
    // false here. createAction therefore unwraps a single selected contact and asks about it
    // directly.
    if (auto* composite = qobject_cast<Zelcor::Actions::SourceComposite*>(source)) {
        for (Zelcor::Actions::Source* selected : composite->getSources()) {
            const auto* session = qobject_cast<const CommunicationSession*>(selected);
            if (session && session->callActive())
                return true;
        }
        return false;
    }
    const auto* contact = qobject_cast<const IContact*>(source);
    if (!contact)
        return false;
    // Group sessions are left out: a contact who is merely in a group call can still be called.
    // Contacts are compared by pointer, so another object describing the same person does not
    // match.
    for (const CommunicationSession* session : m_CommsController->commsList()) {
        if (session->callActive() && !session->isGroup() && session->getContact() == contact)
            return true;
    }
    return false;
}

// Qt menus read a single "&" as the mnemonic marker and a doubled one as the character itself:
// "R&D" becomes "R&&D" and is displayed as "R&D".
QString ActionsHelper::literalMenuText(const QString& text)
{
    QString literal = text;
    return literal.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// The translated label carries a placeholder where the hotkey marker goes, so "Pa%1ger" becomes
// "Pa&ger" with a hotkey and "Pager" without. A property type outside the switch leaves the label
// empty, and the text starts with the colon.
QString ActionsHelper::getPhoneTypeText(
    const Zelcor::Actions::ActionData& subAction, const IContact* contact, bool withHotkey)
{
    const QString marker = withHotkey ? QStringLiteral("&") : QString();
    QString label;
    switch (subAction.getContactPropertyType()) {
    case Zelcor::Contacts::Properties::WorkPhone:
        label = tr("%1Work", "%1 is the hotkey location").arg(marker);
        break;
    case Zelcor::Contacts::Properties::MobilePhone:
        label = tr("%1Mobile", "%1 is the hotkey location").arg(marker);
        break;
    case Zelcor::Contacts::Properties::HomePhone:
        label = tr("%1Personal", "%1 is the hotkey location").arg(marker);
        break;
    case Zelcor::Contacts::Properties::Extension:
        label = tr("%1Extension", "%1 is the hotkey location").arg(marker);
        break;
    case Zelcor::Contacts::Properties::Pager:
        label = tr("Pa%1ger", "%1 is the hotkey location").arg(marker);
        break;
    case Zelcor::Contacts::Properties::ConfNumber:
        label = tr("%1Conference", "%1 is the hotkey location").arg(marker);
        break;
    default:
        break;
    }
    // The property type of the choice doubles as the key under which the contact holds the number.
    // Without a contact only the label and the colon remain. The value is escaped separately,
    // because escaping the whole text would also double the label's own marker.
    const QString value = contact
        ? contact->getProperty(Zelcor::Contacts::Properties::Key(subAction.getContactPropertyType())).toString()
        : QString();
    // The number comes from the contact's data: shown as it stands.
    return label + QStringLiteral(": ") + literalMenuText(value);
}

// Where several wordings compete, the running medium wins over add, and add wins over the room
// wording. An id without a text gives a null string.
QString ActionsHelper::getActionText(int actionId, Zelcor::Actions::Provider* provider, bool add)
{
    switch (actionId) {
    case Action::AnswerCall:
        return tr("Answer Call");
    case Action::AnswerCallFromPhone:
        return tr("Answer Call from Phone");
    case Action::Chat:
        return add ? tr("Add Chat") : tr("Chat");
    case Action::Call:
        // An active call comes first, so the entry reads "Hang Up" even in the add form.
        if (isActionActive(actionId, provider))
            return tr("Hang Up");
        if (add)
            return tr("Add Call");
        return isMyRoomLiveMeeting(provider) ? tr("Connect with Audio") : tr("Call");
    case Action::VideoCall:
        if (isActionActive(actionId, provider))
            return tr("Remove Video");
        // An audio-only call gets the add wording even when add is false. Example: with a call
        // active and no video, the test above fails, isCallWithoutVideo is true and the entry
        // reads "Add Video"; once video runs it reads "Remove Video".
        if (add || isCallWithoutVideo(provider))
            return tr("Add Video");
        return isMyRoomLiveMeeting(provider) ? tr("Connect with Video") : tr("Video Call");
    case Action::QviCall:
        if (isActionActive(actionId, provider))
            return tr("Hang Up");
        return add ? tr("Add Call from Phone") : tr("Call from Phone");
    case Action::Webcollab:
        return isActionActive(actionId, provider) ? tr("End Sharing") : tr("Start Sharing");
    case Action::JoinRoom:
        return tr("Join Room");
    case Action::InviteToMyRoom:
        return tr("Invite to My Room");
    case Action::JoinHangout:
        return tr("Join Hangout");
    case Action::Email:
        return tr("Email");
    case Action::ViewOstrel:
        return tr("View %1").arg(StringHelper::ostrelName(true));
    case Action::CopyDetail:
        return tr("Copy Phone Number");
    case Action::AddFavourite:
        return tr("Set as Favorite");
    case Action::RemoveFavourite:
        return tr("Remove from Favorites");
    case Action::ViewProfile:
        return tr("View Profile");
    case Action::EditProfile:
        return tr("Edit Profile");
    case Action::AddContact:
        return tr("Add to Contacts");
    case Action::Subscribe:
        return tr("Subscribe");
    case Action::Unsubscribe:
        return tr("Unsubscribe");
    case Action::OpenWebAddress:
        return tr("Open Web Address");
    case Action::RemoveContact:
        return tr("Delete Contact");
    case Action::EndAllCalls:
        return tr("End All Calls");
    case Action::EndAllChats:
        return tr("End All Chats");
    case Action::Conference:
        return tr("Conference");
    case Action::Transfer:
        return tr("Transfer");
    default:
        return QString();
    }
}

} // namespace Utils
