// MenuHandler: the group membership sub-menus of the contact popups, and the popups of a group
// header and of the search field.

#include "Utils/Menu/Popups/menu_handler.h"

#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace Utils {
namespace {

using Zelcor::Contacts::IContact;
using Zelcor::Contacts::IGroup;

// My Contacts, Favorites and the other built-in groups take no members by hand.
bool isBuiltInListGroup(const IGroup* group)
{
    // Either of the two known ids is enough, and so is the group's own flag. The menu for several
    // contacts uses this test to leave such groups out of both sub-menus.
    const int id = group->getId();
    return id == ActionsHelper::MyContactsGroupId || id == ActionsHelper::FavoritesGroupId || group->isBuiltIn();
}

// The group ids every one of the contacts is in; stops early once nothing is common.
QSet<int> commonGroupIds(const QList<IContact*>& contacts)
{
    // Contacts in the groups {1,2,3}, {2,3} and {3,5} narrow this from {1,2,3} to {2,3} and then
    // to {3}. An empty contact list gives an empty set.
    QSet<int> common;
    bool first = true;
    for (const IContact* contact : contacts) {
        const QList<int> ids = contact->groupIds();
        const QSet<int> own(ids.begin(), ids.end());
        // The first contact has to seed the set: intersecting with the set as it starts out,
        // empty, would leave nothing in common for any selection.
        common = first ? own : common.intersect(own);
        first = false;
        if (common.isEmpty())
            break;
    }
    return common;
}

// Someone the contact list does not hold (the core offers to add them).
bool isOutsideTheList(const IContact* contact)
{
    return contact->isTemporary() || contact->isSearchResult();
}

// Moves the menu's entries `moved` to just before `anchor`.
void moveBefore(QMenu* menu, const QList<QAction*>& moved, QAction* anchor)
{
    // removeAction() takes an entry out of the menu without deleting it, so the same QAction
    // objects can be put back below.
    for (QAction* entry : moved)
        menu->removeAction(entry);
    // The entries go in one after another before the same anchor, which keeps the order of the
    // list. With a null anchor Qt appends them at the end.
    menu->insertActions(anchor, moved);
}

} // namespace

// Sorts the selection by size: one contact gets the two group sub-menus, several get those plus a
// delete entry. The menu stays as it was when the action source is not a contact composite, when
// there are no contacts to ask, or when someone outside the contact list is selected.
void MenuHandler::addContactCustomActionsToMenu(
    Zelcor::Actions::Provider* provider, QMenu* menu, QAction* anchor, int popupKind)
{
    auto* selection
        = provider ? qobject_cast<Zelcor::Actions::ContactSourceComposite*>(provider->getActionSource()) : nullptr;
    if (!selection || !m_Contacts)
        return;
    const QList<Zelcor::Actions::Source*> sources = selection->getSources();
    if (sources.size() == 1) {
        auto* contact = qobject_cast<IContact*>(sources.first());
        if (contact && !isOutsideTheList(contact))
            addSingleContactCustomActionsToMenu(contact, menu, anchor);
        return;
    }
    // An empty selection gets this far, because the branch above takes only a size of exactly one,
    // and is turned away by the next test.
    const QList<IGroup*> groups = m_Contacts->groupList(true);
    if (sources.isEmpty() || groups.isEmpty())
        return;
    // One contact from outside the list withholds the entries from the whole selection. A source
    // that is no contact does not block them; it is passed over later, when the contacts are
    // collected.
    for (Zelcor::Actions::Source* source : sources) {
        const auto* contact = qobject_cast<const IContact*>(source);
        if (contact && isOutsideTheList(contact))
            return;
    }
    addMultipleContactCustomActionsToMenu(sources, groups, menu, anchor, popupKind);
}

void MenuHandler::addSingleContactCustomActionsToMenu(IContact* contact, QMenu* menu, QAction* anchor)
{
    QMenu* addMenu = menu->addMenu(tr("Add to Group"));
    QMenu* removeMenu = menu->addMenu(tr("Remove from Group"));
    // addMenu() appended both sub-menus at the end. They can be moved while still empty, since
    // filling them afterwards does not change their menu actions.
    moveBefore(menu, { addMenu->menuAction(), removeMenu->menuAction() }, anchor);
    populateAddRemoveGroupMenus({ contact }, addMenu, removeMenu);
}

void MenuHandler::populateAddRemoveGroupMenus(const QList<IContact*>& contactList, QMenu* addMenu, QMenu* removeMenu)
{
    populateAddRemoveGroupMenus(m_Contacts, m_ProvidersFactory.data(), contactList, addMenu, removeMenu);
}

