/*
 * Holds the state of one contact card and offers it to QML as properties, models and invokable
 * methods. The constructor settles which contact to show, possibly swapping the given one for a
 * stored contact or a disposable copy, and then builds the fields and actions around it;
 * setContactAndMode later changes contact and mode without such a swap. Field edits go straight
 * into the contact object, with no buffer in between. The contact is held by a QPointer and can
 * vanish while the card lives, which is why the methods test it before use.
 */
#include "Utils/CommsWindow/contactcard_data.h"

#include "Dialogs/message_window.h"
#include "Models/contact_card_fields_model.h"
#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/field_proxy_model.h"
#include "Utils/qobject_language_change.h"
#include "Utils/string_helper.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QDialog>
#include <QEvent>

namespace Utils {
namespace {

using Mode = Zelcor::Utils::ContactCardModes;
using Zelcor::Actions::Action;
namespace Ids = Zelcor::Configuration::Ids;

const QList<Action::Id> cardActions = { Action::Chat, Action::Call, Action::QviCall, Action::VideoCall, Action::Email,
    Action::AddContact, Action::ViewProfile };

// QML hands field kinds over as plain numbers; only those of the table name a field.
bool isFieldType(int fieldType)
{
    // The upper bound is exclusive: with a count of 12, the numbers 0 to 11 pass, while -1 and 12
    // fail. Callers check this before they cast the number to the enum.
    return fieldType >= 0 && fieldType < Models::FieldData::FieldTypeCount;
}

} // namespace

// The contact list, the config and the factory may each be null; what depends on them is then left
// out. Without a factory the card has no actions provider.
ContactCardData::ContactCardData(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, Zelcor::Contacts::IContact* contact,
    const Zelcor::Configuration::Config* config, Providers::Factory* factory,
    Zelcor::Controllers::Search::SearchController* searchController, QObject* parent)
    : QObject(parent)
    , m_ContactsManager(contacts)
    , m_Config(config)
    , m_ActionsProviderFactory(factory)
    , m_SearchController(searchController)
    , m_SessionManager(sessionManager)
{
    // Settled first, because both the directory match and the action source below must work on the
    // contact really shown, which may differ from the one passed in.
    m_Contact = contactToShow(contact);
    syncContactIfPossible();

    auto* fieldsModel = new Models::ContactCardFieldsModel(m_Config, this);
    m_FieldProxyModel = new FieldProxyModel(this);
    m_FieldProxyModel->setSourceModel(fieldsModel);
    m_FieldProxyModel->setupFieldOrder();
    // The labels change before the order that depends on them.
    QObjectLanguageChange::Subscribe(fieldsModel);
    QObjectLanguageChange::Subscribe(this);

    if (m_ActionsProviderFactory) {
        m_ActionsProvider = m_ActionsProviderFactory->createActionsProvider(this, true, nullptr);
        m_ActionsProvider->setAcceptedActions(cardActions, false);
        m_ActionsProvider->setActionSource(m_Contact.data());
    }
    // A session's card exists before (and without) a signed-in contact list.
    if (m_ContactsManager)
        CHECKED_CONNECT(m_ContactsManager.data(), &Zelcor::Contacts::Contacts::contactRemoved, this,
            &ContactCardData::onContactRemoved);
    if (m_ActionsProvider) {
        CHECKED_CONNECT(m_ActionsProvider, &Zelcor::Actions::Provider::actionTriggered, this,
            &ContactCardData::contactActionTriggered);
    }
}

ContactCardData::~ContactCardData()
{
    // A copy the card made and nobody took over goes with the card. Taken over, it was stored and
    // carries the server's id; the manager still finds an unstored one by its temporary id.
    Zelcor::Contacts::IContact* contact = m_Contact.data();
    // The QPointer reads null if the contact was destroyed earlier, so it is not deleted twice.
    if (contact && contact->isDisposable() && contact->isTemporary())
        delete contact;
}

// A temporary or found contact is shown as the stored contact of the same person, else as a copy
// the card may add; any other contact as it is.
Zelcor::Contacts::IContact* ContactCardData::contactToShow(Zelcor::Contacts::IContact* given)
{
    // No contact at all counts as replaceable and leads to an empty copy. A temporary contact that
    // is not disposable is shown as it is, while a disposable search result is replaced.
    const bool replaceable = !given || ((given->isTemporary() || given->isSearchResult()) && given->isDisposable());
    if (!replaceable || !m_ContactsManager)
        return given;
    if (given) {
        Zelcor::Contacts::ContactPtr similar = m_ContactsManager->getSimilarContact(given, false);
        if (similar)
            return similar.data();
    }
    return makeDisposableCopy(given);
}

// Needs m_ContactsManager, which contactToShow has checked. Gives an empty contact when there is
// nothing to copy, and null when the manager creates none.
Zelcor::Contacts::IContact* ContactCardData::makeDisposableCopy(Zelcor::Contacts::IContact* given)
{
    Zelcor::Contacts::IContact* copy = m_ContactsManager->createContact(-1).data();
    if (!copy)
        return nullptr;
    // Set before the early returns, so that an empty copy carries the mark too: the destructor
    // deletes only disposable contacts.
    copy->setDisposable(true);
    if (!given)
        return copy;
    copy->setProperties(given->getProperties(), {}, true);
    // With presence switched off, the copy gets the properties and nothing more.
    if (!configFlag(Ids::PresenceEnabled))
        return copy;
    Zelcor::Presence::PresenceData* from = given->getPresenceData();
    // The new contact may come without presence data; it needs an object of its own to receive the
    // values, as the source keeps its own.
    if (!copy->getPresenceData())
        copy->setPresenceData(new Zelcor::Presence::PresenceData(copy));
    Zelcor::Presence::PresenceData* to = copy->getPresenceData();
    if (from && to) {
        to->setInternalPresence(from->internalPresence());
        to->setApplyCallAvatar(from->applyCallAvatar());
        const QPixmap avatar = from->getAvatar();
        // A null pixmap is skipped so that it does not replace an avatar the copy may already
        // have.
        if (!avatar.isNull())
            to->setAvatar(avatar);
    }
    return copy;
}

void ContactCardData::setMode(int mode)
{
    const int stored = mode != Mode::None && isReadOnly() ? int(Mode::ReadOnlyMode) : mode;
    // Compares the mode after the read-only rule, not the one asked for: a read-only card already
    // in ReadOnlyMode that is asked for EditMode changes nothing and emits nothing.
    if (stored == m_Mode)
        return;
    m_Mode = stored;
    emit modeChanged();
}

bool ContactCardData::isAddOrEditMode() const
{
    return m_Mode == Mode::AddMode || m_Mode == Mode::EditMode;
}

bool ContactCardData::isXmppEnabled() const
{
    return configFlag(Ids::XmppEnabled);
}

// Defined here because the header only forward-declares Provider, and the conversion to its model
// base needs the full type. The same holds for the fields model below.
QAbstractItemModel* ContactCardData::getActionsProviderModel() const
{
    return m_ActionsProvider;
}

QAbstractItemModel* ContactCardData::getFieldsModel() const
{
    return m_FieldProxyModel;
}

bool ContactCardData::isOwnContactCard() const
{
    // Id 0 marks the user's own contact. A card without a contact is not the own card.
    return m_Contact && m_Contact->id() == 0;
}

bool ContactCardData::isReadOnly() const
{
    // The user's own card is read-only even when the contact list can be edited.
    return (m_ContactsManager && m_ContactsManager->isReadOnlyMode()) || isOwnContactCard();
}

bool ContactCardData::isAutomaticContactSource() const
{
    const QString source = m_Config ? m_Config->value(Ids::ContactSource).toString() : QString();
    return source == QLatin1String("automatic") || source == QLatin1String("automatic-ldap");
}

bool ContactCardData::configFlag(int id) const
{
    // A missing config reads as every flag being off.
    return m_Config && m_Config->value(id).toBool();
}

bool ContactCardData::keepOnTop() const
{
    return m_ActionsProviderFactory && m_ActionsProviderFactory->isWindowAlwaysOnTop();
}

// Swaps the contact and notifies, nothing else: the action source, the mode and the directory
// match stay as they were. Use setContactAndMode to move them along.
void ContactCardData::setContact(Zelcor::Contacts::IContact* contact)
{
    if (m_Contact.data() == contact)
        return;
    m_Contact = contact;
    emit contactChanged();
}

void ContactCardData::setContactAndMode(Zelcor::Contacts::IContact* contact, int mode)
{
    setContact(contact);
    if (m_ActionsProvider)
        m_ActionsProvider->setActionSource(contact);
    // Comes after setContact because the read-only rule looks at the contact now shown: switching
    // to the own contact in EditMode ends in ReadOnlyMode.
    setMode(mode);
    if (contact)
        syncContactIfPossible();
}

void ContactCardData::setSyncingPossible(bool possible)
{
    if (m_SyncingPossible == possible)
        return;
    m_SyncingPossible = possible;
    emit syncingPossibleChanged();
}

void ContactCardData::setImportFromDirectoryPossible(bool possible)
{
    if (m_ImportFromDirectoryPossible == possible)
        return;
    m_ImportFromDirectoryPossible = possible;
    emit importFromDirectoryPossibleChanged();
}

QString ContactCardData::fieldValue(int fieldType) const
{
    if (!m_Contact || !isFieldType(fieldType))
        return QString();
    const auto type = static_cast<Models::FieldData::FieldType>(fieldType);
    // The display name is asked from the contact itself, since it takes precedence over the stored
    // property.
    if (type == Models::FieldData::DisplayNameField)
        return m_Contact->displayName();
    // Key 0 means that the field has no property behind it; it reads as an empty string, and
    // setFieldValue ignores it.
    const int key = Models::FieldData::valueKeyOf(type);
    return key ? m_Contact->fieldValue(key).toString() : QString();
}

void ContactCardData::setFieldValue(int fieldType, const QString& value)
{
    if (!isFieldType(fieldType))
        return;
    const int key = Models::FieldData::valueKeyOf(static_cast<Models::FieldData::FieldType>(fieldType));
    if (!m_Contact || !key)
        return;
    m_Contact->setProperty(static_cast<Zelcor::Contacts::Properties::Key>(key), value);
    // The contact's own display name wins over the property; both follow what the user typed.
    if (fieldType == Models::FieldData::DisplayNameField)
        m_Contact->setDisplayName(value);
}

// Returns the window so that the caller can still connect to the user's answer, as
// checkIfContactExists does.
Dialogs::MessageWindow* ContactCardData::showOkMessage(const QString& title, const QString& text)
{
    return Dialogs::MessageWindow::showMessageDelayed(
        title, text, keepOnTop(), 0, QDialogButtonBox::Ok, false, true, nullptr);
}

void ContactCardData::showMessageBox(const QString& message, const QString& title)
{
    // The argument order differs: QML passes the message first, the window takes the title first.
    Dialogs::MessageWindow::showMessage(title, message, keepOnTop(), QDialogButtonBox::Ok);
}

bool ContactCardData::checkIfContactExists()
{
    if (!m_Contact || !m_ContactsManager)
        return false;
    const QString jid = m_Contact->jid();
    // An empty jid is never looked up, so contacts without an IM Address cannot clash with each
    // other.
    Zelcor::Contacts::ContactPtr found
        = jid.isEmpty() ? Zelcor::Contacts::ContactPtr() : m_ContactsManager->getContactByJid(jid);
    // The lookup may return the shown contact itself or a temporary one; neither counts as a
    // duplicate.
    if (!found || found->isTemporary() || found.data() == m_Contact.data())
        return false;
    //: ERROR DESCRIPTION A contact in your contact list with the same IM Address has been found (%1). Please enter a
    //: different IM Address to add a new contact.
    const QString text = tr("A contact in your contact list with the same IM Address has been found (%1). Please "
                            "enter a different IM Address to add a new contact.")
                             .arg(found->displayName());
    //: ERROR TITLE A contact in your contact list with the same IM Address has been found (%1). Please enter a
    //: different IM Address to add a new contact.
    Dialogs::MessageWindow* window = showOkMessage(tr("Error Adding Contact"), text);
    // A search result keeps the address it was found by.
    if (!m_Contact->isSearchResult()) {
        // The address is cleared once the user accepts the message, and stays in the contact until
        // then.
        CHECKED_CONNECT(window, &Dialogs::MessageWindow::messageAccepted, this, &ContactCardData::clearContactJid);
    }
    // Back to adding, so that the user can enter another address; true tells the caller that a
    // duplicate was found.
    setMode(Mode::AddMode);
    return true;
}

void ContactCardData::clearContactJid()
{
    if (m_Contact)
        m_Contact->setJid(QString());
}

void ContactCardData::deleteContact()
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::User);
    // Asks unless the user's setting turns the question off; a setting never stored counts as on.
    if (settings.value(Zelcor::Setting::Keys::ConfirmContactDeletion, true).toBool()) {
        const QString name = StringHelper::nameForConfirmation(m_Contact ? m_Contact->displayName() : QString());
        const int answer = Dialogs::MessageWindow::execMessageFocused(tr("Confirm Deletion"),
            tr("Are you sure you want to remove %1 from your contact list?").arg(name), true, keepOnTop(),
            QDialogButtonBox::Yes | QDialogButtonBox::No, nullptr, QDialogButtonBox::No);
        // No is the preselected button, and any result other than Accepted keeps the contact and
        // leaves the card open.
        if (answer != QDialog::Accepted)
            return;
    }
    // Tested again here because the contact can disappear while the question is open.
    if (m_Contact && m_ContactsManager)
        m_ContactsManager->removeContact(m_Contact.data());
    // Emitted even when there was nothing to remove. onContactRemoved may emit close for the same
    // deletion, so receivers have to cope with a repeat.
    emit close();
}

void ContactCardData::onContactRemoved(Zelcor::Contacts::IContact& contact)
{
    // Compares addresses, so only the removal of this very object closes the card, wherever that
    // removal was started.
    if (&contact == m_Contact.data())
        emit close();
}

void ContactCardData::contactActionTriggered(Zelcor::Actions::ActionData& action, Zelcor::Actions::Source& source)
{
    Q_UNUSED(source)
    if (action.getId() == Action::AddContact)
        emit contactAdded();
}

bool ContactCardData::event(QEvent* event)
{
    // The field order depends on the translated labels and is rebuilt after a language change. The
    // null test covers events that arrive before the constructor has created the model.
    if (event->type() == QEvent::LanguageChange && m_FieldProxyModel)
        m_FieldProxyModel->setupFieldOrder();
    // Passed on in every case, so that QObject still handles its own events.
    return QObject::event(event);
}

} // namespace Utils
