// Factory: the actions on contacts and contact groups the core library leaves to the program:
// copying a detail, favourites, adding (with a directory match) and removing contacts,
// subscriptions, web links, and group membership, renaming and removal.

#include "Dialogs/message_window.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/web_address.h"
#include "Widgets/group_name_input.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/source_composite.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/search/contact_sync_result.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace Providers {
namespace {

using Zelcor::Actions::Action;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::Search::ContactSyncResult;
namespace Properties = Zelcor::Contacts::Properties;

// Names in the confirmations are cut after this many characters.
constexpr int maxNameLength = 30;

// A name of 30 characters stays whole; one of 31 is cut to 30 and gets three dots, so the result
// has at most 33 characters.
QString shortened(const QString& name)
{
    return name.length() > maxNameLength ? name.left(maxNameLength) + QStringLiteral("...") : name;
}

// Reads a setting of the current user. Both confirmations here pass true as the default, so they
// are asked until the user turns them off.
bool userSetting(const Zelcor::Setting::SettingKey& key, bool defaultValue)
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).value(key, defaultValue, false).toBool();
}

} // namespace

// Lets one slot serve both kinds of menu entry, QAction and MenuItem. Any other sender, or none,
// gives an invalid QVariant, which the callers test before they read a group id from it.
QVariant Factory::getData(QObject* sender)
{
    if (auto* action = qobject_cast<QAction*>(sender))
        return action->data();
    if (auto* item = qobject_cast<Utils::Menu::MenuItem*>(sender))
        return item->getData();
    return QVariant();
}

// The menu entry carries its contacts in the dynamic property CONTACT_ID, either as one int or as
// a list of ints. If the property is missing or of another kind the list comes back empty, and the
// caller's loop does nothing.
QList<int> Factory::getContactIdsFrom(QObject* object)
{
    ASSERT_RETURN_VALUE(object, QList<int>());
    const QVariant ids = object->property("CONTACT_ID");
    if (ids.type() == QVariant::Int)
        return { ids.toInt() };
    return ids.value<QList<int>>();
}

// The shared method is called directly and not through a signal, so sender() still names the menu
// entry there.
void Factory::addToGroupTriggered()
{
    changeGroupMembership(true);
}

void Factory::removeFromGroupTriggered()
{
    changeGroupMembership(false);
}

// Reads both halves of the job from the menu entry that was triggered: the group id from its data
// and the contact ids from its CONTACT_ID property.
void Factory::changeGroupMembership(bool add)
{
    const QVariant data = getData(sender());
    // An invalid value would turn into group id 0 below, so it is stopped here.
    ASSERT_RETURN(data.isValid());
    const int groupId = data.toInt();
    for (int id : getContactIdsFrom(sender())) {
        const Zelcor::Contacts::ContactPtr contact
            = m_Contacts ? m_Contacts->getContact(id) : Zelcor::Contacts::ContactPtr();
        // An id whose contact no longer exists is skipped, and the remaining ones are still
        // changed.
        if (!contact)
            continue;
        if (add)
            contact->addToGroup(groupId);
        else
            contact->removeFromGroup(groupId);
    }
}

// Opens an input window with the current name and returns; the rename happens in the lambda once a
// name is accepted.
void Factory::editGroupTriggered()
{
    const QVariant data = getData(sender());
    if (!data.isValid() || !m_Contacts)
        return;
    Zelcor::Contacts::IGroup* group = m_Contacts->getGroup(data.toInt());
    if (!group)
        return;
    auto* w = new Widgets::GroupNameInput(group->getName(), isWindowAlwaysOnTop(), nullptr);
    // The group's own name is only what is shown: the rename goes through the contact list, which
    // tells the server and renames the group.
    const int groupId = group->getId();
    // The lambda keeps the group's id and a guarded pointer to the contact list, not the group
    // itself, since either may be gone by the time the name is entered.
    const QPointer<Zelcor::Contacts::Contacts> contacts(m_Contacts.data());
    // The accepted signal is overloaded, so qOverload picks the one that carries the text.
    CHECKED_CONNECT(
        w, qOverload<const QString&>(&Widgets::InputWidget::accepted), this, [contacts, groupId](const QString& name) {
            if (contacts)
                contacts->renameGroup(groupId, name);
        });
    // The window has no parent, so without this it would outlast the factory.
    CHECKED_CONNECT(this, &QObject::destroyed, w, &QWidget::close);
    w->show();
}

