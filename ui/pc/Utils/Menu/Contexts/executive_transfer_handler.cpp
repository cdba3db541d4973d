/*
 * Turns the base class's entries into transfer targets for one session: triggering an entry sends
 * the session's current call to that contact. Visibility is worked out in modelUpdated, which runs
 * after model changes and also when the session's call changes. Each reason to hide an entry is
 * reported under its own sender: this handler for the user's own contact, the session for the kind
 * of call, and the contact for the source of the diversion.
 */
#include "Utils/Menu/Contexts/executive_transfer_handler.h"

#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

namespace Utils {

ExecutiveTransferHandler::ExecutiveTransferHandler(MenuActionStore* store, QAbstractItemModel* model,
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
    Zelcor::Controllers::CommunicationSession* session, Menu::MenuModel* menu, QObject* parent)
    : ExecutiveHandlerBase(store, model, menu, parent)
    , m_Session(session)
    , m_Contacts(contacts)
{
    LOG_INFO << "handler: " << static_cast<const void*>(this);
    ASSERT_RETURN(!m_Contacts.isNull());
    // The model does not change with the call, but visibility depends on both, so the same slot
    // serves.
    CHECKED_CONNECT(session, &Zelcor::Controllers::CommunicationSession::callChanged, this,
        &ExecutiveTransferHandler::modelUpdated);
}

ExecutiveTransferHandler::~ExecutiveTransferHandler()
{
    LOG_INFO << "handler: " << static_cast<const void*>(this);
}

Zelcor::Contacts::IContact* ExecutiveTransferHandler::divertedFrom(const Zelcor::MediaEngine::CallBasePtr* call,
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>& contacts)
{
    if (!call || !call->isExecutiveCall() || contacts.isNull())
        return nullptr;
    const Qor::Sip::UriPtr diversion = call->getDiversionUri();
    const QString address = diversion.get() ? diversion->Address().toQString() : QString();
    return contacts->getContactWithExtension(address, false, false).data();
}

// Called before the base class stores the new slot, so entries().at(index) is still the row about
// to be pushed down, and the search starts at index itself. With A and B at menu rows 0 and 1, a
// new model row 1 finds B and returns 1; a new row 2 finds nothing after it, falls back to B and
// returns 2.
int ExecutiveTransferHandler::insertRow(int index) const
{
    const QList<Entry>& list = entries();
    for (int next = index; next < list.size(); ++next) {
        if (list.at(next).second && menu()->indexOf(list.at(next).second) >= 0)
            return menu()->indexOf(list.at(next).second);
    }
    // The cap keeps the first position looked at inside the list when index lies beyond its end.
    for (int previous = qMin(index, list.size()) - 1; previous >= 0; --previous) {
        if (list.at(previous).second && menu()->indexOf(list.at(previous).second) >= 0)
            return menu()->indexOf(list.at(previous).second) + 1;
    }
    // Reached only when no executive has an entry in the menu yet. Without a separator the entry
    // goes to the top.
    for (int row = 0; row < menu()->rowCount(); ++row) {
        if (menu()->getItemAt(row)->isSeparator())
            return row;
    }
    return 0;
}

Menu::MenuItem* ExecutiveTransferHandler::createMenuItem(Zelcor::Contacts::IContact* contact, int index)
{
    ASSERT_RETURN_VALUE(contact, nullptr);
    ASSERT_RETURN_VALUE(menu(), nullptr);
    Menu::MenuItem* item = menu()->createMenuItem(QString());
    // The user's own contact is no one to transfer to.
    if (contact->id() == 0)
        item->getAggregator()->setVisibleBySender(false, this);
    // The functor holds both objects weakly, as either may be gone when the entry is triggered.
    // The address is read at that moment, so a changed one is used.
    QPointer<Zelcor::Controllers::CommunicationSession> session = m_Session;
    QPointer<Zelcor::Contacts::IContact> executive = contact;
    auto* functor = new Functor(
        [session, executive]() {
            ASSERT_RETURN(session && executive);
            // The call can end while the menu is open, so this is a logged no-op and not an
            // assertion.
            if (!session->getCall()) {
                LOG_WARNING << "No call to transfer";
                return;
            }
            session->transferCall(executive->callAddress());
        },
        item);
    CHECKED_CONNECT(item, &Menu::MenuItem::triggered, functor, &Functor::exec);
    menu()->addMenuItem(item, insertRow(index));
    return item;
}

void ExecutiveTransferHandler::modelUpdated()
{
    ASSERT_RETURN(m_Session);
    Zelcor::MediaEngine::CallBasePtr* call = m_Session->getCall();
    const bool executiveCall = call && call->isExecutiveCall();
    const bool visible = !getMenuItems().isEmpty() && executiveCall;
    QList<Menu::MenuItem*> items = getMenuItems();
    // The action that stands for the whole block follows the same condition as the entries.
    // Without a store a null is appended, which the loop reports and skips.
    items.append(getActionStore() ? getActionStore()->menuItem(MenuBar::ActionId::ETransferToExecutive) : nullptr);
    for (Menu::MenuItem* menuItem : qAsConst(items)) {
        ASSERT_CONTINUE(menuItem);
        menuItem->getAggregator()->setVisibleBySender(visible, m_Session);
    }
    ASSERT_RETURN(!m_Contacts.isNull());
    // The executive the call came from is not offered back to itself.
    const QObject* diversionContact = divertedFrom(call, m_Contacts);
    for (const Entry& entry : entries()) {
        if (!entry.second || !entry.first)
            continue;
        entry.second->getAggregator()->setVisibleBySender(entry.first.data() != diversionContact, entry.first);
    }
}

} // namespace Utils