// Works only from its arguments and touches no member of MenuHandler; the shorter overload fills
// in the handler's own contacts and factory.
void MenuHandler::populateAddRemoveGroupMenus(const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts,
    Providers::Factory* providersFactory, const QList<IContact*>& contactList, QMenu* addMenu, QMenu* removeMenu)
{
    ASSERT_RETURN(addMenu && removeMenu);
    QList<int> contactIds;
    for (const IContact* contact : contactList)
        contactIds.append(contact->id());
    const QSet<int> common = commonGroupIds(contactList);
    // In read-only mode, or with no contacts, the loop is skipped. Both sub-menus then stay empty
    // and are greyed out at the end.
    if (contacts && !contacts->isReadOnlyMode() && !contactIds.isEmpty()) {
        for (IGroup* group : contacts->groupList(false)) {
            // A group goes under Remove only if all the contacts are in it. For contacts in {4,7}
            // and {7}, group 7 is offered for removal and group 4 for adding, although one of them
            // is already there.
            const bool member = common.contains(group->getId());
            QAction* entry
                = (member ? removeMenu : addMenu)->addAction(ActionsHelper::literalMenuText(group->getName()));
            entry->setData(group->getId());
            // This path ends in the factory's slots, not in the handler's, so the entry carries
            // the contact ids along with the group id.
            entry->setProperty("CONTACT_ID", QVariant::fromValue(contactIds));
            if (member)
                CHECKED_CONNECT(
                    entry, &QAction::triggered, providersFactory, &Providers::Factory::removeFromGroupTriggered);
            else
                CHECKED_CONNECT(entry, &QAction::triggered, providersFactory, &Providers::Factory::addToGroupTriggered);
        }
    }
    // A sub-menu without entries stays visible but cannot be opened.
    addMenu->setEnabled(!addMenu->isEmpty());
    removeMenu->setEnabled(!removeMenu->isEmpty());
}

void MenuHandler::addMultipleContactCustomActionsToMenu(const QList<Zelcor::Actions::Source*>& sources,
    const QList<IGroup*>& groups, QMenu* menu, QAction* anchor, int popupKind)
{
    Q_UNUSED(popupKind)
    QList<IContact*> contacts;
    for (Zelcor::Actions::Source* source : sources) {
        if (auto* contact = qobject_cast<IContact*>(source))
            contacts.append(contact);
    }
    const QSet<int> common = commonGroupIds(contacts);
    // Read-only mode drops the group sub-menus altogether, while the delete entry further down is
    // still shown, only disabled.
    const bool readOnly = m_Contacts->isReadOnlyMode();
    QList<QAction*> moved;
    if (!readOnly) {
        QMenu* addMenu = menu->addMenu(tr("Add to Group"));
        QMenu* removeMenu = menu->addMenu(tr("Remove from Group"));
        for (IGroup* group : groups) {
            if (isBuiltInListGroup(group))
                continue;
            const bool member = common.contains(group->getId());
            QAction* entry
                = (member ? removeMenu : addMenu)->addAction(ActionsHelper::literalMenuText(group->getName()));
            // Only the group id is stored here. The handler's slots read it back through
            // emitGroupOfSender() and send it on without the contacts.
            entry->setData(group->getId());
            if (member)
                CHECKED_CONNECT(entry, &QAction::triggered, this, &MenuHandler::removeContactsFromGroupTriggered);
            else
                CHECKED_CONNECT(entry, &QAction::triggered, this, &MenuHandler::addContactsToGroupTriggered);
        }
        addMenu->setEnabled(!addMenu->isEmpty());
        removeMenu->setEnabled(!removeMenu->isEmpty());
        moved << addMenu->menuAction() << removeMenu->menuAction();
    }
    // The separator and the delete entry join the same list, so that the block moves as one: Add,
    // Remove, separator, Delete.
    moved << menu->addSeparator();
    QAction* remove = menu->addAction(tr("Delete Contacts"));
    remove->setEnabled(!readOnly);
    CHECKED_CONNECT(remove, &QAction::triggered, this, &MenuHandler::removeContactsTriggered);
    moved << remove;
    moveBefore(menu, moved, anchor);
}

// Takes the signal as a member pointer so that both slots share the lookup. It must be called
// directly from a slot, because sender() is only meaningful while the slot runs. An entry without
// data emits nothing.
void MenuHandler::emitGroupOfSender(void (MenuHandler::*signal)(int))
{
    const QVariant data = Providers::Factory::getData(sender());
    ASSERT_RETURN(data.isValid());
    emit(this->*signal)(data.toInt());
}

void MenuHandler::addContactsToGroupTriggered()
{
    emitGroupOfSender(&MenuHandler::addContactsToGroup);
}

void MenuHandler::removeContactsFromGroupTriggered()
{
    emitGroupOfSender(&MenuHandler::removeContactsFromGroup);
}

// The variant has to hold a QObject pointer to the group. Anything else casts to null and opens no
// popup, as does a system group other than Favorites. Both are turned away before
// aboutToOpenMenu() is emitted.
void MenuHandler::popupGroupMenu(QVariant group)
{
    auto* contactGroup = qobject_cast<IGroup*>(group.value<QObject*>());
    if (!contactGroup || (contactGroup->isSystem() && contactGroup->getId() != ActionsHelper::FavoritesGroupId))
        return;
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    setCoreActionSource(contactGroup);
    ActionsHelper helper(m_Contacts, m_ProvidersFactory.data());
    QMenu* menu = helper.getProviderMenu(m_ActionsProvider);
    // A group removed while its popup is open takes the popup with it.
    CHECKED_CONNECT(contactGroup, &QObject::destroyed, menu, &QWidget::close);
    open(menu);
}

void MenuHandler::openSearchFieldMenu()
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    setCoreActionSource(m_ContactsSource.data());
    ActionsHelper helper(m_Contacts, m_ProvidersFactory.data());
    QMenu* menu = helper.popupMenu(m_ActionsProvider, nullptr, ActionsHelper::ECommsOnlyPopup, nullptr);
    // The text field's entries come last, behind a separator, and only if a handler for them is
    // set.
    if (m_TextFieldActionsHandler) {
        menu->addSeparator();
        menu->addActions(m_TextFieldActionsHandler->getActions(menu, false));
    }
    open(menu);
}

} // namespace Utils