// Removes the group at once if the user has turned the confirmation off. Otherwise it shows a
// window that does not block, and removeGroupAccepted finishes the work.
void Factory::removeGroupTriggered()
{
    const QVariant data = getData(sender());
    if (!data.isValid() || !m_Contacts)
        return;
    const Zelcor::Contacts::IGroup* group = m_Contacts->getGroup(data.toInt());
    if (!group)
        return;
    if (!userSetting(Zelcor::Setting::Keys::ConfirmGroupDeletion, true)) {
        m_Contacts->removeGroup(group->getId());
        return;
    }
    // Opened without standard buttons, as the two added below have their own labels.
    Dialogs::MessageWindow* dialog = Dialogs::MessageWindow::showMessage(tr("Confirm Deletion"),
        tr("Are you sure you want to remove %1 group from your list?").arg(shortened(group->getName())),
        isWindowAlwaysOnTop(), QDialogButtonBox::NoButton, false, false);
    dialog->addButton(tr("Remove Group"), QDialogButtonBox::YesRole, true);
    dialog->addButton(tr("Cancel"), QDialogButtonBox::NoRole, false);
    // The window carries the id and not the group pointer, so a group that disappears while the
    // question is open leaves nothing dangling.
    dialog->setData(group->getId());
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::messageAccepted, this, &Factory::removeGroupAccepted);
}

// Works only as a slot of the confirmation window, because the group id is read back from the
// sender; called directly, it does nothing.
void Factory::removeGroupAccepted()
{
    auto* dialog = qobject_cast<Dialogs::MessageWindow*>(sender());
    if (dialog && m_Contacts)
        m_Contacts->removeGroup(dialog->data().toInt());
}

// Sorts a triggered action to its handler after reducing the source to a list of contacts.
// Favourites are handled for the whole list, while adding, removing and subscribing need exactly
// one contact.
void Factory::onActionTriggered(Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source)
{
    const int id = data.getId();
    // The communication windows and the contact card carry those out.
    if (Action::isCommunicationAction(id) || Action::isContactCardAction(id))
        return;
    const QList<IContact*> contacts = collectContacts(source);
    // With two contacts selected this is null, so RemoveContact does nothing, while AddFavourite
    // still handles both.
    IContact* single = contacts.size() == 1 ? contacts.first() : nullptr;
    switch (id) {
    // Called even without a single contact, since a history entry may supply the number or the
    // action may carry the text itself.
    case Action::CopyDetail:
        copyDetail(source, single, data);
        break;
    case Action::AddFavourite:
        addFavourites(contacts);
        break;
    case Action::RemoveFavourite:
        for (IContact* contact : contacts) {
            // A mixed selection is allowed; contacts that are no favourites are passed over.
            if (contact->isFavourite() && m_Contacts)
                m_Contacts->removeFavourite(contact->id());
        }
        break;
    case Action::AddContact:
        if (single)
            addContactTriggered(single, data);
        break;
    case Action::Subscribe:
        if (single) {
            LOG_OTHER << "Subscribing contact: " << single->logText();
            single->subscribe();
        }
        break;
    case Action::Unsubscribe:
        if (single) {
            LOG_OTHER << "Unsubscribing contact: " << single->logText();
            single->unsubscribe();
        }
        break;
    case Action::RemoveContact:
        if (single)
            removeContactTriggered(single);
        break;
    case Action::WebPop:
        openLink(data);
        break;
    default:
        break;
    }
}

