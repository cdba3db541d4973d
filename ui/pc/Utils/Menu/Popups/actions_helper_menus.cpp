// ActionsHelper: the entries and whole menus made from a provider's core actions, and the entries
// of a contact group's menu.

#include "Utils/Menu/Popups/actions_helper.h"

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/actions/source_composite.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QAction>
#include <QMenu>

namespace Utils {
namespace {

using Zelcor::Actions::Action;
using Zelcor::Actions::Source;
using Zelcor::Actions::SourceComposite;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;

// The one source of a composite with exactly one; null otherwise.
Source* singleSource(Source* source)
{
    // Selections of several sources give null, which switches off the checks and sub-menus that
    // make sense for one party only.
    auto* composite = qobject_cast<SourceComposite*>(source);
    if (!composite)
        return nullptr;
    const QList<Source*> sources = composite->getSources();
    return sources.size() == 1 ? sources.first() : nullptr;
}

// The contact is handed out as a raw pointer that carries no ownership; callers here use it at
// once and do not store it.
IContact* contactOfEntry(Source* source)
{
    auto* entry = qobject_cast<Zelcor::Models::TimelineEntry*>(source);
    return entry ? entry->getContact().data() : nullptr;
}

// The contact a choice of numbers belongs to.
IContact* subjectContact(Source* source)
{
    // Tried from the most direct form to the most wrapped: the source itself, then the only member
    // of a selection, which may be a contact, a history entry or a session. Null means there is no
    // one party, and createSubActions then builds no list of numbers.
    if (auto* contact = qobject_cast<IContact*>(source))
        return contact;
    Source* single = singleSource(source);
    if (!single)
        return nullptr;
    if (source->getSourceType() == Source::ContactComposite) {
        if (auto* contact = qobject_cast<IContact*>(single))
            return contact;
        return contactOfEntry(single);
    }
    if (source->getSourceType() == Source::ActiveCommsComposite) {
        auto* session = qobject_cast<CommunicationSession*>(single);
        return session ? session->getContact() : nullptr;
    }
    return nullptr;
}

QAction* newSeparator(QObject* parent)
{
    auto* separator = new QAction(parent);
    separator->setSeparator(true);
    return separator;
}

} // namespace

// Null is a normal result, and both menu builders skip it. The omissions below apply only to a
// selection of exactly one source; for several sources the entry is made whenever the core action
// is enabled.
QAction* ActionsHelper::createAction(
    Zelcor::Actions::Action* action, Zelcor::Actions::Provider* provider, QObject* parent, int popupKind)
{
    if (!action || !action->isEnabled() || !provider)
        return nullptr;
    const int id = action->getId();
    Source* source = provider->getActionSource();
    if (Source* single = singleSource(source)) {
        if (source->getSourceType() == Source::ContactComposite) {
            // The kind decides how the selected source is read. If neither bit is set the contact
            // stays null, and both tests that follow let the action through.
            IContact* contact = nullptr;
            if (popupKind & ETimelinePopup)
                contact = contactOfEntry(single);
            else if (popupKind & EContactPopup)
                contact = qobject_cast<IContact*>(single);
            // The contact list has the party already, or the party is on a call already.
            if (id == Action::AddContact && contact && m_Contacts && m_Contacts->getSimilarContact(contact, false))
                return nullptr;
            if (hasActiveCall(id, contact))
                return nullptr;
        } else if (source->getSourceType() == Source::ActiveCommsComposite && (popupKind & EActiveCommsPopup)) {
            // Only chat and plain call are dropped while active. Video, call from phone and
            // sharing stay, because their texts turn into "Remove Video", "Hang Up" and "End
            // Sharing".
            if (auto* session = qobject_cast<CommunicationSession*>(single)) {
                if ((id == Action::Chat || id == Action::Call) && isMediaActive(id, session))
                    return nullptr;
                auto* webcollab = qobject_cast<Zelcor::Webcollab::WebcollabNew*>(session->getWebCollab());
                // Sharing is not offered while the session reports another share in progress.
                if (id == Action::Webcollab && webcollab && webcollab->isOtherShareOngoing())
                    return nullptr;
            }
        }
    }
    auto* entry = new QAction(parent);
    // The add wording needs the exact kind, whereas the omissions above test bits. With
    // EActiveCommsPopup | EContactPopup, 16 | 2 = 18, the session checks still run since 18 & 16
    // is set, but 18 == 16 fails and the plain texts are used.
    entry->setText(getActionText(action->getActionData().getId(), provider, popupKind == EActiveCommsPopup));
    // A source found to be on a call gets no list of numbers, so an entry such as "Hang Up" stays
    // a single click.
    if (!hasActiveCall(id, source))
        createSubActions(entry, action, provider);
    action->linkQAction(entry);
    // An entry whose core action went away is dropped, never triggered.
    CHECKED_CONNECT(action, &QObject::destroyed, entry, &QObject::deleteLater);
    return entry;
}

// Leaves the entry a plain one when the source does not come down to one contact or the action has
// no choices; an empty sub-menu would make the entry impossible to trigger.
void ActionsHelper::createSubActions(
    QAction* parentAction, Zelcor::Actions::Action* action, Zelcor::Actions::Provider* provider)
{
    if (!parentAction || !action || !provider)
        return;
    const IContact* contact = subjectContact(provider->getActionSource());
    if (!contact)
        return;
    const QList<Zelcor::Actions::ActionData> choices = action->getActionData().getSubActions();
    if (choices.isEmpty())
        return;
    auto* subMenu = new QMenu;
    // A contact with many numbers gets a menu that scrolls rather than one taller than the screen.
    subMenu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    // A widget cannot be the child of a QAction, and setMenu does not take ownership, so the
    // sub-menu's life is tied to the entry by this connection. Without it the sub-menu would leak
    // with each discarded entry.
    CHECKED_CONNECT(parentAction, &QObject::destroyed, subMenu, &QObject::deleteLater);
    for (int index = 0; index < choices.size(); ++index) {
        auto* choice = new QAction(getPhoneTypeText(choices.at(index), contact, false), subMenu);
        // All choices are linked to the same core action; the index, 0 for the first number,
        // records which element of getSubActions the entry stands for.
        choice->setProperty("SUBMENU_ACTION", index);
        subMenu->addAction(choice);
        action->linkQAction(choice);
    }
    parentAction->setMenu(subMenu);
}

// Walks the provider's rows in order, so the order of the core actions is the order of the menu.
// Each row is created, filtered by kind, given its separators and then added. A null provider
// gives an empty menu, never null. The kind is compared for equality here, so a combined value
// such as 18 gets only the rules that hold for all kinds.
QMenu* ActionsHelper::popupMenu(
    Zelcor::Actions::Provider* provider, QAction* extraEntry, int popupKind, int* sectionStart)
{
    auto* menu = new QMenu;
    if (!provider)
        return menu;
    bool sectionStarted = false;
    const int rows = provider->rowCount();
    for (int row = 0; row < rows; ++row) {
        Action* action = provider->getAction(row);
        QAction* entry = createAction(action, provider, menu, popupKind);
        if (!entry)
            continue;
        const int id = action->getId();
        const bool communication = Action::isCommunicationAction(id);
        const bool answer = id == Action::AnswerCall || id == Action::AnswerCallFromPhone;
        const bool historyOrLamp = popupKind == ETimelinePopup || popupKind == EBlfPopup;
        const bool cardAction = id == Action::CopyDetail || id == Action::ViewOstrel || id == Action::ViewProfile
            || id == Action::EditProfile || id == Action::AddContact || answer;
        // By clause: the communications-only popup takes nothing else; HideOstrel is never shown;
        // answer entries belong to the busy-lamp popup; history and busy-lamp popups take
        // communication and card actions only. CopyDetail counts as a card action, yet the last
        // clause still removes it from the busy-lamp popup.
        if ((popupKind == ECommsOnlyPopup && !communication) || id == Action::HideOstrel
            || (answer && popupKind != EBlfPopup) || (historyOrLamp && !communication && !cardAction)
            || (id == Action::CopyDetail && popupKind != ETimelinePopup)) {
            // The entry is already a child of the menu, so skipping it is not enough to free it
            // now. Deleting it also schedules its sub-menu for deletion.
            delete entry;
            continue;
        }
        // In the active communications popup JoinRoom opens the section if offered, otherwise
        // InviteToMyRoom does. The test after the entry is added prefers them the other way round,
        // so with both offered in that order they share one block, and a lone one both opens and
        // closes it.
        const bool startsSection = id == Action::CopyDetail || id == Action::AddFavourite
            || id == Action::RemoveFavourite || id == Action::ViewProfile
            || (popupKind == EActiveCommsPopup
                && id == getFirstAvailableAction(provider, Action::JoinRoom, Action::InviteToMyRoom));
        if (startsSection) {
            // Written only while it holds -1, so the caller must preset that value. Example: after
            // Chat, Call and Email, AddFavourite stores 3; the separator takes position 3 and the
            // entry position 4.
            if (sectionStart && *sectionStart == -1)
                *sectionStart = menu->actions().size();
            if (extraEntry && id == Action::ViewProfile)
                menu->addAction(extraEntry);
            // Only the first section start draws a line; later ones, such as ViewProfile after
            // AddFavourite, continue the same section.
            if (!sectionStarted) {
                menu->addSeparator();
                sectionStarted = true;
            }
        } else if (id == Action::ViewOstrel) {
            menu->addSeparator();
        } else if ((id == Action::Subscribe || id == Action::Unsubscribe)
            && hasFavoriteContact(provider->getActionSource())) {
            // Favourites are always subscribed.
            delete entry;
            continue;
        }
        menu->addAction(entry);
        if (popupKind == EBlfPopup) {
            // Keeps the answer entries together: when AnswerCallFromPhone follows AnswerCall, the
            // line comes after the second of them. If next is null, AnswerCall gets no line after
            // it.
            const Action* next = provider->getAction(row + 1);
            if (id == Action::AnswerCallFromPhone
                || (id == Action::AnswerCall && next && next->getId() != Action::AnswerCallFromPhone))
                menu->addSeparator();
        }
        if (popupKind == EActiveCommsPopup
            && id == getFirstAvailableAction(provider, Action::InviteToMyRoom, Action::JoinRoom))
            menu->addSeparator();
    }
    // Fallback for contact selections that had no ViewProfile row; the contains test prevents a
    // second insertion. For other sources extraEntry may end up in no menu, and addAction takes no
    // ownership in any case, so it remains the caller's to manage.
    Source* source = provider->getActionSource();
    if (source && source->getSourceType() == Source::ContactComposite && extraEntry
        && !menu->actions().contains(extraEntry)) {
        menu->addSeparator();
        menu->addAction(extraEntry);
    }
    return menu;
}

// Applies none of popupMenu's grouping or filtering by kind, but popupKind still reaches
// createAction, whose own omissions and wording apply.
QMenu* ActionsHelper::popupMixedMenu(Zelcor::Actions::Provider* provider, int popupKind)
{
    auto* menu = new QMenu;
    if (!provider)
        return menu;
    QList<QAction*> entries;
    for (int row = 0; row < provider->rowCount(); ++row) {
        if (QAction* entry = createAction(provider->getAction(row), provider, menu, popupKind))
            entries.append(entry);
    }
    menu->addActions(entries);
    return menu;
}

QMenu* ActionsHelper::getProviderMenu(Zelcor::Actions::Provider* provider)
{
    QMenu* menu = popupMixedMenu(provider, EContactPopup);
    // A null provider has already produced an empty menu above and ends here as a null group.
    // Read-only contacts suppress the edit and remove entries as well as the moves.
    auto* group = provider ? qobject_cast<Zelcor::Contacts::IGroup*>(provider->getActionSource()) : nullptr;
    if (!group || !m_Contacts || m_Contacts->isReadOnlyMode())
        return menu;
    // The menu is passed as the parent because addActions takes no ownership; the entries are then
    // deleted together with it.
    const QList<QAction*> groupEntries = createGroupActions(group, menu, true);
    if (!groupEntries.isEmpty()) {
        menu->addSeparator();
        menu->addActions(groupEntries);
    }
    return menu;
}

// A group in the middle gives seven items: edit, remove, separator, first, up, down, last. The
// favourites group gives an empty list, which callers must expect.
QList<QAction*> ActionsHelper::createGroupActions(Zelcor::Contacts::IGroup* group, QObject* parent, bool withName)
{
    QList<QAction*> entries;
    if (!group)
        return entries;
    const int id = group->getId();
    if (id != FavoritesGroupId) {
        // A group's name comes from outside: shown literally.
        const QString name = literalMenuText(group->getName());
        auto* edit = new QAction(withName ? tr("Edit %1").arg(name) : tr("Edit"), parent);
        // The triggered signal carries only a checked flag, so the group's id travels in the
        // entry's data.
        edit->setData(id);
        CHECKED_CONNECT(edit, &QAction::triggered, m_ProvidersFactory.data(), &Providers::Factory::editGroupTriggered);
        auto* remove = new QAction(withName ? tr("Remove %1").arg(name) : tr("Remove"), parent);
        remove->setData(id);
        CHECKED_CONNECT(
            remove, &QAction::triggered, m_ProvidersFactory.data(), &Providers::Factory::removeGroupTriggered);
        entries << edit << remove << newSeparator(parent);
    }
    // MyContacts leaves here with edit, remove and the separator, so its list ends in a separator;
    // QMenu hides a trailing one by default.
    if (id == MyContactsGroupId || id == FavoritesGroupId || !m_Contacts)
        return entries;
    const int q = group->qValue();
    // The two ends are tested independently: the first group gets only the downward moves, the
    // last only the upward ones, and a group that is both gets none. The group is the receiver of
    // the moves, so Qt drops these connections if it is destroyed while the menu is open.
    if (!m_Contacts->isFirstGroupQValue(q)) {
        auto* first = new QAction(tr("Move First"), parent);
        CHECKED_CONNECT(first, &QAction::triggered, group, &Zelcor::Contacts::IGroup::moveFirst);
        auto* up = new QAction(tr("Move Up"), parent);
        CHECKED_CONNECT(up, &QAction::triggered, group, &Zelcor::Contacts::IGroup::moveUp);
        entries << first << up;
    }
    if (!m_Contacts->isLastGroupQValue(q)) {
        auto* down = new QAction(tr("Move Down"), parent);
        CHECKED_CONNECT(down, &QAction::triggered, group, &Zelcor::Contacts::IGroup::moveDown);
        auto* last = new QAction(tr("Move Last"), parent);
        CHECKED_CONNECT(last, &QAction::triggered, group, &Zelcor::Contacts::IGroup::moveLast);
        entries << down << last;
    }
    return entries;
}

} // namespace Utils