// Finds the contacts behind whatever the action was triggered on: sessions, contacts, history
// entries or a participant. Sources without a contact add nothing. Duplicates stay in the list, so
// two history entries of the same person count as two and the actions for a single contact do not
// run.
QList<IContact*> Factory::collectContacts(Zelcor::Actions::Source& source) const
{
    QList<IContact*> contacts;
    auto append = [&contacts](IContact* contact) {
        if (contact)
            contacts.append(contact);
    };
    // Tested first and by its type value; its parts are sessions, not contacts. If the cast then
    // fails, the branches below are not tried and the list stays empty.
    if (source.getSourceType() == Zelcor::Actions::Source::ActiveCommsComposite) {
        if (auto* composite = qobject_cast<Zelcor::Actions::ActiveCommsSourceComposite*>(&source)) {
            for (Zelcor::Actions::Source* part : composite->getSources()) {
                if (auto* session = qobject_cast<Zelcor::Controllers::CommunicationSession*>(part))
                    append(session->getContact());
            }
        }
    } else if (auto* composite = qobject_cast<Zelcor::Actions::ContactSourceComposite*>(&source)) {
        // Contacts and history entries may be mixed in one composite; parts of other kinds are
        // left out.
        for (Zelcor::Actions::Source* part : composite->getSources()) {
            if (auto* contact = qobject_cast<IContact*>(part))
                append(contact);
            else if (auto* entry = qobject_cast<Zelcor::Models::TimelineEntry*>(part))
                append(entry->getContact().data());
        }
    } else if (auto* contact = qobject_cast<IContact*>(&source)) {
        append(contact);
    } else if (auto* participant = qobject_cast<Zelcor::Data::CommsSessionParticipant*>(&source)) {
        append(participant->getContact());
    }
    return contacts;
}

void Factory::copyDetail(
    Zelcor::Actions::Source& source, IContact* contact, const Zelcor::Actions::ActionData& data) const
{
    // The detail the action names (an empty one copies nothing); without one, the number of the
    // history entry or of the contact the action is for.
    QString value = data.getProperty().toString();
    const auto* composite = qobject_cast<Zelcor::Actions::SourceComposite*>(&source);
    // A plain source is treated as a list of one, so a lone history entry and a composite with one
    // entry take the same path below.
    const QList<Zelcor::Actions::Source*> parts
        = composite ? composite->getSources() : QList<Zelcor::Actions::Source*> { &source };
    const auto* entry = parts.size() == 1 ? qobject_cast<Zelcor::Models::TimelineEntry*>(parts.first()) : nullptr;
    // A property type above 0 means that the action asks for one particular detail. If that detail
    // is empty, the fallbacks below are skipped, so the user does not get a phone number in place
    // of, say, a missing mail address.
    const bool named = data.getContactPropertyType() > 0;
    if (value.isEmpty() && contact && named)
        value = contact->getProperty(Properties::Key(data.getContactPropertyType())).toString();
    // The entry comes before the contact: its address belongs to that very entry, while the
    // contact's call address may be a different one.
    if (value.isEmpty() && entry && !named)
        value = entry->address();
    if (value.isEmpty() && contact && !named)
        value = contact->callAddress();
    if (value.isEmpty())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(value, QClipboard::Clipboard);
    // Also fills the mouse selection that X11 keeps apart from the clipboard.
    clipboard->setText(value, QClipboard::Selection);
}

// Contacts that already are favourites are not added again but still pass the subscription check,
// so a missing subscription is made up for. The UCaaS variant, and contacts without a jid, are
// left without this automatic subscription.
void Factory::addFavourites(const QList<IContact*>& contacts)
{
    const bool ucaas = Zelcor::Setting::Settings::isUCaaSVariant();
    for (IContact* contact : contacts) {
        if (!contact->isFavourite() && m_Contacts)
            m_Contacts->addFavourite(contact->id());
        // A favourite's presence is shown, so it is asked for.
        if (!ucaas && !contact->jid().isEmpty() && !contact->isPresenceSubscribed()) {
            LOG_INFO << "Auto-subscribing favourite contact " << contact->jid();
            contact->subscribe();
        }
    }
}

// Adds the contact first, then looks up the stored one, and only then starts a directory match, so
// that the match fills in the contact that is kept in the list.
void Factory::addContactTriggered(IContact* contact, const Zelcor::Actions::ActionData& data)
{
    if (!m_Contacts)
        return;
    // Read before the contact is added, because adding it may change this state.
    const bool temporary = contact->isTemporary();
    // Guards against the contact being deleted during addContact; the lines after it still use the
    // pointer.
    const QPointer<IContact> added(contact);
    LOG_INFO << "Adding manually: " << contact->logText();
    m_Contacts->addContact(contact, true, false);
    if (!added)
        return;
    const Zelcor::Contacts::ContactPtr stored = m_Contacts->getSimilarContact(contact, true);
    const QVariant property = data.getProperty();
    // A temporary contact is matched unless the action says otherwise: no property or true starts
    // the match, false prevents it.
    const bool fromDirectory = temporary && (!property.isValid() || property.toBool());
    const bool ucaasSearchResult = contact->isSearchResult() && Zelcor::Setting::Settings::isUCaaSVariant();
    // The stored contact is preferred, and the one passed in serves when no similar contact is
    // found.
    if (fromDirectory || ucaasSearchResult)
        syncContact(stored ? stored.data() : contact);
}

void Factory::removeContactTriggered(IContact* contact)
{
    // Falls back to the address when there is no display name, so the question does not show a
    // gap.
    const QString name = shortened(contact->displayName().isEmpty() ? contact->jid() : contact->displayName());
    // The question blocks; the contact may go meanwhile.
    const QPointer<IContact> guarded(contact);
    if (userSetting(Zelcor::Setting::Keys::ConfirmContactDeletion, true)) {
        const int result = Dialogs::MessageWindow::execMessageFocused(tr("Confirm Deletion"),
            tr("Are you sure you want to remove %1 from your contact list?").arg(name), true, isWindowAlwaysOnTop(),
            QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr, QDialogButtonBox::No);
        if (result != QDialog::Accepted)
            return;
    }
    // The contact list is tested again too, as other events may have run while the question was
    // open.
    if (!guarded || !m_Contacts)
        return;
    // Ends the subscription before the removal, while the contact is sure to exist still.
    if (m_Contacts->isNoSubEnabled(guarded->jid()))
        guarded->unsubscribe();
    m_Contacts->removeContact(guarded.data());
}

// Checks the address now and opens it later. The text is copied into the lambda, as the action's
// data belongs to the caller, and a factory destroyed in between cancels the opening.
void Factory::openLink(const Zelcor::Actions::ActionData& data)
{
    const QString url = data.getProperty().toString();
    // A contact's or the directory's web address is outside input: only web pages are opened.
    if (!Utils::isWebAddress(url)) {
        LOG_WARNING << "Not a web address; not opened";
        return;
    }
    // Opened once the core library's trigger has returned.
    QTimer::singleShot(0, this, [url]() { QDesktopServices::openUrl(QUrl(url)); });
}

// Starts a directory search for one contact if there is something to search by; the answer arrives
// later in onContactSynchronized. For example, "anna@host" with the display name "Anna" qualifies,
// as the address starts with the name when case is ignored. An empty display name qualifies as
// well, since every string starts with the empty one.
void Factory::syncContact(IContact* contact)
{
    ASSERT_RETURN(contact);
    const QString address = contact->jid();
    const QList<QPair<int, QString>> numbers = contact->phoneNumbers();
    const bool ucaasId = Zelcor::Setting::Settings::isUCaaSVariant()
        && !contact->getProperty(Properties::HalvaneUid).toString().isEmpty();
    // A contact whose name is only its address, or that has numbers, may be found in the directory.
    const bool needsSync = (!address.isEmpty() && address.startsWith(contact->displayName(), Qt::CaseInsensitive))
        || !numbers.isEmpty() || ucaasId;
    Zelcor::Controllers::Search::SearchController* search = m_Session ? m_Session->searchController() : nullptr;
    if (!needsSync || !search)
        return;
    // The address is the preferred key, and the type of the first number is used only without one.
    // The UCaaS id is added to either. After the needsSync test at least one key is present,
    // because each of its conditions implies an address, a number or that id.
    QList<int> keys;
    if (!address.isEmpty())
        keys.append(Properties::Jid);
    else if (!numbers.isEmpty())
        keys.append(numbers.first().first);
    if (ucaasId)
        keys.append(Properties::HalvaneUid);
    // A null result means there is nothing to wait for, so nothing is connected.
    if (ContactSyncResult* result = search->sync(contact, keys))
        CHECKED_CONNECT(result, &ContactSyncResult::syncDone, this, &Factory::onContactSynchronized);
}

// Takes over the directory's data for the contact the search was started for. Reads the result
// from the sender, so it works only as a slot of syncDone.
void Factory::onContactSynchronized()
{
    auto* result = qobject_cast<ContactSyncResult*>(sender());
    if (!result)
        return;
    IContact* contact = result->getContact();
    // With several matches it is unknown which one is meant, so the contact stays as it is.
    if (!contact || result->hasMultipleMatches())
        return;
    // The directory's names replace the ones the contact was sorted by.
    contact->setSortText(QString());
    contact->setProperties(result->getProperties(), QMap<int, QVariant>(), false);
}

} // namespace Providers
